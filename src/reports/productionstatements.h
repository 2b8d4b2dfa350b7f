#pragma once
#include "platform/sql.h"
#include <QDate>
#include <QVariant>

// What the synthetic production report selects: a period on the remittance date or on the start of
// cover, and the ticked filters (a null value: the filter is not ticked).
struct ProductionFilter {
    QDate d1, d2;
    bool inicioVigencia = false; // the period applies to cadseguros.iniciovigencia, else dtremessa
    QVariant corretor;           // cadseguros.codcorretor1
    QVariant seguradora;         // cadseguros.codseguradora
    QVariant ramo;               // cadseguros.codramo
    QVariant produtor;           // any of the policy's four producer slots (codfunc1 to codfunc4)
};

// The statements of the synthetic production report. A policy counts only when its client, insurer, line
// and broker rows exist (the production join). They start from the policies of the period (the covering
// index on the period's date), and find the client through the narrow index on its code.
namespace ProductionStatements {

// qryLista: one row per line, broker and insurer: codcorretor, codseguradora, seguradora, ramo,
// premio_liq, count(*), total (all policies selected: premio_liq of total(), given) and perc (premio_liq
// × 100 / total). Ordered by line, insurer and broker.
Sql::Statement lista(const ProductionFilter &f, const QVariant &total);
// qryTotal: premio_liq and count(*) of all policies selected.
Sql::Statement total(const ProductionFilter &f);
// qryTotCorretor: per broker codcorretor, corretor, sum(cadseguros.premio_liq_total), count(*) and PERC,
// the broker's share of the whole period's production (filters not applied), by broker code.
Sql::Statement totCorretor(const ProductionFilter &f);

}
