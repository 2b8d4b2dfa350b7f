#pragma once
#include "brokeragereceipt.h"
#include "forms/tfrmmodelo.h"
#include <QSqlRecord>

class DateEdit;
class ListModel;
class PointAmountEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

// Receipt of a policy's further brokerage commission instalments, one row at a time; when none is left
// pending, the policy is marked settled ("Q").
class TfrmBaixaComissaoCorretor2 : public TfrmModelo
{
    Q_OBJECT
public:
    // What the window takes from the settlement list's current row.
    struct Header {
        BrokerageReceipt::Policy policy;
        QString cliente;
        QString seguradora;
        QString corretor;
    };
    static Header headerOf(const QSqlRecord &settlementRow);

    explicit TfrmBaixaComissaoCorretor2(const Header &header, QWidget *parent = nullptr);

    QLabel *lblCliente = nullptr;
    QLabel *lblApolice = nullptr;
    QLabel *lblCodSeguro = nullptr;
    QLabel *lblSeguradora = nullptr;
    QLabel *lblCorretor = nullptr;
    QPushButton *btnSair = nullptr;
    QTableView *grdParcelas = nullptr;
    ListModel *qryParcelas = nullptr;
    QGroupBox *pnlBaixa = nullptr;
    QLabel *lblValorComissao = nullptr;
    PointAmountEdit *edtValorPago = nullptr;
    DateEdit *edtPagamento = nullptr;
    QPushButton *btnBaixar = nullptr;
    QPushButton *btnFechar = nullptr;

    void grdParcelasDblClick();
    void btnBaixarClick();
    void btnFecharClick();

private:
    void reload();

    Header m_header;
    qint64 m_receiving = 0; // the row being received
};
