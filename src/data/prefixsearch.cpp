#include "prefixsearch.h"
#include "platform/sql.h"

ListQuery PrefixSearch::build(const QString &select, const QString &column, const QString &typed,
                              const QList<ListQuery::OrderColumn> &order, const QStringList &conditions)
{
    ListQuery q;
    q.select = select;
    if (!typed.isEmpty()) {
        q.conditions << column + QStringLiteral(" like ?") + Sql::likeEscape();
        q.values << Sql::likePrefix(typed);
    }
    q.conditions << conditions;
    q.order = order;
    return q;
}
