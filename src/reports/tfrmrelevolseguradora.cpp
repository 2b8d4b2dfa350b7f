/*
 * Builds the sales-by-insurer analysis window: a pie of net premium per insurer, and a bar chart
 * of net premium per remittance date for all insurers or the filtered one. A search goes through
 * executarPesquisa, which fills the pie and then calls evolucao for the bar chart. A change of the
 * insurer filter calls executarEvolucao instead, which redraws only the bar chart through
 * noPeriodo and clears it when that stops. limparResultado clears both charts.
 */
#include "tfrmrelevolseguradora.h"
#include "platform/chart/chartpanel.h"
#include "reports/analysisstatements.h"
#include "reports/evolucaopagina.h"
#include <QLabel>
#include <QTabWidget>

TfrmRelEvolSeguradora::TfrmRelEvolSeguradora(QWidget *parent) : AnalysisWindow(parent)
{
    setObjectName(QStringLiteral("frmRelEvolSeguradora"));
    setWindowTitle(QStringLiteral("Evolução de Vendas por Seguradora"));
    lblPeriodo->setText(QStringLiteral("Período Remessa:"));
    filtroSeguradora = filtroDaSeguradora();
    // The filter re-runs the evolution alone; "Pesquisar" the share and then the evolution.
    setSearchOnChange(false);
    connect(filtroSeguradora, &ReportFilterRow::changed, this, &TfrmRelEvolSeguradora::executarEvolucao);

    grfSeguradoras = new ChartPanel;
    addPagina(grfSeguradoras, QStringLiteral("Todas as Seguradoras"), QStringLiteral("tsSeguradoras"));
    grfSeguradoras->setObjectName(QStringLiteral("grfSeguradoras"));
    tsEvolucao = new EvolucaoPagina({{filtroSeguradora, QStringLiteral("Seguradora:")}});
    addPagina(tsEvolucao, QStringLiteral("Evolução por Seguradora"), QStringLiteral("tsEvolucao"));
    resize(1050, 680);
    // No evolution run here: both charts stay empty until a search or a filter change.
    iniciar();
    pgcPaginas->setCurrentWidget(grfSeguradoras);
}

ChartPanel *TfrmRelEvolSeguradora::graficoAtual() const
{
    return pgcPaginas->currentWidget() == tsEvolucao ? tsEvolucao->grfEvolucao : grfSeguradoras;
}

void TfrmRelEvolSeguradora::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    ChartData d = grafico(AnalysisStatements::participacaoSeguradora(inicio, fim), ChartData::Pie,
                          QStringLiteral("seguradora"), QStringLiteral("premio_liq"),
                          ChartData::Label | ChartData::Percent | ChartData::Value);
    d.description = descricao(QStringLiteral("Prêmio líquido por seguradora"), inicio, fim);
    grfSeguradoras->show(d);
    // Run after the pie, so one search leaves both pages on the same period.
    evolucao(inicio, fim);
}

void TfrmRelEvolSeguradora::evolucao(const QDate &inicio, const QDate &fim)
{
    // The filter's value goes to the statement as it is, and its display text becomes the chart's
    // description.
    ChartData d = grafico(AnalysisStatements::evolucaoSeguradora(inicio, fim, filtroSeguradora->value()), ChartData::Bars,
                          QStringLiteral("dtremessa"), QStringLiteral("premio_liq"), ChartData::Percent);
    d.description = descricao(filtroSeguradora->displayText(), inicio, fim);
    tsEvolucao->grfEvolucao->show(d);
}

void TfrmRelEvolSeguradora::limparResultado()
{
    AnalysisWindow::limparResultado();
    grfSeguradoras->clear();
    tsEvolucao->grfEvolucao->clear();
}

bool TfrmRelEvolSeguradora::executarEvolucao()
{
    // Cleared first, and again by the second callback when noPeriodo stops, so a rejected period
    // leaves no old bars.
    ChartPanel *chart = tsEvolucao->grfEvolucao;
    chart->clear();
    return noPeriodo([this](const QDate &inicio, const QDate &fim) { evolucao(inicio, fim); }, [chart] { chart->clear(); });
}
