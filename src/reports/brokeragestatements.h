#pragma once
#include "platform/sql.h"
#include <QDate>
#include <QVariant>

// What the brokerage commission reports select. A null value: the filter is not ticked.
struct BrokerageFilter {
    QVariant seguradora; // cadseguros.codseguradora
    QVariant ramo;       // cadseguros.codramo
    QVariant corretor;   // cadseguros.codcorretor1
    QDate d1, d2;        // paid window: the payment period, both days included
};

// The statements of the paid and pending brokerage commission windows: the commission rows of
// comissao_corretor whose policy, client, insurer, line and broker rows exist (the brokerage join).
namespace BrokerageStatements {

// Paid rows of the period, by payment date.
Sql::Statement pagasLista(const BrokerageFilter &f);
Sql::Statement pagasTotal(const BrokerageFilter &f);
// Pending rows (no payment date).
Sql::Statement pendentesLista(const BrokerageFilter &f);
Sql::Statement pendentesTotal(const BrokerageFilter &f);

}
