// The program's account on the private server, as scripts/db.sh sets it up beside the built program:
// a settings file only its owner reads, an account that is not the administrator's and reaches only the
// program's database (and, on this server, the scratch databases of tests and benchmarks).
#include "testdb.h"
#include "platform/appsettings.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/sql.h"
#include <QFile>
#include <QFileInfo>
#include <QtTest>

class TstAccount : public QObject
{
    Q_OBJECT

    static QString settingsPath() { return QStringLiteral(VENDRAL_BINARY_DIR "/") + AppSettings::fileName(); }

    // The program's database, as banco.txt beside the built program names it.
    static QString programDatabase()
    {
        QFile f(QStringLiteral(VENDRAL_BINARY_DIR "/banco.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readLine()).trimmed();
    }

private slots:
    void initTestCase() { TESTDB_INIT(); }

    void settingsFileIsReadByItsOwnerOnly()
    {
        const QFileInfo ini(settingsPath());
        QVERIFY(ini.exists());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(ini.permissions() & others, QFile::Permissions());
        QVERIFY(ini.permissions() & QFile::ReadOwner);
        // The file holds the program's account, not the administrator's.
        const AppSettings s = TestDb::settings();
        QVERIFY(!s.user.isEmpty());
        QVERIFY(s.user != QLatin1String("root"));
        QVERIFY(s.password != QLatin1String("4602819"));
    }

    void accountReachesTheProgramsDatabaseOnly()
    {
        const QString program = programDatabase();
        QVERIFY(!program.isEmpty());
        QCOMPARE(Sql::scalar("select substring_index(current_user(), '@', 1)").toString(), TestDb::settings().user);

        // Rows of the program's database: read (and written: the grants say so below).
        QVERIFY(Sql::scalar(QStringLiteral("select count(*) from `%1`.cadusuario").arg(program)).isValid());
        const QString grants = [] {
            QStringList lines;
            QSqlQuery q = Sql::exec("show grants");
            while (q.next())
                lines << q.value(0).toString();
            return lines.join('\n');
        }();
        QVERIFY2(grants.contains(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, LOCK TABLES, SHOW VIEW ON `%1`.*")
                                     .arg(program)),
                 qPrintable(grants));
        // The backup's server rights, and nothing that reaches other databases' rows or grants rights.
        QVERIFY2(grants.contains("GRANT RELOAD, PROCESS, BINLOG MONITOR ON *.*"), qPrintable(grants));
        QVERIFY2(!grants.contains("ALL PRIVILEGES ON *.*") && !grants.contains("WITH GRANT OPTION"), qPrintable(grants));

        // Its tables cannot be changed, dropped or added to.
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec(QStringLiteral("create table `%1`.sonda (i int)").arg(program)));
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 Sql::exec(QStringLiteral("alter table `%1`.cadcliente add sonda int").arg(program)));
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec(QStringLiteral("drop table `%1`.login").arg(program)));
        // The server's own tables and other databases are out of reach.
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec("select count(*) from mysql.user"));
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec("create database sonda_vendral"));
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec("create user 'sonda'@'localhost'"));
    }
};

QTEST_GUILESS_MAIN(TstAccount)
#include "tst_account.moc"
