// The main window: start-up from the configuration files, the exit record, exit and logoff, the
// status bars and the menu.
#include "shellfixture.h"
#include "data/session.h"
#include "platform/appsettings.h"
#include "platform/appversion.h"
#include "platform/configfiles.h"
#include "platform/dberror.h"
#include "platform/passwordhash.h"
#include "shell/statuspanels.h"
#include "shell/windowtable.h"
#include "forms/tfrmmodelo.h"
#include "shell/appsetup.h"
#include "shell/tfrmprincipal.h"
#include "platform/messages.h"
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

// Qt Test object whose private slots are the tests; Qt runs init() before and cleanup() after each
// one, so every test starts with a reset database, a fresh FakeServices installed as the system
// services, and the users ADMIN (code 1) and MARIA (code 2) that the expected exit records and
// session values name.
class TstPrincipal : public QObject
{
    Q_OBJECT
    FakeServices fake;
    // Owns the folders handed to the fake; replacing it deletes the previous temporary tree, so
    // every test that calls prepararPastas or configFolderOrder starts from empty folders.
    std::unique_ptr<QTemporaryDir> pastas;
    // Read once, when the object is built and before any test has touched the table; the two tests
    // that install their own CadRamos window leave it installed, and cleanup writes this copy
    // back.
    WindowRunner::Factory janelaRamos = WindowTable::factory("CadRamos"); // restored after each test

    // Returns the path of a folder inside the temporary tree, creating it if needed; pastas must
    // already be set.
    QString pasta(const QString &nome)
    {
        const QString p = pastas->filePath(nome);
        QDir().mkpath(p);
        return p;
    }
    // Creates or overwrites the file with exactly these bytes. A failed QVERIFY returns only from
    // this helper, so the failure is recorded but the calling test goes on.
    static void escrever(const QString &arquivo, const QByteArray &conteudo)
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // The five configuration folders; the program's folder holds the settings of the private server.
    void prepararPastas()
    {
        // A new temporary tree; the folder names below are only its subfolders, and the fake's
        // five folder members are overwritten with them.
        pastas = std::make_unique<QTemporaryDir>();
        fake.prog = pasta("programa");
        fake.usr = pasta("usuario");
        fake.etc = pasta("etc");
        fake.inst = pasta("instalacao");
        fake.bkp = pasta("bkp");
        // Puts the test server's settings file from the build folder into the program folder, so a
        // start-up finds the connection settings there; the tests that need another folder to win
        // move or delete this copy.
        QFile::copy(QStringLiteral(VENDRAL_BINARY_DIR "/") + AppSettings::fileName(),
                    QDir(fake.prog).filePath(AppSettings::fileName()));
    }
    // Logs ADMIN in through the dialog that the first activation opens. The answer must be armed
    // before FormActivate because the dialog is modal. The typed password is in lower case while
    // init hashed "ADMIN", and the test expects the login to succeed anyway.
    void loginAdmin(TfrmPrincipal &w)
    {
        auto login = Shell::armLogin("ADMIN", "admin");
        w.FormActivate();
        QVERIFY(login->answered());
        QCOMPARE(Session::UsuarioLogado(), QString("ADMIN"));
    }

private slots:
    // Runs once for the whole test object, before the first init().
    void initTestCase() { TESTDB_INIT(); }
    // Start-up tests reconnect using whatever the configuration files name, and exit tests close
    // the connection, so each test first reconnects to the test database when the connection is
    // closed or points elsewhere.
    void init()
    {
        if (!Database::isOpen() || Database::host() != QLatin1String("localhost")
            || Database::databaseName() != TestDb::databaseName())
            Shell::openTestDatabase();
        // Every test sees the same tables, with empty login and user tables before the rows below
        // are added.
        TestDb::reset();
        fake = FakeServices();
        SystemServices::setInstance(&fake);
        // ADMIN is created first and MARIA second, which gives them the codes 1 and 2 seen in the
        // expected exit records and in CodUsuarioLogado.
        const int perfil = Shell::createProfile(QStringLiteral("S"));
        Shell::createUser("ADMIN", PasswordHash::make("ADMIN"), perfil);
        Shell::createUser("MARIA", "MARIA1", perfil);
        Shell::createCompany();
        Shell::createParameters(1, QDateTime(QDate(2009, 1, 4), QTime(22, 0)));
    }
    void cleanup()
    {
        // Unhooks the fake before the next test replaces it in init().
        SystemServices::setInstance(nullptr);
        WindowTable::setFactory("CadRamos", janelaRamos);
        // Fails the test if a message box or dialog opened that no ModalAnswer or armed login was
        // waiting for.
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    // ---- start-up -------------------------------------------------------------------------------

    void sysTxtSearchOrder_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("instalacao");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("host");
        QTest::newRow("program folder before backup") << "localhost" << "" << "127.0.0.1" << "localhost";
        QTest::newRow("program folder before installation") << "localhost" << "127.0.0.1" << "" << "localhost";
        QTest::newRow("installation before backup") << "" << "127.0.0.1" << "localhost" << "127.0.0.1";
        QTest::newRow("backup folder alone") << "" << "" << "127.0.0.1" << "127.0.0.1";
    }
    void sysTxtSearchOrder()
    {
        QFETCH(QString, programa);
        QFETCH(QString, instalacao);
        QFETCH(QString, backup);
        QFETCH(QString, host);
        prepararPastas();
        // Only these three folders receive sys.txt; the user's folder and the folder for every
        // user stay empty here.
        const QStringList pastasSys{fake.prog, fake.inst, fake.bkp};
        const QStringList conteudos{programa, instalacao, backup};
        for (int i = 0; i < 3; ++i)
            if (!conteudos.at(i).isEmpty())
                escrever(QDir(pastasSys.at(i)).filePath("sys.txt"), conteudos.at(i).toUtf8() + "\nsegunda linha\n");
        // banco.txt names the test database so that every row can connect whichever host wins.
        escrever(QDir(fake.prog).filePath("banco.txt"), TestDb::databaseName().toUtf8() + "\n");

        TfrmPrincipal w;
        // programEnded must stay silent when start-up succeeds; the spy counts its emissions.
        QSignalSpy fim(&w, &TfrmPrincipal::programEnded);
        QVERIFY(w.initialize());
        QVERIFY(!w.ended());
        QCOMPARE(fim.count(), 0);
        QCOMPARE(Database::host(), host);
        QVERIFY(Database::isOpen());
        QCOMPARE(Database::databaseName(), TestDb::databaseName());
        // The two users created by init() prove the connection reached the same test database and
        // not another one.
        QCOMPARE(Sql::scalar("select count(*) from cadusuario").toInt(), 2);
    }

