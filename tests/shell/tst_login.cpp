// The login dialog and the login command against the private server.
#include "shellfixture.h"
#include "data/session.h"
#include "data/userstatements.h"
#include "platform/passwordhash.h"
#include "shell/statuspanels.h"
#include "shell/tfrmprincipal.h"
#include <QAction>
#include <QLabel>
#include <QToolButton>

// Drives the login dialog (TLogin) and the main window's applyLogin() against the test server. It
// covers stored password forms and their rewriting as a hash, user status, branches, the greeting,
// the backup warning and clock setting. A typical test creates a user, types into a dialog
// parented to a TfrmPrincipal with Shell::typeLogin, and reads d.result() and d.loginResult(),
// whose outcome, login, code and rights hold what the login found. It then passes that result to
// applyLogin(), which fills Session and the window. ModalAnswer objects answer the warning or
// refusal boxes the login raises. init() installs a fresh FakeServices (clock and recorded clock
// sets) and an all-"S" profile, and cleanup() fails on any unanswered modal.
class TstLogin : public QObject
{
    Q_OBJECT
    FakeServices fake;
    // Code of the all-"S" profile made in init(); createUserWith gives it to every user it makes.
    int perfilTodos = 0;

    // A password whose AES_ENCRYPT under the configured key happens to be valid UTF-8: the only ones
    // whose bytes a utf8mb4 column can hold as they are.
    QString senhaAesUtf8()
    {
        // Walks the sequence table for the first "p"+n whose AES value comes back unchanged after
        // conversion to utf8mb4 and back to binary. Only such a value fits the "bytes" form. The
        // key is bound twice for the two placeholders, and an empty string means none was found,
        // which passwordForms checks.
        return Sql::scalar(QStringLiteral(
                               "select concat('p', seq) from seq_1_to_200000 where cast(convert(aes_encrypt(concat('p', seq), ?) "
                               "using utf8mb4) as binary) = aes_encrypt(concat('p', seq), ?) limit 1"),
                           {Database::settings().aesKey, Database::settings().aesKey})
            .toString();
    }

    // The SQL expression that stores AES_ENCRYPT(password, key) in the form an older database brings:
    // "latin1" (a Latin-1 column converted to utf8mb4: each byte one letter), "hex", or "bytes" as
    // they are.
    static QString aesForm(const QString &form)
    {
        // Each byte of the encrypted value is taken as one Latin-1 character, so the column holds
        // text that must be converted back to bytes before it can be compared.
        if (form == "latin1")
            return QStringLiteral("convert(aes_encrypt(?, ?) using latin1)");
        // Two hexadecimal digits per byte of the encrypted value.
        if (form == "hex")
            return QStringLiteral("hex(aes_encrypt(?, ?))");
        // Any other name, "bytes" included, stores the raw encrypted bytes.
        return QStringLiteral("aes_encrypt(?, ?)");
    }

    // A user whose password is stored as `form`: "hash", "older hash", "clear", or one of aesForm()'s.
    int createUserWith(const QString &login, const QString &form, const QString &password,
                       const QString &status = QStringLiteral("S"))
    {
        if (form == "hash")
            return Shell::createUser(login, PasswordHash::make(password), perfilTodos, status);
        if (form == "older hash") // the older form's text for "ADMIN"
            return Shell::createUser(login, QStringLiteral("pbk$WIkdZ3LxrxzV$1yZd5xelfXpd4ttrffNiQA0iVP2kwN4w"),
                                     perfilTodos, status);
        // The password is stored exactly as given, for example "SEGREDO" in upper case.
        if (form == "clear")
            return Shell::createUser(login, password, perfilTodos, status);
        // The two placeholders of aesForm come between login and profile, so five values are
        // bound: login, password, key, profile, status.
        Sql::exec(QStringLiteral("insert into cadusuario (login, senha, perfil, status) values (?, %1, ?, ?)").arg(aesForm(form)),
                  {login, password, Database::settings().aesKey, QString::number(perfilTodos), status});
        // Relies on no other insert into cadusuario happening between the two statements.
        return Sql::scalar("select max(codusur) from cadusuario").toInt();
    }

    static QString storedPassword(int codusur)
    {
        return Sql::scalar("select senha from cadusuario where codusur = ?", {codusur}).toString();
    }

