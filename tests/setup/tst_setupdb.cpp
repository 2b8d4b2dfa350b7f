// vendral-setup-db against the private server: a new brokerage's database and its first user logging
// in through the program's own start and login, the workstation's files for their owner alone, and
// the refusals, each leaving nothing behind.
#include "../shell/shellfixture.h"
#include "platform/appsettings.h"
#include "platform/configfiles.h"
#include "platform/passwordhash.h"
#include "setup/serverrequirements.h"
#include "shell/actions.h"
#include "shell/tfrmprincipal.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <sys/stat.h>

namespace {
// The built command that every case runs through run(); initTestCase stops the whole program when
// this path is not executable.
const QString Setup = QStringLiteral(VENDRAL_BINARY_DIR "/vendral-setup-db");
// Passed as --schema on every run; the "badschema" refusal appends a second --schema pointing at a
// broken file after the case arguments.
const QString Schema = QStringLiteral(VENDRAL_SOURCE_DIR "/db/schema.sql");

// Result of one run of the command: code stays -1 when the process fails to start, outlives the
// timeout or crashes, and out and err stay empty in the first two cases, so every later comparison
// fails.
struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// Masks st_mode with 07777 so only the permission bits remain (0700 for the folder, 0600 for each
// file); gives -1 when stat fails, so a missing path never matches an expected mode.
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}
}

// Each case starts with no database or account for the suffixes a, b and c and with an empty
// temporary folder; the fake services are installed only in newBrokerage and removed again in
// cleanup.
class TstSetupDb : public QObject
{
    Q_OBJECT
    FakeServices fake;
    // Recreated in init, so each case and each data row gets its own empty workstation folder.
    std::unique_ptr<QTemporaryDir> dir;

    // A database (and its default account) of this test program's own.
    static QString database(const QString &suffix) { return TestDb::databaseName() + QLatin1Char('_') + suffix; }
    // The account is "vendral_" plus the database name, so database("b") pairs with account("b");
    // dropAll and the grant and existence checks rely on that pairing.
    static QString account(const QString &suffix) { return QStringLiteral("vendral_") + database(suffix); }
    // Two levels below the temporary folder and never created by the fixture, so a refusal can
    // check that the command left no folder at all.
    QString configDir() const { return dir->filePath(QStringLiteral("estacao/vendral")); }

