#include "transaction.h"
#include "database.h"
#include "dberror.h"
#include <QSqlDatabase>
#include <QSqlError>

namespace {

bool g_open = false;

QString driverMessage(const QSqlDatabase &db)
{
    return DbError::messageOf(db.lastError(), db.isOpen());
}

}

Transaction::Transaction(const QString &purpose) : m_purpose(purpose)
{
    if (g_open)
        throw DbError(m_purpose, QStringLiteral("já existe uma transação aberta nesta conexão"));
    QSqlDatabase db = Database::db();
    // The driver's own requests: a failed request is never retried on another connection, where it
    // would apply to nothing.
    if (!db.isOpen() || !db.transaction())
        throw DbError(m_purpose, driverMessage(db), QStringLiteral("START TRANSACTION"));
    m_active = true;
    g_open = true;
}

Transaction::~Transaction()
{
    if (!m_active)
        return;
    try {
        end(false);
    } catch (...) {
        // A connection that is gone has rolled the transaction back itself.
    }
}

void Transaction::commit()
{
    end(true);
}

void Transaction::rollback()
{
    end(false);
}

bool Transaction::isOpen()
{
    return g_open;
}

void Transaction::end(bool commit)
{
    if (!m_active)
        throw DbError(m_purpose, QStringLiteral("a transação já foi encerrada"));
    m_active = false;
    g_open = false;
    QSqlDatabase db = Database::db();
    if (commit) {
        if (db.commit())
            return;
        const QString message = driverMessage(db);
        db.rollback();
        throw DbError(m_purpose, message, QStringLiteral("COMMIT"));
    }
    if (!db.rollback())
        throw DbError(m_purpose, driverMessage(db), QStringLiteral("ROLLBACK"));
}
