/*
 * Builds the sales-by-line analysis window: a pie of net premium per line for the searched period,
 * and a bar chart of one chosen line's net premium per remittance date. The insurer and line
 * filters call executarEvolucao, which redraws only the evolution page through noPeriodo and
 * clears it when that stops. The search calls executarPesquisa, which fills only the pie. Both
 * pages must exist before iniciar and the first executarEvolucao, since graficoAtual and the
 * evolution run read tsEvolucao.
 */
#include "tfrmrelevolramo.h"
#include "forms/lookupcombo.h"
#include "platform/chart/chartpanel.h"
#include "reports/analysisstatements.h"
#include "reports/evolucaopagina.h"
#include <QLabel>
#include <QTabWidget>

TfrmRelEvolRamo::TfrmRelEvolRamo(QWidget *parent) : AnalysisWindow(parent)
{
    setObjectName(QStringLiteral("frmRelEvolRamo"));
    setWindowTitle(QStringLiteral("Evolução de Vendas por Ramo"));
    lblPeriodo->setText(QStringLiteral("Período Remessa:"));
    filtroSeguradora = filtroDaSeguradora();
    filtroRamo = addFilter({QStringLiteral("Ramo"), QString(), QStringLiteral("Selecione o Ramo:"), QString(),
                            QStringLiteral("select * from cadramos order by ramo"), QStringLiteral("codramo"),
                            QStringLiteral("ramo"), true},
                           false);
    // The filters re-run the evolution alone; "Pesquisar" the share alone.
    setSearchOnChange(false);
    // Both filters drive the evolution only, so changing either redraws the bar chart and leaves
    // the pie untouched.
    for (ReportFilterRow *f : {filtroSeguradora, filtroRamo})
        connect(f, &ReportFilterRow::changed, this, &TfrmRelEvolRamo::executarEvolucao);

    grfRamos = new ChartPanel;
    addPagina(grfRamos, QStringLiteral("Todos os Ramos"), QStringLiteral("tsRamos"));
    grfRamos->setObjectName(QStringLiteral("grfRamos"));
    tsEvolucao = new EvolucaoPagina({{filtroSeguradora, QStringLiteral("Seguradora:")}, {filtroRamo, QStringLiteral("Ramo:")}});
    addPagina(tsEvolucao, QStringLiteral("Evolução por Ramo"), QStringLiteral("tsEvolucao"));
    resize(1050, 680);
    iniciar();
    // Run once at opening so the evolution page reflects the filters as they start; with no line
    // chosen it stays empty.
    executarEvolucao();
    // The pie page is made current after the evolution run, so the window opens on the pie.
    pgcPaginas->setCurrentWidget(grfRamos);
}

ChartPanel *TfrmRelEvolRamo::graficoAtual() const
{
    // The chart the user is looking at: the evolution page's chart when that tab is current, the
    // pie in every other case.
    return pgcPaginas->currentWidget() == tsEvolucao ? tsEvolucao->grfEvolucao : grfRamos;
}

void TfrmRelEvolRamo::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    ChartData d = grafico(AnalysisStatements::participacaoRamo(inicio, fim), ChartData::Pie, QStringLiteral("ramo"),
                          QStringLiteral("premio_liq"), ChartData::Label | ChartData::Percent | ChartData::Value);
    d.description = descricao(QStringLiteral("Prêmio líquido por ramo"), inicio, fim);
    grfRamos->show(d);
}

void TfrmRelEvolRamo::limparResultado()
{
    AnalysisWindow::limparResultado();
    grfRamos->clear();
}

bool TfrmRelEvolRamo::executarEvolucao()
{
    ChartPanel *chart = tsEvolucao->grfEvolucao;
    // Cleared before the run, so no old bars remain when the period check stops or no line is
    // chosen.
    chart->clear();
    return noPeriodo(
        [&](const QDate &inicio, const QDate &fim) {
            // A line is always required: without any, there is nothing to show.
            const QVariant ramo = filtroRamo->value();
            if (ramo.isNull())
                return;
            // One bar per remittance date, from the chosen line and the insurer filter's value as
            // it stands.
            ChartData d = grafico(AnalysisStatements::evolucaoRamo(inicio, fim, ramo, filtroSeguradora->value()),
                                  ChartData::Bars, QStringLiteral("dtremessa"), QStringLiteral("premio_liq"), ChartData::Percent);
            d.description = descricao(QStringLiteral("Ramo %1, %2").arg(filtroRamo->currentName(), filtroSeguradora->displayText()),
                                      inicio, fim);
            chart->show(d);
        },
        [chart] { chart->clear(); });
}
