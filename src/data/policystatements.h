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

// The policy window and its printout: the coverage items of a policy (by coverage name), their totals,
// one coverage on a policy, a new item; the dependents (by name); the instalments (by due date).
// Each is bound with the policy's code (and the coverage's).
inline const QString CoverageItems = QStringLiteral(
    "select segurosistens.vlcobertura,segurosistens.premio,segurosistens.vlis, "
    "segurosistens.taxa,cadcoberturas.cobertura,segurosistens.coditens "
    "from cadcoberturas,segurosistens "
    "where segurosistens.codcobertura=cadcoberturas.codcobertura and segurosistens.codseguros=? "
    "order by cadcoberturas.cobertura, segurosistens.coditens");
inline const QString CoverageTotals = QStringLiteral(
    "select ifnull(sum(segurosistens.vlcobertura),0) tot_vlcobertura, ifnull(sum(segurosistens.premio),0) tot_premio "
    "from cadcoberturas,segurosistens "
    "where segurosistens.codcobertura=cadcoberturas.codcobertura and segurosistens.codseguros=?");
inline const QString CoverageItemOfPolicy = QStringLiteral(
    "select * from segurosistens where segurosistens.codseguros=? and segurosistens.codcobertura=? limit 1");
inline const QString InsertCoverageItem = QStringLiteral(
    "insert into segurosistens (codcobertura, codseguros, vlcobertura, vlis, premio, taxa) values (?, ?, ?, ?, ?, ?)");
inline const QString Dependents = QStringLiteral(
    "select * from cadsegurosdependentes where codseguro=? order by nome, coddependente");
inline const QString Instalments = QStringLiteral(
    "select * from contasreceber where codseguros=? order by dtvencimento, codrec");

}
