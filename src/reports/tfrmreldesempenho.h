#pragma once
#include "reports/analysiswindow.h"

class DesempenhoListagem;

// The performance of the insurers: the policies sent in a period, their totals (the whole period's and
// each insurer's), the per-policy list, and the red bar chart of the total premium per remittance day.
class TfrmRelDesempenho : public AnalysisWindow
{
    Q_OBJECT
public:
    explicit TfrmRelDesempenho(QWidget *parent = nullptr);

    DesempenhoListagem *tsListagem = nullptr;
    ChartPanel *grfDesempenho = nullptr;

    ChartPanel *graficoAtual() const override;

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;
    void limparResultado() override;
};
