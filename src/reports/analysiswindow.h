#pragma once
#include "forms/reportfilterwindow.h"
#include "platform/sql.h"

class ChartPanel;
class QTabWidget;
struct ChartData;

// An analysis: a report filter window whose results stand on pages (pgcPaginas) and are charts. Beside
// "Pesquisar" and the period, the toolbar offers "Salvar Gráfico" (the chart shown, as a PNG picture or
// a PDF file) and "Imprimir" (the chart shown through the report output dialog: printer, preview, PDF),
// under the brokerage's page header with the window's caption and the chart's description.
//
// The chart shown is graficoAtual(): the current page's chart, or the window's main chart on a page
// without one.
class AnalysisWindow : public ReportFilterWindow
{
    Q_OBJECT
public:
    explicit AnalysisWindow(QWidget *parent = nullptr);

    QTabWidget *pgcPaginas = nullptr;
    QPushButton *btnSalvarGrafico = nullptr;

    // The chart that "Salvar Gráfico" and "Imprimir" take.
    virtual ChartPanel *graficoAtual() const = 0;
    // Writes the chart shown to `path` (".pdf": a PDF file, otherwise a PNG picture); a failure is shown.
    bool salvarGrafico(const QString &path);
    // The printout of the chart shown; none, after a warning, when the chart is empty.
    std::unique_ptr<Report> criarRelatorio() override;

public slots:
    void btnSalvarGraficoClick();

protected:
    // A page of pgcPaginas, its tab captioned `caption`.
    void addPagina(QWidget *page, const QString &caption, const QString &name);
    // The evolution's insurer filter: "Usar o Filtro", "Selecione a Seguradora:", "Todas as Seguradoras" while
    // unticked, the list re-read on mouse activation; laid out by the window's evolution page.
    ReportFilterRow *filtroDaSeguradora();
    // What a chart of the period covers, for its printout and file: "<what> - Remessas de d1 a d2".
    QString descricao(const QString &what, const QDate &inicio, const QDate &fim) const;
    // Runs a statement and gives its rows as a chart's items.
    static ChartData grafico(const Sql::Statement &statement, int kind, const QString &label, const QString &value,
                             int marks);
};
