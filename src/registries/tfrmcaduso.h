#pragma once
#include "forms/registrywindow.h"

class QLineEdit;

// Vehicle usages (caduso). A usage opened from the list may be deleted, after a question, unless a
// policy uses it.
class TfrmCadUso : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadUso(QWidget *parent);

    QLineEdit *edtCodigo = nullptr;
    QLineEdit *edtUso = nullptr;
};
