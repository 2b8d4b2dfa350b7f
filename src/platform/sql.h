#pragma once
#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Statements on the shared connection. Every value that comes from a user, a file or a row is bound,
// never spliced into the text; every execution is checked and a failure throws DbError carrying the
// purpose and the server's message.
namespace Sql {

// A statement and its values in placeholder order, composed in one place and run in another (a list,
// a report, a benchmark).
struct Statement {
    QString sql;
    QVariantList values;
};

// A forward-only query on the shared connection.
QSqlQuery query();
// Prepares `sql` (placeholders "?") and binds `values` in order; throws DbError on failure.
QSqlQuery prepare(const QString &sql, const QVariantList &values, const QString &purpose);
// Runs `sql` with `values` bound and returns the positioned-before-first query; throws DbError.
// Without values the statement runs as plain text (for statements the server cannot prepare).
QSqlQuery exec(const QString &sql, const QVariantList &values = {}, const QString &purpose = {});
// Runs an already prepared query; throws DbError.
void exec(QSqlQuery &query, const QString &purpose);
// The first column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(const QString &sql, const QVariantList &values = {}, const QString &purpose = {});
// Whether the statement returns at least one row.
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
