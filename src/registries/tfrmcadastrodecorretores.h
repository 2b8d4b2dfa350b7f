#pragma once
#include "forms/fieldchecks.h"
#include "forms/registrywindow.h"

class MaskedEdit;
class QLineEdit;

// Brokers (cadcorretor). No search panel. The CNPJ is checked on leaving its field, the UF when it
// is not blank. A broker opened from the list may be deleted, after a question, unless a policy names
// it as its broker.
class TfrmCadastroDeCorretores : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadastroDeCorretores(QWidget *parent);

    using Result = FieldCheckResult;

    // The checks run when the focus leaves the CNPJ and UF fields while a row is being entered or
    // changed (and by Salvar for the field that still holds the focus).
    Result edtCNPJExit();
    Result edtUFExit();

    QLineEdit *edtCodigo = nullptr;
    QLineEdit *edtCorretor = nullptr;
    MaskedEdit *edtCNPJ = nullptr;
    QLineEdit *edtEndereco = nullptr;
    QLineEdit *edtBairro = nullptr;
    QLineEdit *edtCidade = nullptr;
    QLineEdit *edtUF = nullptr;
    MaskedEdit *edtCEP = nullptr;

protected:
    bool beforeSave() override;

private:
    void buildDetailsPage();

    FieldChecks m_checks{this};
};
