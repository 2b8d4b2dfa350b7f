/*
 * Reads one field of a ListModel's rows, either as held now or by fetching page after page
 * forwards or backwards. Each newly held window is stitched onto the values already collected by
 * finding the value seen last (or first) before the fetch. The walk stops with one invalid value
 * if a fetch leaves more rows than the window.
 */
#include "listwalk.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include <QSqlQuery>

QVariantList ListWalk::held(const ListModel &m, const QString &field)
{
    QVariantList values;
    for (int r = 0; r < m.rowCount(); ++r)
        values << m.value(r, field);
    return values;
}

QVariantList ListWalk::forward(ListModel &m, const QString &field)
{
    QVariantList values = held(m, field);
    while (m.canFetchMore()) {
        const QVariant last = values.isEmpty() ? QVariant() : values.last();
        m.fetchMore();
        if (m.rowCount() > m.windowRows())
            return {QVariant()};
        const QVariantList now = held(m, field);
        // Keeps only the rows after the last value seen. This relies on field values being unique
        // within a window. When nothing was held yet, indexOf gives -1 and the whole window is
        // taken.
        values += now.mid(now.indexOf(last) + 1);
    }
    return values;
}

QVariantList ListWalk::backward(ListModel &m, const QString &field)
{
    m.toEnd();
    QVariantList values = held(m, field);
    while (m.canFetchPrevious()) {
        const QVariant first = values.first();
        m.fetchPrevious();
        if (m.rowCount() > m.windowRows())
            return {QVariant()};
        const QVariantList now = held(m, field);
        // Mirrors forward: keeps only the rows held before the earlier first value.
        values = now.mid(0, now.indexOf(first)) + values;
    }
    return values;
}

QVariantList ListWalk::firstColumn(const QString &sql, const QVariantList &values)
{
    QVariantList out;
    QSqlQuery q = Sql::exec(sql, values);
    while (q.next())
        out << q.value(0);
    return out;
}
