/*
 * Opens a separate named connection cloned from the shared one, so a test can act as a second
 * program on the same database. Each instance gets a unique name from an atomic counter; exec
 * prepares, binds values by position and throws DbError on any failure, and scalar returns the
 * first column of the first row.
 */
#include "secondconnection.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include <QAtomicInt>
#include <QSqlError>

namespace {
QAtomicInt counter;
}

SecondConnection::SecondConnection()
    : m_name(QStringLiteral("segunda_estacao_%1").arg(counter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase db = QSqlDatabase::cloneDatabase(Database::connectionName(), m_name);
    if (!db.open()) {
        const QString why = db.lastError().text();
        // The handle is cleared before removeDatabase, since Qt warns about removing a connection
        // while a QSqlDatabase copy of it is alive.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DbError(QStringLiteral("second connection"), why);
    }
}

SecondConnection::~SecondConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery SecondConnection::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    bool ok = q.prepare(sql);
    for (int i = 0; ok && i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!ok || !q.exec())
        throw DbError(QStringLiteral("second connection"), q.lastError().text(), sql, false,
                      q.lastError().nativeErrorCode().toInt());
    return q;
}

QVariant SecondConnection::scalar(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = exec(sql, values);
    return q.next() ? q.value(0) : QVariant();
}
