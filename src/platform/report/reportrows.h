#pragma once
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

class QSqlQuery;
class QSqlQueryModel;

// Where a report's rows come from: a provider that gives its column names and then its rows in order.
// The report reads them once, when it is laid out.
class ReportRows
{
public:
    virtual ~ReportRows() = default;
    virtual QStringList columns() const = 0;
    // Moves to the next row; false after the last.
    virtual bool next() = 0;
    // The current row's value of the column at `index` (in the order of columns()).
    virtual QVariant value(int index) const = 0;

    // The rows of an executed query, from its first row (a query that allows it is rewound). The query
    // must outlive the provider.
    static std::unique_ptr<ReportRows> fromQuery(QSqlQuery &query);
    // The rows of a list's model as it stands (the values, not the shown texts); rows the model has
    // not fetched yet are fetched.
    static std::unique_ptr<ReportRows> fromModel(QSqlQueryModel *model);
    // Fixed rows, each a list of values in the order of `columns`.
    static std::unique_ptr<ReportRows> fromList(const QStringList &columns, const QList<QVariantList> &rows);
};
