#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A list's statement described by its parts, so that the list model can read any page of it by key
// (keyset paging) instead of by position:
//
//   ListQuery q;
//   q.select = "select * from cadcliente";          // result columns, tables, joins, index hints
//   q.conditions << "cliente like ?" + Sql::likeEscape();
//   q.values << Sql::likePrefix(typed);             // bound to the conditions' "?" in order
//   q.order = {"cliente", "codcli"};                // the list's order, ending with the key
//
// The ordering must end with a column that is unique and never null (the key), so that every row has
// one place in the list. Each ordering column names the result field that holds its value, so that
// the model can continue after the last row it read; by default the expression's name after its last
// ".". The statement has no GROUP BY, HAVING or LIMIT: what cannot be paged by key is given to the
// list model as plain text (ListModel::setQuery(QString, QVariantList)).
struct ListQuery
{
    struct OrderColumn {
        QString expression;       // "cliente", "c.cliente", "coalesce(x, 0)"
        QString field;            // the result field holding its value
        bool descending = false;

        OrderColumn(const QString &expression, const QString &field = {}, bool descending = false);
        OrderColumn(const char *expression) : OrderColumn(QString::fromUtf8(expression)) {}
    };

    QString select;
    QStringList conditions; // joined with "and"; texts of the program, never typed values
    QVariantList values;
    QList<OrderColumn> order;
    // Optional, the keys first: `select` then reads only the fields the order needs through a covering
    // index (no row is looked up for the entries the conditions skip), and each page's rows are read
    // by key with this statement, "%1" standing for the page of keys, in the list's order by the
    // result fields. It has no "?" of its own. For example
    //   "select c.* from (%1) as k join cadcliente c on c.codcli = k.codcli"
    QString rowsByKey;

    bool isEmpty() const { return select.isEmpty(); }
    // The whole statement: select, where and order by, without a limit.
    QString sql() const;
    // "order by c1, c2 desc, ...": `reversed` turns every column's direction around; `byField` names
    // the result fields instead of the expressions.
    QString orderBy(bool reversed = false, bool byField = false) const;
    // The statement of one page: the conditions and `extra` (a condition or empty), the order (reversed
    // or not) and " LIMIT ?", inside rowsByKey when there is one.
    QString page(const QString &extra, bool reversed) const;
};
