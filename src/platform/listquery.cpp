/*
 * Builds ListQuery's SQL texts, the whole statement or one page of it, from the select, a where
 * clause of the conditions and an order by of the columns, wrapped in rowsByKey when that is set.
 */
#include "listquery.h"

ListQuery::OrderColumn::OrderColumn(const QString &expression, const QString &field, bool descending)
    : expression(expression), field(field), descending(descending)
{
    // With no field given, the field is the text after the last "." trimmed: "c.cliente" gives
    // "cliente"; with no ".", lastIndexOf gives -1, so "coalesce(x, 0)" is kept whole.
    if (this->field.isEmpty())
        this->field = expression.mid(expression.lastIndexOf(QLatin1Char('.')) + 1).trimmed();
}

QString ListQuery::orderBy(bool reversed, bool byField) const
{
    QStringList terms;
    for (const OrderColumn &c : order) {
        const QString &name = byField ? c.field : c.expression;
        // Reversing flips each column's direction, so a descending column sorts ascending in a
        // reversed order.
        terms << (c.descending != reversed ? name + QStringLiteral(" desc") : name);
    }
    return terms.isEmpty() ? QString() : QStringLiteral("order by ") + terms.join(QStringLiteral(", "));
}

namespace {

QString whereClause(QStringList conditions, const QString &extra)
{
    if (!extra.isEmpty())
        conditions << extra;
    return conditions.isEmpty() ? QString()
                                : QStringLiteral(" where (") + conditions.join(QStringLiteral(") and (")) + QLatin1Char(')');
}

}

QString ListQuery::sql() const
{
    QString s = select + whereClause(conditions, {});
    if (!order.isEmpty())
        s += QLatin1Char(' ') + orderBy();
    if (!rowsByKey.isEmpty())
        s = rowsByKey.arg(s) + QLatin1Char(' ') + orderBy(false, true);
    return s;
}

QString ListQuery::page(const QString &extra, bool reversed) const
{
    QString s = select + whereClause(conditions, extra) + QLatin1Char(' ') + orderBy(reversed) + QStringLiteral(" LIMIT ?");
    if (!rowsByKey.isEmpty())
        s = rowsByKey.arg(s) + QLatin1Char(' ') + orderBy(reversed, true);
    return s;
}
