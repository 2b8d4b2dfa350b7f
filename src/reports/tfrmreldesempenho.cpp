/*
 * Shows each remittance day's premiums per insurer for a period, on a Listagem page and a chart
 * page. The Listagem page is a DesempenhoListagem built around the grid, with its own insurer
 * totals query. executarPesquisa runs three statements built from the same dates: the insurer
 * totals into that page, the day list into qryLista, and bar chart data of premio_total per
 * dtremessa, labelled and in percent. graficoAtual gives the base window this chart, and
 * limparResultado clears the base result, the Listagem page and the chart together.
 */
#include "tfrmreldesempenho.h"
#include "platform/chart/chartpanel.h"
#include "platform/listmodel.h"
#include "reports/analysisstatements.h"
#include "reports/desempenholistagem.h"
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

TfrmRelDesempenho::TfrmRelDesempenho(QWidget *parent) : AnalysisWindow(parent)
{
    setObjectName(QStringLiteral("frmRelDesempenho"));
    setWindowTitle(QStringLiteral("Relatótio de Desempenho por Seguradora"));
    lblPeriodo->setText(QStringLiteral("Selecione o período das remessas desejadas:"));
    qryLista->setColumns({{QStringLiteral("dtremessa"), QStringLiteral("Dt.Remessa"), ListModel::Date, 80},
                          {QStringLiteral("codseguradora"), QStringLiteral("Código"), ListModel::Integer, 55},
                          {QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 230},
                          {QStringLiteral("premio_total"), QStringLiteral("Prêmio Total"), ListModel::Amount, 95},
                          {QStringLiteral("premio_24hs"), QStringLiteral("Prêmio 24hs"), ListModel::Amount, 90},
                          {QStringLiteral("premio_acess"), QStringLiteral("Prêmio Acess."), ListModel::Amount, 90},
                          {QStringLiteral("premio_app"), QStringLiteral("Prêmio APP"), ListModel::Amount, 90},
                          {QStringLiteral("premio_auto"), QStringLiteral("Prêmio Auto"), ListModel::Amount, 90},
                          {QStringLiteral("premio_DMH"), QStringLiteral("Prêmio DMH"), ListModel::Amount, 90}});
    // The list is only looked at (the printout is the chart): read a page at a time as the grid scrolls, so
    // that a year of policies does not wait for every row.
    qryLista->setWholeResult(false);
    // The Listagem page is built around the base grid, so it shows qryLista next to its own
    // totals.
    tsListagem = new DesempenhoListagem(grdLista);
    addPagina(tsListagem, QStringLiteral("Listagem"), QStringLiteral("tsListagem"));
    grfDesempenho = new ChartPanel;
    addPagina(grfDesempenho, QStringLiteral("Gáfico de Desempenho"), QStringLiteral("tsGrafico"));
    grfDesempenho->setObjectName(QStringLiteral("grfDesempenho"));
    resize(1050, 680);
    iniciar();
}

ChartPanel *TfrmRelDesempenho::graficoAtual() const
{
    // The base window reaches the chart only through this method, and this window has just the one
    // chart.
    return grfDesempenho;
}

void TfrmRelDesempenho::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    const Sql::Statement totais = AnalysisStatements::desempenhoTotais(inicio, fim);
    tsListagem->qrySeguradoras->setQuery(totais.sql, totais.values);
    // Totals are shown only after the new statement is loaded into qrySeguradoras, so they reflect
    // this search.
    tsListagem->mostrarTotais();
    const Sql::Statement lista = AnalysisStatements::desempenhoLista(inicio, fim);
    qryLista->setQuery(lista.sql, lista.values);
    ChartData d = grafico(AnalysisStatements::desempenhoGrafico(inicio, fim), ChartData::Bars,
                          QStringLiteral("dtremessa"), QStringLiteral("premio_total"), ChartData::Label | ChartData::Percent);
    // The chart's description names the measure and the searched period, replacing whatever
    // grafico set.
    d.description = descricao(QStringLiteral("Prêmio total por dia de remessa"), inicio, fim);
    grfDesempenho->show(d);
}

void TfrmRelDesempenho::limparResultado()
{
    // The base result is cleared first, then the Listagem page's totals and the chart, so none of
    // them keeps the previous search's figures.
    AnalysisWindow::limparResultado();
    tsListagem->limpar();
    grfDesempenho->clear();
}
