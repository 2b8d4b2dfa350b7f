#pragma once
#include "platform/listquery.h"
#include <QPair>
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

// The ranges [first, last] of the integers between `min` and `max` whose decimal text begins with
// `typed`, ascending: what "column LIKE 'typed%'" selects from an integer column. None when no integer
// can begin so.
QList<QPair<qint64, qint64>> integerPrefixRanges(const QString &typed, qint64 min, qint64 max);

// For an integer column searched with "like" a typed prefix: a condition on the column's values whose
// decimal text begins with `typed` ("12": 12, 120-129, 1200-1299, ... up to `max`), as ranges an index
// can read ("(col between ? and ? or ...)"), values appended to *values; "0=1" when no number begins
// so; "col is not null" when nothing is typed; empty for a negative prefix (left to the "like"). It
// narrows, the "like" stays.
QString integerPrefix(const QString &column, const QString &typed, qint64 max, QVariantList *values);

}