    // Runs the command with the private server's administrator, the answers given on its input.
    Outcome run(const QStringList &args, const QByteArray &answers)
    {
        // The fixed arguments go first and the case's own arguments follow, so a case may add a
        // second option after the fixed ones.
        const AppSettings admin = TestDb::adminSettings();
        QProcess p;
        p.start(Setup, QStringList{"--socket", admin.socket, "--admin", admin.user, "--schema", Schema,
                                   "--config-dir", configDir()} + args);
        Outcome o;
        if (!p.waitForStarted())
            return o;
        // Closing the write channel after the answers gives the command end of input; the "input
        // ends early" row depends on that to get its message instead of a hang.
        p.write(answers);
        p.closeWriteChannel();
        // A run lasting over 120 seconds returns code -1 with no output.
        if (!p.waitForFinished(120000))
            return o;
        // A crash is reported as -1 rather than as whatever exit code the process left.
        o.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        o.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        o.err = QString::fromLocal8Bit(p.readAllStandardError());
        return o;
    }
    static QByteArray answers(const QString &user, const QString &again)
    {
        // Three lines in the order the command reads them: the administrator's password, the first
        // user's password, and its repetition; answers("abc12", "abc13") therefore makes the
        // passwords differ.
        return (TestDb::adminSettings().password + '\n' + user + '\n' + again + '\n').toUtf8();
    }
    // Connects without a default database, so the queries in the helpers name schemas explicitly;
    // each helper reopens it because a test may have left the connection on the new database.
    static void asAdmin() { Database::open(QStringLiteral("localhost"), QString(), TestDb::adminSettings()); }
    static bool databaseExists(const QString &name)
    {
        asAdmin();
        return Sql::exists("select 1 from information_schema.schemata where schema_name = ?", {name});
    }
    static bool accountExists(const QString &name)
    {
        asAdmin();
        // Matches the user name at any host, so an account made for another host also counts.
        return Sql::exists("select 1 from mysql.user where user = ?", {name});
    }
    static void dropAll()
    {
        // Run in both init and cleanup, so leftovers from an aborted run do not turn the next case
        // into an "already there" refusal.
        asAdmin();
        for (const QString &s : {"a", "b", "c"}) {
            Sql::exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database(s)));
            Sql::exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(account(s)));
        }
    }
    QStringList configFiles() const
    {
        // Hidden files are listed too, so a dot file left behind also fails the comparison; a
        // missing folder gives an empty list.
        return QDir(configDir()).entryList(QDir::Files | QDir::Hidden);
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        QVERIFY2(QFileInfo(Setup).isExecutable(), qPrintable(Setup));
    }
    void init()
    {
        dropAll();
        dir = std::make_unique<QTemporaryDir>();
        // A fresh FakeServices drops the program and user folders set by an earlier case.
        fake = FakeServices();
    }
    void cleanup()
    {
        // The fake services are removed before dropAll reconnects as administrator.
        SystemServices::setInstance(nullptr);
        dropAll();
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    void newBrokerage_data()
    {
        // An empty string means no database beforehand; otherwise an empty database is created
        // with that character set, and the check further down still expects utf8mb4.
        QTest::addColumn<QString>("existing"); // the database before the command: none, or its character set
        QTest::newRow("new database") << "";
        QTest::newRow("empty database already there, latin1") << "latin1";
    }
    void newBrokerage()
    {
        QFETCH(QString, existing);
        const QString db = database("a");
        if (!existing.isEmpty()) {
            asAdmin();
            Sql::exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET %2").arg(db, existing));
        }
        const Outcome o = run({"--database", db, "--company", "Corretora Aurora Ltda", "--login", "gerente"},
                              answers("abc12", "abc12"));
        QVERIFY2(o.code == 0, qPrintable(o.err));
        // Neither the first user's password nor the administrator's may appear in anything the
        // command printed.
        QVERIFY2(!(o.out + o.err).contains("abc12") && !(o.out + o.err).contains(TestDb::adminSettings().password),
                 qPrintable(o.out + o.err));

        // The database: utf8mb4, every table of the schema, the first rows.
        asAdmin();
        QCOMPARE(Sql::scalar("select default_character_set_name from information_schema.schemata where schema_name = ?", {db})
                     .toString(),
                 QString("utf8mb4"));
        // The reference table list comes from the test program's own database; both lists are
        // sorted before comparing, so the order tables() returns does not matter.
        Database::open(QStringLiteral("localhost"), TestDb::databaseName(), TestDb::adminSettings());
        QStringList expected = TestDb::tables();
        Database::open(QStringLiteral("localhost"), db, TestDb::adminSettings());
        QStringList made = TestDb::tables();
        expected.sort();
        made.sort();
        QCOMPARE(made, expected);
        QSqlQuery user = Sql::exec("select codusur, login, senha, perfil, status from cadusuario");
        QVERIFY(user.next());
        QCOMPARE(user.value(0).toInt(), 1);
        // The login given as "gerente" is stored in capitals.
        QCOMPARE(user.value(1).toString(), QString("GERENTE"));
        // The stored password must be a hash that verifies against "abc12", not the text itself.
        QVERIFY(PasswordHash::isHash(user.value(2).toString()));
        QVERIFY(PasswordHash::verify("abc12", user.value(2).toString()));
        QCOMPARE(user.value(4).toString(), QString("S"));
        const QVariant perfil = user.value(3);
        QVERIFY(!user.next());
        QSqlQuery profile = Sql::exec("select * from cadperfil where codperfil = ?", {perfil});
        QVERIFY(profile.next());
        // The single profile must hold "S" in the right column of every action the program has.
        for (const Action &a : Actions::all())
            QCOMPARE(profile.value(a.right).toString(), QString("S"));
        QCOMPARE(Sql::scalar("select count(*) from cadperfil").toInt(), 1);
        QSqlQuery company = Sql::exec("select razaosocial, fantasia from cadempresa");
        QVERIFY(company.next());
        QCOMPARE(company.value(0).toString(), QString("CORRETORA AURORA LTDA"));
        QVERIFY(!company.next());

        // The program's account may use this database alone.
        QSqlQuery grants = Sql::exec(QStringLiteral("SHOW GRANTS FOR '%1'@'%'").arg(account("a")));
        QStringList onDatabases;
        while (grants.next()) {
            const QString g = grants.value(0).toString();
            // The global USAGE line is skipped; exactly one grant must remain, and it names only
            // the new database.
            if (!g.startsWith("GRANT USAGE ON *.*"))
                onDatabases << g;
        }
        QCOMPARE(onDatabases.size(), 1);
        QVERIFY2(onDatabases.first().contains(QStringLiteral("ON `%1`.*").arg(db)), qPrintable(onDatabases.first()));

        // The workstation's files: the folder and each file for their owner alone.
        QCOMPARE(modeOf(configDir()), 0700);
        // Exactly these three files, compared in the name order QDir sorts them by default.
        QCOMPARE(configFiles(), (QStringList{"banco.txt", "sys.txt", "vendral.ini"}));
        for (const QString &f : configFiles())
            QCOMPARE(modeOf(QDir(configDir()).filePath(f)), 0600);
        QString line, why;
        QVERIFY(ConfigFiles::firstLine(QDir(configDir()).filePath("sys.txt"), &line, &why));
        QCOMPARE(line, QString("localhost"));
        QVERIFY(ConfigFiles::firstLine(QDir(configDir()).filePath("banco.txt"), &line, &why));
        QCOMPARE(line, db);
        const AppSettings written = AppSettings::load(QDir(configDir()).filePath("vendral.ini"));
        QCOMPARE(written.user, account("a"));
        QCOMPARE(written.socket, TestDb::adminSettings().socket);
        // The program's account password is written by the command and must be at least 20
        // characters long.
        QVERIFY(written.password.size() >= 20);

        // The installed program's start: nothing beside it, the files in the user's folder; the first
        // user logs in through the login dialog, and leaves with the exit record.
        fake.prog = dir->filePath("programa");
        QDir().mkpath(fake.prog);
        fake.usr = configDir();
        SystemServices::setInstance(&fake);
        TfrmPrincipal w;
        QVERIFY(w.initialize());
        QCOMPARE(Database::settings().user, account("a"));
        // Armed before FormActivate, which opens the login dialog that this answer fills in.
        auto login = Shell::armLogin("GERENTE", "abc12");
        w.FormActivate();
        QVERIFY(login->answered());
        QCOMPARE(Session::UsuarioLogado(), QString("GERENTE"));
        QCOMPARE(Session::CodUsuarioLogado(), QString("1"));
        w.btnSair()->click();
        QVERIFY(w.ended());
        Database::open(QStringLiteral("localhost"), db, TestDb::adminSettings());
        // Exiting through btnSair must leave exactly one login record for the first user in the
        // new database.
        QCOMPARE(Sql::scalar("select count(*) from login where usuario = 'GERENTE'").toInt(), 1);
        QCOMPARE(Sql::scalar("select cnpj from cadempresa").toString(), QString("00.000.000/0000-00"));
    }

    // Every refusal says why and leaves no database, account or file behind; a database that was
    // there keeps what it had.
    void refusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        // Every refusal row but one uses database("b"), the suffix the checks in refusals() look
        // at afterwards.
        const QStringList b{"--database", database("b"), "--company", "Corretora B"};
        const QByteArray ok = answers("abc12", "abc12");
        // The first column selects the preparation done in refusals(): table, config, account,
        // badschema or nothing.
        QTest::newRow("database with tables") << "table" << b << ok << 1 << "já tem 1 tabela";
        QTest::newRow("passwords differ") << "" << b << answers("abc12", "abc13") << 1 << "não são iguais";
        QTest::newRow("password over 7 characters") << "" << b << answers("abcdefgh", "abcdefgh") << 1 << "de 1 a 7 caracteres";
        QTest::newRow("empty password") << "" << b << answers("", "") << 1 << "de 1 a 7 caracteres";
        // Only the administrator's password and one user password are given before input ends.
        QTest::newRow("input ends early") << "" << b << (TestDb::adminSettings().password + "\nabc12\n").toUtf8() << 1
                                          << "Faltou a senha do primeiro usuário";
        // The administrator's password is wrong, so the command cannot connect to the server.
        QTest::newRow("wrong administrator password") << "" << b << QByteArray("errada\nabc12\nabc12\n") << 1
                                                      << "Não foi possível conectar";
        QTest::newRow("configuration already there") << "config" << b << ok << 1 << "já tem configuração";
        QTest::newRow("account already there") << "account" << b << ok << 1 << "já existe no servidor";
        QTest::newRow("schema fails halfway") << "badschema" << b << ok << 1 << "nao_e_sql";
        // Argument errors end with code 2; refusals after the arguments are read end with code 1.
        QTest::newRow("database name with a quote") << "" << QStringList{"--database", "b`x", "--company", "B"} << ok << 2
                                                    << "Nome de banco de dados inválido";
        QTest::newRow("no company") << "" << QStringList{"--database", database("b")} << ok << 2 << "--company";
    }
    void refusals()
    {
        QFETCH(QString, situation);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, code);
        QFETCH(QString, says);
        const QString db = database("b");
        asAdmin();
        if (situation == "table") {
            // A database that already holds one table; afterwards it must hold that table alone.
            Sql::exec(QStringLiteral("CREATE DATABASE `%1`").arg(db));
            Sql::exec(QStringLiteral("CREATE TABLE `%1`.cadcliente (codcliente INT)").arg(db));
        } else if (situation == "config") {
            QDir().mkpath(configDir());
            QFile f(QDir(configDir()).filePath("sys.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("servidor-antigo\n");
        } else if (situation == "account") {
            Sql::exec(QStringLiteral("CREATE USER '%1'@'%'").arg(account("b")));
        } else if (situation == "badschema") {
            const QString bad = dir->filePath("schema.sql");
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("CREATE TABLE cadusuario (codusur INT);\nnao_e_sql;\n");
            f.close();
            // Appended after the fixed --schema given by run(), pointing at a file whose second
            // statement is not SQL.
            args << "--schema" << bad;
        }
        const Outcome o = run(args, input);
        QCOMPARE(o.code, code);
        QVERIFY2(o.err.contains(says), qPrintable(o.err));
        // A refusal writes only to standard error.
        QVERIFY(o.out.isEmpty());

        if (situation == "table") {
            Database::open(QStringLiteral("localhost"), db, TestDb::adminSettings());
            QCOMPARE(TestDb::tables(), QStringList{"cadcliente"});
        } else {
            QVERIFY(!databaseExists(db));
        }
        // The account exists afterwards only in the case that created it beforehand.
        QCOMPARE(accountExists(account("b")), situation == "account");
        QCOMPARE(configFiles(), situation == "config" ? QStringList{"sys.txt"} : QStringList());
        if (situation == "config") {
            QString line, why;
            QVERIFY(ConfigFiles::firstLine(QDir(configDir()).filePath("sys.txt"), &line, &why));
            QCOMPARE(line, QString("servidor-antigo"));
        } else {
            // Not even the folder may be left behind.
            QVERIFY(!QFileInfo::exists(configDir()));
        }
    }

    void serverRequirements_data()
    {
        QTest::addColumn<int>("lowerCase");
        QTest::addColumn<QString>("charset");
        // Order matters: the last row expects the table-name problem before the character-set one.
        QTest::addColumn<QStringList>("says"); // one entry per problem: what it asks to write
        QTest::newRow("suits") << 1 << "utf8mb4" << QStringList();
        QTest::newRow("charset in capitals suits") << 1 << "UTF8MB4" << QStringList();
        QTest::newRow("case-sensitive names") << 0 << "utf8mb4" << QStringList{"lower_case_table_names=1"};
        QTest::newRow("latin1") << 1 << "latin1" << QStringList{"character-set-server=utf8mb4"};
        QTest::newRow("utf8mb3 and names kept as written")
            << 2 << "utf8mb3" << QStringList{"lower_case_table_names=1", "character-set-server=utf8mb4"};
    }
    void serverRequirements()
    {
        QFETCH(int, lowerCase);
        QFETCH(QString, charset);
        QFETCH(QStringList, says);
        // One entry per setting that must change; an upper-case character set name raises no
        // problem.
        const QStringList problems = ServerRequirements::problems(lowerCase, charset);
        QCOMPARE(problems.size(), says.size());
        for (int i = 0; i < says.size(); ++i) {
            QVERIFY2(problems.at(i).contains(says.at(i)), qPrintable(problems.at(i)));
            // Each entry also names the [mysqld] section where the setting goes.
            QVERIFY2(problems.at(i).contains("[mysqld]"), qPrintable(problems.at(i)));
        }
    }

    // The commented example shipped with the package reads as the program's defaults.
    void exampleSettingsAreTheDefaults()
    {
        const AppSettings example = AppSettings::load(QStringLiteral(VENDRAL_SOURCE_DIR "/package/vendral.ini"));
        // A default-constructed AppSettings is the reference; the fields are compared one by one.
        const AppSettings defaults;
        QCOMPARE(example.user, defaults.user);
        QCOMPARE(example.password, defaults.password);
        QCOMPARE(example.port, defaults.port);
        QCOMPARE(example.connectTimeout, defaults.connectTimeout);
        QCOMPARE(example.compression, defaults.compression);
        QCOMPARE(example.socket, defaults.socket);
        QCOMPARE(example.aesKey, defaults.aesKey);
        QCOMPARE(example.backupRoot, defaults.backupRoot);
        QCOMPARE(example.serverDataDir, defaults.serverDataDir);
        QCOMPARE(example.picturesDir, defaults.picturesDir);
        QCOMPARE(example.toolsDir, defaults.toolsDir);
    }
};

QTEST_MAIN(TstSetupDb)
#include "tst_setupdb.moc"
