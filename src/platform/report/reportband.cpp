/*
 * Builds a band's item list: each call fills one Item with the fields its kind uses, appends it in
 * call order and returns the band so calls chain. The layout reads the items back through items()
 * and fixedHeight().
 */
#include "reportband.h"

ReportBand &ReportBand::text(double x, double y, double width, const ReportValue &value, const ReportStyle &style)
{
    Item i;
    i.kind = Item::Text;
    i.x = x;
    i.y = y;
    i.width = width;
    i.value = value;
    i.style = style;
    m_items.append(i);
    return *this;
}

ReportBand &ReportBand::rule(double y, double thickness)
{
    Item i;
    i.kind = Item::Line;
    i.y = y;
    // Storing y as the end point's vertical coordinate makes the rule horizontal; with fullWidth
    // set, its horizontal ends follow the page instead of x and width.
    i.height = y;
    i.fullWidth = true;
    i.thickness = thickness;
    i.color = Qt::black;
    m_items.append(i);
    return *this;
}

ReportBand &ReportBand::line(double x1, double y1, double x2, double y2, double thickness)
{
    Item i;
    i.kind = Item::Line;
    i.x = x1;
    i.y = y1;
    // Item keeps a line's end point in width and height, so these hold x2 and y2, not a size.
    i.width = x2;
    i.height = y2;
    i.thickness = thickness;
    i.color = Qt::black;
    m_items.append(i);
    return *this;
}

ReportBand &ReportBand::box(double x, double y, double width, double height, double thickness)
{
    Item i;
    i.kind = Item::Box;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = height;
    i.thickness = thickness;
    i.color = Qt::black;
    m_items.append(i);
    return *this;
}

ReportBand &ReportBand::shade(double x, double y, double width, double height, const QColor &color)
{
    Item i;
    i.kind = Item::Shade;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = height;
    i.color = color;
    m_items.append(i);
    return *this;
}

ReportBand &ReportBand::picture(double x, double y, double width, double height, const QImage &image)
{
    Item i;
    i.kind = Item::Picture;
    i.x = x;
    i.y = y;
    i.width = width;
    // Height 0 with a picture derives the height from its proportions: width 15 for a 117 × 133
    // image gives 15 × 133 / 117 ≈ 17.05 mm. A null image keeps the height given.
    i.height = height > 0 || image.isNull() ? height : width * image.height() / image.width();
    i.image = image;
    m_items.append(i);
    return *this;
}

ReportBand &ReportBand::picture(double x, double y, double width, double height, const QString &column)
{
    Item i;
    i.kind = Item::Picture;
    i.x = x;
    i.y = y;
    i.width = width;
    i.height = height;
    i.column = column;
    m_items.append(i);
    return *this;
}

ReportBand &ReportBand::setHeight(double height)
{
    m_height = height;
    return *this;
}
