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

QString PrefixSearch::integerPrefix(const QString &column, const QString &typed, qint64 max, QVariantList *values)
{
    // Nothing typed: every number, which the index reads as one range (a null begins nothing).
    if (typed.isEmpty())
        return column + QStringLiteral(" is not null");
    // Negative numbers are left to the "like" alone; a number's text has no leading zero but "0".
    bool digits = !typed.startsWith(QLatin1Char('-'));
    for (const QChar c : typed)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (typed.startsWith(QLatin1Char('-')))
        return QString();
    if (!digits || typed.size() > 18 || (typed.startsWith(QLatin1Char('0')) && typed.size() > 1))
        return QStringLiteral("0=1");
    const qint64 prefix = typed.toLongLong();
    if (prefix == 0) {
        *values << 0;
        return column + QStringLiteral("=?");
    }
    QStringList ranges;
    for (qint64 scale = 1; prefix <= max / scale; scale *= 10) {
        const qint64 low = prefix * scale;
        const qint64 high = qMin(max, low + scale - 1);
        ranges << column + QStringLiteral(" between ? and ?");
        *values << low << high;
        if (scale > max / 10)
            break;
    }
    return ranges.isEmpty() ? QStringLiteral("0=1") : QLatin1Char('(') + ranges.join(QStringLiteral(" or ")) + QLatin1Char(')');
}
