#pragma once
#include "reports/brokeragestatements.h"
#include "reports/commissionstatements.h"
#include "reports/productionstatements.h"
#include <QString>

// The report statements in their reference form, values written into the text, to compare the
// program's statements with (same rows, same sums) and to time them beside the program's.
namespace ReferenceStatements {

QString productionLista(const ProductionFilter &f);
QString productionTotal(const ProductionFilter &f);
QString productionTotCorretor(const ProductionFilter &f);
QString analiticaLista(const CommissionFilter &f);
QString analiticaTotal(const CommissionFilter &f);
QString analiticaRamos(const CommissionFilter &f);
// The general window's list, or its lines with `ramos`.
QString geral(const CommissionFilter &f, bool ramos);
// The paid window's list, or its total.
QString pagas(const CommissionFilter &f, bool total);
// The paid or pending brokerage list, or its total.
QString brokerage(const BrokerageFilter &f, bool pagas, bool total);

}
