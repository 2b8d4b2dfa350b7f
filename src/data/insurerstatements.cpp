/*
 * Builds the insurer search as a prefix search on the name.
 */
#include "insurerstatements.h"

ListQuery InsurerStatements::search(const QString &typed)
{
    return PrefixSearch::build(Select, QStringLiteral("seguradora"), typed, Order);
}
