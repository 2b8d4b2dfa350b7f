#pragma once
#include "forms/registrywindow.h"

class QButtonGroup;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

// Users (cadusuario): who may log in, with which password and profile. The administrator (code 1)
// can be viewed but not changed. The password is stored as a salted hash of the upper-cased text;
// the "Senha:" box shows empty for an existing user and a new hash is stored only when something
// was typed into it while editing.
class TfrmCadastroUsuario : public RegistryWindow
{
    Q_OBJECT
public:
    explicit TfrmCadastroUsuario(QWidget *parent);

    // "Alterar": refused for the administrator.
    void btnAlterarClick();
    // Shows the name of the profile whose code the "Perfil:" box holds (empty when none has it).
    void edtPerfilExit();

    QLineEdit *edtCodigo = nullptr;
    QRadioButton *rbAtivoSim = nullptr;
    QRadioButton *rbAtivoNao = nullptr;
    QButtonGroup *rgStatus = nullptr;
    QLineEdit *edtLogin = nullptr;
    QLineEdit *edtSenha = nullptr;
    QLineEdit *edtPerfil = nullptr;
    QToolButton *btnPerfis = nullptr; // lists the profiles; choosing one writes its code
    QLineEdit *edtDescPerfil = nullptr;
    QLineEdit *edtDepto = nullptr;

protected:
    void setDefaults() override;
    bool beforeSave() override;
    void afterSave() override;
    void stateChanged() override;

private:
    void rowLoaded();
    void fillProfileMenu();
    void paint(QLineEdit *edit, const QColor &colour);

    QMenu *m_profileMenu = nullptr;
};
