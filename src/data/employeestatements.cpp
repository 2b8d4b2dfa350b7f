/*
 * Builds the employee search: a name prefix, plus a fixed ativo condition for Active or Inactive
 * and none for All.
 */
#include "employeestatements.h"

ListQuery EmployeeStatements::search(const QString &typed, Kind kind)
{
    QStringList conditions;
    if (kind == Active)
        conditions << QStringLiteral("ativo = 'S'");
    else if (kind == Inactive)
        conditions << QStringLiteral("ativo = 'N'");
    return PrefixSearch::build(Select, QStringLiteral("nome"), typed, Order, conditions);
}
