#include "sql.h"
#include "database.h"
#include "dberror.h"
#include <QLocale>
#include <QSqlError>

namespace {

QString serverMessage(const QSqlQuery &q)
{
    return DbError::messageOf(q.lastError(), Database::isOpen());
}

// The server's error number of a failed request (0 when there is none).
int serverCode(const QSqlQuery &q)
{
    return q.lastError().nativeErrorCode().toInt();
}

// Errors that mean the connection is gone rather than that the statement was refused.
bool connectionLost(const QSqlError &e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    if (!ok)
        return false;
    switch (code) {
    case 1053: // ER_SERVER_SHUTDOWN: the server is going down
    case 1927: // ER_CONNECTION_KILLED
    case 2006: // CR_SERVER_GONE_ERROR
    case 2013: // CR_SERVER_LOST
    case 2055: // CR_SERVER_LOST_EXTENDED
    case 4031: // ER_CLIENT_INTERACTION_TIMEOUT: dropped by the server after a long idle time
        return true;
    default:
        return false;
    }
}

// Whether the statement only reads (or sets up the session), so that running it again can change
// nothing on the server.
bool readsOnly(const QString &sql)
{
    qsizetype i = 0;
    while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('(')))
        ++i;
    qsizetype end = i;
    while (end < sql.size() && sql.at(end).isLetter())
        ++end;
    const QString word = sql.mid(i, end - i).toLower();
    static const QStringList reading = {
        QStringLiteral("select"), QStringLiteral("with"), QStringLiteral("show"), QStringLiteral("describe"),
        QStringLiteral("desc"), QStringLiteral("explain"), QStringLiteral("do"), QStringLiteral("set")};
    return reading.contains(word);
}

const QString kLostInTransaction = QStringLiteral(
    "A conexão com o servidor do banco de dados caiu durante a operação. O servidor desfez tudo o que ela "
    "havia feito: nada foi gravado. Repita a operação.");
const QString kLostDuringWrite = QStringLiteral(
    "A conexão com o servidor do banco de dados caiu durante a gravação. Confira se a alteração foi gravada "
    "antes de repeti-la.");

enum class Stage { Prepare, Execute };

// One try of the statement on the connection as it stands.
bool attempt(QSqlQuery &q, const QString &sql, const QVariantList &values, Stage *stage)
{
    if (values.isEmpty()) {
        *stage = Stage::Execute;
        return q.exec(sql);
    }
    *stage = Stage::Prepare;
    if (!q.prepare(sql))
        return false;
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    *stage = Stage::Execute;
    return q.exec();
}

// Reconnects for the statement; a failure carries the statement's purpose.
void reconnectFor(const QString &purpose, const QString &sql)
{
    try {
        Database::reconnect();
    } catch (const DbError &e) {
        throw DbError(purpose, e.serverMessage(), sql, true);
    }
}

}

QSqlQuery Sql::query()
{
    QSqlQuery q(Database::db());
    q.setForwardOnly(true);
    return q;
}

QSqlQuery Sql::prepare(const QString &sql, const QVariantList &values, const QString &purpose)
{
    QSqlQuery q = query();
    if (!q.prepare(sql)) {
        if (connectionLost(q.lastError()))
            Database::markLost();
        throw DbError(purpose, serverMessage(q), sql, connectionLost(q.lastError()), serverCode(q));
    }
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q;
}

QSqlQuery Sql::exec(const QString &sql, const QVariantList &values, const QString &purpose)
{
    bool reconnected = false;
    for (;;) {
        if (Database::isLost()) {
            if (Database::inTransaction())
                throw DbError(purpose, kLostInTransaction, sql, true);
            reconnectFor(purpose, sql);
            reconnected = true;
        }
        // A plain statement that changes data goes only to a connection seen alive just before, so
        // that a failure during it is told apart from a connection that was already gone (after which
        // it runs again on a new one).
        if (!reconnected && values.isEmpty() && !Database::inTransaction() && !readsOnly(sql)) {
            QSqlQuery probe = query();
            if (!probe.exec(QStringLiteral("DO 1"))) {
                if (!connectionLost(probe.lastError()))
                    throw DbError(purpose, serverMessage(probe), sql, false, serverCode(probe));
                Database::markLost();
                continue;
            }
        }
        QSqlQuery q = query();
        Stage stage = Stage::Prepare;
        if (attempt(q, sql, values, &stage))
            return q;
        if (!connectionLost(q.lastError()))
            throw DbError(purpose, serverMessage(q), sql, false, serverCode(q));
        Database::markLost();
        if (Database::inTransaction())
            throw DbError(purpose, kLostInTransaction, sql, true);
        const bool didNotRun = stage == Stage::Prepare || readsOnly(sql);
        if (!didNotRun) {
            // It may or may not have been carried out: say so, and have the connection ready for the
            // next command.
            try {
                Database::reconnect();
            } catch (const DbError &) {
            }
            throw DbError(purpose, kLostDuringWrite, sql, true);
        }
        if (reconnected) // lost again at once: once is enough
            throw DbError(purpose, serverMessage(q), sql, true);
    }
}

void Sql::exec(QSqlQuery &q, const QString &purpose)
{
    if (!q.exec()) {
        const bool lost = connectionLost(q.lastError());
        if (lost)
            Database::markLost();
        throw DbError(purpose, serverMessage(q), q.lastQuery(), lost, serverCode(q));
    }
}

QVariant Sql::scalar(const QString &sql, const QVariantList &values, const QString &purpose)
{
    QSqlQuery q = exec(sql, values, purpose);
    if (q.next())
        return q.value(0);
    return QVariant();
}

bool Sql::exists(const QString &sql, const QVariantList &values, const QString &purpose)
{
    // The server stops at the first row and sends one value; the client never reads the rows.
    QSqlQuery q = exec(QStringLiteral("select exists(") + sql + QStringLiteral(")"), values, purpose);
    return q.next() && q.value(0).toInt() != 0;
}

QString Sql::likePrefix(const QString &typed)
{
    QString out;
    out.reserve(typed.size() + 4);
    for (const QChar c : typed) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}

QString Sql::likeEscape()
{
    return QStringLiteral(" ESCAPE '\\\\'");
}

QString Sql::withValues(const QString &sql, const QVariantList &values)
{
    QString out;
    int next = 0;
    bool quoted = false;
    for (const QChar c : sql) {
        if (c == QLatin1Char('\'') )
            quoted = !quoted;
        if (c != QLatin1Char('?') || quoted || next >= values.size()) {
            out += c;
            continue;
        }
        const QVariant &v = values.at(next++);
        if (v.isNull())
            out += QStringLiteral("null");
        else if (v.metaType().id() == QMetaType::QDate)
            out += QLatin1Char('\'') + dateText(v.toDate()) + QLatin1Char('\'');
        else if (v.metaType().id() == QMetaType::Double)
            out += QLocale::c().toString(v.toDouble(), 'g', 15);
        else if (v.metaType().id() == QMetaType::QString)
            out += QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        else
            out += v.toString();
    }
    return out;
}

QString Sql::dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString Sql::amountText(double amount)
{
    return QLocale::c().toString(amount, 'g', 17);
}

QVariant Sql::nullDate() { return QVariant(QMetaType::fromType<QDate>()); }
QVariant Sql::nullString() { return QVariant(QMetaType::fromType<QString>()); }
QVariant Sql::nullInt() { return QVariant(QMetaType::fromType<int>()); }
QVariant Sql::nullDouble() { return QVariant(QMetaType::fromType<double>()); }
