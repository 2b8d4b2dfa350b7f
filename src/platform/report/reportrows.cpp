/*
 * Adapts an SQL query, a query model or a fixed list to ReportRows, which ReportTable::read walks
 * once: columns first, then next and value for each row. With each provider, the first call to
 * next lands on the first row.
 */
#include "reportrows.h"
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

QStringList recordColumns(const QSqlRecord &record)
{
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

class QueryRows : public ReportRows
{
public:
    // A scrollable query that was already moved is put back on its first row. Because first()
    // already stands there, the flag makes the next call to next report that row instead of
    // skipping it.
    explicit QueryRows(QSqlQuery &query) : m_query(query)
    {
        // A scrollable query that was already walked starts again at its first row.
        if (!m_query.isForwardOnly() && m_query.isActive() && m_query.at() != QSql::BeforeFirstRow)
            m_rewound = m_query.first();
        else
            m_rewound = false;
    }
    QStringList columns() const override { return recordColumns(m_query.record()); }
    bool next() override
    {
        if (m_rewound) {
            m_rewound = false;
            return true;
        }
        // A query that is not active gives no rows.
        return m_query.isActive() && m_query.next();
    }
    QVariant value(int index) const override { return m_query.value(index); }

private:
    QSqlQuery &m_query;
    bool m_rewound;
};

class ModelRows : public ReportRows
{
public:
    // Fetches every remaining row up front, so rowCount covers the whole result and not only the
    // batch the model has loaded.
    explicit ModelRows(QSqlQueryModel *model) : m_model(model)
    {
        while (m_model->canFetchMore())
            m_model->fetchMore();
    }
    QStringList columns() const override { return recordColumns(m_model->record()); }
    bool next() override
    {
        ++m_row;
        if (m_row >= m_model->rowCount())
            return false;
        m_record = m_model->record(m_row);
        return true;
    }
    QVariant value(int index) const override { return m_record.value(index); }

private:
    QSqlQueryModel *m_model;
    int m_row = -1;
    QSqlRecord m_record;
};

class ListRows : public ReportRows
{
public:
    ListRows(const QStringList &columns, const QList<QVariantList> &rows) : m_columns(columns), m_rows(rows) {}
    QStringList columns() const override { return m_columns; }
    bool next() override { return ++m_row < m_rows.size(); }
    // A row shorter than the columns gives an invalid QVariant for its missing values.
    QVariant value(int index) const override { return m_rows.at(m_row).value(index); }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_row = -1;
};

}

std::unique_ptr<ReportRows> ReportRows::fromQuery(QSqlQuery &query)
{
    return std::make_unique<QueryRows>(query);
}

std::unique_ptr<ReportRows> ReportRows::fromModel(QSqlQueryModel *model)
{
    return std::make_unique<ModelRows>(model);
}

std::unique_ptr<ReportRows> ReportRows::fromList(const QStringList &columns, const QList<QVariantList> &rows)
{
    return std::make_unique<ListRows>(columns, rows);
}
