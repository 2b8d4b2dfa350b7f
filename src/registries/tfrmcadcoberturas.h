#pragma once
#include "forms/registrywindow.h"

class QLineEdit;

// Coverages (cadcoberturas). Excluir is offered while a coverage is being changed (after Alterar) and
// deletes without a question, unless an insured item uses the coverage.
class TfrmCadCoberturas : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadCoberturas(QWidget *parent);

    QLineEdit *edtCodigo = nullptr;
    QLineEdit *edtCobertura = nullptr;
};
