#include "reportcontext.h"
#include "reporttable.h"

ReportContext::ReportContext(const ReportTable &table, const QHash<QString, QString> &parameters,
                             const QDateTime &printedAt, int row, int first, int last, int pageNumber)
    : m_table(table), m_parameters(parameters), m_printedAt(printedAt), m_row(row), m_first(first), m_last(last),
      m_page(pageNumber)
{
}

QVariant ReportContext::value(const QString &column) const
{
    const int c = m_table.requireColumn(column);
    return m_row >= 0 ? m_table.value(m_row, c) : QVariant();
}

QVariant ReportContext::sum(const QString &column) const
{
    const int c = m_table.requireColumn(column);
    if (count() == 0)
        return QVariant();
    double total = 0;
    for (int r = m_first; r <= m_last; ++r) {
        bool ok = false;
        const double d = m_table.value(r, c).toDouble(&ok);
        if (ok)
            total += d;
    }
    return total;
}
