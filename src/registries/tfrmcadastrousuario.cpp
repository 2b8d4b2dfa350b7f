/*
 * Edits the user table through the generic registry window. The constructor reorders and relabels
 * the toolbar, builds the form, binds every field except the password to a column, and wires the
 * profile box and its menu. Moving to another row clears the password box and refreshes the
 * profile description. The toolbar's Alterar is rerouted so that the user with key 1 is refused.
 * On saving, beforeSave() marks missing fields and writes a new password hash only when one was
 * typed, while stateChanged() lets the inputs take input only while inserting or editing.
 */
#include "tfrmcadastrousuario.h"
#include "forms/forms.h"
#include "platform/messages.h"
#include "platform/passwordhash.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>

namespace {

const QColor CorCeu(166, 202, 240);   // the read-only boxes
const QColor CorFalta(0, 255, 255);   // the boxes of a save with missing fields

// Settings handed to RegistryWindow: the grid lists every user ordered by code in four columns,
// with login as the name column.
RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Usuários");
    c.table = QStringLiteral("cadusuario");
    c.keyColumn = QStringLiteral("codusur");
    c.nameColumn = QStringLiteral("login");
    c.listSelect = QStringLiteral("select * from cadusuario");
    c.orderBy = {"codusur"};
    c.gridColumns = {{QStringLiteral("codusur"), QStringLiteral("Código:"), ListModel::Integer, 70},
                     {QStringLiteral("login"), QStringLiteral("Login:"), ListModel::Text, 200},
                     {QStringLiteral("status"), QStringLiteral("Ativo:"), ListModel::Text, 60},
                     {QStringLiteral("depto"), QStringLiteral("Departamento:"), ListModel::Text, 230}};
    return c;
}

}

