#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

// The list statement behind every search box: the rows whose column begins with the typed text, the
// text taken literally (a "%", "_" or "\" typed is searched for, never a wildcard) and bound, never
// spliced into the statement.
struct PrefixSearch
{
    QString sql;         // with "?" placeholders
    QVariantList values; // bound in order

    // "<select> [where <column> like ? ESCAPE '\\'] [and|where <conditions>...] [<orderBy>]": an empty
    // text puts no condition on the column. `conditions` are fixed texts of the program (never typed
    // values); `orderBy` ("order by cliente, codcli") should end with the table's key, so that the
    // pages of a list follow each other.
    // For an integer column searched with "like" a typed prefix: a condition on the column's values
    // whose decimal text begins with `typed` ("12": 12, 120-129, 1200-1299, ... up to `max`), as
    // ranges an index can read ("(col between ? and ? or ...)"), values appended to *values; "0=1" when
    // no number begins so; "col is not null" when nothing is typed; empty for a negative prefix (left to
    // the "like"). It narrows, the "like" stays.
    static QString integerPrefix(const QString &column, const QString &typed, qint64 max, QVariantList *values);

    static PrefixSearch build(const QString &select, const QString &column, const QString &typed,
                              const QString &orderBy, const QStringList &conditions = {});
};
