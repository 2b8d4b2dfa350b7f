#pragma once
#include "prefixsearch.h"
#include <QString>

// The employees and producers (cadfunc): the list, its search and the producers' look-up, shared by
// the employees registry, the clients registry and the benchmarks.
namespace EmployeeStatements {

inline const QString Select = QStringLiteral("select * from cadfunc");
// By name; the key breaks ties between equal names.
inline const QList<ListQuery::OrderColumn> Order = {"nome", "codfunc"};
// Every employee, by name: the producers' look-up list.
inline const QString LookUp = QStringLiteral("select * from cadfunc order by nome, codfunc");

// Which employees a list shows.
enum Kind { Active, Inactive, All };
// The employees of `kind` whose name begins with `typed`; all of that kind when nothing is typed.
ListQuery search(const QString &typed, Kind kind);

}
