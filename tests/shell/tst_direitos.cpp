// Access rights: each action enabled exactly when its column of the user's profile reads "S".
#include "shellfixture.h"
#include "data/session.h"
#include "platform/passwordhash.h"
#include "shell/tfrmprincipal.h"
#include <QAction>
#include <QMenu>
#include <QToolButton>

// Checks that each main-window action is enabled exactly when the user's profile holds an
// upper-case "S" in that action's right column. init() resets the test database, installs a fresh
// FakeServices and adds one company and its parameters row; cleanup() removes the fake and fails
// the test if a modal box appeared that no answer expected. Most tests build a profile with
// Shell::createProfile and a user with Shell::createUser. They then log in through the real
// dialog, arming Shell::armLogin before FormActivate() or a logoff opens it, or they install
// rights directly with Session::setRights. Finally they read back the enabled actions with
// habilitadas().
class TstDireitos : public QObject
{
    Q_OBJECT
    FakeServices fake;

    // The joined row of the login statement for this user, read straight from the server.
    static QSqlRecord linhaDoUsuario(int codigo)
    {
        // A code with no matching row yields an empty QSqlRecord rather than failing, so a wrong
        // code shows up as a comparison failure.
        QSqlQuery q = Sql::exec("select * from cadusuario, cadperfil where cadusuario.perfil=cadperfil.codperfil and codusur = ?",
                                {codigo});
        return q.next() ? q.record() : QSqlRecord();
    }
    // Names are collected in Actions::all() order, so comparing with todasAsAcoes() or with
    // mesmoDireito also checks that order.
    static QStringList habilitadas(TfrmPrincipal &w)
    {
        QStringList out;
        for (const Action &a : Actions::all())
            if (w.action(a.name)->isEnabled())
                out << a.name;
        return out;
    }
    static QStringList todasAsAcoes()
    {
        QStringList out;
        for (const Action &a : Actions::all())
            out << a.name;
        return out;
    }
    // Emits aboutToShow directly, so any refresh the window hooks on it runs without a popup; a
    // wrong object name returns null from findChild and crashes.
    static void abrirMenu(TfrmPrincipal &w, const char *nome)
    {
        emit w.findChild<QMenu *>(nome)->aboutToShow();
    }

private slots:
    void initTestCase() { TESTDB_INIT(); }
    void init()
    {
        if (!Database::isOpen())
            Shell::openTestDatabase();
        // Every test starts from an empty schema, so user and profile codes begin again at 1.
        TestDb::reset();
        // Reassigning the member before installing it clears any clock or recorded calls left by
        // the previous test.
        fake = FakeServices();
        SystemServices::setInstance(&fake);
        Shell::createCompany();
        Shell::createParameters(1, QDateTime(QDate(2009, 1, 4), QTime(22, 0)));
    }
    void cleanup()
    {
        SystemServices::setInstance(nullptr);
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    void wholeProfile_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<bool>("habilita");
        QTest::newRow("all S") << QVariant(QString("S")) << true;
        QTest::newRow("all N") << QVariant(QString("N")) << false;
        // A null QVariant of string type binds SQL NULL into every right column.
        QTest::newRow("all null") << QVariant(QMetaType::fromType<QString>()) << false;
        // Only upper-case "S" enables; lower-case "s", blank and null all count as denied.
        QTest::newRow("all lower-case s") << QVariant(QString("s")) << false;
        QTest::newRow("all blank") << QVariant(QString("")) << false;
    }
    void wholeProfile()
    {
        QFETCH(QVariant, valor);
        QFETCH(bool, habilita);
        // The hash is made from "ADMIN" while "admin" is typed; the login accepts this, as the
        // upper-case stored forms in tst_login also show.
        Shell::createUser("ADMIN", PasswordHash::make("ADMIN"), Shell::createProfile(valor));
        TfrmPrincipal w;
        // Armed before FormActivate() because the dialog opens modally inside that call and the
        // answer has to be waiting for it.
        auto login = Shell::armLogin("ADMIN", "admin");
        w.FormActivate();
        QVERIFY(login->answered());
        QCOMPARE(Session::UsuarioLogado(), QString("ADMIN"));
        QCOMPARE(habilitadas(w), habilita ? todasAsAcoes() : QStringList());
        // The same after opening a menu; the toolbar buttons follow their actions.
        abrirMenu(w, "mnuRelatorios");
        // 27 is the count of Actions::all(), which columnNamesAsTheTableSpellsThem asserts.
        QCOMPARE(habilitadas(w).size(), habilita ? 27 : 0);
        QCOMPARE(w.findChild<QToolButton *>("btnClientes")->isEnabled(), habilita);
        QCOMPARE(w.findChild<QToolButton *>("btnSeguros")->isEnabled(), habilita);
        // Logoff, exit, backup and "Sistema" never depend on rights.
        for (QAction *a : {w.actLogoff(), w.actSair(), w.actBackup(), w.actSistema()})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(w.btnLogoff()->isEnabled() && w.btnSair()->isEnabled());
    }

