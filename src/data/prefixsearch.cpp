#include "prefixsearch.h"
#include "platform/sql.h"

PrefixSearch PrefixSearch::build(const QString &select, const QString &column, const QString &typed,
                                 const QString &orderBy, const QStringList &conditions)
{
    PrefixSearch s;
    QStringList where;
    if (!typed.isEmpty()) {
        where << column + QStringLiteral(" like ?") + Sql::likeEscape();
        s.values << Sql::likePrefix(typed);
    }
    where << conditions;
    s.sql = select;
    if (!where.isEmpty())
        s.sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    if (!orderBy.isEmpty())
        s.sql += QLatin1Char(' ') + orderBy;
    return s;
}
