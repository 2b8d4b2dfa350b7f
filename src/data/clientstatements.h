#pragma once
#include "prefixsearch.h"
#include <QString>

// The clients (cadcliente): the list and its searches, shared by the clients registry, the client
// search of the ad-hoc receipt and the benchmarks.
namespace ClientStatements {

inline const QString Select = QStringLiteral("select * from cadcliente");
// By name; the key breaks ties between equal names, so that the list's pages follow each other.
inline const QString Order = QStringLiteral("order by cliente, codcli");

// The clients whose `column` ("cliente", "cpf" or "cnpj") begins with `typed`; every client when
// nothing is typed.
PrefixSearch search(const QString &column, const QString &typed);

}
