#pragma once
#include "platform/sql.h"
#include <QDate>
#include <QVariant>

// The statements of the analyses: the policies sent to the insurers in a period (cadseguros.dtremessa
// between d1 and d2, both bound), each counted once: the insurer and line rows are joined on their keys.
// They start from the policies of the period (STRAIGHT_JOIN), which the server reads from a covering
// index on the remittance date (ix_cadseguros_remessa_desempenho for the premium parts,
// ix_cadseguros_remessa_producao for the net premium), so a period never reads the policies' rows. Rows per day come in ascending date order.
namespace AnalysisStatements {

// Performance, one row per insurer, by name: codseguradora, seguradora, qtde (count(*)), sum(premio_total),
// sum(premio_24hs), sum(premio_acess), sum(premio_app), sum(premio_auto), sum(premio_DMH).
Sql::Statement desempenhoTotais(const QDate &d1, const QDate &d2);
// Performance, one row per policy: dtremessa, codseguradora, seguradora, premio_total, premio_24hs,
// premio_acess, premio_app, premio_auto, premio_DMH; by date and insurer's name.
Sql::Statement desempenhoLista(const QDate &d1, const QDate &d2);
// Performance chart, one row per remittance day: dtremessa, count(*), the same six sums.
Sql::Statement desempenhoGrafico(const QDate &d1, const QDate &d2);

// Share by line, one row per line: ramo, sum(premio_liq_total).
Sql::Statement participacaoRamo(const QDate &d1, const QDate &d2);
// One line's evolution, one row per remittance day: ramo, sum(premio_liq_total), dtremessa; of one
// insurer when `seguradora` is not null.
Sql::Statement evolucaoRamo(const QDate &d1, const QDate &d2, const QVariant &ramo, const QVariant &seguradora);

// Share by insurer, one row per insurer: seguradora, sum(premio_liq_total).
Sql::Statement participacaoSeguradora(const QDate &d1, const QDate &d2);
// Evolution of all insurers (`seguradora` null) or of one, one row per remittance day:
// sum(premio_liq_total), dtremessa.
Sql::Statement evolucaoSeguradora(const QDate &d1, const QDate &d2, const QVariant &seguradora);

}
