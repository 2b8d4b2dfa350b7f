/*
 * Runs a TimedStatement's SQL through Sql::exec with its bound values, asks the server for its
 * plan with EXPLAIN, and counts its matches without the limit. measurements() holds the one list
 * that the benchmarks fill and the reporter reads.
 */
#include "timedstatement.h"
#include "platform/sql.h"
#include <QSqlQuery>
#include <QSqlRecord>

long long TimedStatement::run() const
{
    QSqlQuery q = Sql::exec(sql, values, QString::fromStdString(group));
    const int columns = q.record().count();
    long long n = 0;
    // Each column's value is read so every row is fetched in full. With readRows 5, at most five
    // rows are read however many come back.
    while ((readRows < 0 || n < readRows) && q.next()) {
        for (int c = 0; c < columns; ++c)
            (void)q.value(c);
        ++n;
    }
    return n;
}

QString TimedStatement::explain() const
{
    // Binds the same values as the statement. Each plan row is one table access, joined with " +
    // ", as in `idx` (ref, ~120 rows; Using where) + no index (ALL, ~3 rows).
    QSqlQuery q = Sql::exec(QStringLiteral("EXPLAIN ") + sql, values, QStringLiteral("explaining ") + QString::fromStdString(group));
    QStringList parts;
    while (q.next()) {
        const QString key = q.value(QStringLiteral("key")).toString();
        const QString type = q.value(QStringLiteral("type")).toString();
        const QString rows = q.value(QStringLiteral("rows")).toString();
        const QString extra = q.value(QStringLiteral("Extra")).toString();
        QString part = (key.isEmpty() ? QStringLiteral("no index") : QStringLiteral("`%1`").arg(key)) +
                       QStringLiteral(" (%1, ~%2 rows").arg(type, rows);
        if (!extra.isEmpty())
            part += QStringLiteral("; ") + extra;
        parts << part + QLatin1Char(')');
    }
    return parts.join(QStringLiteral(" + "));
}

long long TimedStatement::matching() const
{
    if (countSql.isEmpty())
        return -1;
    return Sql::scalar(countSql, countValues, QStringLiteral("counting ") + QString::fromStdString(group)).toLongLong();
}

std::vector<Measurement> &measurements()
{
    // A function-local static, built on first call and shared by every caller.
    static std::vector<Measurement> list;
    return list;
}