TfrmCadastroUsuario::TfrmCadastroUsuario(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    // Toolbar: Novo, Alterar, Cancelar, Salvar ... Sair; users are never deleted.
    btnExcluir()->hide();
    // Cancelar is moved to just before Salvar; if the button panel's layout is not a QHBoxLayout,
    // the default order stays.
    if (auto *barra = qobject_cast<QHBoxLayout *>(pnlBotoes()->layout())) {
        barra->removeWidget(btnCancelar());
        barra->insertWidget(barra->indexOf(btnSalvar()), btnCancelar());
    }
    btnNovo()->setToolTip(QStringLiteral("Esta opção é para incluir um novo usuário do sistema."));
    btnAlterar()->setToolTip(QStringLiteral("Essa opção serve para alterar um cadastro existente"));
    btnCancelar()->setToolTip(
        QStringLiteral("Essa opção serve para o caso queira cancelar a operação de inclusão ou alteração."));
    btnSalvar()->setToolTip(QStringLiteral("Essa opção serve para salvar as alterações feitas no cadastro."));
    // The clicked signal is rerouted from the base slot to this class's btnAlterarClick, which
    // checks for the administrator before delegating; keeping both connections would run the
    // handling twice on each click.
    disconnect(btnAlterar(), &QPushButton::clicked, this, &RegistryWindow::btnAlterarClick);
    connect(btnAlterar(), &QPushButton::clicked, this, &TfrmCadastroUsuario::btnAlterarClick);

    QWidget *pag = detailsPage();
    auto *form = new QFormLayout(pag);
    form->setContentsMargins(16, 16, 16, 16);
    form->setVerticalSpacing(10);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);

    edtCodigo = Forms::readOnlyBox(pag, QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(90);
    form->addRow(QStringLiteral("&Código:"), edtCodigo);

    auto *ativo = new QWidget(pag);
    auto *ativoLayout = new QHBoxLayout(ativo);
    ativoLayout->setContentsMargins(0, 0, 0, 0);
    rbAtivoSim = new QRadioButton(QStringLiteral("Sim"), ativo);
    rbAtivoSim->setObjectName(QStringLiteral("rbAtivoSim"));
    rbAtivoNao = new QRadioButton(QStringLiteral("Não"), ativo);
    rbAtivoNao->setObjectName(QStringLiteral("rbAtivoNao"));
    // The buttons are listed in the same order as the values given to bindRadio below ("S", "N"),
    // so Sim pairs with S and Não with N.
    rgStatus = Forms::buttonGroup(this, QStringLiteral("rgStatus"), {rbAtivoSim, rbAtivoNao});
    ativoLayout->addWidget(rbAtivoSim);
    ativoLayout->addSpacing(12);
    ativoLayout->addWidget(rbAtivoNao);
    ativoLayout->addStretch(1);
    const QString dicaAtivo =
        QStringLiteral("Caso o usuário não deva mais ter acesso ao sistema deve-se informar que ele está inativo.");
    ativo->setToolTip(dicaAtivo);
    rbAtivoSim->setToolTip(dicaAtivo);
    rbAtivoNao->setToolTip(dicaAtivo);
    form->addRow(QStringLiteral("A&tivo:"), ativo);
    // The row label's mnemonic focuses the Sim button, because the plain container widget takes no
    // focus of its own.
    if (auto *rotulo = qobject_cast<QLabel *>(form->labelForField(ativo)))
        rotulo->setBuddy(rbAtivoSim);

    edtLogin = new UpperLineEdit(50, pag);
    edtLogin->setObjectName(QStringLiteral("edtLogin"));
    edtLogin->setFixedWidth(260);
    edtLogin->setToolTip(
        QStringLiteral("Aqui deve-se colocar o login do usuário, é interessante colocar somente um nome."));
    form->addRow(QStringLiteral("&Login:"), edtLogin);

    edtSenha = new UpperLineEdit(7, pag);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setFixedWidth(160);
    form->addRow(QStringLiteral("&Senha:"), edtSenha);

    auto *perfil = new QWidget(pag);
    auto *perfilLayout = new QHBoxLayout(perfil);
    perfilLayout->setContentsMargins(0, 0, 0, 0);
    perfilLayout->setSpacing(2);
    edtPerfil = new UpperLineEdit(50, perfil);
    edtPerfil->setObjectName(QStringLiteral("edtPerfil"));
    edtPerfil->setFixedWidth(80);
    edtPerfil->setToolTip(QStringLiteral(
        "Aqui seleciona-se um perfil de usuário para o caso do sistema ter limite de acesso por usuário."));
    btnPerfis = new QToolButton(perfil);
    btnPerfis->setObjectName(QStringLiteral("btnPerfis"));
    btnPerfis->setText(QStringLiteral("..."));
    btnPerfis->setToolTip(QStringLiteral("Escolher o perfil na lista dos perfis cadastrados."));
    btnPerfis->setAccessibleName(QStringLiteral("Escolher o perfil"));
    // InstantPopup opens the menu on any click of the button, and fillProfileMenu rebuilds the
    // menu each time it is about to show.
    btnPerfis->setPopupMode(QToolButton::InstantPopup);
    m_profileMenu = new QMenu(btnPerfis);
    m_profileMenu->setObjectName(QStringLiteral("mnuPerfis"));
    btnPerfis->setMenu(m_profileMenu);
    perfilLayout->addWidget(edtPerfil);
    perfilLayout->addWidget(btnPerfis);
    perfilLayout->addStretch(1);
    form->addRow(QStringLiteral("&Perfil:"), perfil);
    if (auto *rotulo = qobject_cast<QLabel *>(form->labelForField(perfil)))
        rotulo->setBuddy(edtPerfil);

    edtDescPerfil = Forms::readOnlyBox(pag, QStringLiteral("edtDescPerfil"));
    edtDescPerfil->setFixedWidth(300);
    edtDescPerfil->setToolTip(QStringLiteral("Mostra a descrição do perfil selecionado."));
    form->addRow(QStringLiteral("Descrição do Perfil"), edtDescPerfil);

    edtDepto = new UpperLineEdit(50, pag);
    edtDepto->setObjectName(QStringLiteral("edtDepto"));
    edtDepto->setFixedWidth(300);
    edtDepto->setToolTip(QStringLiteral("Informa-se o departamento do usuário."));
    form->addRow(QStringLiteral("&Departamento:"), edtDepto);

    binder()->bindInteger(edtCodigo, QStringLiteral("codusur"));
    binder()->bindRadio(rgStatus, QStringLiteral("status"), {QStringLiteral("S"), QStringLiteral("N")});
    binder()->bindText(edtLogin, QStringLiteral("login"));
    binder()->bindText(edtPerfil, QStringLiteral("perfil"));
    binder()->bindText(edtDepto, QStringLiteral("depto"));
    // The password is not bound: the stored hash is never shown (see antesDeSalvar()).

    connect(table(), &RecordTable::currentChanged, this, &TfrmCadastroUsuario::rowLoaded);
    connect(edtPerfil, &QLineEdit::editingFinished, this, &TfrmCadastroUsuario::edtPerfilExit);
    connect(m_profileMenu, &QMenu::aboutToShow, this, &TfrmCadastroUsuario::fillProfileMenu);
    // Choosing a profile copies its code (the action's data) into the box and looks up the name at
    // once, because setText does not emit editingFinished.
    connect(m_profileMenu, &QMenu::triggered, this, [this](QAction *a) {
        edtPerfil->setText(a->data().toString());
        edtPerfilExit();
        edtPerfil->setFocus();
    });

    resize(600, 400);
    initialize();
    // After initialize(): the focus colours paint every box white first.
    paint(edtCodigo, CorCeu);
    paint(edtDescPerfil, CorCeu);
    // The user table opens on its first row.
    table()->first();
}

