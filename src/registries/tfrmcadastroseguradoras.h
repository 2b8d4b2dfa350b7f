#pragma once
#include "registrywindow.h"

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

    // What a field check did with the field.
    enum class Saida {
        Mantido,   // the value stays (valid, or only warned about)
        Apagado,   // invalid: cleared, the user goes on
        Corrigir   // invalid: cleared and the focus put back for the user to type it again
    };

    // The checks run when the focus leaves the CNPJ and UF fields while a row is being entered or
    // changed (and by Salvar for the field that still holds the focus).
    Saida edtCNPJExit();
    Saida edtUFExit();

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
    void valoresPadrao() override;
    bool excluirHabilitado(Estado estado) const override;
    bool confirmarExclusao() override;
    bool podeExcluir() override;
    void aposExcluir() override;
    bool antesDeSalvar() override;

private:
    void montarDetalhes();
    void verificarAoSair(QLineEdit *campo, Saida (TfrmCadastroSeguradoras::*verificacao)());
    Saida pedirCorrecao(QLineEdit *campo, const QString &pergunta);

    bool m_devolvendoFoco = false;
};
