#pragma once
#include "forms/reportfilterwindow.h"
#include "reports/commissionstatements.h"

class QCheckBox;
class QLabel;

// One producer's commissions per policy of the policies sent in a period, optionally of one broker,
// printed grouped by line.
class TfrmRelComissaoAnalitica : public ReportFilterWindow
{
    Q_OBJECT
public:
    explicit TfrmRelComissaoAnalitica(QWidget *parent = nullptr);

    QCheckBox *chkTodosCorretores = nullptr;
    ReportFilterRow *filtroProdutor = nullptr;
    ReportFilterRow *filtroCorretor = nullptr;
    QLabel *lblQtde = nullptr;
    QLabel *lblComissao = nullptr;
    QLabel *lblPremio = nullptr;

    CommissionFilter filtro() const;
    std::unique_ptr<Report> criarRelatorio() override;

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;

private:
    CommissionFilter m_filtro;
};