// Only the Base role, the colour behind the typed text, changes, on a copy of the box's palette.
void TfrmCadastroUsuario::paint(QLineEdit *edit, const QColor &colour)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, colour);
    edit->setPalette(p);
}

// The password box is never filled from the row; instead, its placeholder tells whether the row
// holds a stored hash. On an empty table no value is read and the placeholder is cleared.
void TfrmCadastroUsuario::rowLoaded()
{
    edtSenha->clear();
    const bool temSenha = !table()->isEmpty() && !table()->value(QStringLiteral("senha")).toString().isEmpty();
    edtSenha->setPlaceholderText(temSenha ? QStringLiteral("(senha cadastrada)") : QString());
    edtPerfilExit();
}

// A lookup runs only when the trimmed text parses as an integer: " 3 " looks up code 3, while
// "ABC" or an empty box just clears the description. A failed query is reported and also leaves
// the description empty.
void TfrmCadastroUsuario::edtPerfilExit()
{
    QString nome;
    bool ok = false;
    const int codigo = edtPerfil->text().trimmed().toInt(&ok);
    if (ok) {
        try {
            nome = Sql::scalar(QStringLiteral("select perfil from cadperfil where codperfil = ?"), {codigo},
                               QStringLiteral("Lendo o perfil do usuário"))
                       .toString();
        } catch (const std::exception &e) {
            Msg::exception(this, e);
        }
    }
    edtDescPerfil->setText(nome);
}

