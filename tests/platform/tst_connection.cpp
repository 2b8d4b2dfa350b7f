// The shared connection: settings file, defaults, options, the session it sets up, failures, and a
// database server that goes away and comes back while the program is open.
#include "testdb.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/passwordhash.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// A MariaDB server of the test's own, in a temporary folder, on its own socket and without TCP, so
// that it can be stopped and started again without touching the shared private server. Its global
// sql_mode carries NO_BACKSLASH_ESCAPES, as a server set up that way would.
class ScratchServer
{
public:
    ~ScratchServer()
    {
        if (m_server.state() != QProcess::NotRunning) {
            stop();
            if (m_server.state() != QProcess::NotRunning) {
                m_server.kill();
                m_server.waitForFinished(5000);
            }
        }
    }

    bool init(QString *why)
    {
        if (!m_dir.isValid()) {
            *why = "no temporary folder";
            return false;
        }
        QFile cnf(m_dir.filePath("my.cnf"));
        if (!cnf.open(QIODevice::WriteOnly)) {
            *why = cnf.errorString();
            return false;
        }
        cnf.write(QStringLiteral("[mysqld]\ndatadir=%1\nsocket=%2\npid-file=%3\nlog-error=%4\n"
                                 "skip-networking\nlower_case_table_names=1\ncharacter-set-server=utf8mb4\n"
                                 "skip-name-resolve\ninnodb_buffer_pool_size=16M\ninnodb_log_file_size=8M\n"
                                 "sql_mode=STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION,"
                                 "NO_BACKSLASH_ESCAPES\n")
                      .arg(m_dir.filePath("data"), socket(), m_dir.filePath("mysqld.pid"), m_dir.filePath("mysqld.err"))
                      .toUtf8());
        cnf.close();
        QStringList args = {"--defaults-file=" + cnf.fileName(), "--auth-root-authentication-method=normal",
                            "--skip-test-db"};
        if (geteuid() == 0)
            args << "--user=root";
        QProcess install;
        install.start(tool("mariadb-install-db"), args);
        if (!install.waitForFinished(120000) || install.exitCode() != 0) {
            *why = QStringLiteral("mariadb-install-db failed (exit %1, %2): ").arg(install.exitCode()).arg(install.errorString())
                   + QString::fromLocal8Bit(install.readAllStandardError() + install.readAllStandardOutput()).right(2000);
            return false;
        }
        return start(why);
    }

    bool start(QString *why)
    {
        QStringList args = {"--defaults-file=" + m_dir.filePath("my.cnf")};
        if (geteuid() == 0)
            args << "--user=root";
        m_server.setProgram(tool("mariadbd"));
        m_server.setArguments(args);
        // The server ends with the test program, even when the test program is ended abruptly.
        m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server.start();
        if (!m_server.waitForStarted(10000)) {
            *why = "mariadbd did not start: " + m_server.errorString();
            return false;
        }
        for (int i = 0; i < 600; ++i) {
            if (admin("ping"))
                return true;
            if (m_server.waitForFinished(100)) // ended instead of answering
                break;
        }
        QFile log(m_dir.filePath("mysqld.err"));
        log.open(QIODevice::ReadOnly);
        *why = "mariadbd did not answer: " + QString::fromLocal8Bit(log.readAll().right(2000));
        return false;
    }

    bool stop()
    {
        admin("shutdown");
        return m_server.waitForFinished(60000);
    }

    QString socket() const { return m_dir.filePath("s.sock"); }

    AppSettings settings() const
    {
        AppSettings s;
        s.user = "root";
        s.password = "";
        s.socket = socket();
        s.connectTimeout = 5;
        return s;
    }

private:
    bool admin(const QString &command)
    {
        QProcess p;
        p.start(tool("mariadb-admin"), {"--no-defaults", "--socket=" + socket(), "-uroot", command});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir{QDir::tempPath() + "/vdb-XXXXXX"};
    QProcess m_server;
};

// The statement was refused because the connection is gone, with a plain message.
#define VERIFY_LOST(statement, words)                                                         \
    do {                                                                                      \
        try {                                                                                 \
            statement;                                                                        \
            QFAIL("no error");                                                                \
        } catch (const DbError &e_) {                                                         \
            QVERIFY2(e_.connectionLost(), qPrintable(e_.displayText()));                      \
            QVERIFY2(e_.serverMessage().contains(words), qPrintable(e_.displayText()));       \
        }                                                                                     \
    } while (0)

}

class TstConnection : public QObject
{
    Q_OBJECT

    ScratchServer *m_scratch = nullptr;

