#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class ReportRows;

// The rows of a report, read once from its row provider, in order. Columns are found by name without
// regard to case, as the database names them ("count(*)", "PERC", "premio_liq").
class ReportTable
{
public:
    ReportTable() = default;
    ReportTable(const QStringList &columns, const QList<QVariantList> &rows);
    // Reads every row the provider gives.
    static ReportTable read(ReportRows &rows);

    const QStringList &columns() const { return m_columns; }
    int rowCount() const { return int(m_rows.size()); }
    // -1 when the report has no such column.
    int columnIndex(const QString &name) const;
    // Throws std::invalid_argument naming the column when the report has no such column, so that a
    // misspelt column in a report definition stops the report instead of printing blanks.
    int requireColumn(const QString &name) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString &column) const { return value(row, requireColumn(column)); }
    // The same rows in another order (rows left out of `order` are dropped); the values are shared.
    ReportTable reordered(const std::vector<int> &order) const;

private:
    QStringList m_columns;
    QHash<QString, int> m_index; // lower-case names
    QHash<QString, int> m_exact; // names as given (found without lowering the name asked for)
    QList<QVariantList> m_rows;
};
