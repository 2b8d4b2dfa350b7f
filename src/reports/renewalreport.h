#pragma once

class Report;

// The printed renewals list "Renovações a Vencer" (A4 landscape), one line per policy of the list, renewed
// ones marked; the totals block prints the window's totals. Parameters: D1, D2, USUARIO, FILTROS (the
// ticked filters, or "Todas as apólices"), QTDE, RENOVADAS, SOMA.
namespace RenewalReport {

void definir(Report &report);

}
