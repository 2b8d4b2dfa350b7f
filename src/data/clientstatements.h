#pragma once
#include "prefixsearch.h"
#include <QString>

// The clients (cadcliente): the list and its searches, shared by the clients registry, the client
// search of the ad-hoc receipt and the benchmarks.
namespace ClientStatements {

inline const QString Select = QStringLiteral("select * from cadcliente");
// By name; the key breaks ties between equal names, so that the list can be read page by page.
inline const QList<ListQuery::OrderColumn> Order = {"cliente", "codcli"};

// The clients whose `column` ("cliente", "cpf" or "cnpj") begins with `typed`, by name; every client
// when nothing is typed.
//
// A document filter lists by name too, and the statement's shape follows what was typed, the rows and
// their order always those of the plain statement ("select * from cadcliente where cpf like ? order by
// cliente, codcli"). Each page reads the keys first from an index that holds the document, the name and
// the key (no row is read for the entries it skips), then its rows by key. A short prefix matches many
// clients: the keys come from the index on (cliente, codcli, cpf, cnpj) walked in name order, the
// document tested on its entries ("45" keeps about one entry in a hundred). A longer prefix matches
// few: the document's index on (cpf, cliente) or (cnpj, cliente) finds them and the server sorts their
// entries by name. The server does not choose these plans by itself (for "45" it would look up every
// client's row in name order), hence the index hints.
ListQuery search(const QString &column, const QString &typed);

// The longest prefix of a document that is read through the name index: up to this many typed
// characters the matches are dense enough for a walk in name order to fill a page quickly.
int nameWalkUpTo(const QString &column);

}