    // The shared connection on the scratch server's database "corretora", with a small table.
    void openScratch()
    {
        if (!m_scratch) {
            m_scratch = new ScratchServer;
            QString why;
            if (!m_scratch->init(&why))
                QFAIL(qPrintable(why));
        }
        Database::open("localhost", QString(), m_scratch->settings());
        Sql::exec("create database if not exists corretora character set utf8mb4");
        Database::open("localhost", "corretora", m_scratch->settings());
        Sql::exec("drop table if exists ramos");
        Sql::exec("create table ramos (codramo int not null auto_increment primary key, "
                  "ramo varchar(40) not null default 'SEM NOME', obs varchar(40)) engine=InnoDB");
        Sql::exec("insert into ramos (ramo) values (?), (?)", {"AUTOMOVEL", "VIDA"});
    }
    void restartScratch()
    {
        QVERIFY(m_scratch->stop());
        QString why;
        QVERIFY2(m_scratch->start(&why), qPrintable(why));
    }

private slots:
    void initTestCase() { TESTDB_INIT(); }
    void cleanup()
    {
        Database::rollback();
        Database::open("localhost", TestDb::databaseName(), TestDb::settings());
    }
    void cleanupTestCase() { delete m_scratch; }

    // The session speaks utf8mb4 and reads backslashes as escapes whatever the server's sql_mode,
    // keeping the rest of that mode (strictness included).
    void sessionIsIndependentOfTheServersMode()
    {
        openScratch();
        QVERIFY(Sql::scalar("select @@GLOBAL.sql_mode").toString().contains("NO_BACKSLASH_ESCAPES"));
        const QString mode = Sql::scalar("select @@SESSION.sql_mode").toString();
        QVERIFY2(!mode.contains("NO_BACKSLASH_ESCAPES"), qPrintable(mode));
        QCOMPARE(mode, QString("STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"));
        QCOMPARE(Sql::scalar("select @@character_set_client").toString(), QString("utf8mb4"));
        QCOMPARE(Sql::scalar("select @@character_set_results").toString(), QString("utf8mb4"));

        // The typed text is searched literally through the LIKE escape.
        for (const char *ramo : {"A_B", "AXB", "C:\\X", "C:YX", "50%", "500"})
            Sql::exec("insert into ramos (ramo) values (?)", {QString(ramo)});
        const auto found = [](const QString &typed) {
            QSqlQuery q = Sql::exec("select ramo from ramos where ramo like ?" + Sql::likeEscape() + " order by ramo",
                                    {Sql::likePrefix(typed)});
            QStringList out;
            while (q.next())
                out << q.value(0).toString();
            return out;
        };
        QCOMPARE(found("A_"), QStringList{"A_B"});
        QCOMPARE(found("C:\\"), QStringList{"C:\\X"});
        QCOMPARE(found("50%"), QStringList{"50%"});
        // Strict mode still refuses a value too long for its column.
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec("insert into ramos (ramo) values (?)", {QString(41, 'X')}));

