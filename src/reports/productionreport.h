#pragma once
#include <memory>

class Report;
class ReportTable;

// The printed synthetic production report (A4 portrait), over the rows of qryLista; the totals block
// prints the parameters QTDE (count(*) of qryTotal) and SOMA (its premio_liq), the header D1, D2, USUARIO
// and, for one broker, CORRETOR.
namespace ProductionReport {

// One broker (the broker filter ticked): the broker named in the header, one line per row.
void RvProject1(Report &report);
// All brokers, grouped by broker: each broker's name, share of the whole period (PERC) and total from
// qryTotCorretor, then that broker's rows.
void RvProject2(Report &report, std::shared_ptr<const ReportTable> totCorretor);

}
