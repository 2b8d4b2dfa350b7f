#pragma once
#include "forms/reportfilterwindow.h"
#include "reports/productionstatements.h"

class QLabel;

// The synthetic production report: net premium and number of policies of a period per line, insurer and
// broker, with each one's share; printed for one broker or for all brokers grouped by broker.
class TfrmRelProdSintetico : public ReportFilterWindow
{
    Q_OBJECT
public:
    explicit TfrmRelProdSintetico(QWidget *parent = nullptr);

    ReportFilterRow *filtroCorretor = nullptr;
    ReportFilterRow *filtroSeguradora = nullptr;
    ReportFilterRow *filtroProdutor = nullptr;
    ReportFilterRow *filtroRamo = nullptr;
    QLabel *lblQtde = nullptr;
    QLabel *lblTotal = nullptr;

    // What the window selects now (period as last searched).
    ProductionFilter filtro() const;
    std::unique_ptr<Report> criarRelatorio() override;

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;

private:
    ProductionFilter m_filtro;
    QVariantList m_total;
};
