#pragma once
#include "reporttable.h"
#include <QHash>
#include <QString>
#include <memory>

// The rows of a master query that a group takes its figures from: one row per value of the group's key
// (a broker with its share of the period, a line with its count and sums). The group's bands, and the
// details inside it, read the master row of their key as if its columns were their own; a column the
// detail rows have themselves is read from the detail row.
class ReportMaster
{
public:
    ReportMaster() = default;
    // `keyColumn` names the key in the master's rows; `detailKeyColumn` the same key in the detail rows.
    ReportMaster(std::shared_ptr<const ReportTable> rows, const QString &keyColumn, const QString &detailKeyColumn);

    bool isNull() const { return !m_rows; }
    const ReportTable &rows() const { return *m_rows; }
    QString keyColumn() const { return m_key; }
    QString detailKeyColumn() const { return m_detailKey; }
    // The master row whose key equals `key`, or -1.
    int rowOf(const QVariant &key) const;
    // The master row's position of every key, in master order (for regrouping the details).
    const QHash<QString, int> &index() const { return m_index; }

    static QString keyText(const QVariant &key);

private:
    std::shared_ptr<const ReportTable> m_rows;
    QString m_key, m_detailKey;
    QHash<QString, int> m_index;
};
