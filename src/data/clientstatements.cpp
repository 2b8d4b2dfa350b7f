#include "clientstatements.h"

PrefixSearch ClientStatements::search(const QString &column, const QString &typed)
{
    return PrefixSearch::build(Select, column, typed, Order);
}
