/*
 * Keeps the one named connection of the run and the state that goes with it: the host and settings
 * it was opened with, whether it was lost, and whether a transaction is open. open() records these
 * and clears both flags before connecting, so reconnect() can repeat the same call.
 * beginTransaction(), commit() and rollback() guard the transaction flag, so a commit without a
 * begin, or a second begin, is caught. commit() and rollback() clear that flag whatever the server
 * answers.
 */
#include "database.h"
#include "dberror.h"
#include "sql.h"
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <stdexcept>

namespace {
AppSettings g_settings;
QString g_host;
bool g_lost = false;
bool g_inTransaction = false;

const QString kSetUp = QStringLiteral("Configurando a conexão com o banco de dados");

// The session as the program expects it, whatever the server's defaults.
void setUpSession(QSqlDatabase &d)
{
    // The second statement removes one mode from the session's list. For
    // "STRICT_TRANS_TABLES,NO_BACKSLASH_ESCAPES" it wraps the list as
    // ",STRICT_TRANS_TABLES,NO_BACKSLASH_ESCAPES,", replaces ",NO_BACKSLASH_ESCAPES," with "," and
    // trims the outer commas, leaving "STRICT_TRANS_TABLES". The surrounding commas keep a mode
    // whose name merely contains that text from being cut.
    const QStringList statements = {
        QStringLiteral("SET NAMES utf8mb4"),
        QStringLiteral("SET SESSION sql_mode = TRIM(BOTH ',' FROM REPLACE(CONCAT(',', @@SESSION.sql_mode, ','), "
                       "',NO_BACKSLASH_ESCAPES,', ','))"),
    };
    for (const QString &statement : statements) {
        QSqlQuery q(d);
        if (!q.exec(statement)) {
            const QString message = q.lastError().text();
            // The connection is closed before throwing, so a half-prepared session is not used and
            // isOpen() reports false.
            d.close();
            throw DbError(kSetUp, message, statement);
        }
    }
}
}

QString Database::connectionName()
{
    return QStringLiteral("vendral");
}

QSqlDatabase Database::db()
{
    // The first call registers the MySQL connection without opening it; later calls fetch it with
    // open set to false, so calling db() never connects by itself.
    if (!QSqlDatabase::contains(connectionName()))
        return QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName());
    return QSqlDatabase::database(connectionName(), false);
}

void Database::open(const QString &host, const QString &databaseName, const AppSettings &settings)
{
    // The settings and host are stored before the attempt, so reconnect() can retry them even when
    // this attempt fails.
    g_settings = settings;
    g_host = host;
    g_lost = false;
    g_inTransaction = false;
    QSqlDatabase d = db();
    // An open connection is closed first because the new host, name and options apply only when it
    // is opened again.
    if (d.isOpen())
        d.close();
    d.setHostName(host);
    d.setDatabaseName(databaseName);
    d.setUserName(settings.user);
    d.setPassword(settings.password);
    d.setPort(settings.port);
    QStringList options;
    // A timeout of zero or less becomes 30 seconds, so the connect always has a limit.
    options << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(settings.connectTimeout > 0 ? settings.connectTimeout : 30);
    if (settings.compression)
        options << QStringLiteral("CLIENT_COMPRESS");
    if (host == QLatin1String("localhost") && !settings.socket.isEmpty())
        options << QStringLiteral("UNIX_SOCKET=%1").arg(settings.socket);
    d.setConnectOptions(options.join(QLatin1Char(';')));
    if (!d.open())
        throw DbError(QString(), d.lastError().text());
    // The program writes and reads text as UTF-8 and runs in autocommit.
    setUpSession(d);
}

void Database::close()
{
    g_inTransaction = false;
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

void Database::markLost()
{
    g_lost = true;
}

bool Database::isLost()
{
    return g_lost;
}

void Database::reconnect()
{
    // The name is read from the connection, where open() last set it, so the same database is
    // opened again.
    const QString name = db().databaseName();
    try {
        open(g_host, name, g_settings);
    } catch (const DbError &e) {
        g_lost = true;
        // The plain message carries the server's own text in parentheses and is marked as a lost
        // connection; g_lost stays true, so the next statement tries again.
        throw DbError(QString(),
                      QStringLiteral("Não foi possível conectar ao servidor do banco de dados. Verifique se o "
                                     "servidor está funcionando e se a rede está ligada, e tente novamente.\n(%1)")
                          .arg(e.serverMessage()),
                      QString(), true);
    }
}

void Database::beginTransaction()
{
    if (g_inTransaction)
        throw std::logic_error("a transaction is already open on the shared connection");
    Sql::exec(QStringLiteral("START TRANSACTION"), {}, QStringLiteral("Iniciando a transação"));
    // The flag is set only after START TRANSACTION succeeded, so a failed begin leaves no
    // transaction to commit or roll back.
    g_inTransaction = true;
}

void Database::commit()
{
    if (!g_inTransaction)
        throw std::logic_error("commit without a transaction");
    const bool alreadyLost = g_lost; // then COMMIT is never sent, and the server undid everything
    try {
        Sql::exec(QStringLiteral("COMMIT"), {}, QStringLiteral("Confirmando a transação"));
    } catch (const DbError &e) {
        // The flag is cleared before rethrowing, so after a failed commit rollback() does nothing
        // and a new transaction can begin.
        g_inTransaction = false;
        // A failure that is not a lost connection, or a loss already known before COMMIT, is
        // rethrown unchanged. Only a loss during this COMMIT gets the message asking the user to
        // check the data, because its outcome is unknown.
        if (!e.connectionLost() || alreadyLost)
            throw;
        // The connection went while the server was asked to commit: the answer never came.
        throw DbError(e.purpose(),
                      QStringLiteral("A conexão com o servidor do banco de dados caiu ao confirmar a gravação. "
                                     "Confira se ela foi gravada antes de repeti-la."),
                      e.statement(), true);
    }
    g_inTransaction = false;
}

void Database::rollback() noexcept
{
    if (!g_inTransaction)
        return;
    // The flag is cleared before anything else, so the transaction counts as over even when
    // ROLLBACK cannot be sent.
    g_inTransaction = false;
    if (g_lost || !isOpen())
        return; // the server undid it when the connection went
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("ROLLBACK")))
        g_lost = true; // whatever the cause, the session is no longer trusted: the next statement reconnects
}

bool Database::inTransaction()
{
    return g_inTransaction;
}
