/*
 * Prepares a private test database per test program and build folder on the local server. create
 * opens the server with the build folder's settings, drops and recreates the database and loads
 * the schema; reset then empties every table between tests, and loadDemo adds demo data.
 * adminSettings overlays user and password from the scripts' shell file.
 */
#include "testdb.h"
#include "testsession.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/formats.h"
#include "platform/sql.h"
#include "platform/sqlscript.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

AppSettings TestDb::settings()
{
    return AppSettings::load(QStringLiteral(VENDRAL_BINARY_DIR "/") + AppSettings::fileName());
}

AppSettings TestDb::adminSettings()
{
    AppSettings s = settings();
    QFile f(QStringLiteral(VENDRAL_SOURCE_DIR "/scripts/common.sh"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return s;
    // Only whole lines of the form DB_USER="..." or DB_PASSWORD="..." count; a later line of the
    // same name wins, and an unreadable file leaves the build settings as they are.
    static const QRegularExpression assignment(QStringLiteral(R"re(^(DB_USER|DB_PASSWORD)="([^"]*)"\s*$)re"));
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = assignment.match(line);
        if (!m.hasMatch())
            continue;
        (m.captured(1) == QLatin1String("DB_USER") ? s.user : s.password) = m.captured(2);
    }
    return s;
}

QString TestDb::databaseName()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
    // Example: a program named tst_Report-View gives t_tst_report_view_ followed by six hex digits
    // of the folder hash; the name part is cut to 50 characters.
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    // Test programs of several build folders may run at once on one server: each folder gets its own.
    const QByteArray folder = QCryptographicHash::hash(VENDRAL_BINARY_DIR, QCryptographicHash::Md5).toHex().left(6);
    return QStringLiteral("t_") + name.left(50) + QLatin1Char('_') + QString::fromLatin1(folder);
}

bool TestDb::create(QString *why)
{
    Fmt::installLocale(QCoreApplication::instance());
    const QString ini = QStringLiteral(VENDRAL_BINARY_DIR "/") + AppSettings::fileName();
    if (!QFileInfo::exists(ini)) {
        *why = QStringLiteral("no %1: start the private database server with scripts/db.sh start").arg(ini);
        return false;
    }
    try {
        // First opened without a database so the test database can be dropped and created, then
        // reopened on it before the schema runs.
        Database::open(QStringLiteral("localhost"), QString(), settings());
        const QString db = databaseName();
        Sql::exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(db));
        Sql::exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(db));
        Database::open(QStringLiteral("localhost"), db, settings());
        runScript(QStringLiteral(VENDRAL_SOURCE_DIR "/db/schema.sql"));
    } catch (const DbError &e) {
        *why = QStringLiteral("private database server not reachable: ") + e.displayText();
        return false;
    }
    return true;
}

void TestDb::runScript(const QString &path)
{
    SqlScript::run(path);
}

QStringList TestDb::tables()
{
    QStringList out;
    QSqlQuery q = Sql::exec(QStringLiteral("select table_name from information_schema.tables where table_schema = database()"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TestDb::reset()
{
    // Table names are read once per process and kept; TRUNCATE empties each table and restarts its
    // auto-increment counter, so generated keys start over in every test.
    static QStringList cached;
    if (cached.isEmpty())
        cached = tables();
    for (const QString &t : cached)
        Sql::exec(QStringLiteral("TRUNCATE TABLE `%1`").arg(t));
    TestSession::clear();
}

void TestDb::loadDemo()
{
    runScript(QStringLiteral(VENDRAL_SOURCE_DIR "/db/demo.sql"));
}