// The menu is rebuilt on every opening, so profiles added in the meantime appear. Each entry reads
// "code — name" and carries the code as its data, which the triggered handler copies into the box.
void TfrmCadastroUsuario::fillProfileMenu()
{
    m_profileMenu->clear();
    try {
        QSqlQuery q = Sql::exec(QStringLiteral("select codperfil, perfil from cadperfil order by codperfil"), {},
                                QStringLiteral("Lendo os perfis"));
        while (q.next()) {
            const QString codigo = q.value(0).toString();
            QString nome = q.value(1).toString();
            // A single & in a menu text marks a shortcut letter, so each one is doubled to show
            // literally; for example, "A&B" becomes "A&&B".
            nome.replace(QLatin1Char('&'), QStringLiteral("&&"));
            QAction *a = m_profileMenu->addAction(codigo + QStringLiteral(" — ") + nome);
            a->setData(codigo);
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
    // When the query returns no rows or fails, a disabled placeholder entry is added, so the menu
    // always has at least one entry.
    if (m_profileMenu->isEmpty())
        m_profileMenu->addAction(QStringLiteral("(nenhum perfil cadastrado)"))->setEnabled(false);
}

void TfrmCadastroUsuario::btnAlterarClick()
{
    if (table()->isEmpty())
        return;
    // Key 1 is refused: the Alterar button is disabled and the method returns before the base
    // handler can start an edit.
    if (table()->key().toInt() == 1) {
        Msg::information(this, QStringLiteral("Não é possível alterar o usuário ADMIN."), QStringLiteral("Atenção!"));
        btnAlterar()->setEnabled(false);
        return;
    }
    RegistryWindow::btnAlterarClick();
}

// Fills the new row before it is shown: codcaixa, which no box displays, gets 1, and status "S"
// selects Sim through the radio binding.
void TfrmCadastroUsuario::setDefaults()
{
    table()->setValue(QStringLiteral("codcaixa"), 1);
    table()->setValue(QStringLiteral("status"), QStringLiteral("S"));
}

// Returning false stops the save, and returning true lets it continue with the password column
// already set.
bool TfrmCadastroUsuario::beforeSave()
{
    // An existing user's password is kept when the box was left empty, so the box counts as filled.
    const bool senhaGuardada = state() == Editing && !table()->value(QStringLiteral("senha")).toString().isEmpty();
    const bool semLogin = edtLogin->text().isEmpty();
    // For example, editing a user whose row holds a hash while leaving the box empty gives
    // senhaGuardada true, so semSenha is false; a new user (Inserting) with an empty box gives
    // semSenha true.
    const bool semSenha = edtSenha->text().isEmpty() && !senhaGuardada;
    const bool semPerfil = edtPerfil->text().isEmpty();
    const bool semDepto = edtDepto->text().isEmpty();
    if (semLogin || semSenha || semPerfil || semDepto) {
        Msg::information(this, QStringLiteral("Existem campos que faltam ser preenchidos, por favor, verique"),
                         QStringLiteral("Atenção"));
        edtLogin->setFocus();
        // All four boxes are painted, not only the empty ones; stateChanged() paints them white
        // again when the next insert or edit starts.
        for (QLineEdit *e : {edtLogin, edtSenha, edtPerfil, edtDepto})
            paint(e, CorFalta);
        if (semLogin && semSenha && semPerfil && semDepto)
            return false;
    }
    // Only typed text is hashed and written. An empty box leaves the senha column as it was, which
    // on an edit keeps the stored hash.
    if (!edtSenha->text().isEmpty())
        table()->setValue(QStringLiteral("senha"), PasswordHash::make(edtSenha->text()));
    return true;
}

void TfrmCadastroUsuario::afterSave()
{
    Msg::information(this, QStringLiteral("Registro salvo com sucesso."), QStringLiteral("Atenção"));
}

// Runs on each state change of the base window. The radio buttons, text boxes and profile button
// accept input only while inserting or editing; the code and description boxes are not in the
// list.
void TfrmCadastroUsuario::stateChanged()
{
    const bool editing = state() == Inserting || state() == Editing;
    for (QWidget *w : std::initializer_list<QWidget *>{rbAtivoSim, rbAtivoNao, edtLogin, edtSenha, edtPerfil,
                                                       btnPerfis, edtDepto})
        w->setEnabled(editing);
    // The four boxes are always painted together, so the login box's colour alone tells whether
    // the missing-field marking is still shown.
    if (editing && edtLogin->palette().color(QPalette::Base) == CorFalta)
        for (QLineEdit *e : {edtLogin, edtSenha, edtPerfil, edtDepto})
            paint(e, Qt::white);
}
