#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

class ReportMaster;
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
//
// A column the rows do not have is read from the master rows of the enclosing groups (innermost first),
// at the current row's key. A group's header and footer read their master's columns first: a group's own
// figures (its count, its sums) stand in the master under the same names as the details' figures.
class ReportContext
{
public:
    ReportContext(const ReportTable &table, const QHash<QString, QString> &parameters, const QDateTime &printedAt,
                  int row, int first, int last, int pageNumber,
                  const std::vector<const ReportMaster *> *masters = nullptr, bool masterFirst = false);

    bool hasRow() const { return m_row >= 0; }
    int row() const { return m_row; }
    // The current row's value (or its master row's); an invalid QVariant when there is no current row.
    // Throws std::invalid_argument for a column neither the report nor its masters have.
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
    const std::vector<const ReportMaster *> *m_masters;
    bool m_masterFirst;
};
