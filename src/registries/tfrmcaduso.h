#pragma once
#include "registrywindow.h"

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

protected:
    bool excluirHabilitado(Estado estado) const override;
    bool confirmarExclusao() override;
    bool podeExcluir() override;
};
