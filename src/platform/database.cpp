#include "database.h"
#include "dberror.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {
AppSettings g_settings;
QString g_host;
}

QString Database::connectionName()
{
    return QStringLiteral("vendral");
}

QSqlDatabase Database::db()
{
    if (!QSqlDatabase::contains(connectionName()))
        return QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName());
    return QSqlDatabase::database(connectionName(), false);
}

void Database::open(const QString &host, const QString &databaseName, const AppSettings &settings)
{
    g_settings = settings;
    g_host = host;
    QSqlDatabase d = db();
    if (d.isOpen())
        d.close();
    d.setHostName(host);
    d.setDatabaseName(databaseName);
    d.setUserName(settings.user);
    d.setPassword(settings.password);
    d.setPort(settings.port);
    QStringList options;
    options << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(settings.connectTimeout > 0 ? settings.connectTimeout : 30);
    if (settings.compression)
        options << QStringLiteral("CLIENT_COMPRESS");
    if (host == QLatin1String("localhost") && !settings.socket.isEmpty())
        options << QStringLiteral("UNIX_SOCKET=%1").arg(settings.socket);
    d.setConnectOptions(options.join(QLatin1Char(';')));
    if (!d.open())
        throw DbError(QString(), d.lastError().text());
    // The program writes and reads text as UTF-8 and runs in autocommit.
    QSqlQuery(d).exec(QStringLiteral("SET NAMES utf8mb4"));
}

void Database::close()
{
    if (QSqlDatabase::contains(connectionName())) {
        QSqlDatabase d = QSqlDatabase::database(connectionName(), false);
        d.close();
    }
}

bool Database::isOpen()
{
    return QSqlDatabase::contains(connectionName()) && QSqlDatabase::database(connectionName(), false).isOpen();
}

const AppSettings &Database::settings()
{
    return g_settings;
}

QString Database::host()
{
    return g_host;
}

QString Database::databaseName()
{
    return db().databaseName();
}