    // Each file by itself, in the first folder that holds it: the program's, the user's, the one for
    // every user, the installation folder (never for banco.txt), the backup folder.
    void configFolderOrder_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("em");        // the folders holding the file: p u e i b
        QTest::addColumn<QString>("vencedora"); // the folder whose file is taken; empty: none
        QTest::newRow("sys.txt everywhere: program folder") << "sys.txt" << "puieb" << "p";
        QTest::newRow("sys.txt: user before system") << "sys.txt" << "ueib" << "u";
        QTest::newRow("sys.txt: system before installation") << "sys.txt" << "eib" << "e";
        QTest::newRow("sys.txt: installation before backup") << "sys.txt" << "ib" << "i";
        QTest::newRow("sys.txt: backup alone") << "sys.txt" << "b" << "b";
        QTest::newRow("banco.txt: user before system") << "banco.txt" << "ue" << "u";
        QTest::newRow("banco.txt: never the installation folder") << "banco.txt" << "ib" << "b";
        // The installation folder is not among the folders searched for banco.txt, so a file found
        // only there gives no result.
        QTest::newRow("banco.txt: installation folder alone") << "banco.txt" << "i" << "";
        QTest::newRow("vendral.ini: program folder first") << "vendral.ini" << "pue" << "p";
        QTest::newRow("vendral.ini: user before system") << "vendral.ini" << "ue" << "u";
        QTest::newRow("vendral.ini: system before installation") << "vendral.ini" << "ei" << "e";
    }
    void configFolderOrder()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, em);
        QFETCH(QString, vencedora);
        // This test builds its own tree without the settings copy; each folder is named after its
        // letter.
        pastas = std::make_unique<QTemporaryDir>();
        // Pointers into the fake's members, so assigning a path below changes the folder the fake
        // reports for that letter.
        const QMap<QChar, QString *> lugares{{'p', &fake.prog}, {'u', &fake.usr}, {'e', &fake.etc},
                                             {'i', &fake.inst}, {'b', &fake.bkp}};
        for (auto it = lugares.begin(); it != lugares.end(); ++it) {
            *it.value() = pasta(QString(it.key()));
            if (em.contains(it.key()))
                escrever(QDir(*it.value()).filePath(arquivo), QByteArray(1, it.key().toLatin1()));
        }
        // Each file has its own search list, and the test picks the list that start-up uses for
        // that file.
        const QStringList ordem = arquivo == "sys.txt"       ? ConfigFiles::sysFolders()
                                  : arquivo == "banco.txt" ? ConfigFiles::databaseFolders()
                                                           : ConfigFiles::settingsFolders();
        const QString achado = ConfigFiles::find(arquivo, ordem);
        // For example, the row "banco.txt: never the installation folder" writes the file in i and
        // b; the list skips i, so the path in the b folder is expected.
        QCOMPARE(achado, vencedora.isEmpty() ? QString() : QDir(*lugares.value(vencedora.at(0))).filePath(arquivo));
    }

    // The settings in the user's folder are the ones the connection is opened with; a wrong file in
    // the folder for every user is not read.
    void settingsFromTheUsersFolder()
    {
        // Moving the copy leaves the user's folder as the only place with valid settings. The
        // folder for every user gets a settings file with wrong credentials and is also the only
        // folder with sys.txt and banco.txt.
        prepararPastas();
        QFile::rename(QDir(fake.prog).filePath(AppSettings::fileName()), QDir(fake.usr).filePath(AppSettings::fileName()));
        escrever(QDir(fake.etc).filePath(AppSettings::fileName()), "[database]\nuser=ninguem\npassword=errada\n");
        escrever(QDir(fake.etc).filePath("sys.txt"), "localhost\n");
        escrever(QDir(fake.etc).filePath("banco.txt"), TestDb::databaseName().toUtf8() + "\n");
        TfrmPrincipal w;
        QVERIFY(w.initialize());
        // Connecting as the test account proves the user's file was read and the other one was
        // ignored.
        QCOMPARE(Database::settings().user, TestDb::settings().user);
        QCOMPARE(Sql::scalar("select database()").toString(), TestDb::databaseName());
    }

    // A settings file that is there but cannot be read stops the start with the reason, instead of
    // connecting with the built-in account.
    void unreadableSettingsEndTheProgram()
    {
        // With the program's copy removed, the settings file in the user's folder is a directory:
        // it exists but cannot be read as a file.
        prepararPastas();
        QFile::remove(QDir(fake.prog).filePath(AppSettings::fileName()));
        QDir(fake.usr).mkdir(AppSettings::fileName());
        escrever(QDir(fake.prog).filePath("sys.txt"), "localhost\n");
        TfrmPrincipal w;
        ModalAnswer erro(QMessageBox::Ok);
        QVERIFY(!w.initialize());
        QVERIFY(erro.answered());
        QCOMPARE(erro.icon(), QMessageBox::Critical);
        // The message must name the path that failed.
        QVERIFY2(erro.text().contains(QDir(fake.usr).filePath(AppSettings::fileName())), qPrintable(erro.text()));
        QVERIFY(w.ended());
        QVERIFY(!Database::isOpen());
    }

    // No sys.txt exists in any folder while banco.txt does, so start-up stops at the host file.
    void missingSysTxtEndsTheProgram()
    {
        prepararPastas();
        escrever(QDir(fake.prog).filePath("banco.txt"), TestDb::databaseName().toUtf8());
        TfrmPrincipal w;
        QSignalSpy fim(&w, &TfrmPrincipal::programEnded);
        ModalAnswer falta(QMessageBox::Ok);
        QVERIFY(!w.initialize());
        QVERIFY(falta.answered());
        // The original sentence, then the folders looked in, in their order, and the setup command.
        const QString texto = falta.text();
        QVERIFY2(texto.startsWith("Está faltando o arquivo de configuração do sistema procure o resposável pelo sistema\n"),
                 qPrintable(texto));
        // Each folder path must appear after the end of the previous one, in the search order. The
        // strict comparison also puts the first path after position zero, where the fixed sentence
        // begins.
        int depois = 0;
        for (const QString &p : {fake.prog, fake.usr, fake.etc, fake.inst, fake.bkp}) {
            const int onde = texto.indexOf(p, depois);
            QVERIFY2(onde > depois, qPrintable(p + " in\n" + texto));
            depois = onde + p.size();
        }
        QVERIFY(texto.indexOf("vendral-setup-db", depois) > depois);
        QCOMPARE(falta.caption(), QString("Atenção!"));
        QCOMPARE(falta.icon(), QMessageBox::Critical);
        QVERIFY(w.ended());
        QCOMPARE(fim.count(), 1);
        QVERIFY(!Database::isOpen());
        // A failed start leaves the connection closed, so the test reopens it only to check that
        // no exit record was written.
        Shell::openTestDatabase();
        QCOMPARE(Sql::scalar("select count(*) from login").toInt(), 0);
    }

    // The banco column is the expected database name. "zirera" is the name used when banco.txt is
    // not found in a searched folder. The rows with zirera assert a successful start, so they
    // expect a database of that name on the test server.
    void bancoTxt_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("instalacao");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QString>("banco");
        const QString teste = TestDb::databaseName();
        QTest::newRow("program folder") << teste << "" << "" << teste;
        // The backup copy names a database that does not exist; the program folder's copy wins, so
        // start-up never tries it.
        QTest::newRow("program folder before backup") << teste << "" << "t_nao_existe" << teste;
        QTest::newRow("backup folder") << "" << "" << teste << teste;
        QTest::newRow("never the installation folder") << "" << teste << "" << "zirera";
        QTest::newRow("none: zirera") << "" << "" << "" << "zirera";
    }
    void bancoTxt()
    {
        QFETCH(QString, programa);
        QFETCH(QString, instalacao);
        QFETCH(QString, backup);
        QFETCH(QString, banco);
        prepararPastas();
        escrever(QDir(fake.prog).filePath("sys.txt"), "localhost\n");
        // Only these three folders receive banco.txt; sys.txt in the program folder fixes the host
        // at localhost.
        const QStringList lugares{fake.prog, fake.inst, fake.bkp};
        const QStringList conteudos{programa, instalacao, backup};
        for (int i = 0; i < 3; ++i)
            if (!conteudos.at(i).isEmpty())
                escrever(QDir(lugares.at(i)).filePath("banco.txt"), conteudos.at(i).toUtf8() + "\n");
        TfrmPrincipal w;
        QVERIFY(w.initialize());
        QCOMPARE(Database::databaseName(), banco);
        QCOMPARE(Sql::scalar("select database()").toString(), banco);
    }

    // The line ending is removed but the two blanks before it are kept, so the host really is
    // "localhost  " and the connection to it fails.
    void hostKeepsTrailingBlanks()
    {
        prepararPastas();
        escrever(QDir(fake.prog).filePath("sys.txt"), "localhost  \r\n");
        escrever(QDir(fake.prog).filePath("banco.txt"), TestDb::databaseName().toUtf8());
        TfrmPrincipal w;
        ModalAnswer erro(QMessageBox::Ok, 40000);
        QVERIFY(!w.initialize());
        QCOMPARE(Database::host(), QString("localhost  "));
        QVERIFY(erro.answered());
        QCOMPARE(erro.icon(), QMessageBox::Critical);
        // The message quotes the host so the blanks can be seen.
        QVERIFY2(erro.text().contains("'localhost  '"), qPrintable(erro.text()));
        QVERIFY(w.ended());
    }

    // The only banco.txt, in the backup folder, names an unknown database; the server's error
    // reaches the user and start-up ends with one programEnded.
    void connectionFailureShowsServerMessageAndEnds()
    {
        prepararPastas();
        escrever(QDir(fake.prog).filePath("sys.txt"), "localhost\n");
        escrever(QDir(fake.bkp).filePath("banco.txt"), "t_banco_que_nao_existe\n");
        TfrmPrincipal w;
        QSignalSpy fim(&w, &TfrmPrincipal::programEnded);
        ModalAnswer erro(QMessageBox::Ok);
        QVERIFY(!w.initialize());
        QVERIFY(erro.answered());
        QCOMPARE(erro.icon(), QMessageBox::Critical);
        QVERIFY2(erro.text().contains("t_banco_que_nao_existe"), qPrintable(erro.text()));
        QVERIFY(w.ended());
        QCOMPARE(fim.count(), 1);
    }

    // A directory named sys.txt in the program folder wins the search, so start-up ends with an
    // error instead of falling back to the readable copy in the backup folder.
    void unreadableSysTxtEndsTheProgram()
    {
        prepararPastas();
        QDir(fake.prog).mkdir("sys.txt"); // exists, cannot be read as a file
        escrever(QDir(fake.bkp).filePath("sys.txt"), "localhost\n");
        TfrmPrincipal w;
        ModalAnswer erro(QMessageBox::Ok);
        QVERIFY(!w.initialize());
        QVERIFY(erro.answered());
        QCOMPARE(erro.icon(), QMessageBox::Critical);
        QVERIFY(erro.text().contains("sys.txt"));
        QVERIFY(w.ended());
    }

    void createdWindowAfterInitialize()
    {
        prepararPastas();
        escrever(QDir(fake.prog).filePath("sys.txt"), "localhost\n");
        escrever(QDir(fake.prog).filePath("banco.txt"), TestDb::databaseName().toUtf8());
        TfrmPrincipal w;
        QVERIFY(w.initialize());
        // The caption ends with the version text, which must be four dot-separated two-digit
        // groups.
        QCOMPARE(w.windowTitle(), "Vendral - Gerenciamento de Seguradora - Versão: " + AppVersion::text());
        QVERIFY(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d\\d$").match(AppVersion::text()).hasMatch());
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Not resizable: the size is fixed to the screen's available area.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.size(), w.screen()->availableGeometry().size());
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        // The clock, and the information bar with its fourteen panels.
        QCOMPARE(w.barRelogio()->text(0), QString("17:30:05"));
        QCOMPARE(w.barRelogio()->panelCount(), 4);
        QCOMPARE(w.barRelogio()->panel(0)->minimumWidth(), 90);
        QVERIFY(w.barRelogio()->panel(1)->minimumWidth() >= 250);
        QCOMPARE(w.barInformacoes()->panelCount(), 14);
        QCOMPARE(w.barInformacoes()->text(0), QString("Vendral"));
        QCOMPARE(w.barInformacoes()->text(2), QString());
        QCOMPARE(w.barInformacoes()->text(3), QString());
        QVERIFY(w.lblSaudacao()->isHidden());
        QVERIFY(w.lblBackup()->isHidden());
        // The clock follows the time every second.
        fake.clock = QDateTime(QDate(2009, 1, 5), QTime(23, 59, 58));
        // QTRY_COMPARE polls while the event loop runs, so the timer has time to read the changed
        // fake clock.
        QTRY_COMPARE(w.barRelogio()->text(0), QString("23:59:58"));
        // Nobody is logged in: every action is disabled, logoff, exit and backup are not.
        for (const Action &a : Actions::all())
            QVERIFY2(!w.action(a.name)->isEnabled(), qPrintable(a.name));
        // Logoff, exit and backup stay usable, so someone who is not logged in can still leave or
        // take a backup.
        QVERIFY(w.actLogoff()->isEnabled() && w.actSair()->isEnabled() && w.actBackup()->isEnabled());
        QCOMPARE(w.actLogoff()->text(), QString("Logoff:"));
    }

    // The program names no display name, which the window system would append to every caption; a
    // box without a caption of its own still shows the application title.
    void windowTitlesAreTheCaptionsAlone()
    {
        // Sets the application name. The test then changes the name briefly to show that the
        // display name simply follows it, which means no display name of its own was set.
        AppSetup::apply(*qApp);
        const QString name = QCoreApplication::applicationName();
        QCOMPARE(name, QString("Sistema de Gerenciamento de Seguradora"));
        QCoreApplication::setApplicationName("outro nome");
        const QString display = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(display, QString("outro nome")); // no display name of its own: nothing is appended
        // A box given no parent and no caption of its own still gets the application name as its
        // title.
        ModalAnswer box(QMessageBox::Ok);
        Msg::error(nullptr, "Falhou.");
        QVERIFY(box.answered());
        QCOMPARE(box.caption(), QString("Sistema de Gerenciamento de Seguradora"));
    }

    void toolbarButtonsAtTheRightEdge()
    {
        TfrmPrincipal w;
        // Laid out as shown (off screen); showing the window opens the login once.
        w.setAttribute(Qt::WA_DontShowOnScreen);
        w.resize(1280, 800);
        auto login = Shell::armLogin("ADMIN", "admin");
        w.show();
        QTRY_VERIFY(login->answered());
        QTRY_COMPARE(Session::UsuarioLogado(), QString("ADMIN"));
        QVERIFY(!w.ended());
        auto *sair = w.btnSair();
        auto *logoff = w.btnLogoff();
        const QPoint sairEsq = sair->mapTo(&w, QPoint(0, 0));
        const QPoint logoffEsq = logoff->mapTo(&w, QPoint(0, 0));
        // The exit button sits flush with the right edge, and the logoff button sits just left of
        // it with a 2 pixel gap. If the window were 1280 wide, with buttons 80 and 100 wide, the
        // buttons would start at 1200 and 1098.
        QCOMPARE(sairEsq.x(), w.width() - sair->width());
        QCOMPARE(logoffEsq.x(), w.width() - sair->width() - logoff->width() - 2);
        // The two action buttons show their action's caption under a picture.
        auto *clientes = w.findChild<QToolButton *>("btnClientes");
        auto *seguros = w.findChild<QToolButton *>("btnSeguros");
        QCOMPARE(clientes->defaultAction(), w.action("CadCliente"));
        QCOMPARE(seguros->defaultAction(), w.action("OpSeguros"));
        QCOMPARE(clientes->text(), QString("Cadastro de Clientes"));
        QCOMPARE(seguros->text(), QString("Cadastro de Seguros"));
        QCOMPARE(clientes->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!clientes->icon().isNull() && !seguros->icon().isNull());
        QVERIFY(clientes->mapTo(&w, QPoint(0, 0)).x() < seguros->mapTo(&w, QPoint(0, 0)).x());
    }

    void menuAsListed()
    {
        TfrmPrincipal w;
        // Turns a menu into one string: "-" for a separator, text{objectName} for a submenu,
        // otherwise the object name, or the text when the name is empty. "Logoff" and "Sair" below
        // are therefore object names, since those actions' texts are "Logoff:" and "Sai&r".
        auto listar = [](QMenu *m) {
            QStringList out;
            for (QAction *a : m->actions()) {
                if (a->isSeparator())
                    out << "-";
                else if (a->menu())
                    out << a->text() + "{" + a->menu()->objectName() + "}";
                else
                    out << (a->objectName().isEmpty() ? a->text() : a->objectName());
            }
            return out.join(' ');
        };
        QStringList topo;
        for (QAction *a : w.menuBar()->actions())
            topo << a->text();
        QCOMPARE(topo, (QStringList{"Cadastros", "Operações", "Relatórios", "Utilitários", "Sobre"}));
        auto menu = [&](const char *nome) { return listar(w.findChild<QMenu *>(nome)); };
        QCOMPARE(menu("mnuCadastros"), QString("&Empresa{mnuEmpresa} CadCliente Cadastros Básicos{mnuCadastrosBasicos} - Logoff - Sair"));
        QCOMPARE(menu("mnuEmpresa"), QString("CadUsuario CadPerfil CadParametros CadEmpresa"));
        QCOMPARE(menu("mnuCadastrosBasicos"), QString("CadSeguradora CadCorretores CadFunc - CadRamos CadUso CadCobertura"));
        QCOMPARE(menu("mnuOperacoes"), QString("OpSeguros - OpBaixaComissao OpBaixaComissCorretor - OpReciboAvulso"));
        QCOMPARE(menu("mnuRelatorios"),
                 QString("RelReciboComiss - RelDesempenho - RelProdSintetico RelComissAnalitico RelComissoesPagas "
                         "RelComissPendente - Análises de Vendas{mnuAnalises} - RelAniversariantes RelRenovacoes - "
                         "RelComissPendenteCorretor RelComissPagasCorretor"));
        QCOMPARE(menu("mnuAnalises"), QString("RelEvolSeguradora RelEvolRamo"));
        QCOMPARE(menu("mnuUtilitarios"), QString("Backup"));
        QCOMPARE(menu("mnuSobre"), QString("Sistema"));
        QCOMPARE(w.actSair()->text(), QString("Sai&r"));
        // Every action carries the caption of the table.
        for (const Action &a : Actions::all())
            QCOMPARE(w.action(a.name)->text(), a.caption);
        QCOMPARE(w.action("OpBaixaComissCorretor")->text(), QString("Baixa de Comissões dos Corretores"));
    }

    // ---- activation, exit record, exit ------------------------------------------------------------

    void cancelledLoginEndsWithoutExitRecord()
    {
        TfrmPrincipal w;
        QSignalSpy fim(&w, &TfrmPrincipal::programEnded);
        QString dataNaAbertura;
        // The callback runs while the login dialog is open and captures the date panel at that
        // moment.
        auto cancela = Shell::armCancel([&](TLogin *) { dataNaAbertura = w.barRelogio()->text(1); });
        w.FormActivate();
        QVERIFY(cancela->answered());
        QCOMPARE(cancela->className(), QString("TLogin"));
        // The date panel is written at activation, before the dialog opens.
        QCOMPARE(dataNaAbertura, QString(" Hoje é segunda-feira , 05 de janeiro de 2009"));
        QVERIFY(w.ended());
        QCOMPARE(fim.count(), 1);
        QVERIFY(!Database::isOpen());
        Shell::openTestDatabase();
        QCOMPARE(Sql::scalar("select count(*) from login").toInt(), 0);
    }

    void loginOpensOnceAndDateFollowsActivation()
    {
        TfrmPrincipal w;
        loginAdmin(w);
        // Moving the clock to the next day changes nothing on screen until the next activation
        // rewrites the panel.
        fake.clock = QDateTime(QDate(2009, 1, 6), QTime(0, 0, 10));
        QCOMPARE(w.barRelogio()->text(1), QString(" Hoje é segunda-feira , 05 de janeiro de 2009"));
        // Nothing is armed for a second dialog, so if one opened, cleanup's modal check would fail
        // the test.
        w.FormActivate(); // a later activation: the date only, no new dialog
        QCOMPARE(w.barRelogio()->text(1), QString(" Hoje é terça-feira , 06 de janeiro de 2009"));
        QVERIFY(!w.ended());
    }

    // An exit record is listed as date|time|user code|user name|S|IPv4 address|host name. With no
    // IPv4 address the field stays empty, and a 300-character host name is cut to its first 255
    // characters.
    void exitRecord_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("registro");
        QTest::newRow("address and host") << "192.168.0.12" << "CAIXA1" << "20090105|17:30:05|1|ADMIN|S|192.168.0.12|CAIXA1";
        QTest::newRow("no IPv4 address") << "" << "CAIXA1" << "20090105|17:30:05|1|ADMIN|S||CAIXA1";
        QTest::newRow("long host name") << "10.0.0.1" << QString(300, 'h') << "20090105|17:30:05|1|ADMIN|S|10.0.0.1|" + QString(255, 'h');
    }
    void exitRecord()
    {
        QFETCH(QString, ip);
        QFETCH(QString, host);
        QFETCH(QString, registro);
        fake.ip = ip;
        fake.host = host;
        TfrmPrincipal w;
        loginAdmin(w);
        QSignalSpy fim(&w, &TfrmPrincipal::programEnded);
        // The login table starts empty, so the single row after the click belongs to this exit.
        QCOMPARE(Sql::scalar("select count(*) from login").toInt(), 0);
        w.btnSair()->click();
        QVERIFY(w.ended());
        QCOMPARE(fim.count(), 1);
        QVERIFY(!Database::isOpen());
        Shell::openTestDatabase();
        // Exiting closes the connection, so the test reopens it before reading the login rows.
        QCOMPARE(Shell::exitRecords(), QStringList{registro});
    }

    void exitPaths_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::newRow("toolbar Sair") << "botao";
        QTest::newRow("menu Sair") << "menu";
        QTest::newRow("close box") << "fechar";
    }
    // The toolbar button, the menu action and the close box each end the program and write one
    // record.
    void exitPaths()
    {
        QFETCH(QString, caminho);
        TfrmPrincipal w;
        loginAdmin(w);
        if (caminho == "botao")
            w.btnSair()->click();
        else if (caminho == "menu")
            w.actSair()->trigger();
        else
            w.close();
        QVERIFY(w.ended());
        // A close after the program has ended adds no second record.
        w.close(); // a second close writes nothing more
        Shell::openTestDatabase();
        QCOMPARE(Shell::exitRecords().size(), 1);
    }

    void exitRecordWithQuoteInTheName()
    {
        // A third user is added under the existing profile; the code returned by createUser is the
        // one expected in the record.
        const int perfil = Sql::scalar("select min(codperfil) from cadperfil").toInt();
        const int codigo = Shell::createUser("D'AVILA", "SEGREDO", perfil);
        TfrmPrincipal w;
        auto login = Shell::armLogin("D'AVILA", "segredo");
        w.FormActivate();
        QVERIFY(login->answered());
        w.btnSairClick();
        Shell::openTestDatabase();
        // The apostrophe in the name reaches the row intact.
        QCOMPARE(Shell::exitRecords(), QStringList{QString("20090105|17:30:05|%1|D'AVILA|S|192.168.0.12|CAIXA1").arg(codigo)});
    }

    void exitRecordKeepsTrailingBlanksOfTheName()
    {
        TfrmPrincipal w;
        // Blanks after the name survive both the login and the exit record, where the name keeps
        // its trailing blanks.
        auto login = Shell::armLogin("ADMIN  ", "admin");
        w.FormActivate();
        QVERIFY(login->answered());
        QCOMPARE(Session::UsuarioLogado(), QString("ADMIN  "));
        w.btnSairClick();
        Shell::openTestDatabase();
        QCOMPARE(Shell::exitRecords(), QStringList{"20090105|17:30:05|1|ADMIN  |S|192.168.0.12|CAIXA1"});
    }

    void failedExitRecordStillCloses()
    {
        TfrmPrincipal w;
        loginAdmin(w);
        // With the login table renamed, writing the exit record fails.
        Sql::exec("rename table login to login_fora");
        ModalAnswer erro(QMessageBox::Ok);
        w.btnSairClick();
        QVERIFY(erro.answered());
        QCOMPARE(erro.icon(), QMessageBox::Critical);
        // The error box names the table, and the program still ends and closes the connection.
        QVERIFY(erro.text().contains("login"));
        QVERIFY(w.ended());
        QVERIFY(!Database::isOpen());
        Shell::openTestDatabase();
        // The table is given back its name so the count can be read and the next test's reset
        // finds it.
        Sql::exec("rename table login_fora to login");
        QCOMPARE(Sql::scalar("select count(*) from login").toInt(), 0);
    }

    // ---- logoff -----------------------------------------------------------------------------------

    void logoffToAnotherUser()
    {
        TfrmPrincipal w;
        loginAdmin(w);
        QCOMPARE(w.actLogoff()->text(), QString("Logoff de: ADMIN"));
        QCOMPARE(w.btnLogoff()->text(), QString("Logoff de: ADMIN"));
        // The logoff happens at 18:45, which sets the time in the record and makes the greeting
        // "Boa noite".
        fake.clock = QDateTime(QDate(2009, 1, 5), QTime(18, 45, 0));
        bool linhaFechada = false;
        bool acoesDesligadas = false;
        ModalAnswer pergunta(QMessageBox::Yes);
        // Runs while MARIA's login dialog is open. By then the previous session row must be
        // cleared and the actions disabled, so nothing can be run between the two users.
        auto login = Shell::armLogin("MARIA", "maria1", [&](TLogin *) {
            linhaFechada = Session::QueryLogin().isEmpty();
            acoesDesligadas = !w.action("CadCliente")->isEnabled() && !w.action("OpSeguros")->isEnabled();
        });
        // The toolbar button asks first; this ModalAnswer answers Yes.
        w.btnLogoff()->click();
        QVERIFY(pergunta.answered());
        QCOMPARE(pergunta.text(), QString("Deseja realmente sair do sistema?"));
        QCOMPARE(pergunta.caption(), QString("Pergunta"));
        QCOMPARE(pergunta.icon(), QMessageBox::Question);
        QVERIFY(login->answered());
        QVERIFY(linhaFechada);
        QVERIFY(acoesDesligadas);
        QCOMPARE(Session::UsuarioLogado(), QString("MARIA"));
        QCOMPARE(Session::CodUsuarioLogado(), QString("2"));
        QCOMPARE(w.actLogoff()->text(), QString("Logoff de: MARIA"));
        // The information bar shows the user code zero-padded to five digits.
        QCOMPARE(w.barInformacoes()->text(2), QString("00002"));
        QCOMPARE(w.lblSaudacao()->text(), QString("Boa noite MARIA !!!"));
        QVERIFY(w.action("CadCliente")->isEnabled());
        // The exit record of the logoff holds the new user.
        QCOMPARE(Shell::exitRecords(), QStringList{"20090105|18:45:00|2|MARIA|S|192.168.0.12|CAIXA1"});
        QVERIFY(!w.ended());
    }

    void logoffAnsweredNoDoesNothing()
    {
        TfrmPrincipal w;
        loginAdmin(w);
        // Answering No leaves the session, the actions and the login table untouched.
        ModalAnswer nao(QMessageBox::No);
        w.btnLogoff()->click();
        QVERIFY(nao.answered());
        QVERIFY(!Session::QueryLogin().isEmpty());
        QVERIFY(w.action("CadCliente")->isEnabled());
        QCOMPARE(Sql::scalar("select count(*) from login").toInt(), 0);
    }

    void logoffCancelledEndsWithPreviousUsersRecord()
    {
        TfrmPrincipal w;
        loginAdmin(w);
        QSignalSpy fim(&w, &TfrmPrincipal::programEnded);
        auto cancela = Shell::armCancel();
        // Cancelling the next login ends the program, and the record carries the user who was
        // logged in before and the original time.
        w.actLogoff()->trigger(); // the menu entry asks nothing
        QVERIFY(cancela->answered());
        QVERIFY(w.ended());
        QCOMPARE(fim.count(), 1);
        Shell::openTestDatabase();
        QCOMPARE(Shell::exitRecords(), QStringList{"20090105|17:30:05|1|ADMIN|S|192.168.0.12|CAIXA1"});
    }

    // ---- actions ----------------------------------------------------------------------------------

    void actionWithoutWindowSaysNotAvailable_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("CadRamos") << "CadRamos";
        QTest::newRow("RelEvolRamo") << "RelEvolRamo";
        QTest::newRow("Backup") << "Backup";
    }
    void actionWithoutWindowSaysNotAvailable()
    {
        QFETCH(QString, acao);
        const WindowRunner::Factory existente = WindowTable::factory(acao);
        WindowTable::setFactory(acao, {});
        TfrmPrincipal w;
        loginAdmin(w);
        ModalAnswer aviso(QMessageBox::Ok);
        w.action(acao)->trigger();
        // The factory is put back before any QVERIFY, because a failing check returns from the
        // test at once and would leave the table changed.
        WindowTable::setFactory(acao, existente);
        QVERIFY(aviso.answered());
        QCOMPARE(aviso.text(), QString("Função ainda não disponível nesta versão."));
        QCOMPARE(aviso.caption(), QString("Informação"));
    }

    void toolbarButtonRunsItsAction()
    {
        // The toolbar button reaches the same information box as the menu action, which shows it
        // triggers that action.
        const WindowRunner::Factory existente = WindowTable::factory("CadCliente");
        WindowTable::setFactory("CadCliente", {});
        TfrmPrincipal w;
        loginAdmin(w);
        ModalAnswer aviso(QMessageBox::Ok);
        w.findChild<QToolButton *>("btnClientes")->click();
        WindowTable::setFactory("CadCliente", existente);
        QVERIFY(aviso.answered());
        QCOMPARE(aviso.text(), QString("Função ainda não disponível nesta versão."));
    }

    void actionOpensItsWindowModallyAndDestroysIt()
    {
        TfrmPrincipal w;
        loginAdmin(w);
        // The QPointer becomes null when the dialog is deleted, which shows the window is
        // destroyed once it closes.
        QPointer<QDialog> janela;
        QWidget *dono = nullptr;
        // The factory notes which widget it was given as owner and builds a plain form with a
        // known title and size.
        WindowTable::setFactory("CadRamos", [&](QWidget *owner) {
            dono = owner;
            auto *j = new TfrmModelo(owner);
            j->setWindowTitle("Cadastro de Ramos");
            j->resize(400, 300);
            janela = j;
            return j;
        });
        bool modal = false;
        // Called with the active window while it runs: the test checks that this is the factory's
        // dialog and that it is modal, then closes it so the action returns.
        ModalAnswer fecha([&](QWidget *ativa) {
            modal = ativa == janela.data() && janela->isModal();
            ativa->close();
        });
        w.action("CadRamos")->trigger();
        QVERIFY(fecha.answered());
        QCOMPARE(fecha.caption(), QString("Cadastro de Ramos"));
        QCOMPARE(dono, &w);
        QVERIFY(modal);
        QVERIFY(janela.isNull());
    }

    void actionWhoseWindowFailsShowsTheError()
    {
        TfrmPrincipal w;
        loginAdmin(w);
        // A factory that throws DbError shows the server's text in a critical box, and the main
        // window keeps running.
        WindowTable::setFactory("CadRamos", [](QWidget *) -> QDialog * {
            throw DbError("Abertura do cadastro de ramos", "Table 'cadramos' doesn't exist");
        });
        ModalAnswer erro(QMessageBox::Ok);
        w.action("CadRamos")->trigger();
        QVERIFY(erro.answered());
        QCOMPARE(erro.icon(), QMessageBox::Critical);
        QVERIFY(erro.text().contains("Table 'cadramos' doesn't exist"));
        QVERIFY(!w.ended());
    }
};

// Creates the application object and runs every test slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
