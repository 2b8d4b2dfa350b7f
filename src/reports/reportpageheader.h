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

// A list's column: its bold title in the page header at `y` (as add() returned), its value in the detail
// line, at `x` millimetres, `width` wide, left or right aligned.
struct Column {
    QString title;
    ReportValue value;
    double x, width;
    bool right = false;
};
// The titles, a rule under them, and the detail line.
void addColumns(Report &report, double y, const QList<Column> &columns);

}
