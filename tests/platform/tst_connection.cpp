// The shared connection: settings file, defaults, options, failures.
#include "testdb.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/passwordhash.h"
#include "platform/sql.h"
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

class TstConnection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TESTDB_INIT(); }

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
                "[security]\naes_key=1234\n[backup]\nroot=/srv/bkp\nserver_data_dir=/var/lib/mysql\n");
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
