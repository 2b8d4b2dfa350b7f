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

QList<QPair<qint64, qint64>> PrefixSearch::integerPrefixRanges(const QString &typed, qint64 min, qint64 max)
{
    QList<QPair<qint64, qint64>> ranges;
    const bool negative = typed.startsWith(QLatin1Char('-'));
    const QString digits = negative ? typed.mid(1) : typed;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return ranges;
    if (digits.isEmpty()) {
        // "" begins every number; "-" every negative one.
        if (negative) {
            if (min <= -1)
                ranges.append({min, qMin<qint64>(-1, max)});
        } else if (min <= max) {
            ranges.append({min, max});
        }
        return ranges;
    }
    // A number's text has no leading zeros: "0" is zero itself, "05" begins nothing ("-0" neither).
    if (digits.startsWith(QLatin1Char('0'))) {
        if (digits.size() == 1 && !negative && min <= 0 && max >= 0)
            ranges.append({0, 0});
        return ranges;
    }
    if (digits.size() > 18)
        return ranges;
    const qint64 prefix = digits.toLongLong();
    // The numbers of k more digits: [prefix * 10^k, (prefix + 1) * 10^k - 1] (mirrored when negative).
    const qint64 bound = negative ? -min : max;
    for (qint64 scale = 1; prefix <= bound / scale; scale *= 10) {
        const qint64 low = prefix * scale;
        const qint64 high = (bound - scale + 1) / scale >= prefix ? (prefix + 1) * scale - 1 : bound;
        if (negative)
            ranges.prepend({-high, -low});
        else
            ranges.append({low, high});
        if (scale > bound / 10)
            break;
    }
    QList<QPair<qint64, qint64>> inside;
    for (const auto &r : ranges)
        if (r.second >= min && r.first <= max)
            inside.append({qMax(r.first, min), qMin(r.second, max)});
    return inside;
}

QString PrefixSearch::integerPrefix(const QString &column, const QString &typed, qint64 max, QVariantList *values)
{
    // Nothing typed: every number, which the index reads as one range (a null begins nothing).
    if (typed.isEmpty())
        return column + QStringLiteral(" is not null");
    // Negative numbers are left to the "like" alone.
    if (typed.startsWith(QLatin1Char('-')))
        return QString();
    QStringList ranges;
    for (const auto &r : integerPrefixRanges(typed, 0, max)) {
        ranges << column + QStringLiteral(" between ? and ?");
        *values << r.first << r.second;
    }
    return ranges.isEmpty() ? QStringLiteral("0=1") : QLatin1Char('(') + ranges.join(QStringLiteral(" or ")) + QLatin1Char(')');
}
