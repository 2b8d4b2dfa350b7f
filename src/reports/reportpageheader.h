#pragma once
#include "platform/report/reportvalue.h"
#include <QList>
#include <QString>

class Report;

// The page header the brokerage's reports share: the logo at the top left, the title centred, the page
// number and the printing lines at the right, and further lines centred under the title. Returns the
// height it takes, in millimetres, for what the report puts under it.
namespace ReportPageHeader {

double add(Report &report, const QString &title, const QList<ReportValue> &rightLines,
           const QList<ReportValue> &centredLines = {});
// "Página X de Y".
ReportValue pageOf();

}
