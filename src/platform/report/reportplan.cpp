/*
 * Builds each laid-out page's elements on demand and measures every text at one fixed resolution.
 * measureDevice is a tiny image set to kMeasureDpi; it serves only to fix the resolution of every
 * QFontMetricsF. This makes widths and positions, kept in millimetres, the same on any screen or
 * printer. page walks one page's placements and evaluates each band item against a context for
 * that placement's rows. It turns the items into elements offset by the left margin and the band's
 * y.
 */
#include "reportplan.h"
#include "reportcontext.h"
#include "reportvalue.h"
#include <QImage>
#include <algorithm>

// Built on the first call and shared afterwards. 1200 dpi is 1200/0.0254 ≈ 47244 dots per metre,
// which QImage stores as an integer.
const QPaintDevice *ReportPlan::measureDevice()
{
    static const QImage device = [] {
        QImage img(8, 8, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        img.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return img;
    }();
    return &device;
}

// Ascent and line spacing are converted from measuring pixels to millimetres once. Every advance
// slot starts at -1, so estimate fills each one the first time it is used.
ReportPlan::Font::Font(const QFont &f) : font(f), metrics(f, measureDevice())
{
    ascentMm = toMm(metrics.ascent());
    lineMm = toMm(metrics.lineSpacing());
    advance.fill(-1);
}

// Sums the advances of the characters in measuring pixels. Codes below 384 are cached on first
// use; higher codes are measured on every call. The sum ignores kerning and shaping, so page
// trusts it only when it is clearly below the column width.
double ReportPlan::Font::estimate(const QString &text) const
{
    double w = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < advance.size()) {
            float &a = advance[u];
            if (a < 0)
                a = float(metrics.horizontalAdvance(c));
            w += a;
        } else {
            w += metrics.horizontalAdvance(c);
        }
    }
    return w;
}

// An index out of range gives an empty page. The total page count replaces the page-count marker
// in every text, so every page of a 7-page report shows 7 there.
ReportPage ReportPlan::page(int index) const
{
    ReportPage page;
    if (index < 0 || index >= pageCount())
        return page;
    const QString count = QString::number(pageCount());
    const QChar marker = ReportValue::pageCountMarker();
    for (const Placement &p : pages.at(index)) {
        const ReportBand &band = bands.at(p.band);
        const std::vector<int> &bandFonts = itemFonts.at(p.band);
        const ReportContext context(*table, parameters, printedAt, p.row, p.first, p.last, index + 1, &masterPointers,
                                    groupBand.at(p.band));
        const QList<ReportBand::Item> &items = band.items();
        for (int k = 0; k < items.size(); ++k) {
            const ReportBand::Item &i = items.at(k);
            ReportElement e;
            switch (i.kind) {
            case ReportBand::Item::Text: {
                const Font &f = fonts.at(bandFonts.at(k));
                e.kind = ReportElement::Text;
                e.font = f.font;
                e.fontId = bandFonts.at(k);
                // An item with no width runs to the right end of the printable width; its height
                // is one line.
                e.rect = QRectF(left + i.x, p.y + i.y, i.width > 0 ? i.width : width - i.x, f.lineMm);
                e.text = i.value.evaluate(context);
                if (e.text.contains(marker))
                    e.text.replace(marker, count);
                // Texts are printed on one line: each \r\n, \n or \r becomes one space.
                if (e.text.contains(QLatin1Char('\n')) || e.text.contains(QLatin1Char('\r'))) // one line
                    e.text = e.text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
                e.alignment = i.style.alignment & Qt::AlignHorizontal_Mask;
                e.color = i.style.color;
                // Measured exactly only when the quick sum comes near the column's width.
                const double room = toPx(e.rect.width());
                double w = f.estimate(e.text);
                if (w > room * 0.97) {
                    w = f.metrics.horizontalAdvance(e.text);
                    if (w > room + 0.5) {
                        e.text = f.metrics.elidedText(e.text, Qt::ElideRight, room);
                        w = f.metrics.horizontalAdvance(e.text);
                    }
                }
                // The offset comes from the final width. Right alignment ends the text at the
                // column's right edge, centring splits the spare room, and left keeps 0.
                double dx = 0;
                if (e.alignment & Qt::AlignRight)
                    dx = room - w;
                else if (e.alignment & Qt::AlignHCenter)
                    dx = (room - w) / 2;
                // The origin is the baseline start: the rect's top plus the font's ascent.
                e.origin = QPointF(e.rect.left() + toMm(dx), e.rect.top() + f.ascentMm);
                break;
            }
            case ReportBand::Item::Line:
                e.kind = ReportElement::Line;
                // A full-width line spans the printable width at the item's y. Otherwise width and
                // height hold the end point's x and y, not a size.
                e.line = i.fullWidth ? QLineF(left, p.y + i.y, left + width, p.y + i.y)
                                     : QLineF(left + i.x, p.y + i.y, left + i.width, p.y + i.height);
                e.penWidth = i.thickness;
                e.color = i.color;
                break;
            case ReportBand::Item::Box:
                e.kind = ReportElement::Box;
                e.rect = QRectF(left + i.x, p.y + i.y, i.width, i.height);
                e.penWidth = i.thickness;
                e.color = i.color;
                break;
            case ReportBand::Item::Shade:
                e.kind = ReportElement::Fill;
                e.rect = QRectF(left + i.x, p.y + i.y, i.width, i.height);
                e.color = i.color;
                break;
            case ReportBand::Item::Picture:
                e.kind = ReportElement::Picture;
                e.rect = QRectF(left + i.x, p.y + i.y, i.width, i.height);
                e.image = i.image;
                break;
            }
            page.elements.append(e);
        }
    }
    // Fills move to the front of the list, and each group keeps its order. When elements are
    // painted in list order, shading lies under everything else.
    std::stable_partition(page.elements.begin(), page.elements.end(),
                          [](const ReportElement &e) { return e.kind == ReportElement::Fill; });
    return page;
}