        // The same after a reconnection.
        Database::reconnect();
        QVERIFY(!Sql::scalar("select @@SESSION.sql_mode").toString().contains("NO_BACKSLASH_ESCAPES"));
        QCOMPARE(found("A_"), QStringList{"A_B"});
    }

    // The server restarts between two commands (its nightly restart): each next command reconnects
    // once and runs, whatever its kind, and so does a record being edited and stored.
    void serverRestartBetweenCommands()
    {
        openScratch();
        RecordTable tbl("ramos", "codramo");
        QVERIFY(tbl.locate(1));
        tbl.edit();
        tbl.setValue("obs", "ALTERADO");

        restartScratch();
        tbl.post(); // prepared UPDATE, then the row read back
        QCOMPARE(tbl.state(), RecordTable::Browse);
        QCOMPARE(Sql::scalar("select obs from ramos where codramo = 1").toString(), QString("ALTERADO"));

        restartScratch();
        QCOMPARE(Sql::scalar("select count(*) from ramos").toInt(), 2); // plain read

        restartScratch();
        Sql::exec("insert into ramos () values ()"); // plain write: sent only to a live connection
        QCOMPARE(Sql::scalar("select count(*) from ramos where ramo = 'SEM NOME'").toInt(), 1);

        restartScratch();
        QVERIFY(Sql::exists("select * from ramos where ramo = ?", {"VIDA"}));

        restartScratch();
        tbl.insert();
        tbl.setValue("ramo", "RESIDENCIAL");
        tbl.post(); // INSERT, its new key read back
        QCOMPARE(tbl.value("codramo").toInt(), 4);
        QCOMPARE(Sql::scalar("select count(*) from ramos").toInt(), 4);

        restartScratch();
        ListModel list;
        list.setQuery("select codramo, ramo from ramos order by codramo");
        QCOMPARE(list.rowCount(), 4);

        // The session set-up is made again on the new connection.
        QVERIFY(!Sql::scalar("select @@SESSION.sql_mode").toString().contains("NO_BACKSLASH_ESCAPES"));
    }

    // With the server down, every command says plainly that it cannot be reached, and a record
    // being edited keeps its changes until the server is back and it is stored.
    void serverDownSaysSoPlainly()
    {
        openScratch();
        RecordTable tbl("ramos", "codramo");
        QVERIFY(tbl.locate(2));
        tbl.edit();
        tbl.setValue("obs", "PENDENTE");

        QVERIFY(m_scratch->stop());
        VERIFY_LOST(tbl.post(), "Não foi possível conectar ao servidor do banco de dados");
        QCOMPARE(tbl.state(), RecordTable::Edit);
        QCOMPARE(tbl.value("obs").toString(), QString("PENDENTE"));
        VERIFY_LOST(Sql::scalar("select count(*) from ramos"), "Não foi possível conectar");
        VERIFY_LOST(Sql::exec("insert into ramos () values ()"), "Não foi possível conectar");

        QString why;
        QVERIFY2(m_scratch->start(&why), qPrintable(why));
        tbl.post();
        QCOMPARE(tbl.state(), RecordTable::Browse);
        QCOMPARE(Sql::scalar("select obs from ramos where codramo = 2").toString(), QString("PENDENTE"));
        QCOMPARE(Sql::scalar("select count(*) from ramos").toInt(), 2); // the refused insert was not made
    }

    // Inside a transaction nothing reconnects: the statement fails plainly, the server has undone the
    // transaction, and nothing of it is stored; after the roll-back the next command reconnects.
    void serverRestartInsideATransaction()
    {
        openScratch();
        Database::beginTransaction();
        Sql::exec("insert into ramos (ramo) values (?)", {"PRIMEIRA PARTE"});

        restartScratch();
        VERIFY_LOST(Sql::exec("insert into ramos (ramo) values (?)", {"SEGUNDA PARTE"}), "nada foi gravado");
        VERIFY_LOST(Sql::scalar("select count(*) from ramos"), "nada foi gravado");
        VERIFY_LOST(Database::commit(), "nada foi gravado");
        QVERIFY(!Database::inTransaction());
        QCOMPARE(Sql::scalar("select count(*) from ramos").toInt(), 2);

        // The same ending with the roll-back a transaction object makes when the error leaves it.
        Database::beginTransaction();
        Sql::exec("insert into ramos (ramo) values (?)", {"PRIMEIRA PARTE"});
        restartScratch();
        VERIFY_LOST(Sql::exec("update ramos set obs = ?", {"X"}), "nada foi gravado");
        Database::rollback();
        QVERIFY(!Database::inTransaction());
        QCOMPARE(Sql::scalar("select count(*) from ramos where ramo = 'PRIMEIRA PARTE' or obs = 'X'").toInt(), 0);

        // A transaction begun after a restart starts on a new connection and commits.
        restartScratch();
        Database::beginTransaction();
        Sql::exec("insert into ramos (ramo) values (?)", {"INTEIRA"});
        Database::commit();
        QCOMPARE(Sql::scalar("select count(*) from ramos where ramo = 'INTEIRA'").toInt(), 1);
    }

    // The connection dropped while a change was being carried out (killed from another session):
    // the change is not reported as stored, the message says to check it, and the next command runs.
    void connectionLostDuringAWrite()
    {
        const qlonglong own = Sql::scalar("select connection_id()").toLongLong();
        Sql::exec("truncate table cadramos");
        Sql::exec("insert into cadramos (ramo) values (?)", {"AUTOMOVEL"});
        QThread *killer = QThread::create([own] {
            const AppSettings s = TestDb::settings();
            QSqlDatabase other = QSqlDatabase::addDatabase("QMYSQL", "killer");
            other.setHostName("localhost");
            other.setUserName(s.user);
            other.setPassword(s.password);
            other.setConnectOptions("UNIX_SOCKET=" + s.socket);
            if (other.open()) {
                QSqlQuery q(other);
                // Once the update is sleeping on the server, end its connection (not while it is
                // still being prepared: that would be a statement that never ran).
                for (int i = 0; i < 3000; ++i) {
                    q.exec(QString("select count(*) from information_schema.processlist where id = %1 "
                                   "and info like 'update%%' and state = 'User sleep'").arg(own));
                    if (q.next() && q.value(0).toInt() > 0)
                        break;
                    QThread::msleep(10);
                }
                q.exec(QString("kill connection %1").arg(own));
                other.close();
            }
        });
        killer->start();
        VERIFY_LOST(Sql::exec("update cadramos set ramo = concat(?, sleep(30))", {"VIDA"}),
                    "Confira se a alteração foi gravada");
        killer->wait();
        delete killer;
        QSqlDatabase::removeDatabase("killer");
        QVERIFY(Sql::scalar("select connection_id()").toLongLong() != own); // a new connection, ready
        QCOMPARE(Sql::scalar("select ramo from cadramos").toString(), QString("AUTOMOVEL"));
    }

    void settingsDefaultsAreTheProgramsValues()
    {
        QTemporaryDir dir;
        const AppSettings s = AppSettings::load(dir.filePath("missing.ini"));
        QCOMPARE(s.user, QString("root"));
        QCOMPARE(s.password, QString("4602819"));
        QCOMPARE(s.port, 3306);
        QCOMPARE(s.connectTimeout, 30);
        QCOMPARE(s.compression, true);
        QCOMPARE(s.aesKey, QString("8264"));
    }

    void settingsFileOverrides()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("vendral.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[database]\nuser=corretora\nport=3399\nconnect_timeout=5\ncompression=false\nsocket=/tmp/x.sock\n"
                "[security]\naes_key=1234\n[backup]\nroot=/srv/bkp\nserver_data_dir=/var/lib/mysql\n"
                "pictures_dir=/srv/fotos\ntools_dir=/opt/mariadb/bin\n");
        f.close();
        const AppSettings s = AppSettings::load(f.fileName());
        QCOMPARE(s.user, QString("corretora"));
        QCOMPARE(s.password, QString("4602819"));
        QCOMPARE(s.port, 3399);
        QCOMPARE(s.connectTimeout, 5);
        QCOMPARE(s.compression, false);
        QCOMPARE(s.socket, QString("/tmp/x.sock"));
        QCOMPARE(s.aesKey, QString("1234"));
        QCOMPARE(s.backupRoot, QString("/srv/bkp"));
        QCOMPARE(s.serverDataDir, QString("/var/lib/mysql"));
        QCOMPARE(s.picturesDir, QString("/srv/fotos"));
        QCOMPARE(s.toolsDir, QString("/opt/mariadb/bin"));
    }

    void optionsAlwaysCarryTheTimeout()
    {
        AppSettings s = TestDb::settings();
        Database::open("localhost", TestDb::databaseName(), s);
        const QString options = Database::db().connectOptions();
        QVERIFY(options.contains("MYSQL_OPT_CONNECT_TIMEOUT=30"));
        QVERIFY(options.contains("CLIENT_COMPRESS"));
        QVERIFY(options.contains("UNIX_SOCKET=" + s.socket));
        QCOMPARE(Sql::scalar("select 1").toInt(), 1);

        // Over TCP to 127.0.0.1 no socket is given; without compression none is asked for.
        s.compression = false;
        Database::open("127.0.0.1", TestDb::databaseName(), s);
        QVERIFY(!Database::db().connectOptions().contains("UNIX_SOCKET"));
        QVERIFY(!Database::db().connectOptions().contains("CLIENT_COMPRESS"));
        QCOMPARE(Sql::scalar("select database()").toString(), TestDb::databaseName());
        Database::open("localhost", TestDb::databaseName(), TestDb::settings());
    }

    void refusedConnectionCarriesTheServersMessage_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrong password") << TestDb::databaseName() << "errada" << "Access denied";
        QTest::newRow("unknown database") << "nao_existe_xyz" << TestDb::settings().password << "nao_existe_xyz";
    }
    void refusedConnectionCarriesTheServersMessage()
    {
        QFETCH(QString, database);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        AppSettings s = TestDb::settings();
        s.password = password;
        try {
            Database::open("localhost", database, s);
            QFAIL("opened");
        } catch (const DbError &e) {
            QVERIFY2(e.serverMessage().contains(expected), qPrintable(e.serverMessage()));
        }
        QVERIFY(!Database::isOpen());
        Database::open("localhost", TestDb::databaseName(), TestDb::settings());
    }

    void unansweringServerTimesOut()
    {
        // A listener that accepts the TCP connection but never greets: the connect timeout ends the wait.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        AppSettings s = TestDb::settings();
        s.port = silent.serverPort();
        s.connectTimeout = 2;
        QElapsedTimer t;
        t.start();
        QVERIFY_THROWS_EXCEPTION(DbError, Database::open("127.0.0.1", "zirera", s));
        QVERIFY2(t.elapsed() < 60000, "the connect timeout was not applied");
        Database::open("localhost", TestDb::databaseName(), TestDb::settings());
    }

    void passwordHash()
    {
        const QString h = PasswordHash::make("abc");
        QVERIFY(h.size() <= 50);
        QVERIFY(PasswordHash::isHash(h));
        QVERIFY(PasswordHash::verify("ABC", h));
        QVERIFY(PasswordHash::verify("abc", h)); // stored upper-cased: typed case does not matter
        QVERIFY(!PasswordHash::verify("abd", h));
        QVERIFY(h != PasswordHash::make("abc")); // salted
        QVERIFY(!PasswordHash::verify("ABC", "ABC"));
        QVERIFY(!PasswordHash::isHash("ADMIN"));
    }
};

QTEST_MAIN(TstConnection)
#include "tst_connection.moc"
