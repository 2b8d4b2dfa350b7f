#pragma once
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Statements on the shared connection. Every value that comes from a user, a file or a row is bound,
// never spliced into the text; every execution is checked and a failure throws DbError carrying the
// purpose and the server's message.
//
// A lost connection (the server restarted overnight, the network dropped) is mended here, for every
// window at once. exec() and what builds on it (scalar, exists, RecordTable, ListModel):
// - outside a transaction, reconnect once and run the statement on the new connection when it cannot
//   have been carried out before the loss: it failed while being prepared, it only reads, or it is a
//   plain statement sent after the connection had just answered (a cheap "DO 1" goes first);
// - when the connection went while a statement that writes was being carried out, reconnect and
//   throw DbError saying the change may not have been stored: it is never reported as stored;
// - inside a transaction (Database::beginTransaction), never reconnect: throw DbError saying the
//   server undid the transaction, and the same for every statement until Database::rollback();
// - when the server cannot be reached, throw DbError saying so plainly; the next command tries again.
// Every such DbError has connectionLost() set. The connect timeout of the settings bounds the wait.
namespace Sql {

// A statement and its values in placeholder order, composed in one place and run in another (a list,
// a report, a benchmark).
struct Statement {
    QString sql;
    QVariantList values;

    // Appends a fragment and its values (conditions composed in order).
    Statement &add(const QString &fragment, const QVariantList &fragmentValues = {})
    {
        sql += fragment;
        values += fragmentValues;
        return *this;
    }
    Statement &add(const Statement &other) { return add(other.sql, other.values); }
};

// A forward-only query on the shared connection.
QSqlQuery query();
// Prepares `sql` (placeholders "?") and binds `values` in order; throws DbError on failure.
QSqlQuery prepare(const QString &sql, const QVariantList &values, const QString &purpose);
// Runs `sql` with `values` bound and returns the positioned-before-first query; throws DbError.
// Without values the statement runs as plain text (for statements the server cannot prepare).
// Reconnects as said above.
QSqlQuery exec(const QString &sql, const QVariantList &values = {}, const QString &purpose = {});
// Runs an already prepared query; throws DbError. It cannot reconnect (the query belongs to the
// connection it was prepared on): a lost connection is marked, and the next exec() reconnects.
void exec(QSqlQuery &query, const QString &purpose);
// The first column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QString &sql, const QVariantList &values = {}, const QString &purpose = {});
// Whether the statement returns at least one row. The server is asked "select exists(<sql>)": it
// stops at the first row and sends one value, however many rows the statement would give.
bool exists(const QString &sql, const QVariantList &values = {}, const QString &purpose = {});

// The typed text as a literal LIKE prefix: "\", "%" and "_" escaped, then "%". Use with likeEscape().
QString likePrefix(const QString &typed);
// The ESCAPE clause that goes with likePrefix(): " ESCAPE '\\'" in the statement text.
QString likeEscape();

// A date as 'yyyymmdd' text (without quotes), where a statement still needs the text form.
QString dateText(const QDate &date);
// An amount with a point as decimal mark, where a statement still needs the text form.
QString amountText(double amount);

// A null value of the given type, for binding.
QVariant nullDate();
QVariant nullString();
QVariant nullInt();
QVariant nullDouble();

}
