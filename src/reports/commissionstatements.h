#pragma once
#include "platform/sql.h"
#include <QDate>
#include <QVariant>

// What the producer commission reports select. A null value: the filter is not ticked.
struct CommissionFilter {
    enum Kind { Pendente, Pagas, Geral };
    QDate d1, d2;
    bool inicioVigencia = false; // general window: the period on cadseguros.iniciovigencia, else dtremessa
    Kind tipo = Pendente;        // general window
    QVariant produtor;           // comissao_produtor.codfunc (always set in the analytic window)
    QVariant corretor;           // cadseguros.codcorretor1
    QVariant seguradora;         // cadseguros.codseguradora
    QVariant ramo;               // cadseguros.codramo
    bool porPagamento = true;    // paid window: the period on comissao_produtor.dtpagamento, else dtremessa
};

// The statements of the three producer commission windows, in the shape the windows compose them
// (joins, conditions, groupings and orderings), every value bound. Lists that the printouts group by line
// also carry cadramos.codramo, the key of the line rows.
namespace CommissionStatements {

// Analytic window: one row per policy of the producer in the period (remittance date), its commission rows
// summed; ordered by remittance date.
Sql::Statement analiticaLista(const CommissionFilter &f);
// Analytic totals: count(*) of commission rows, vlcomissao, premio_liq (each listed policy's premium once:
// a policy whose client, insurer or line row is missing counts in none of the three).
Sql::Statement analiticaTotal(const CommissionFilter &f);
// Analytic lines: per line codramo, ramo, count(*), vlcomissao, tot_premio (sum of the bases).
Sql::Statement analiticaRamos(const CommissionFilter &f);

// General window: one row per policy (pending, paid or all commission rows), by insurer and line.
Sql::Statement geralLista(const CommissionFilter &f);
// General window's lines: codramo, ramo, by ramo.
Sql::Statement geralRamos(const CommissionFilter &f);

// Paid window: each paid commission row, by payment or remittance date.
Sql::Statement pagasLista(const CommissionFilter &f);
// Paid window's total of vlcomissao.
Sql::Statement pagasTotal(const CommissionFilter &f);

}