    // Each right enables its own actions and no other (the column names differ from the action
    // names: CadClient, cadfuncionario, ...; the match ignores letter case). The production report's
    // right also opens the renewals list.
    void eachRightItsAction_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("coluna");
        for (const Action &a : Actions::all())
            QTest::newRow(qPrintable(a.name)) << a.name << a.right;
    }
    void eachRightItsAction()
    {
        QFETCH(QString, acao);
        QFETCH(QString, coluna);
        // Every right starts as "N", and then only the row's column is set to "S"; the backticks
        // quote the column name.
        const int perfil = Shell::createProfile(QStringLiteral("N"));
        Sql::exec(QString("update cadperfil set `%1` = 'S' where codperfil = ?").arg(coluna), {perfil});
        // No dialog is used here, so the clear-text password is never checked; the rights come
        // straight from the joined row.
        const int usuario = Shell::createUser("ADMIN", "ADMIN", perfil);
        TfrmPrincipal w;
        Session::setRights(linhaDoUsuario(usuario));
        abrirMenu(w, "mnuCadastros");
        // The expected list holds every action sharing this column, which is two names for the
        // production report's right.
        QStringList mesmoDireito;
        for (const Action &a : Actions::all())
            if (a.right == coluna)
                mesmoDireito << a.name;
        // Guards against a data row whose right does not lead back to its own action.
        QVERIFY(mesmoDireito.contains(acao));
        QCOMPARE(habilitadas(w), mesmoDireito);
    }

    void columnNamesAsTheTableSpellsThem()
    {
        const QHash<QString, QString> esperado{{"CadCliente", "CadClient"}, {"CadFunc", "cadfuncionario"},
                                              {"CadCorretores", "cadcorretor"}, {"CadPerfil", "cadperfil"},
                                              {"OpBaixaComissCorretor", "OpBaixaComissCorretor"}};
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            QCOMPARE(Actions::find(it.key())->right, it.value());
        // There are 27 actions, but createProfile skips a right already listed, so a profile has
        // one right column fewer than there are actions.
        QCOMPARE(Actions::all().size(), 27);
    }

    void rightChangedDuringTheSessionWaitsForTheNextLogin()
    {
        const int perfil = Shell::createProfile(QStringLiteral("S"));
        Shell::createUser("ADMIN", "ADMIN", perfil);
        TfrmPrincipal w;
        auto login = Shell::armLogin("ADMIN", "admin");
        w.FormActivate();
        QVERIFY(login->answered());
        QVERIFY(w.action("CadPerfil")->isEnabled());

        // The user ticks the right off in his own profile: still enabled until the next login.
        Sql::exec("update cadperfil set cadperfil = 'N' where codperfil = ?", {perfil});
        // Opening menus after the change must not re-read the profile, so CadPerfil stays enabled.
        abrirMenu(w, "mnuEmpresa");
        abrirMenu(w, "mnuCadastros");
        QVERIFY(w.action("CadPerfil")->isEnabled());

        // Answers Yes to the message box the logoff shows, before the next login dialog opens.
        ModalAnswer sim(QMessageBox::Yes);
        auto deNovo = Shell::armLogin("ADMIN", "admin");
        w.btnLogoffClick();
        QVERIFY(deNovo->answered());
        // The new login reads the changed row: CadPerfil is now off while the other rights, still
        // "S", stay on.
        QVERIFY(!w.action("CadPerfil")->isEnabled());
        QVERIFY(w.action("CadCliente")->isEnabled());
    }

    void rightsFollowTheUser()
    {
        Shell::createUser("ADMIN", "ADMIN", Shell::createProfile(QStringLiteral("S")));
        const int vendas = Shell::createProfile(QStringLiteral("N"), "VENDAS");
        // The lower-case "cadclient" shows that the column name matches regardless of letter case.
        Sql::exec("update cadperfil set OpSeguros = 'S', cadclient = 'S' where codperfil = ?", {vendas});
        Shell::createUser("JOANA", "JOANA", vendas);
        TfrmPrincipal w;
        auto login = Shell::armLogin("ADMIN", "admin");
        w.FormActivate();
        QVERIFY(login->answered());
        QCOMPARE(habilitadas(w).size(), 27);
        auto outro = Shell::armLogin("JOANA", "joana");
        // Triggering the action takes the same logoff path as the button.
        w.actLogoff()->trigger();
        QVERIFY(outro->answered());
        // Listed in Actions::all() order, as habilitadas() returns them.
        QCOMPARE(habilitadas(w), (QStringList{"CadCliente", "OpSeguros"}));
    }
};

QTEST_MAIN(TstDireitos)
#include "tst_direitos.moc"
