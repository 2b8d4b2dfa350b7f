#pragma once
#include "forms/searchdialog.h"

class CurrentPolicy;

// "Procura de Cobertura": the coverages whose name begins with the typed text; the chosen coverage's
// code goes to the policy window's "Cód. Cobertura:", whose look-up then runs.
class TfrmProcCobertura : public SearchDialog
{
    Q_OBJECT
public:
    TfrmProcCobertura(QWidget *owner, CurrentPolicy *policy);

protected:
    bool chosen(const QSqlRecord &row) override;

private:
    CurrentPolicy *m_policy;
};
