#pragma once
#include "forms/searchdialog.h"

class CurrentPolicy;

// "Procura de Clientes": the clients whose name begins with the typed text; the chosen client's code
// goes to the policy window, whose client look-up then runs.
class TfrmProcCliente : public SearchDialog
{
    Q_OBJECT
public:
    TfrmProcCliente(QWidget *owner, CurrentPolicy *policy);

protected:
    bool chosen(const QSqlRecord &row) override;

private:
    CurrentPolicy *m_policy;
};
