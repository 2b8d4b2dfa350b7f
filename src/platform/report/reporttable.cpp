/*
 * Holds a report's rows in memory, each a list of values, with lookup by column name. read copies
 * a ReportRows provider into a table, and reordered gives a copy with the rows in another order.
 */
#include "reporttable.h"
#include "reportrows.h"
#include <stdexcept>

// With duplicate names the first column wins in both indexes. For columns Total and TOTAL, exact
// lookups find each one, while a lookup of total finds 0.
ReportTable::ReportTable(const QStringList &columns, const QList<QVariantList> &rows)
    : m_columns(columns), m_rows(rows)
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_index.contains(m_columns.at(i).toLower()))
            m_index.insert(m_columns.at(i).toLower(), i);
        if (!m_exact.contains(m_columns.at(i)))
            m_exact.insert(m_columns.at(i), i);
    }
}

ReportTable ReportTable::read(ReportRows &rows)
{
    const QStringList columns = rows.columns();
    QList<QVariantList> data;
    while (rows.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row.append(rows.value(i));
        data.append(row);
    }
    return ReportTable(columns, data);
}

// Tries an exact match first, then a case-insensitive one, and returns -1 when neither matches.
int ReportTable::columnIndex(const QString &name) const
{
    const auto exact = m_exact.constFind(name);
    if (exact != m_exact.constEnd())
        return *exact;
    return m_index.value(name.toLower(), -1);
}

int ReportTable::requireColumn(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw std::invalid_argument(QStringLiteral("O relatório não tem a coluna \"%1\".").arg(name).toStdString());
    return i;
}

// An out-of-range row, a negative column, or a column past the end of a short row gives an invalid
// QVariant.
QVariant ReportTable::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0)
        return QVariant();
    const QVariantList &r = m_rows.at(row);
    return column < r.size() ? r.at(column) : QVariant();
}

// Each entry of order must be a valid row index of this table; the new table holds those rows in
// that order.
ReportTable ReportTable::reordered(const std::vector<int> &order) const
{
    QList<QVariantList> rows;
    rows.reserve(qsizetype(order.size()));
    for (int r : order)
        rows.append(m_rows.at(r));
    return ReportTable(m_columns, rows);
}
