#pragma once
#include <QString>
#include <QVariantList>

class ListModel;

// Reading a whole list page by page through its model, as a user scrolling it would.
namespace ListWalk {

// One field of every held row, in list order.
QVariantList held(const ListModel &m, const QString &field);
// `field` of every row of the list from the first one held to the end, reading the next pages;
// a single invalid value when the model ever held more rows than its window.
QVariantList forward(ListModel &m, const QString &field);
// The same from the list's end (End) back to its start, given in list order.
QVariantList backward(ListModel &m, const QString &field);
// The first column of every row of a statement.
QVariantList firstColumn(const QString &sql, const QVariantList &values = {});

}