    // Logs in on a fresh dialog; the outcome (0 while the dialog stays open).
    int login(const QString &name, const QString &password, bool *warned = nullptr)
    {
        // The dialog's parent is the window whose applyLogin() takes the result; aviso answers any
        // warning box with Ok.
        TfrmPrincipal w;
        TLogin d(&w);
        ModalAnswer aviso(QMessageBox::Ok);
        // -1 marks a dialog that never got the typing, kept apart from 0 (dialog still open) and
        // the LoginResult values.
        if (!Shell::typeLogin(&d, name, password))
            return -1;
        w.applyLogin(d.loginResult());
        if (warned)
            *warned = aviso.answered();
        return d.result();
    }

private slots:
    void initTestCase() { TESTDB_INIT(); }
    void init()
    {
        // Reopens when clockSynchronisation left the connection under a different host name,
        // because that name decides whether the clock is set.
        if (!Database::isOpen() || Database::host() != QLatin1String("localhost"))
            Shell::openTestDatabase();
        TestDb::reset();
        fake = FakeServices();
        SystemServices::setInstance(&fake);
        perfilTodos = Shell::createProfile(QStringLiteral("S"));
        Shell::createCompany();
        Shell::createParameters(1, QDateTime(QDate(2009, 1, 4), QTime(22, 0)));
    }
    void cleanup()
    {
        SystemServices::setInstance(nullptr);
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    void dialogLayoutAndTyping()
    {
        TfrmPrincipal w;
        TLogin d(&w);
        QCOMPARE(d.size(), QSize(393, 173));
        // Frameless and at 220/255 opacity, the dialog has no title bar of its own.
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(qRound(d.windowOpacity() * 255), 220);
        QCOMPARE(d.findChild<QLabel *>("lblTitulo")->text(), QString("Login do Sistema"));
        QCOMPARE(d.ValorNome->maxLength(), 15);
        QCOMPARE(d.ValorSenha->maxLength(), 7);
        QCOMPARE(d.ValorSenha->echoMode(), QLineEdit::Password);
        // The buttons lie below the visible area.
        QVERIFY(d.BitBtn1->y() >= d.height());
        QVERIFY(d.BitBtn2->y() >= d.height());
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), d.ValorNome);
        QCOMPARE(d.ValorNome->palette().color(QPalette::Base), QColor(Qt::yellow));
        // Letters turn upper case in the name and lower case in the password.
        QTest::keyClicks(d.ValorNome, "admin123456789012");
        QCOMPARE(d.ValorNome->text(), QString("ADMIN1234567890"));
        QTest::keyClick(d.ValorNome, Qt::Key_Return); // Enter moves on
        QCOMPARE(QApplication::focusWidget(), d.ValorSenha);
        QCOMPARE(d.ValorNome->palette().color(QPalette::Base), QColor(Qt::white));
        // Eight characters are typed, maxLength 7 drops the "x", and the letters are lowered.
        QTest::keyClicks(d.ValorSenha, "SeNhA12x");
        QCOMPARE(d.ValorSenha->text(), QString("senha12"));
        QVERIFY(d.isVisible());
        // Esc cancels.
        QTest::keyClick(d.ValorSenha, Qt::Key_Escape);
        // Esc from either box closes the dialog as Cancelled without logging anyone in.
        QCOMPARE(d.result(), int(LoginResult::Cancelled));
        QVERIFY(Session::UsuarioLogado().isEmpty());
        // Cancelling writes no row to the login table.
        QCOMPARE(Sql::scalar("select count(*) from login").toInt(), 0);
    }

    // The stored forms; the first statement takes the password as typed, the second trimmed. AES values
    // of ordinary passwords, in each form an older database brings, log in.
    void passwordForms_data()
    {
        QTest::addColumn<QString>("forma");    // how senha is stored: see createUserWith()
        QTest::addColumn<QString>("guardada"); // the password it is made from ("<utf8>": found at run time)
        QTest::addColumn<QString>("digitada"); // typed
        QTest::addColumn<bool>("entra");
        QTest::newRow("hash") << "hash" << "SEGREDO" << "segredo" << true;
        // The hash of "SEGRED" matches "segred " only because the second statement trims the
        // blank.
        QTest::newRow("hash, typed with a trailing blank") << "hash" << "SEGRED" << "segred " << true;
        QTest::newRow("hash, wrong") << "hash" << "SEGREDO" << "segred" << false;
        QTest::newRow("older hash") << "older hash" << "ADMIN" << "admin" << true;
        QTest::newRow("older hash, wrong") << "older hash" << "ADMIN" << "admim" << false;
        // Six passwords per form, including a one-letter, a seven-digit and a spaced one, plus one
        // wrong password per form.
        for (const char *forma : {"latin1", "hex"}) {
            for (const char *senha : {"segredo", "abc123", "x", "1234567", "maria", "a b"})
                QTest::addRow("AES as %s: %s", forma, senha) << forma << senha << senha << true;
            QTest::addRow("AES as %s, wrong", forma) << forma << "segredo" << "segred" << false;
        }
        // The "bytes" form is tried only with a password found by senhaAesUtf8(), since other
        // values cannot be stored as raw bytes in the column.
        QTest::newRow("AES as bytes") << "bytes" << "<utf8>" << "<utf8>" << true;
        QTest::newRow("AES as bytes, wrong") << "bytes" << "<utf8>" << "p0" << false;
        QTest::newRow("clear text stored in upper case") << "clear" << "SEGREDO" << "segredo" << true;
        QTest::newRow("clear text, typed with trailing blanks") << "clear" << "SEGR" << "segr  " << true;
        QTest::newRow("clear text, wrong") << "clear" << "SEGREDO" << "segred" << false;
        // An empty password never matches, even against a clear-text row.
        QTest::newRow("clear text, nothing typed") << "clear" << "SEGREDO" << "" << false;
    }
    void passwordForms()
    {
        QFETCH(QString, forma);
        QFETCH(QString, guardada);
        QFETCH(QString, digitada);
        QFETCH(bool, entra);
        // Resolved at run time because the value depends on the configured key; for the wrong row
        // only the stored side changes and "p0" stays typed.
        if (guardada == "<utf8>") {
            guardada = senhaAesUtf8();
            QVERIFY(!guardada.isEmpty());
            if (digitada == "<utf8>")
                digitada = guardada;
        }
        createUserWith("FULANO", forma, guardada);

        TfrmPrincipal w;
        TLogin d(&w);
        ModalAnswer aviso(QMessageBox::Ok);
        QVERIFY(Shell::typeLogin(&d, "FULANO", digitada));
        w.applyLogin(d.loginResult());
        if (entra) {
            // A successful login raises no warning box.
            QVERIFY(!aviso.answered());
            QCOMPARE(d.result(), int(LoginResult::LoggedIn));
            QVERIFY(!d.isVisible());
            QCOMPARE(Session::UsuarioLogado(), QString("FULANO"));
            QCOMPARE(Session::QueryLogin().value("login").toString(), QString("FULANO"));
            // The joined row carries the profile's rights.
            QCOMPARE(Session::QueryLogin().value("OpSeguros").toString(), QString("S"));
        } else {
            QVERIFY(aviso.answered());
            QCOMPARE(aviso.caption(), QString("Informação"));
            QCOMPARE(aviso.icon(), QMessageBox::Warning);
            QVERIFY(d.isVisible());
            // On failure the dialog stays open with result 0, the password box is emptied and
            // focus goes back to the name; QTRY waits for the focus to settle after the box
            // closes.
            QCOMPARE(d.result(), 0);
            QCOMPARE(d.ValorSenha->text(), QString());
            QCOMPARE(d.focusWidget(), d.ValorNome);
            QTRY_COMPARE(QApplication::focusWidget(), d.ValorNome);
            QVERIFY(Session::UsuarioLogado().isEmpty());
            QVERIFY(Session::QueryLogin().isEmpty());
        }
    }

    // Not a handful of lucky passwords: the AES value of every one of a few hundred ordinary passwords,
    // stored as a migration from a Latin-1 column or as hexadecimal text, is found by the login's
    // statement, and by no other password.
    void aesFormsRoundTripForOrdinaryPasswords()
    {
        const QString key = Database::settings().aesKey;
        // Each form gets its own fresh database with one profile and 300 users U1 to U300. Each
        // user's password is the AES value of "senha"+n, built in a single insert by swapping the
        // password placeholder in aesForm's expression for concat('senha', seq), so only the key
        // stays bound.
        for (const QString forma : {"latin1", "hex"}) {
            TestDb::reset();
            Sql::exec(QStringLiteral("insert into cadperfil (codperfil, perfil) values (1, 'P')"));
            Sql::exec(QStringLiteral("insert into cadusuario (login, senha, perfil, status) select concat('U', seq), "
                                     "%1, '1', 'S' from seq_1_to_300")
                          .arg(aesForm(forma).replace(QStringLiteral("aes_encrypt(?, ?)"),
                                                      QStringLiteral("aes_encrypt(concat('senha', seq), ?)"))),
                      {key});
            int found = 0, wrongFound = 0;
            for (int i = 1; i <= 300; ++i) {
                const QString user = QStringLiteral("U%1").arg(i);
                // loginAsTyped takes login, password and key: U7 must match with "senha7" and must
                // not match with "senha8".
                found += Sql::exists(UserStatements::loginAsTyped(), {user, QStringLiteral("senha%1").arg(i), key});
                wrongFound += Sql::exists(UserStatements::loginAsTyped(), {user, QStringLiteral("senha%1").arg(i + 1), key});
            }
            // All 300 must match with their own password and none with the next user's.
            QCOMPARE(found, 300);
            QCOMPARE(wrongFound, 0);
        }
    }

    // After a successful login every stored form but a current hash is rewritten as one, of the password
    // that logged in; it still logs in. A failed or refused login rewrites nothing.
    void passwordIsRewrittenAtLogin_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<bool>("reescrita");
        QTest::newRow("older hash") << "older hash" << "ADMIN" << "admin" << "S" << int(LoginResult::LoggedIn) << true;
        QTest::newRow("AES as Latin-1") << "latin1" << "segredo" << "segredo" << "S" << int(LoginResult::LoggedIn) << true;
        QTest::newRow("AES as hex") << "hex" << "segredo" << "segredo" << "S" << int(LoginResult::LoggedIn) << true;
        QTest::newRow("clear text") << "clear" << "SEGREDO" << "segredo" << "S" << int(LoginResult::LoggedIn) << true;
        QTest::newRow("clear text, typed with a trailing blank")
            << "clear" << "SEGR" << "segr " << "S" << int(LoginResult::LoggedIn) << true;
        QTest::newRow("current hash: kept") << "hash" << "SEGREDO" << "segredo" << "S" << int(LoginResult::LoggedIn)
                                            << false;
        QTest::newRow("wrong password") << "clear" << "SEGREDO" << "segred" << "S" << 0 << false;
        QTest::newRow("inactive user") << "clear" << "SEGREDO" << "segredo" << "N" << int(LoginResult::Inactive)
                                       << false;
    }
    void passwordIsRewrittenAtLogin()
    {
        QFETCH(QString, forma);
        QFETCH(QString, guardada);
        QFETCH(QString, digitada);
        QFETCH(QString, status);
        QFETCH(int, resultado);
        QFETCH(bool, reescrita);
        // Status is passed through so that the inactive row stores "N".
        const int codigo = createUserWith("FULANO", forma, guardada, status);
        const QString antes = storedPassword(codigo);
        // For example, "SEGR" stored as clear text and "segr " typed log in, and the rewritten
        // hash must then verify "segr", the trimmed text.
        QCOMPARE(login("FULANO", digitada), resultado);
        const QString depois = storedPassword(codigo);
        if (!reescrita) {
            QCOMPARE(depois, antes);
            return;
        }
        QVERIFY(depois != antes);
        // The rewritten value carries the pbkdf2_sha256 prefix and must not itself ask for another
        // rehash.
        QVERIFY2(depois.startsWith("pbkdf2_sha256$"), qPrintable(depois));
        QVERIFY(!PasswordHash::needsRehash(depois));
        QVERIFY(PasswordHash::verify(digitada.trimmed(), depois));
        // The same password logs in again, now through the hash, and the hash stays.
        QCOMPARE(login("FULANO", digitada), int(LoginResult::LoggedIn));
        // The second login goes through the hash and leaves the stored value exactly as it was.
        QCOMPARE(storedPassword(codigo), depois);
    }

    // Several users may share a login name (the users window does not refuse it): the login takes the
    // first of them, by code, whose password matches, with that user's own status, rights and code; the
    // password rewritten is that user's only.
    void usersSharingALoginName_data()
    {
        QTest::addColumn<QString>("senha1");
        QTest::addColumn<QString>("status1");
        QTest::addColumn<QString>("senha2");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<int>("usuario"); // 1 or 2: whose code the login hands back; 0 none
        QTest::newRow("the second's password") << "A" << "S" << "B" << "b" << int(LoginResult::LoggedIn) << 2;
        QTest::newRow("the first's password") << "A" << "S" << "B" << "a" << int(LoginResult::LoggedIn) << 1;
        QTest::newRow("the same password: the first") << "A" << "S" << "A" << "a" << int(LoginResult::LoggedIn) << 1;
        QTest::newRow("neither") << "A" << "S" << "B" << "c" << 0 << 0;
        QTest::newRow("the inactive first's password") << "A" << "N" << "B" << "a" << int(LoginResult::Inactive) << 1;
        QTest::newRow("the active second's, beside an inactive first")
            << "A" << "N" << "B" << "b" << int(LoginResult::LoggedIn) << 2;
    }
    void usersSharingALoginName()
    {
        QFETCH(QString, senha1);
        QFETCH(QString, status1);
        QFETCH(QString, senha2);
        QFETCH(QString, digitada);
        QFETCH(int, resultado);
        QFETCH(int, usuario);
        // The second user's profile grants nothing, so the rights returned show which of the two
        // users was picked.
        const int perfilNada = Shell::createProfile(QStringLiteral("N"), QStringLiteral("NADA"));
        const int primeiro = createUserWith("FULANO", "clear", senha1, status1);
        // Shell::createUser stores senha2 as given, so both users hold clear text.
        const int segundo = Shell::createUser("FULANO", senha2, perfilNada);
        TfrmPrincipal w;
        TLogin d(&w);
        ModalAnswer aviso(QMessageBox::Ok);
        QVERIFY(Shell::typeLogin(&d, "FULANO", digitada));
        // The outcome is read straight from the dialog; no applyLogin() is needed to learn which
        // user matched.
        QCOMPARE(d.result(), resultado);
        const int codigo = usuario == 1 ? primeiro : usuario == 2 ? segundo : 0;
        // The code is empty when no password matched, as in the "neither" row.
        QCOMPARE(d.loginResult().code, codigo ? QString::number(codigo) : QString());
        if (resultado == LoginResult::LoggedIn) {
            // That user's own rights: the second's profile grants nothing.
            QCOMPARE(d.loginResult().rights.value("codusur").toInt(), codigo);
            QCOMPARE(d.loginResult().rights.value("OpSeguros").toString(), QString(usuario == 1 ? "S" : "N"));
        }
        // Only the user logged in has a rewritten password.
        const bool logged = resultado == LoginResult::LoggedIn;
        // Only the user who actually logged in gets a hash; a refused inactive user keeps clear
        // text.
        QCOMPARE(PasswordHash::isHash(storedPassword(primeiro)), logged && usuario == 1);
        QCOMPARE(PasswordHash::isHash(storedPassword(segundo)), logged && usuario == 2);
    }

    void wrongLoginCanBeRetried()
    {
        Shell::createUser("FULANO", PasswordHash::make("SEGREDO"), perfilTodos);
        TfrmPrincipal w;
        TLogin d(&w);
        {
            // Scoped so that this answer is gone before the retry, and a second warning would then
            // be caught by cleanup.
            ModalAnswer aviso(QMessageBox::Ok);
            QVERIFY(Shell::typeLogin(&d, "FULANO", "outra"));
            w.applyLogin(d.loginResult());
            QVERIFY(aviso.answered());
        }
        // Back in the name box with the name still there: Enter, the right password, Enter.
        QCOMPARE(d.ValorNome->text(), QString("FULANO"));
        QTRY_COMPARE(QApplication::focusWidget(), d.ValorNome);
        QTest::keyClick(d.ValorNome, Qt::Key_Return);
        QTest::keyClicks(d.ValorSenha, "segredo");
        // Return from the password box runs the login just as Tab does.
        QTest::keyClick(d.ValorSenha, Qt::Key_Return);
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
    }

    void leavingThePasswordBackwardsRunsTheLogin()
    {
        Shell::createUser("FULANO", "SEGREDO", perfilTodos);
        TfrmPrincipal w;
        TLogin d(&w);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(d.ValorNome, "FULANO");
        QTest::keyClick(d.ValorNome, Qt::Key_Tab);
        QTest::keyClicks(d.ValorSenha, "segredo");
        // Leaving the password box with Shift+Tab also runs the login.
        QTest::keyClick(d.ValorSenha, Qt::Key_Backtab);
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
    }

    void namesAsTyped_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("senhaGuardada");
        QTest::addColumn<QString>("senhaDigitada");
        QTest::addColumn<bool>("entra");
        // "ADMIN  " still finds "ADMIN", yet Session keeps the blanks as typed, while the logoff
        // texts use the stored name.
        QTest::newRow("trailing blanks kept in Session::UsuarioLogado()") << "ADMIN" << "ADMIN  " << "ADMIN" << "admin" << true;
        QTest::newRow("quote in the name") << "D'AVILA" << "D'AVILA" << "SEGREDO" << "segredo" << true;
        QTest::newRow("quote in the password") << "FULANO" << "FULANO" << "A'B\"C" << "a'b\"c" << true;
        // Quotes in the name or password are compared as text, so neither can match a row whose
        // values differ.
        QTest::newRow("a quote cannot widen the search") << "FULANO" << "X' OR '1'='1" << "SEGREDO" << "segredo" << false;
        QTest::newRow("nor can the password") << "FULANO" << "FULANO" << "SEGREDO" << "' or '" << false;
        QTest::newRow("backslash") << "BARRA\\" << "BARRA\\" << "A\\B" << "a\\b" << true;
    }
    void namesAsTyped()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, digitado);
        QFETCH(QString, senhaGuardada);
        QFETCH(QString, senhaDigitada);
        QFETCH(bool, entra);
        const int codigo = Shell::createUser(guardado, senhaGuardada, perfilTodos);
        TfrmPrincipal w;
        TLogin d(&w);
        ModalAnswer aviso(QMessageBox::Ok);
        QVERIFY(Shell::typeLogin(&d, digitado, senhaDigitada));
        w.applyLogin(d.loginResult());
        QCOMPARE(d.result() == LoginResult::LoggedIn, entra);
        QCOMPARE(aviso.answered(), !entra);
        if (entra) {
            QCOMPARE(Session::UsuarioLogado(), digitado);
            QCOMPARE(Session::CodUsuarioLogado(), QString::number(codigo));
            // The main window shows the user: code with five digits, the name as typed.
            QCOMPARE(w.barInformacoes()->text(2), QString("%1").arg(codigo, 5, 10, QChar('0')));
            QCOMPARE(w.barInformacoes()->text(3), digitado);
            QCOMPARE(w.actLogoff()->text(), "Logoff de: " + guardado);
            QCOMPARE(w.actLogoff()->toolTip(), "Logoff de: " + guardado);
            QCOMPARE(w.btnLogoff()->text(), "Logoff de: " + guardado);
        }
        // Logging in never adds a user row.
        QCOMPARE(Sql::scalar("select count(*) from cadusuario").toInt(), 1);
    }

    void greeting_data()
    {
        QTest::addColumn<QTime>("hora");
        QTest::addColumn<QString>("texto");
        // Boundaries: before 12:00:00 it is morning, 12:00:00 through 18:00:00 is afternoon,
        // 18:00:01 is night, and midnight counts as morning.
        QTest::newRow("11:59:59") << QTime(11, 59, 59) << "Bom dia ADMIN !!!";
        QTest::newRow("12:00:00") << QTime(12, 0, 0) << "Boa tarde ADMIN !!!";
        QTest::newRow("18:00:00") << QTime(18, 0, 0) << "Boa tarde ADMIN !!!";
        QTest::newRow("18:00:01") << QTime(18, 0, 1) << "Boa noite ADMIN !!!";
        QTest::newRow("00:00:00") << QTime(0, 0, 0) << "Bom dia ADMIN !!!";
    }
    void greeting()
    {
        QFETCH(QTime, hora);
        QFETCH(QString, texto);
        Shell::createUser("ADMIN", PasswordHash::make("ADMIN"), perfilTodos);
        // The fake clock, not the system time, decides the greeting.
        fake.clock = QDateTime(QDate(2009, 1, 5), hora);
        TfrmPrincipal w;
        // The greeting label stays hidden until a login succeeds.
        QVERIFY(w.lblSaudacao()->isHidden());
        TLogin d(&w);
        QVERIFY(Shell::typeLogin(&d, "ADMIN", "admin"));
        w.applyLogin(d.loginResult());
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
        QCOMPARE(w.lblSaudacao()->text(), texto);
        QVERIFY(!w.lblSaudacao()->isHidden());
        QVERIFY(w.lblSaudacao()->font().bold());
        QCOMPARE(w.lblSaudacao()->font().pointSize(), 10);
        QCOMPARE(w.lblSaudacao()->y(), 1);
    }

    void backupWarning_data()
    {
        QTest::addColumn<QVariant>("ultBackup");
        QTest::addColumn<bool>("mostrado");
        QTest::addColumn<QString>("texto");
        // With the clock at 10:00 on hoje, five days back is never warned about at any hour, while
        // six days back and null are; a backup at midnight is shown without its time.
        const QDate hoje(2009, 1, 5);
        QTest::newRow("4 days 15 hours") << QVariant(QDateTime(hoje.addDays(-5), QTime(9, 0))) << false
                                         << "Última Cópia de Segurança feita foi em 31/12/2008 09:00:00";
        QTest::newRow("exactly 5 days") << QVariant(QDateTime(hoje.addDays(-5), QTime(0, 0))) << false
                                        << "Última Cópia de Segurança feita foi em 31/12/2008";
        QTest::newRow("6 days") << QVariant(QDateTime(hoje.addDays(-6), QTime(23, 59, 59))) << true
                                << "Última Cópia de Segurança feita foi em 30/12/2008 23:59:59";
        // A null UltBackup shows the warning with an empty text.
        QTest::newRow("null") << QVariant(QMetaType::fromType<QDateTime>()) << true << "";
        QTest::newRow("today") << QVariant(QDateTime(hoje, QTime(8, 15, 30))) << false
                               << "Última Cópia de Segurança feita foi em 05/01/2009 08:15:30";
    }
    void backupWarning()
    {
        QFETCH(QVariant, ultBackup);
        QFETCH(bool, mostrado);
        QFETCH(QString, texto);
        // Overwrites the value that init() stored in the single parameters row.
        Sql::exec("update cadparametos set UltBackup = ?", {ultBackup});
        Shell::createUser("ADMIN", PasswordHash::make("ADMIN"), perfilTodos);
        fake.clock = QDateTime(QDate(2009, 1, 5), QTime(10, 0));
        TfrmPrincipal w;
        TLogin d(&w);
        QVERIFY(Shell::typeLogin(&d, "ADMIN", "admin"));
        w.applyLogin(d.loginResult());
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
        QCOMPARE(w.lblBackup()->text(), texto);
        QCOMPARE(!w.lblBackup()->isHidden(), mostrado);
    }

    void nullCnpjIsFilled()
    {
        Shell::createUser("ADMIN", "ADMIN", perfilTodos);
        Sql::exec("update cadempresa set cnpj = null");
        TfrmPrincipal w;
        TLogin d(&w);
        QVERIFY(Shell::typeLogin(&d, "ADMIN", "admin"));
        w.applyLogin(d.loginResult());
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
        // A null cnpj is filled with the all-zero mask during the login.
        QCOMPARE(Sql::scalar("select cnpj from cadempresa").toString(), QString("00.000.000/0000-00"));
    }

    void nullOrBlankStatusIsAdmitted_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::newRow("null") << QVariant(QMetaType::fromType<QString>());
        QTest::newRow("blank") << QVariant(QString(""));
        QTest::newRow("S") << QVariant(QString("S"));
        // Only an upper-case "N" refuses: null, blank, "S" and lower-case "n" all log in.
        QTest::newRow("lower-case n") << QVariant(QString("n"));
    }
    void nullOrBlankStatusIsAdmitted()
    {
        QFETCH(QVariant, status);
        Shell::createUser("ADMIN", "ADMIN", perfilTodos, status);
        TfrmPrincipal w;
        TLogin d(&w);
        QVERIFY(Shell::typeLogin(&d, "ADMIN", "admin"));
        w.applyLogin(d.loginResult());
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
    }

    void inactiveUserEndsTheProgramWithExitRecord()
    {
        Shell::createUser("ADMIN", "ADMIN", perfilTodos, QStringLiteral("N"));
        TfrmPrincipal w;
        // Counts programEnded emissions, which must happen once when the inactive user is refused.
        QSignalSpy fim(&w, &TfrmPrincipal::programEnded);
        auto login = Shell::armLogin("ADMIN", "admin");
        ModalAnswer recusa(QMessageBox::Ok, 15000);
        w.FormActivate();
        QVERIFY(login->answered());
        QVERIFY(recusa.answered());
        // The refusal box must carry the caption "Login não autorizado".
        QCOMPARE(recusa.caption(), QString("Login não autorizado"));
        QCOMPARE(recusa.icon(), QMessageBox::Critical);
        // The line breaks are "\r" characters, as the box receives them.
        QCOMPARE(recusa.text(), QString("Você está cadastrado no sistema, mas, não \rpossui autorização para usá-lo neste "
                                        "momento. \r\rConsulte o administrador do sistema."));
        // The refusal ends the program, which closes the database, so it is reopened before the
        // login table is read.
        QVERIFY(w.ended());
        QCOMPARE(fim.count(), 1);
        QVERIFY(!Database::isOpen());
        Shell::openTestDatabase();
        // The one exit record holds the refused user's code and name, read back with date, time,
        // type, IP and host.
        QCOMPARE(Shell::exitRecords(), QStringList{"20090105|17:30:05|1|ADMIN|S|192.168.0.12|CAIXA1"});
        // The logoff entry never took the user's name.
        QCOMPARE(w.actLogoff()->text(), QString("Logoff:"));
    }

    // A refused user's rights are installed at no moment: not while the refusal is on screen, not after;
    // the dialog hands back the user (for the exit record) without them.
    void inactiveUsersRightsAreNeverInstalled()
    {
        Shell::createUser("ADMIN", "ADMIN", perfilTodos, QStringLiteral("N"));
        {
            TfrmPrincipal w;
            TLogin d(&w);
            ModalAnswer recusa(QMessageBox::Ok);
            QVERIFY(Shell::typeLogin(&d, "ADMIN", "admin"));
            QVERIFY(recusa.answered());
            // The refused dialog hands back login and code for the exit record, with rights left
            // empty.
            QCOMPARE(d.loginResult().outcome, LoginResult::Inactive);
            QCOMPARE(d.loginResult().login, QString("ADMIN"));
            // "1" because the reset database makes this the first user.
            QCOMPARE(d.loginResult().code, QString("1"));
            QVERIFY(d.loginResult().rights.isEmpty());
            QVERIFY(Session::QueryLogin().isEmpty());
        }
        TfrmPrincipal w;
        bool rightsShown = true;
        bool actionEnabled = true;
        auto login = Shell::armLogin("ADMIN", "admin");
        // Runs while the refusal box is on screen: it records the session and action state at that
        // moment, then clicks Ok itself.
        ModalAnswer recusa(
            [&](QWidget *box) {
                rightsShown = !Session::QueryLogin().isEmpty();
                actionEnabled = w.action("CadCliente")->isEnabled();
                qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
            },
            15000);
        w.FormActivate();
        QVERIFY(recusa.answered());
        QCOMPARE(recusa.caption(), QString("Login não autorizado"));
        QVERIFY(!rightsShown);
        QVERIFY(!actionEnabled);
        QVERIFY(Session::QueryLogin().isEmpty());
        QVERIFY(w.ended());
        // The refusal closed the database, so it is reopened for the following tests.
        Shell::openTestDatabase();
    }

    // Branches: consulted only when cadempresa has more than one row; used only with exactly one link.
    void branches_data()
    {
        QTest::addColumn<int>("empresas");
        QTest::addColumn<QList<int>>("ligacoes");
        QTest::addColumn<int>("codEmpresa");
        QTest::addColumn<double>("custo");     // vlcustoapolice of the parameters row that applies
        QTest::addColumn<bool>("avisoBackup"); // the branch row's UltBackup is null
        // With a single company the link to branch 0 is never read, so company 1's parameters
        // apply (cost 60, the backup date from init(), no warning).
        QTest::newRow("one company: links ignored") << 1 << QList<int>{0} << 1 << 60.0 << false;
        // A single link picks that branch's parameters row: cost 85 and a null UltBackup, hence
        // the warning.
        QTest::newRow("two companies, one link") << 2 << QList<int>{2} << 2 << 85.0 << true;
        // Two links, or none, fall back to company 1.
        QTest::newRow("two companies, two links") << 2 << QList<int>{1, 2} << 1 << 60.0 << false;
        QTest::newRow("two companies, no link") << 2 << QList<int>{} << 1 << 60.0 << false;
    }
    void branches()
    {
        QFETCH(int, empresas);
        QFETCH(QList<int>, ligacoes);
        QFETCH(int, codEmpresa);
        QFETCH(double, custo);
        QFETCH(bool, avisoBackup);
        const int usuario = Shell::createUser("ADMIN", "ADMIN", perfilTodos);
        // Adds empresas - 1 extra companies beside the one init() made.
        for (int i = 1; i < empresas; ++i)
            Shell::createCompany("11.222.333/0001-81", "FILIAL CENTRO");
        // Company 2's parameters row always exists and matters only when the login picks that
        // branch.
        Shell::createParameters(2, QVariant(QMetaType::fromType<QDateTime>()), 85);
        for (int filial : ligacoes)
            Sql::exec("insert into cadusurfilial (codusur, codfilial) values (?, ?)", {usuario, filial});
        fake.clock = QDateTime(QDate(2009, 1, 5), QTime(9, 0));
        TfrmPrincipal w;
        TLogin d(&w);
        QVERIFY(Shell::typeLogin(&d, "ADMIN", "admin"));
        w.applyLogin(d.loginResult());
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
        QCOMPARE(Session::companyCode(), codEmpresa);
        QCOMPARE(Session::parameters().value("vlcustoapolice").toDouble(), custo);
        QCOMPARE(!w.lblBackup()->isHidden(), avisoBackup);
    }

    void branchZeroEndsWithoutExitRecord()
    {
        const int usuario = Shell::createUser("ADMIN", "ADMIN", perfilTodos);
        Shell::createCompany("11.222.333/0001-81", "FILIAL CENTRO");
        // With two companies, the user's only link points to branch 0, which refuses the login.
        Sql::exec("insert into cadusurfilial (codusur, codfilial) values (?, 0)", {usuario});
        // A null cnpj lets the test see whether the later step that fills it ran.
        Sql::exec("update cadempresa set cnpj = null");
        TfrmPrincipal w;
        auto login = Shell::armLogin("ADMIN", "admin");
        ModalAnswer semFilial(QMessageBox::Ok, 15000);
        w.FormActivate();
        QVERIFY(semFilial.answered());
        QCOMPARE(semFilial.caption(), QString("Atenção!"));
        QCOMPARE(semFilial.icon(), QMessageBox::Information);
        QCOMPARE(semFilial.text(), QString("Seu usuário não tem acesso a nenhuma filial da empresa, solicite a liberação ao administrador!"));
        QVERIFY(w.ended());
        QVERIFY(!Database::isOpen());
        Shell::openTestDatabase();
        // The branch refusal ends the program without writing an exit record.
        QCOMPARE(Sql::scalar("select count(*) from login").toInt(), 0);
        // The command stopped at the branch: the later steps did not run.
        QCOMPARE(Sql::scalar("select count(*) from cadempresa where cnpj is null").toInt(), 2);
    }

    void clockSynchronisation_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("sincroniza");
        QTest::newRow("localhost") << "localhost" << false;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("LOCALHOST") << "LOCALHOST" << true;
    }
    void clockSynchronisation()
    {
        QFETCH(QString, host);
        QFETCH(bool, sincroniza);
        Database::open(host, TestDb::databaseName(), TestDb::settings());
        TfrmPrincipal w;
        // The server time is read just before and just after building the dialog, so the clock is
        // set inside TLogin's constructor, truncated to whole seconds.
        const QDateTime antes = Sql::scalar("select now()").toDateTime();
        TLogin d(&w);
        const QDateTime depois = Sql::scalar("select now()").toDateTime();
        QCOMPARE(fake.clockSets.size(), sincroniza ? 1 : 0);
        if (sincroniza) {
            const QDateTime ajuste = fake.clockSets.first();
            QVERIFY2(ajuste >= antes && ajuste <= depois, qPrintable(ajuste.toString(Qt::ISODate)));
            QCOMPARE(ajuste.time().msec(), 0);
        }
        // A refused clock change says nothing (cleanup checks that no box appeared).
    }

    void databaseErrorLeavesNobodyLoggedIn()
    {
        Shell::createUser("ADMIN", "ADMIN", perfilTodos);
        // Hiding the table makes the branch query fail inside the login command.
        Sql::exec("rename table cadusurfilial to cadusurfilial_fora");
        Shell::createCompany("11.222.333/0001-81", "FILIAL CENTRO"); // two companies: branch query runs
        TfrmPrincipal w;
        TLogin d(&w);
        ModalAnswer erro(QMessageBox::Ok);
        const bool digitou = Shell::typeLogin(&d, "ADMIN", "admin");
        // The table is renamed back before any check, because a failing QVERIFY returns early and
        // would leave it missing for later tests.
        Sql::exec("rename table cadusurfilial_fora to cadusurfilial");
        QVERIFY(digitou);
        QVERIFY(erro.answered());
        QCOMPARE(erro.icon(), QMessageBox::Critical);
        // The error box names the missing table.
        QVERIFY(erro.text().contains("cadusurfilial"));
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), 0);
        QVERIFY(Session::UsuarioLogado().isEmpty());
        QVERIFY(Session::CodUsuarioLogado().isEmpty());
        QVERIFY(Session::QueryLogin().isEmpty());
        // A failed login leaves the status bar and the logoff button as they were.
        QCOMPARE(w.barInformacoes()->text(3), QString());
        QCOMPARE(w.btnLogoff()->text(), QString("Logoff"));
        // The user tries again once the table is back.
        QTRY_COMPARE(QApplication::focusWidget(), d.ValorNome);
        // The name stays typed, so the retry is Enter, the password and Enter.
        QTest::keyClick(d.ValorNome, Qt::Key_Return);
        QTest::keyClicks(d.ValorSenha, "admin");
        QTest::keyClick(d.ValorSenha, Qt::Key_Return);
        QCOMPARE(d.result(), int(LoginResult::LoggedIn));
        // applyLogin() installs the user only once the retry succeeds.
        w.applyLogin(d.loginResult());
        QCOMPARE(Session::UsuarioLogado(), QString("ADMIN"));
    }
};

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
