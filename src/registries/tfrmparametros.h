#pragma once
#include "forms/tfrmmodelo.h"

class QLineEdit;
class QPushButton;
class RecordBinder;
class RecordTable;

// The system parameters: the IOF percentage and the policy cost of the first row of cadparametos
// (created when the table is empty). The row is in edit while the window is open and "Sair", the only
// way out, saves it; an amount that cannot be read keeps the window open.
class TfrmParametros : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmParametros(QWidget *parent);

    RecordTable *table() const { return m_tbl; }

    void btnSairClick();

    QPushButton *btnSair = nullptr;
    QLineEdit *edtPercIOF = nullptr;
    QLineEdit *edtCustoApolice = nullptr;

private:
    RecordTable *m_tbl = nullptr;
    RecordBinder *m_binder = nullptr;
};
