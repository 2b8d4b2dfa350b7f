/*
 * Answers whether another row of a registry table already holds a document value. statement()
 * builds the existence query, isBlank() screens out values made only of blanks and mask
 * punctuation, and heldByAnother() joins the two, binding the value and, when an own key is given,
 * that key.
 */
#include "duplicatecheck.h"
#include "platform/sql.h"

QString DuplicateCheck::statement(const QString &table, const QString &column, const QString &keyColumn,
                                  bool exceptOwnRow)
{
    QString sql = QStringLiteral("select 1 from %1 where %2 = ?").arg(table, column);
    // With the own row left out there are two placeholders, bound in this order: the value, then
    // the key.
    if (exceptOwnRow)
        sql += QStringLiteral(" and %1 <> ?").arg(keyColumn);
    return sql + QStringLiteral(" limit 1");
}

bool DuplicateCheck::isBlank(const QString &value)
{
    for (const QChar c : value)
        if (c != QLatin1Char(' ') && c != QLatin1Char('.') && c != QLatin1Char('/') && c != QLatin1Char('-')
            && c != QLatin1Char('_'))
            return false;
    return true;
}

bool DuplicateCheck::heldByAnother(const QString &table, const QString &column, const QString &keyColumn,
                                   const QString &value, const QVariant &ownKey)
{
    // A value such as "" or "   .   .   -  " belongs to nobody, so no query runs and the answer is
    // false.
    if (isBlank(value))
        return false;
    const bool exceptOwnRow = !ownKey.isNull();
    QVariantList values{value};
    if (exceptOwnRow)
        values << ownKey;
    return Sql::exists(statement(table, column, keyColumn, exceptOwnRow), values,
                       QStringLiteral("Procurando outro registro com o mesmo %1").arg(column.toUpper()));
}
