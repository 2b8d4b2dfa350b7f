#pragma once
#include "reports/analysiswindow.h"

class EvolucaoPagina;

// The evolution of sales by insurer: the pie of the period's net premium per insurer, and the evolution
// day by day of all insurers or of one. "Pesquisar" re-runs both.
class TfrmRelEvolSeguradora : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit TfrmRelEvolSeguradora(QWidget *parent = nullptr);

    ChartPanel *grfSeguradoras = nullptr;
    EvolucaoPagina *tsEvolucao = nullptr;
    ReportFilterRow *filtroSeguradora = nullptr;

    ChartPanel *graficoAtual() const override;

public slots:
    // Runs the evolution over the period as it stands; false when it stopped.
    bool executarEvolucao();

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;
    void limparResultado() override;

private:
    void evolucao(const QDate &inicio, const QDate &fim);
};
