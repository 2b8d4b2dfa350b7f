#pragma once
#include <memory>

class Report;
class ReportTable;

// The printed producer commission reports grouped by line (A4 landscape), over the rows of a list of one
// row per policy (analytic or general window), grouped under the rows of the lines statement (keyed by
// codramo, in its order). Header parameters: D1, D2, CORRETOR, PRODUTOR, USUARIO (and TIPO for the
// general report); the totals block prints QTDE, COMISSAO and SOMA.
namespace CommissionReport {

// "Relatório de Produção - Analítico": each line's header with its count, commission and base total.
void analitica(Report &report, std::shared_ptr<const ReportTable> ramos);
// "Relatório de Comissões " + TIPO + " - Analítico": each line's header with its name.
void geral(Report &report, std::shared_ptr<const ReportTable> ramos);

}
