#pragma once
#include "prefixsearch.h"
#include <QString>

// The insurers (cadseguradora): the list and its search, shared by the insurers registry and the
// benchmarks.
namespace InsurerStatements {

inline const QString Select = QStringLiteral("select * from cadseguradora");
// By name; the key breaks ties between equal names.
inline const QList<ListQuery::OrderColumn> Order = {"seguradora", "codseguradora"};

// The insurers whose name begins with `typed`; every insurer when nothing is typed.
ListQuery search(const QString &typed);

}
