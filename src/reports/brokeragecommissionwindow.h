#pragma once
#include "forms/reportfilterwindow.h"
#include "reports/brokeragestatements.h"

class QLabel;

// What the paid and the pending brokerage commission windows share: the insurer, line and broker filters,
// the grid of commission rows with their policies, the total and the printed list.
class BrokerageCommissionWindow : public ReportFilterWindow
{
    Q_OBJECT
public:
    ReportFilterRow *filtroSeguradora = nullptr;
    ReportFilterRow *filtroRamo = nullptr;
    ReportFilterRow *filtroCorretor = nullptr;
    QLabel *lblTotal = nullptr;

    BrokerageFilter filtro() const;
    std::unique_ptr<Report> criarRelatorio() override;
    bool pagas() const { return m_pagas; }

protected:
    BrokerageCommissionWindow(bool pagas, QWidget *parent);
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;

private:
    bool m_pagas;
    BrokerageFilter m_filtro;
};
