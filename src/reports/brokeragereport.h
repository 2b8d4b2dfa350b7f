#pragma once

class Report;

// The printed brokerage commission lists (A4 landscape), one line per commission row: paid ones with
// their payment date and the period, pending ones with the remittance date. Parameters: USUARIO,
// SEGURADORA, RAMO, CORRETOR, D1 and D2 (paid), TOTAL (the total statement's figure, formatted).
namespace BrokerageReport {

void pagas(Report &report);
void pendentes(Report &report);

}
