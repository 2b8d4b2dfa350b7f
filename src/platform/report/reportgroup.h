#pragma once
#include "reportband.h"
#include "reportmaster.h"
#include <QString>

// A group of consecutive rows with the same value in a key column (the rows come sorted by it). Its
// header prints before the group's first row, its footer after the last; sums and counts in either run
// over the group's rows. Groups nest in the order they are added to the report.
//
// A group may take further figures from a master query (setMaster): its bands and the details inside it
// read the columns of the master row with the same key. For the outermost group the master also sets the
// order: the detail rows are gathered under the master rows, in the master's order, each group's rows in
// their own order (the detail rows need not come sorted by the key then); detail rows whose key has no
// master row follow at the end.
class ReportGroup
{
public:
    explicit ReportGroup(const QString &keyColumn) : m_key(keyColumn) {}
    QString keyColumn() const { return m_key; }
    ReportBand &header() { return m_header; }
    ReportBand &footer() { return m_footer; }
    const ReportBand &header() const { return m_header; }
    const ReportBand &footer() const { return m_footer; }
    // Prints the header again at the top of each page the group continues on.
    ReportGroup &setRepeatHeader(bool repeat) { m_repeat = repeat; return *this; }
    bool repeatHeader() const { return m_repeat; }
    // The master rows, keyed by `masterKeyColumn` (the group's own key column when empty).
    ReportGroup &setMaster(std::shared_ptr<const ReportTable> rows, const QString &masterKeyColumn = QString())
    {
        m_master = ReportMaster(std::move(rows), masterKeyColumn.isEmpty() ? m_key : masterKeyColumn, m_key);
        return *this;
    }
    const ReportMaster &master() const { return m_master; }

private:
    QString m_key;
    ReportBand m_header, m_footer;
    bool m_repeat = false;
    ReportMaster m_master;
};
