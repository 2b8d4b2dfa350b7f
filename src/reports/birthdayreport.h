#pragma once

class Report;

// The printed birthday list "Relação de Aniversariantes" (A4 landscape), one line per client of the list,
// no totals. Parameters: D1, D2, USUARIO, PRODUTOR.
namespace BirthdayReport {

void definir(Report &report);

}
