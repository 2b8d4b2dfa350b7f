// Users and profiles: the user registry, the profile list and the profile editor.
#include "../shell/shellfixture.h"
#include "data/session.h"
#include "platform/listmodel.h"
#include "platform/passwordhash.h"
#include "platform/recordtable.h"
#include "registries/tfrmcadastrousuario.h"
#include "registries/tfrmcadperfil.h"
#include "registries/tfrmdetalhesperfil.h"
#include "shell/tfrmprincipal.h"
#include <QAccessible>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// Background the user window gives to every required box when a save finds fields missing;
// missingFields checks all four boxes against it, filled ones included.
const QColor Aqua(0, 255, 255);
// Background of the read-only code and profile-description boxes in userWindowAsSpecified.
const QColor CeuAzul(166, 202, 240);

// Builds one character per button, '1' if enabled, in the order Novo, Alterar, Cancelar, Salvar,
// Sair; "10001" means only Novo and Sair are usable.
QString botoes(RegistryWindow &w)
{
    QString s;
    for (QPushButton *b : {w.btnNovo(), w.btnAlterar(), w.btnCancelar(), w.btnSalvar(), w.btnSair()})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

// Same mask for the profile list, but Salvar comes before Cancelar here; the states the tests
// compare ("10001", "11001", "00110") read the same under either order.
QString botoes(TfrmCadPerfil &w)
{
    QString s;
    for (QPushButton *b : {w.btnNovo, w.btnAlterar, w.btnSalvar, w.btnCancelar, w.btnSair})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

// The Base palette role is the fill colour of an edit box, so it is what gets compared with Aqua
// or CeuAzul.
QColor fundo(QWidget *w)
{
    return w->palette().color(QPalette::Base);
}

// Chooses a row of a grid by its key, as a user does: select it and press Enter.
void escolher(QTableView *grade, ListModel *lista, const QString &campo, const QVariant &chave)
{
    // A negative row means no row has that key; the check fails with the key in the message before
    // an index is built from it.
    const int linha = lista->findRow(campo, chave);
    QVERIFY2(linha >= 0, qPrintable("not listed: " + chave.toString()));
    // Column 0 is enough to make the row current; the Return press is what opens it, after which
    // the window shows its details page.
    grade->setCurrentIndex(lista->index(linha, 0));
    QTest::keyClick(grade, Qt::Key_Return);
}

// Every right of a profile as "S", "N" or "-" (null), in the editor's order.
QString direitos(int codperfil)
{
    // One ifnull term per right, in the editor's order, so concat yields exactly one character per
    // right: 26 of them, all '-' for a profile whose rights are still null.
    QStringList colunas;
    for (const auto &d : TfrmDetalhesPerfil::rights())
        colunas << QStringLiteral("ifnull(`%1`, '-')").arg(d.column);
    // The profile code is bound as a parameter, while the column names come from the editor's own
    // right list.
    return Sql::scalar(QStringLiteral("select concat(%1) from cadperfil where codperfil = ?").arg(colunas.join(',')),
                       {codperfil})
        .toString();
}

}

// Tests of the users window (TfrmCadastroUsuario), the profile list (TfrmCadPerfil) and the
// profile editor (TfrmDetalhesPerfil), each against a database reset before every test.
class TstUsuarios : public QObject
{
    Q_OBJECT
    FakeServices fake;
    // Codes of the two profiles init creates; tests type them into boxes or look them up in the
    // picker.
    int perfilAdmin = 0;
    int perfilVendas = 0;

private slots:
    void initTestCase() { TESTDB_INIT(); }
    // After the reset, ADMIN is user code 1, so the first user a test adds gets code 2, and the
    // first profile a test adds gets code 3, as the queries below assume.
    void init()
    {
        TestDb::reset();
        // A fresh FakeServices for each test, so nothing recorded by an earlier test carries over
        // before it is installed again.
        fake = FakeServices();
        SystemServices::setInstance(&fake);
        perfilAdmin = Shell::createProfile(QStringLiteral("S"), QStringLiteral("ADMINISTRADOR"));
        perfilVendas = Shell::createProfile(QStringLiteral("N"), QStringLiteral("VENDAS & CIA"));
        Shell::createUser(QStringLiteral("ADMIN"), PasswordHash::make(QStringLiteral("ADMIN")), perfilAdmin);
    }
    void cleanup()
    {
        // Uninstalled so that no code run after the test reaches this test's fake.
        SystemServices::setInstance(nullptr);
        // Fails the test if a message box came up that no ModalAnswer answered.
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    // ---- user registry ----

    void userWindowAsSpecified()
    {
        // Never shown, so the Excluir check relies on isHidden, which is true only when the button
        // was explicitly hidden.
        TfrmCadastroUsuario w(nullptr);
        QCOMPARE(w.windowTitle(), QString("Cadastro de Usuários"));
        QVERIFY(!w.btnExcluir()->isVisible() && w.btnExcluir()->isHidden());
        QVERIFY(w.searchPanel()->isHidden());
        QCOMPARE(w.pages()->currentWidget(), w.detailsPage());
        QCOMPARE(w.pages()->tabText(0), QString("Detalhes"));
        QCOMPARE(w.pages()->tabText(1), QString("Listagem"));
        // Toolbar order Novo, Alterar, Cancelar, Salvar ... Sair, with the hints.
        auto *barra = w.pnlBotoes()->layout();
        // Only relative positions in the toolbar layout are checked, not absolute indexes.
        QVERIFY(barra->indexOf(w.btnCancelar()) < barra->indexOf(w.btnSalvar()));
        QVERIFY(barra->indexOf(w.btnAlterar()) < barra->indexOf(w.btnCancelar()));
        QCOMPARE(w.btnNovo()->toolTip(), QString("Esta opção é para incluir um novo usuário do sistema."));
        QCOMPARE(w.btnAlterar()->toolTip(), QString("Essa opção serve para alterar um cadastro existente"));
        QCOMPARE(w.btnCancelar()->toolTip(),
                 QString("Essa opção serve para o caso queira cancelar a operação de inclusão ou alteração."));
        QCOMPARE(w.btnSalvar()->toolTip(), QString("Essa opção serve para salvar as alterações feitas no cadastro."));
        QCOMPARE(w.btnSair()->toolTip(), QString());
        QCOMPARE(w.edtDescPerfil->toolTip(), QString("Mostra a descrição do perfil selecionado."));
        QCOMPARE(w.edtDepto->toolTip(), QString("Informa-se o departamento do usuário."));
        // Browsing: Novo and Sair; the five controls disabled; the first user shown.
        QCOMPARE(botoes(w), QString("10001"));
        // The list needs its element type spelt out because it mixes radio buttons and line edits,
        // which a braced list cannot deduce on its own.
        for (QWidget *c : std::initializer_list<QWidget *>{w.rbAtivoSim, w.rbAtivoNao, w.edtLogin, w.edtSenha,
                                                           w.edtPerfil, w.edtDepto})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QCOMPARE(w.edtCodigo->text(), QString("1"));
        QCOMPARE(w.edtLogin->text(), QString("ADMIN"));
        QCOMPARE(w.edtSenha->text(), QString()); // the stored hash is never shown
        QCOMPARE(w.edtDescPerfil->text(), QString("ADMINISTRADOR"));
        QVERIFY(w.rbAtivoSim->isChecked());
        QCOMPARE(fundo(w.edtCodigo), CeuAzul);
        QCOMPARE(fundo(w.edtDescPerfil), CeuAzul);
        QVERIFY(w.edtCodigo->isReadOnly() && w.edtDescPerfil->isReadOnly());
        QCOMPARE(w.edtSenha->echoMode(), QLineEdit::Password);
        // The password box accepts at most 7 characters.
        QCOMPARE(w.edtSenha->maxLength(), 7);
        // The grid.
        QHeaderView *h = w.grid()->horizontalHeader();
        const QStringList titulos{"Código:", "Login:", "Ativo:", "Departamento:"};
        for (int i = 0; i < titulos.size(); ++i)
            QCOMPARE(w.grid()->model()->headerData(i, Qt::Horizontal).toString(), titulos.at(i));
        // Widths of the Login and Departamento columns.
        QCOMPARE(h->sectionSize(1), 200);
        QCOMPARE(h->sectionSize(3), 230);
    }

    void administratorCannotBeChanged()
    {
        // Second user (code 2) with the sales profile, so there is an ordinary user to compare
        // with ADMIN.
        Shell::createUser(QStringLiteral("FULANO"), PasswordHash::make(QStringLiteral("X")), perfilVendas);
        TfrmCadastroUsuario w(nullptr);
        w.show();
        w.pages()->setCurrentWidget(w.listPage());
        escolher(w.grid(), w.list(), "codusur", 1);
        QCOMPARE(w.pages()->currentWidget(), w.detailsPage());
        // A row opened from the list: Novo, Alterar and Sair enabled.
        QCOMPARE(botoes(w), QString("11001"));
        {
            // Answers with Ok the box this click raises; the block limits the answer to this one
            // click.
            ModalAnswer ok(QMessageBox::Ok);
            w.btnAlterar()->click();
            QVERIFY(ok.answered());
            QCOMPARE(ok.text(), QString("Não é possível alterar o usuário ADMIN."));
            QCOMPARE(ok.caption(), QString("Atenção!"));
            QCOMPARE(ok.icon(), QMessageBox::Information);
        }
        // The refusal keeps the row opened but drops Alterar, and the table never enters edit.
        QCOMPARE(w.state(), RegistryWindow::RowOpened);
        QCOMPARE(botoes(w), QString("10001"));
        QVERIFY(!w.edtLogin->isEnabled());
        QCOMPARE(w.table()->state(), RecordTable::Browse);
        // Any other user goes into edit.
        w.pages()->setCurrentWidget(w.listPage());
        escolher(w.grid(), w.list(), "codusur", 2);
        w.btnAlterar()->click();
        QCOMPARE(w.state(), RegistryWindow::Editing);
        // Editing leaves only Cancelar and Salvar usable.
        QCOMPARE(botoes(w), QString("00110"));
        QVERIFY(w.edtLogin->isEnabled() && !w.edtLogin->isReadOnly());
        w.btnCancelar()->click();
        QCOMPARE(w.state(), RegistryWindow::Browsing);
    }

    void missingFields_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("perfil");
        QTest::addColumn<QString>("depto");
        // aviso: the missing-fields box is expected; salvo: the row is stored. Only the all-empty
        // row blocks the save; any partly filled row warns and still saves.
        QTest::addColumn<bool>("aviso");
        QTest::addColumn<bool>("salvo");
        QTest::newRow("all four empty: nothing saved") << "" << "" << "" << "" << true << false;
        QTest::newRow("only the department empty") << "fulano" << "abc" << "2" << "" << true << true;
        QTest::newRow("only the password empty") << "fulano" << "" << "2" << "vendas" << true << true;
        QTest::newRow("only the login filled") << "fulano" << "" << "" << "" << true << true;
        QTest::newRow("all four filled") << "fulano" << "abc" << "2" << "vendas" << false << true;
    }
    void missingFields()
    {
        QFETCH(QString, login);
        QFETCH(QString, senha);
        QFETCH(QString, perfil);
        QFETCH(QString, depto);
        QFETCH(bool, aviso);
        QFETCH(bool, salvo);
        TfrmCadastroUsuario w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.btnNovo()->click();
        QCOMPARE(w.state(), RegistryWindow::Inserting);
        QCOMPARE(botoes(w), QString("00110"));
        QVERIFY(w.rbAtivoSim->isChecked()); // a new user starts active
        QTest::keyClicks(w.edtLogin, login);
        QTest::keyClicks(w.edtSenha, senha);
        QTest::keyClicks(w.edtPerfil, perfil);
        QTest::keyClicks(w.edtDepto, depto);
        // Focus leaves the login box, so that a blocked save can be seen to send it back there.
        w.edtDepto->setFocus();

        // Both answers are armed before the click, since the warning and then the success box both
        // come out of that single click; only the ones the data row expects are created.
        std::unique_ptr<ModalAnswer> falta, sucesso;
        if (aviso)
            falta = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        if (salvo)
            sucesso = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        w.btnSalvar()->click();
        if (aviso) {
            QVERIFY(falta->answered());
            QCOMPARE(falta->text(), QString("Existem campos que faltam ser preenchidos, por favor, verique"));
            QCOMPARE(falta->caption(), QString("Atenção"));
            QCOMPARE(falta->icon(), QMessageBox::Information);
            for (QLineEdit *e : {w.edtLogin, w.edtSenha, w.edtPerfil, w.edtDepto})
                QCOMPARE(fundo(e), Aqua);
        }
        // The count includes ADMIN, so 1 means nothing was stored and 2 means the new user was.
        const int linhas = Sql::scalar("select count(*) from cadusuario").toInt();
        if (!salvo) {
            QCOMPARE(linhas, 1);
            QCOMPARE(w.state(), RegistryWindow::Inserting); // the row still pending
            QCOMPARE(w.focusWidget(), w.edtLogin);
            w.btnCancelar()->click();
            return;
        }
        QVERIFY(sucesso->answered());
        QCOMPARE(sucesso->text(), QString("Registro salvo com sucesso."));
        QCOMPARE(sucesso->caption(), QString("Atenção"));
        QCOMPARE(sucesso->icon(), QMessageBox::Information);
        QCOMPARE(linhas, 2);
        QCOMPARE(w.state(), RegistryWindow::Browsing);
        QCOMPARE(botoes(w), QString("10001"));
        QSqlQuery q = Sql::exec("select login, perfil, depto, codcaixa, status, senha from cadusuario where codusur = 2");
        QVERIFY(q.next());
        // Login and department are stored upper-cased, e.g. "vendas" becomes "VENDAS".
        QCOMPARE(q.value(0).toString(), login.toUpper());
        QCOMPARE(q.value(1).toString(), perfil);
        QCOMPARE(q.value(2).toString(), depto.toUpper());
        // A new user is stored with codcaixa 1 and status "S", matching the active radio ticked on
        // Novo.
        QCOMPARE(q.value(3).toInt(), 1);
        QCOMPARE(q.value(4).toString(), QString("S"));
        // An empty password box stores null; any typed text stores a value.
        QCOMPARE(q.value(5).isNull(), senha.isEmpty());
        QVERIFY(w.list()->findRow("codusur", 2) >= 0); // listed
    }

    void passwordIsStoredHashedAndLogsIn()
    {
        Shell::createCompany();
        // Company and parameters rows are set up here for the login dialog below.
        Shell::createParameters(1, QDateTime(QDate(2009, 1, 4), QTime(22, 0)));
        TfrmCadastroUsuario w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtLogin, "fulano");
        QTest::keyClicks(w.edtSenha, "abc");
        // The box upper-cases what is typed: "abc" shows as "ABC".
        QCOMPARE(w.edtSenha->text(), QString("ABC"));
        QTest::keyClicks(w.edtPerfil, QString::number(perfilAdmin));
        QTest::keyClicks(w.edtDepto, "vendas");
        {
            ModalAnswer ok(QMessageBox::Ok);
            w.btnSalvar()->click();
            QCOMPARE(ok.text(), QString("Registro salvo com sucesso."));
        }
        const QString guardada = Sql::scalar("select senha from cadusuario where login = 'FULANO'").toString();
        // Neither spelling of the typed text may appear inside the stored value.
        QVERIFY(guardada != "ABC" && guardada != "abc" && !guardada.contains("ABC", Qt::CaseInsensitive));
        QVERIFY(PasswordHash::isHash(guardada));
        // The stored hash takes at most 50 characters.
        QVERIFY(guardada.size() <= 50);
        QVERIFY(PasswordHash::verify("abc", guardada));
        // A different password must not verify against the same hash.
        QVERIFY(!PasswordHash::verify("abd", guardada));
        QCOMPARE(w.edtSenha->text(), QString()); // not shown back

        // The login dialog turns the typed letters to lower case; the hash is of the upper-cased text.
        TfrmPrincipal principal;
        TLogin d(&principal);
        QVERIFY(Shell::typeLogin(&d, "FULANO", "abc"));
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
        QCOMPARE(d.loginResult().login, QString("FULANO"));
        // The logged-in code is user 2's, as text.
        QCOMPARE(d.loginResult().code, QString("2"));
    }

    // Every box of the users window can be named by a screen reader: "Perfil:" names the profile code
    // box (its caption stands beside the box and the list button, not under the box's own parent), and
    // the list page's search box, which has no caption, gets its name.
    void everyBoxHasAnAccessibleName()
    {
        TfrmCadastroUsuario w(nullptr);
        // Asks the accessibility layer, as a screen reader would; the window needs no showing for
        // this.
        const auto name = [](QWidget *c) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
            return a ? a->text(QAccessible::Name) : QString();
        };
        QCOMPARE(name(w.edtPerfil), QString("Perfil:"));
        QCOMPARE(name(w.searchBox()), QString("Edit1"));
        // Every line edit, on both pages, must have a non-empty name; a failure names the
        // offending box by objectName.
        for (QLineEdit *e : w.findChildren<QLineEdit *>())
            QVERIFY2(!name(e).isEmpty(), qPrintable(e->objectName()));
    }

    void untouchedPasswordIsKept()
    {
        // Hash stored for user 2 before the window opens, to compare after the save.
        const QString antiga = PasswordHash::make("SEGREDO");
        Shell::createUser(QStringLiteral("FULANO"), antiga, perfilVendas);
        TfrmCadastroUsuario w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.pages()->setCurrentWidget(w.listPage());
        escolher(w.grid(), w.list(), "codusur", 2);
        w.btnAlterar()->click();
        // Opening a user for edit shows an empty password box, not the hash.
        QCOMPARE(w.edtSenha->text(), QString());
        w.edtDepto->setFocus();
        // Selecting all first makes the typed text replace the old department.
        w.edtDepto->selectAll();
        QTest::keyClicks(w.edtDepto, "financeiro");
        {
            // The box left empty does not count as missing: only the success box.
            ModalAnswer ok(QMessageBox::Ok);
            w.btnSalvar()->click();
            QCOMPARE(ok.text(), QString("Registro salvo com sucesso."));
        }
        // Left empty, the box keeps the stored hash as it was.
        QCOMPARE(Sql::scalar("select senha from cadusuario where codusur = 2").toString(), antiga);
        QCOMPARE(Sql::scalar("select depto from cadusuario where codusur = 2").toString(), QString("FINANCEIRO"));

        // Typed while editing: a new hash.
        w.pages()->setCurrentWidget(w.listPage());
        escolher(w.grid(), w.list(), "codusur", 2);
        w.btnAlterar()->click();
        QTest::keyClicks(w.edtSenha, "nova");
        {
            ModalAnswer ok(QMessageBox::Ok);
            w.btnSalvar()->click();
            QVERIFY(ok.answered());
        }
        const QString nova = Sql::scalar("select senha from cadusuario where codusur = 2").toString();
        QVERIFY(nova != antiga);
        QVERIFY(PasswordHash::verify("nova", nova));

        // Typed and then cancelled: nothing changes.
        escolher(w.grid(), w.list(), "codusur", 2);
        w.btnAlterar()->click();
        QTest::keyClicks(w.edtSenha, "outra");
        w.btnCancelar()->click();
        // Cancelling clears the box again and leaves the hash from the previous save in place.
        QCOMPARE(w.edtSenha->text(), QString());
        QCOMPARE(Sql::scalar("select senha from cadusuario where codusur = 2").toString(), nova);
    }

    void profileDescriptionFollowsTheCode()
    {
        TfrmCadastroUsuario w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.btnNovo()->click();
        // The description can never be typed into while inserting.
        QVERIFY(!w.edtDescPerfil->isEnabled() || w.edtDescPerfil->isReadOnly());
        QVERIFY(w.btnPerfis->isEnabled());
        w.edtPerfil->setFocus();
        QTest::keyClicks(w.edtPerfil, QString::number(perfilVendas));
        QCOMPARE(w.edtDescPerfil->text(), QString()); // refreshed when the box is left
        QTest::keyClick(w.edtPerfil, Qt::Key_Tab);
        QCOMPARE(w.edtDescPerfil->text(), QString("VENDAS & CIA"));
        // A code no profile has: empty description.
        w.edtPerfil->setFocus();
        w.edtPerfil->selectAll();
        // No profile has code 99, since init creates only two.
        QTest::keyClicks(w.edtPerfil, "99");
        QTest::keyClick(w.edtPerfil, Qt::Key_Tab);
        QCOMPARE(w.edtDescPerfil->text(), QString());

        // The picker lists "code — name" and writes the chosen code.
        QMenu *menu = w.btnPerfis->menu();
        QVERIFY(menu);
        // Emitting aboutToShow fills the menu the way opening it would, without popping it up.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QStringList itens;
        for (QAction *a : menu->actions())
            itens << a->text();
        QCOMPARE(itens, QStringList({QString("%1 — ADMINISTRADOR").arg(perfilAdmin),
                                     QString("%1 — VENDAS && CIA").arg(perfilVendas)}));
        // Choosing from the picker writes the code and refreshes the description at once, with no
        // focus change needed.
        menu->actions().at(0)->trigger();
        QCOMPARE(w.edtPerfil->text(), QString::number(perfilAdmin));
        QCOMPARE(w.edtDescPerfil->text(), QString("ADMINISTRADOR"));
        w.btnCancelar()->click();
        // The picker is enabled only while a row is being inserted or edited.
        QVERIFY(!w.btnPerfis->isEnabled());
    }

    // ---- profile list and editor ----

    void newProfileGrantsNothing_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("named") << "gerência";
        // An empty name still creates a profile row, with an empty name.
        QTest::newRow("empty name box") << "";
    }
    void newProfileGrantsNothing()
    {
        QFETCH(QString, nome);
        TfrmCadPerfil w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QString("Cadastro de Perfis"));
        QCOMPARE(w.PageControl1->tabText(0), QString("Descrição"));
        QCOMPARE(w.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QString("Código"));
        QCOMPARE(w.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QString("Perfil"));
        // Only the two profiles from init are listed.
        QCOMPARE(w.list()->rowCount(), 2);
        QCOMPARE(botoes(w), QString("10001"));
        QVERIFY(w.pnlInclusao->isHidden());

        w.btnNovo->click();
        QCOMPARE(botoes(w), QString("00110"));
        QVERIFY(w.pnlInclusao->isVisible());
        QCOMPARE(w.lblTituloInclusao->text(), QString("Inclusão de Perfil"));
        // Waits until the insertion panel hands focus to the name box.
        QTRY_COMPARE(QApplication::focusWidget(), w.edtNomePerfil);
        for (const QChar c : nome) // non-ASCII letters go as key events with their text
            QTest::sendKeyEvent(QTest::KeyAction::Click, w.edtNomePerfil, Qt::Key_unknown, QString(c), Qt::NoModifier);
        w.btnSalvarInclusao->click();
        QVERIFY(w.pnlInclusao->isHidden());
        QCOMPARE(botoes(w), QString("10001"));
        QCOMPARE(Sql::scalar("select count(*) from cadperfil").toInt(), 3);
        // The name is stored upper-cased: "gerência" becomes "GERÊNCIA", and the empty name stays
        // empty.
        QCOMPARE(Sql::scalar("select perfil from cadperfil where codperfil = 3").toString(), nome.toUpper());
        // A new profile stores no right at all: 26 nulls.
        QCOMPARE(direitos(3), QString(26, '-'));
        QVERIFY(w.list()->findRow("codperfil", 3) >= 0);

        // Cancelled: nothing stored.
        w.btnNovo->click();
        QTest::keyClicks(w.edtNomePerfil, "descartado");
        w.btnCancelarInclusao->click();
        QVERIFY(w.pnlInclusao->isHidden());
        QCOMPARE(Sql::scalar("select count(*) from cadperfil").toInt(), 3);
    }

    void editorStoresTheTicksAsClicked()
    {
        const int codigo = Shell::createProfile(QVariant(), QStringLiteral("NOVO"));
        TfrmCadPerfil w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Alterar stays disabled until a row is chosen.
        QVERIFY(!w.btnAlterar->isEnabled());
        escolher(w.DBGrid1, w.list(), "codperfil", codigo);
        QCOMPARE(botoes(w), QString("11001"));

        // The editor, as the user sees it: captions in order on three pages, every box undetermined.
        QStringList paginas, vistos;
        QString estados;
        // Runs against the window the click opens; any other window is closed so it cannot block
        // the test.
        ModalAnswer editor([&](QWidget *janela) {
            auto *ed = qobject_cast<TfrmDetalhesPerfil *>(janela);
            if (!ed) {
                janela->close();
                return;
            }
            vistos << ed->windowTitle() << ed->edtPerfil->text();
            for (int i = 0; i < ed->PageControl1->count(); ++i) {
                const QList<QCheckBox *> caixas = ed->PageControl1->widget(i)->findChildren<QCheckBox *>();
                paginas << QString("%1:%2").arg(ed->PageControl1->tabText(i)).arg(caixas.size());
                for (QCheckBox *c : caixas) {
                    vistos << c->text();
                    // '-' for a box in the undetermined state, '?' otherwise, so the 26 '-'
                    // expected below prove every box starts undetermined.
                    estados += c->checkState() == Qt::PartiallyChecked ? '-' : '?';
                }
            }
            // Index of the editor's current tab, expected to be the first.
            vistos << QString::number(ed->PageControl1->currentIndex());
            ed->checkBox("cadclient")->click();           // undetermined -> ticked
            ed->checkBox("OpSeguros")->click();           // ticked
            ed->checkBox("OpSeguros")->click();           // -> unticked
            ed->checkBox("RelProdSintetico")->click();
            ed->edtPerfil->selectAll();
            ed->edtPerfil->setFocus();
            QTest::keyClicks(ed->edtPerfil, "vendedores");
            // Closing the editor is what saves the ticks and the new name.
            ed->btnSair->click();
        });
        w.btnAlterar->click();
        QVERIFY(editor.answered());
        // 11 + 5 + 10 boxes make up the 26 rights of the list.
        QCOMPARE(paginas, QStringList({"Cadastros:11", "Operações:5", "Relatórios:10"}));
        QStringList esperado{"Detalhes do Perfil", "NOVO"};
        for (const auto &d : TfrmDetalhesPerfil::rights())
            esperado << d.caption;
        esperado << "0";
        QCOMPARE(vistos, esperado);
        QCOMPARE(estados, QString(26, '-'));

        // Saved when the editor closed; the list re-read and its row in edit.
        QCOMPARE(direitos(codigo), QString("S------------N-----------S"));
        QCOMPARE(Sql::scalar("select perfil from cadperfil where codperfil = ?", {codigo}).toString(), QString("VENDEDORES"));
        // Back in the list, the row is left in edit: only Cancelar and Salvar enabled.
        QCOMPARE(w.state(), TfrmCadPerfil::Editing);
        QCOMPARE(botoes(w), QString("00110"));
        QCOMPARE(w.table()->state(), RecordTable::Edit);
        QCOMPARE(w.list()->value(w.list()->findRow("codperfil", codigo), "perfil").toString(), QString("VENDEDORES"));
        // "Cancelar" in the list does not undo what the editor saved; nor does "Salvar" change it.
        w.btnCancelar->click();
        QCOMPARE(botoes(w), QString("10001"));
        QCOMPARE(direitos(codigo), QString("S------------N-----------S"));

        // Opened again: ticked and unticked boxes show so, the untouched ones still undetermined.
        escolher(w.DBGrid1, w.list(), "codperfil", codigo);
        QString depois;
        ModalAnswer denovo([&](QWidget *janela) {
            auto *ed = qobject_cast<TfrmDetalhesPerfil *>(janela);
            if (!ed) {
                janela->close();
                return;
            }
            for (const auto &d : TfrmDetalhesPerfil::rights()) {
                // Maps ticked, unticked and undetermined back to 'S', 'N' and '-', the same coding
                // direitos reads from the table.
                const Qt::CheckState s = ed->checkBox(d.column)->checkState();
                depois += s == Qt::Checked ? 'S' : s == Qt::Unchecked ? 'N' : '-';
            }
            ed->checkBox("cadclient")->click(); // ticked -> unticked
            ed->btnSair->click();
        });
        w.btnAlterar->click();
        QVERIFY(denovo.answered());
        QCOMPARE(depois, QString("S------------N-----------S"));
        w.btnSalvar->click();
        QCOMPARE(botoes(w), QString("10001"));
        // Only cadclient changes, from 'S' to 'N'; the name saved by the first editor stays.
        QCOMPARE(direitos(codigo), QString("N------------N-----------S"));
        QCOMPARE(Sql::scalar("select perfil from cadperfil where codperfil = ?", {codigo}).toString(), QString("VENDEDORES"));
    }

    void editorKeepsTheTicksWhenTheSaveFails()
    {
        const int codigo = Shell::createProfile(QVariant(), QStringLiteral("NOVO"));
        // Makes every update on cadperfil fail with its own message, so the editor's save on
        // closing fails.
        Sql::exec("CREATE TRIGGER recusa_perfil BEFORE UPDATE ON cadperfil FOR EACH ROW "
                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'perfil recusado'");
        TfrmCadPerfil w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        escolher(w.DBGrid1, w.list(), "codperfil", codigo);
        bool abertoAposErro = false, marcadoAposErro = false;
        ModalAnswer editor([&](QWidget *janela) {
            auto *ed = qobject_cast<TfrmDetalhesPerfil *>(janela);
            if (!ed) {
                janela->close();
                return;
            }
            ed->checkBox("caduso")->click();
            // From the editor's own event loop, so that the error box can be answered.
            QTimer::singleShot(0, ed, [&, ed] {
                // This first close fails; the flags record that the editor stays open with its
                // tick intact.
                ed->btnSair->click();
                abertoAposErro = ed->isVisible();
                marcadoAposErro = ed->checkBox("caduso")->checkState() == Qt::Checked;
                Sql::exec("DROP TRIGGER recusa_perfil");
                // With the trigger gone, this second close saves the tick, which the query below
                // reads as 'S'.
                ed->btnSair->click();
            });
        });
        // Armed before the click for the error box the failed save shows.
        ModalAnswer erro(QMessageBox::Ok);
        w.btnAlterar->click();
        QVERIFY(editor.answered());
        QVERIFY(erro.answered());
        QVERIFY2(erro.text().contains("perfil recusado"), qPrintable(erro.text()));
        QVERIFY(abertoAposErro);
        QVERIFY(marcadoAposErro);
        QCOMPARE(Sql::scalar("select caduso from cadperfil where codperfil = ?", {codigo}).toString(), QString("S"));
        // Ends the list's edit state left by the editor.
        w.btnSalvar->click();
    }
};

// Generates main, which runs every private slot of TstUsuarios in order. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstUsuarios)
#include "tst_usuarios.moc"
