#pragma once
#include <QString>

// Whether a policy (cadseguros, or one of its insured items in segurosistens) uses a registry row:
// the delete guards of the registries. Each is bound with the row's code and fetches one row at most.
namespace PolicyStatements {

inline const QString UsesUsage = QStringLiteral("select * from cadseguros where uso=? limit 1");
inline const QString UsesInsurer = QStringLiteral("select * from cadseguros where codseguradora=? limit 1");
inline const QString UsesBroker = QStringLiteral("select * from cadseguros where codcorretor1=? limit 1");
inline const QString UsesClient = QStringLiteral("select * from cadseguros where codcli = ? limit 1");
// An insured item with the coverage.
inline const QString UsesCoverage = QStringLiteral(
    "select segurosistens.vlcobertura,segurosistens.premio,segurosistens.vlis, "
    "segurosistens.taxa,cadcoberturas.cobertura,segurosistens.coditens "
    "from cadcoberturas,segurosistens "
    "where segurosistens.codcobertura=cadcoberturas.codcobertura "
    "and cadcoberturas.codcobertura=? limit 1");

}
