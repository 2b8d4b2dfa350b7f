#pragma once
#include "forms/tfrmmodelo.h"
#include <QVariant>

class CurrentPolicy;
class DateEdit;
class QLineEdit;
class QPushButton;
class RecordBinder;
class RecordTable;

// "Alteração da Parcela": the due date of one instalment of the policy window's grid. The client, the
// amount and the number are shown; "Vencimento" is edited in the instalment's row, which "Sair" stores
// (a blank or impossible date is refused and the window stays open); then the policy window reloads
// its instalments and its policy row is put back into editing.
class TfrmAlteracaoParcela : public TfrmModelo
{
    Q_OBJECT
public:
    // The instalment with this codrec (throws when it is gone or on a database error).
    TfrmAlteracaoParcela(QWidget *owner, CurrentPolicy *policy, const QVariant &codrec);

    QLineEdit *edtCliente;
    QLineEdit *edtValor;
    QLineEdit *edtParcela;
    DateEdit *edtVencimento;
    QPushButton *btnSair;
    RecordTable *tblParcela;

    void btnSairClick();

private:
    RecordBinder *m_binder;
    CurrentPolicy *m_policy;
};
