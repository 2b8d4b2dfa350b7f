#pragma once
#include "platform/sql.h"
#include <QDate>
#include <QVariant>

// What the renewals list selects: the period of the end of cover, the day the days left count from,
// the ticked filters (a null value: the filter is not ticked) and whether renewed policies are left out.
struct RenewalFilter {
    QDate d1, d2;
    QDate hoje;               // "today": the days left are counted from it
    QVariant seguradora;      // cadseguros.codseguradora
    QVariant ramo;            // cadseguros.codramo
    QVariant produtor;        // any of the policy's four producer slots (codfunc1 to codfunc4)
    bool somenteNaoRenovadas = false;
};

// The statement of "Renovações a Vencer": the policies not deleted (their client row exists) whose end
// of cover falls in the period, read from the index on fimvigencia that holds every policy column the list
// needs (ix_cadseguros_renovacao: no policy row is read), with their client, the client's
// telephones, insurer, line and first producer (those three may be missing: the policy is still listed).
//
// A policy is renewed when the same client has a later policy (one whose cover ends after this one's)
// with the same insurer and line whose cover starts within 30 days of this end of cover, before or
// after it; a deleted policy renews nothing (its client code is 0). The renewed policies of the selection
// are found by one join (a derived table of their codes) rather than a subquery per policy.
namespace RenewalStatements {

// Fields: codseguros, fimvigencia, dias (days from `hoje` to the end of cover), cliente, telefones
// (the client's non-empty telephones joined by " / "), seguradora, ramo, apolice, premio_liq_total,
// produtor (the name of codfunc1), renovada ('Sim' or 'Não'). Ordered by end of cover, client name and
// policy code.
Sql::Statement lista(const RenewalFilter &f);

}
