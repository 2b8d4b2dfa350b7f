#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

class ReportTable;

// What a band sees while it is laid out: its current row, the rows its sums run over, the report's
// parameters, the page it lands on and the moment of printing.
//
// Current row and sum range per band:
//   page header, column titles  the next row to be printed (the last one at the summary); all rows
//   group header               the group's first row; the group's rows
//   detail                     the row; the rows of its innermost group up to it (a running total)
//   group footer               the group's last row; the group's rows
//   summary                    the last row; all rows
class ReportContext
{
public:
    ReportContext(const ReportTable &table, const QHash<QString, QString> &parameters, const QDateTime &printedAt,
                  int row, int first, int last, int pageNumber);

    bool hasRow() const { return m_row >= 0; }
    int row() const { return m_row; }
    // The current row's value; an invalid QVariant when there is no current row. Throws
    // std::invalid_argument for a column the report does not have.
    QVariant value(const QString &column) const;
    // Sum of the column's values over the band's rows (null values count 0); null when there are no rows,
    // as SQL's SUM.
    QVariant sum(const QString &column) const;
    // Number of the band's rows.
    int count() const { return m_last >= m_first ? m_last - m_first + 1 : 0; }
    QString parameter(const QString &name) const { return m_parameters.value(name); }
    int pageNumber() const { return m_page; }
    QDateTime printedAt() const { return m_printedAt; }
    const ReportTable &table() const { return m_table; }

private:
    const ReportTable &m_table;
    const QHash<QString, QString> &m_parameters;
    QDateTime m_printedAt;
    int m_row, m_first, m_last, m_page;
};
