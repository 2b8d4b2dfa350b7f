#pragma once
#include "forms/reportfilterwindow.h"
#include "reports/commissionstatements.h"

class QLabel;

// The paid producer commission rows of a period of payment or of remittance, optionally of one producer.
class TfrmRelComissoesPagas : public ReportFilterWindow
{
    Q_OBJECT
public:
    explicit TfrmRelComissoesPagas(QWidget *parent = nullptr);

    enum Datas { DtRemessa, DtPagamento };
    ReportFilterRow *filtroProdutor = nullptr;
    QLabel *lblTotal = nullptr;

    CommissionFilter filtro() const;
    std::unique_ptr<Report> criarRelatorio() override;

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;

private:
    void mostrarTipoDePeriodo();
    CommissionFilter m_filtro;
};
