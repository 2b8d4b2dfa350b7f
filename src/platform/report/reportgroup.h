#pragma once
#include "reportband.h"
#include <QString>

// A group of consecutive rows with the same value in a key column (the rows come sorted by it). Its
// header prints before the group's first row, its footer after the last; sums and counts in either run
// over the group's rows. Groups nest in the order they are added to the report.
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

private:
    QString m_key;
    ReportBand m_header, m_footer;
    bool m_repeat = false;
};
