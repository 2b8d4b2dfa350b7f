/*
 * Answers a band's questions while it is laid out: a row's value, read from the detail rows or
 * from the master rows of the enclosing groups, and sums and counts over the band's row range.
 */
#include "reportcontext.h"
#include "reportmaster.h"
#include "reporttable.h"
#include <stdexcept>

ReportContext::ReportContext(const ReportTable &table, const QHash<QString, QString> &parameters,
                             const QDateTime &printedAt, int row, int first, int last, int pageNumber,
                             const std::vector<const ReportMaster *> *masters, bool masterFirst)
    : m_table(table), m_parameters(parameters), m_printedAt(printedAt), m_row(row), m_first(first), m_last(last),
      m_page(pageNumber), m_masters(masters), m_masterFirst(masterFirst)
{
}

QVariant ReportContext::value(const QString &column) const
{
    const int c = m_table.columnIndex(column);
    // Without masters, or for a detail column outside a header or footer, the detail row answers;
    // requireColumn throws for an unknown column.
    if (!m_masters || (c >= 0 && !m_masterFirst))
        return m_row >= 0 ? m_table.value(m_row, m_table.requireColumn(column)) : QVariant();
    // Walks from the vector's end, so the last master in it is tried first; null masters and
    // masters lacking the column are skipped.
    for (auto it = m_masters->rbegin(); it != m_masters->rend(); ++it) {
        const ReportMaster *master = *it;
        if (!master || master->isNull())
            continue;
        const int mc = master->rows().columnIndex(column);
        if (mc < 0)
            continue;
        if (m_row < 0)
            return QVariant();
        // The master row is found by the current detail row's key, so a master figure changes with
        // the row.
        const int mr = master->rowOf(m_table.value(m_row, master->detailKeyColumn()));
        return mr >= 0 ? master->rows().value(mr, mc) : QVariant();
    }
    if (c >= 0)
        return m_row >= 0 ? m_table.value(m_row, c) : QVariant();
    m_table.requireColumn(column); // throws, naming the column
    return QVariant();
}

QVariant ReportContext::sum(const QString &column) const
{
    // The column is checked before the count, so an unknown column throws even over no rows.
    const int c = m_table.requireColumn(column);
    if (count() == 0)
        return QVariant();
    double total = 0;
    // Values that do not convert to a number are skipped: 2, null and 3.5 sum to 5.5.
    for (int r = m_first; r <= m_last; ++r) {
        bool ok = false;
        const double d = m_table.value(r, c).toDouble(&ok);
        if (ok)
            total += d;
    }
    return total;
}
