#pragma once
#include "forms/fieldchecks.h"
#include "forms/registrywindow.h"

class MaskedEdit;
class QButtonGroup;
class QLineEdit;
class QRadioButton;

// Insurers (cadseguradora). The CNPJ is checked on leaving its field (a duplicate among the other
// insurers is reported, then the check digits), the UF likewise; a new insurer starts active. An
// insurer opened from the list may be deleted, after a question, unless a policy names it.
class TfrmCadastroSeguradoras : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadastroSeguradoras(QWidget *parent);

    using Result = FieldCheckResult;

    // The checks run when the focus leaves the CNPJ and UF fields while a row is being entered or
    // changed (and by Salvar for the field that still holds the focus).
    Result edtCNPJExit();
    Result edtUFExit();

    QLineEdit *edtCodigo = nullptr;
    MaskedEdit *edtCNPJ = nullptr;
    QLineEdit *edtSusep = nullptr;
    QButtonGroup *rgAtivo = nullptr;
    QRadioButton *rbAtivoSim = nullptr;
    QRadioButton *rbAtivoNao = nullptr;
    QLineEdit *edtSeguradora = nullptr;
    QLineEdit *edtEndereco = nullptr;
    QLineEdit *edtBairro = nullptr;
    QLineEdit *edtCidade = nullptr;
    QLineEdit *edtUF = nullptr;
    MaskedEdit *edtCEP = nullptr;
    MaskedEdit *edtTel1 = nullptr;
    MaskedEdit *edtTel2 = nullptr;
    MaskedEdit *edtTel3 = nullptr;
    QLineEdit *edtContato = nullptr;
    MaskedEdit *edtTelContato = nullptr;

protected:
    void setDefaults() override;
    bool beforeSave() override;

private:
    void buildDetailsPage();

    FieldChecks m_checks{this};
};
