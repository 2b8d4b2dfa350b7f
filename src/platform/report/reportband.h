#pragma once
#include "reportstyle.h"
#include "reportvalue.h"
#include <QColor>
#include <QImage>
#include <QList>

// One band of a report: the items printed each time the band is printed. Positions and sizes are in
// millimetres from the band's top-left corner (the left margin of the page, the band's top). A band
// never splits across pages; its height is the lowest item's bottom plus a small gap, or the height set.
class ReportBand
{
public:
    // A single line of text in the column from `x` to `x + width` (width 0: to the right edge), aligned
    // in it as the style says. A text wider than its column ends in "…".
    ReportBand &text(double x, double y, double width, const ReportValue &value,
                     const ReportStyle &style = ReportStyle());
    // A horizontal rule across the whole width at `y`.
    ReportBand &rule(double y, double thickness = 0.25);
    ReportBand &line(double x1, double y1, double x2, double y2, double thickness = 0.25);
    // An outline rectangle.
    ReportBand &box(double x, double y, double width, double height, double thickness = 0.25);
    // A filled strip, light grey unless told otherwise. Drawn under the band's texts and lines.
    ReportBand &shade(double x, double y, double width, double height, const QColor &color = QColor(222, 222, 222));
    // A picture scaled into the rectangle; height 0 keeps the picture's proportions.
    ReportBand &picture(double x, double y, double width, double height, const QImage &image);
    // A picture read from a column of the current row (a QImage), scaled into the rectangle: a report
    // whose rows are pictures (a long chart printed a part per page).
    ReportBand &picture(double x, double y, double width, double height, const QString &column);
    // A fixed height instead of the one the items give.
    ReportBand &setHeight(double height);

    struct Item {
        enum Kind { Text, Line, Box, Shade, Picture };
        Kind kind = Text;
        double x = 0, y = 0, width = 0, height = 0; // for a line: from (x, y) to (width, height)
        bool fullWidth = false;                     // a rule: x and width follow the page
        ReportValue value;
        ReportStyle style;
        double thickness = 0;
        QColor color;
        QImage image;
        QString column; // a picture from the row: its column
    };
    const QList<Item> &items() const { return m_items; }
    double fixedHeight() const { return m_height; }
    bool isEmpty() const { return m_items.isEmpty() && m_height <= 0; }

private:
    QList<Item> m_items;
    double m_height = -1;
};
