#pragma once

class Report;

// The printed list of paid producer commissions "Relação de Comissões Pagas" (A4 landscape), one line per
// commission row of the paid window's list. Parameters: D1, D2, PRODUTOR, USUARIO, and TOTAL (the total
// statement's figure, formatted).
namespace PaidCommissionReport {

void definir(Report &report);

}
