#pragma once
#include "platform/listquery.h"
#include <QString>
#include <QStringList>

// The list statement behind every search box: the rows whose column begins with the typed text, the
// text taken literally (a "%", "_" or "\" typed is searched for, never a wildcard) and bound, never
// spliced into the statement.
namespace PrefixSearch {

// "<select> [where <column> like ? ESCAPE '\\'] [and <conditions>...]" in `order`: an empty text puts
// no condition on the column. `conditions` are fixed texts of the program (never typed values);
// `order` ends with the table's key, so that the list can be read page by page by key.
ListQuery build(const QString &select, const QString &column, const QString &typed,
                const QList<ListQuery::OrderColumn> &order, const QStringList &conditions = {});

}
