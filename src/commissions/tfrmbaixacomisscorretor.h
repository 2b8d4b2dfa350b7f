#pragma once
#include "brokeragestatements.h"
#include "forms/tfrmmodelo.h"

class BrokerageSettlementPanel;
class ListModel;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class UpperLineEdit;

// Settlement of brokerage commissions: the policies whose instalments carry brokerage commission, with
// the state of their settlement; the insurer's payment is recorded at once or with further
// instalments (received in TfrmBaixaComissaoCorretor2).
class TfrmBaixaComissCorretor : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmBaixaComissCorretor(QWidget *parent = nullptr);

    QGroupBox *rgTipos = nullptr;
    QButtonGroup *tipos = nullptr;
    QPushButton *btnSair = nullptr;
    QLabel *lblFiltro = nullptr;
    UpperLineEdit *edtFiltro = nullptr;
    QGroupBox *rgFiltros = nullptr;
    QButtonGroup *filtros = nullptr;
    QTableView *grdLista = nullptr;
    ListModel *qryLista = nullptr;
    BrokerageSettlementPanel *pnlParcelamento = nullptr;
    // The last statement of "Gerar / Baixar" with its step tag (F5 shows it, F6 hides it).
    QPlainTextEdit *memoComando = nullptr;

    // The list read again with the filters as they stand.
    void reload();
    // Double-click on a policy.
    void grdListaDblClick();
    void btnGerarClick();
    void btnFecharClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void filterKindChosen(int kind);
    int currentRow() const;
};
