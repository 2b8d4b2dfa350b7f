#pragma once
#include "reports/analysiswindow.h"

class EvolucaoPagina;

// The evolution of sales by line: the pie of the period's net premium per line ("Pesquisar" re-runs it
// alone), and the evolution of one line day by day, of all insurers or of one.
class TfrmRelEvolRamo : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit TfrmRelEvolRamo(QWidget *parent = nullptr);

    ChartPanel *grfRamos = nullptr;
    EvolucaoPagina *tsEvolucao = nullptr;
    ReportFilterRow *filtroRamo = nullptr;
    ReportFilterRow *filtroSeguradora = nullptr;

    ChartPanel *graficoAtual() const override;

public slots:
    // Runs the chosen line's evolution over the period as it stands; false when it stopped.
    bool executarEvolucao();

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;
    void limparResultado() override;
};
