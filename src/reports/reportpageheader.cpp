/*
 * Builds the page header that the reports share and a list's column layout. pageOf joins the fixed
 * words with the report's page number and page count into one value. add puts the logo, the
 * optional title, the right-aligned lines stacked from the top and the centred lines into the
 * report's page header band, then returns the height that header takes. addColumns takes that
 * height as `y`, puts each column's bold title in the page header and its value in the detail band
 * at the same x and width, and draws a rule under the titles.
 */
#include "reportpageheader.h"
#include "platform/report/report.h"

ReportValue ReportPageHeader::pageOf()
{
    return "Página " + ReportValue::pageNumber() + " de " + ReportValue::pageCount();
}

double ReportPageHeader::add(Report &r, const QString &title, const QList<ReportValue> &rightLines,
                             const QList<ReportValue> &centredLines)
{
    const double line = r.lineHeight();
    const double right = 70; // the right column's width
    ReportBand &h = r.pageHeader();
    h.picture(0, 0, 14, 0, Report::logo());
    if (!title.isEmpty())
        h.text(0, 1, 0, title, ReportStyle().center().bold().size(12));
    double y = 0;
    for (const ReportValue &v : rightLines) {
        // Each right line is right-aligned in a column that ends at the report's right edge, one
        // line height below the previous one.
        h.text(r.width() - right, y, right, v, ReportStyle().right());
        y += line;
    }
    // Under the title and the right column, across the page but the logo.
    double c = std::max(1 + r.lineHeight(ReportStyle().bold().size(12)) + 0.5, y);
    for (const ReportValue &v : centredLines) {
        h.text(16, c, r.width() - 32, v, ReportStyle().center());
        c += line;
    }
    // The height is the lowest of the right column, the centred lines and 16.5, plus 1.5; with
    // three right lines of height 4 and no centred lines, y = 12 and the result is 16.5 + 1.5 =
    // 18.
    return std::max({y, c, 16.5}) + 1.5;
}

void ReportPageHeader::addColumns(Report &r, double y, const QList<Column> &columns)
{
    const ReportStyle bold = ReportStyle().bold();
    for (const Column &c : columns) {
        // Right-aligned columns are right-aligned both in their bold title and in their detail
        // value, so each title sits over its values.
        r.pageHeader().text(c.x, y, c.width, c.title, c.right ? bold.right() : bold);
        r.detail().text(c.x, 0, c.width, c.value, c.right ? ReportStyle().right() : ReportStyle());
    }
    // The rule sits 0.3 below the bottom of a default-height title line.
    r.pageHeader().rule(y + r.lineHeight() + 0.3);
}
