#pragma once
#include "forms/reportfilterwindow.h"
#include "reports/renewalstatements.h"

class QCheckBox;
class QLabel;
class QModelIndex;

// "Renovações a Vencer": the policies whose cover ends in the period (today to today + 30 days at
// opening), by end of cover and client, with the client's telephones, so that each can be renewed before
// it lapses. Filters by insurer, line and producer; the policies already renewed are marked (and shown in
// grey), or left out with "Somente não renovadas". A double click (or Enter) opens the policy in the policy
// window; "Imprimir" prints the list in landscape with the totals.
class TfrmRelRenovacoes : public ReportFilterWindow
{
    Q_OBJECT
public:
    explicit TfrmRelRenovacoes(QWidget *parent = nullptr);

    ReportFilterRow *filtroSeguradora = nullptr;
    ReportFilterRow *filtroRamo = nullptr;
    ReportFilterRow *filtroProdutor = nullptr;
    QCheckBox *chkSomenteNaoRenovadas = nullptr;
    QLabel *lblQtde = nullptr;
    QLabel *lblRenovadas = nullptr;
    QLabel *lblTotal = nullptr;

    // What the window selects now (period as last searched).
    RenewalFilter filtro() const;
    std::unique_ptr<Report> criarRelatorio() override;
    // Opens the policy of the list's current row in the policy window (by name, through the window
    // runner), when the user may open it.
    void grdListaDblClick();

protected:
    void executarPesquisa(const QDate &inicio, const QDate &fim) override;
    QPair<QDate, QDate> periodoPadrao() const override;

private:
    static QDate hoje();
    RenewalFilter m_filtro;
};
