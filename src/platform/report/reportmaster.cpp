/*
 * Indexes the master rows by key text, so rowOf finds a detail row's master row with one hash
 * look-up.
 */
#include "reportmaster.h"

ReportMaster::ReportMaster(std::shared_ptr<const ReportTable> rows, const QString &keyColumn,
                           const QString &detailKeyColumn)
    : m_rows(std::move(rows)), m_key(keyColumn), m_detailKey(detailKeyColumn)
{
    const int c = m_rows->requireColumn(keyColumn);
    for (int r = m_rows->rowCount() - 1; r >= 0; --r) // the first row of a key wins
        m_index.insert(keyText(m_rows->value(r, c)), r);
}

QString ReportMaster::keyText(const QVariant &key)
{
    return key.isNull() ? QString() : key.toString();
}

int ReportMaster::rowOf(const QVariant &key) const
{
    // A null detail key never matches, even though master rows with a null key are indexed under
    // keyText's result.
    if (key.isNull())
        return -1;
    return m_index.value(keyText(key), -1);
}
