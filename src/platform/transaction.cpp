#include "transaction.h"
#include "database.h"
#include "dberror.h"
#include <stdexcept>

// The transaction is the connection's own (Database::beginTransaction), so that the statement layer
// knows a statement runs inside it and never reconnects in its middle.

Transaction::Transaction(const QString &purpose) : m_purpose(purpose)
{
    if (Database::inTransaction())
        throw DbError(m_purpose, QStringLiteral("já existe uma transação aberta nesta conexão"));
    try {
        Database::beginTransaction();
    } catch (const DbError &e) {
        throw DbError(m_purpose, e.serverMessage(), e.statement(), e.connectionLost(), e.serverCode());
    }
    m_active = true;
}

Transaction::~Transaction()
{
    if (m_active)
        Database::rollback(); // never throws; a connection that is gone has undone the writes itself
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
    return Database::inTransaction();
}

void Transaction::end(bool commit)
{
    if (!m_active)
        throw DbError(m_purpose, QStringLiteral("a transação já foi encerrada"));
    m_active = false;
    if (!commit) {
        Database::rollback();
        return;
    }
    try {
        Database::commit();
    } catch (const DbError &e) {
        Database::rollback();
        throw DbError(m_purpose, e.serverMessage(), e.statement(), e.connectionLost(), e.serverCode());
    }
}
