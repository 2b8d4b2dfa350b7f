/*
 * Paints laid-out report pages on a device: paint walks a page range on a paged device, writePdf
 * runs it on a PDF writer, and renderPage draws one page into an image. Each page's elements go
 * through paintWith, which turns millimetres into device pixels; texts go through a GlyphCache
 * kept for the whole paint call, so each font and its glyphs are looked up once.
 */
#include "reportoutput.h"
#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Texts are drawn as glyph runs of the report's fonts, with the glyphs and advances of the characters
// kept per font: no text layout, no shaping and no font look-up per text (the report's fonts have no
// kerning, and the layout measured the texts the same way). A text with a character the font lacks is
// drawn as plain text, so that the platform finds a font for it.
class GlyphCache
{
public:
    explicit GlyphCache(double dpiY) : m_dpiY(dpiY) {}

    // Draws `text` with its baseline starting at `origin` (device pixels); false when it cannot.
    bool draw(QPainter &painter, const ReportElement &e, const QPointF &origin)
    {
        // Elements without a font number fall back to plain text drawing.
        if (e.fontId < 0)
            return false;
        if (std::size_t(e.fontId) >= m_fonts.size())
            m_fonts.resize(e.fontId + 1);
        Font &f = m_fonts[e.fontId];
        if (!f.loaded) {
            f.loaded = true;
            // Loaded once per font number. The pixel size is points × dpi / 72, so 8 pt at 1200
            // dpi gives about 133.3 pixels. An advance of -1 marks a slot not filled yet.
            f.raw = QRawFont::fromFont(e.font);
            if (f.raw.isValid())
                f.raw.setPixelSize(e.font.pointSizeF() * m_dpiY / 72.0);
            f.glyph.fill(0);
            f.advance.fill(-1);
        }
        if (!f.raw.isValid())
            return false;
        m_glyphs.resize(e.text.size());
        m_positions.resize(e.text.size());
        qreal x = 0;
        int n = 0;
        for (const QChar c : e.text) {
            const char16_t u = c.unicode();
            quint32 glyph = 0;
            qreal advance = 0;
            // Only code units below 384 are cached; others are looked up on each use.
            if (u < f.glyph.size() && f.advance[u] >= 0) {
                glyph = f.glyph[u];
                advance = f.advance[u];
            } else {
                int count = 1;
                // A code unit that does not map to exactly one glyph sends the text to the
                // fallback.
                if (!f.raw.glyphIndexesForChars(&c, 1, &glyph, &count) || count != 1)
                    return false;
                QPointF a;
                f.raw.advancesForGlyphIndexes(&glyph, &a, 1);
                advance = a.x();
                if (u < f.glyph.size()) {
                    f.glyph[u] = glyph;
                    f.advance[u] = advance;
                }
            }
            // Glyph 0 on a non-space character means the font lacks it; the caller then uses
            // drawText, so the platform can find a font for it.
            if (glyph == 0 && !c.isSpace())
                return false;
            m_glyphs[n] = glyph;
            // Glyphs are placed one after another by their advances from x 0, relative to the
            // run's origin; no kerning is applied.
            m_positions[n] = QPointF(x, 0);
            x += advance;
            ++n;
        }
        QGlyphRun run;
        run.setRawFont(f.raw);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        painter.drawGlyphRun(origin, run);
        return true;
    }

private:
    struct Font {
        bool loaded = false;
        QRawFont raw;
        std::array<quint32, 384> glyph;
        std::array<qreal, 384> advance;
    };
    double m_dpiY;
    std::vector<Font> m_fonts;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};

void paintWith(QPainter &painter, const ReportPage &page, double dpiX, double dpiY, GlyphCache &glyphs)
{
    // Pixels per millimetre: 1200 dpi gives 1200 / 25.4 ≈ 47.24.
    const double sx = dpiX / 25.4, sy = dpiY / 25.4;
    auto rect = [&](const QRectF &r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    auto pen = [&](const ReportElement &e) {
        // Pens are at least one device pixel wide, so a width of 0 still draws; flat caps end
        // lines at their coordinates.
        QPen p(e.color, std::max(1.0, e.penWidth * sx));
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Font and pen are set only when they change: bands alternate between two or three of each.
    QFont font;
    bool fontSet = false;
    QColor textColor;
    bool textPen = false;
    for (const ReportElement &e : page.elements) {
        switch (e.kind) {
        case ReportElement::Text:
            if (e.text.isEmpty())
                break;
            if (!textPen || e.color != textColor) {
                textColor = e.color;
                painter.setPen(textColor);
                textPen = true;
            }
            // At the baseline, aligned when the page was built: no text layout per element here.
            if (glyphs.draw(painter, e, QPointF(e.origin.x() * sx, e.origin.y() * sy)))
                break;
            // Only the fallback path needs the painter's font, so it is set here, and only when it
            // differs.
            if (!fontSet || !e.font.isCopyOf(font)) {
                font = e.font;
                painter.setFont(font);
                fontSet = true;
            }
            painter.drawText(QPointF(e.origin.x() * sx, e.origin.y() * sy), e.text);
            break;
        case ReportElement::Line:
            // Lines and boxes replace the pen, so the text colour must be set again before the
            // next text.
            textPen = false;
            painter.setPen(pen(e));
            painter.drawLine(QLineF(e.line.x1() * sx, e.line.y1() * sy, e.line.x2() * sx, e.line.y2() * sy));
            break;
        case ReportElement::Box:
            textPen = false;
            painter.setPen(pen(e));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect(e.rect));
            break;
        case ReportElement::Fill:
            painter.fillRect(rect(e.rect), e.color);
            break;
        case ReportElement::Picture:
            painter.drawImage(rect(e.rect), e.image);
            break;
        }
    }
    painter.restore();
}

}

void ReportOutput::paintPage(QPainter &painter, const ReportPage &page, double dpiX, double dpiY)
{
    GlyphCache glyphs(dpiY);
    paintWith(painter, page, dpiX, dpiY, glyphs);
}

ReportOutput::Result ReportOutput::paint(const ReportDocument &document, QPagedPaintDevice *device,
                                         const ReportProgress &progress, int fromPage, int toPage)
{
    QPainter painter;
    if (!painter.begin(device))
        return Result::Failed;
    // The painter's origin is the corner of the device's paint rectangle; the layout's is the paper's.
    const QPageLayout layout = device->pageLayout();
    const int resolution = device->logicalDpiX();
    // The distance between the paper's corner and the paint rectangle's corner, in device pixels;
    // translating by its negative puts the painter's origin at the paper's corner.
    const QPoint offset = layout.paintRectPixels(resolution).topLeft() - layout.fullRectPixels(resolution).topLeft();
    const int first = std::max(0, fromPage);
    // A negative toPage means the last page. An empty document gives last -1 and total 0, so
    // nothing is painted. With 5 pages, fromPage 2 and toPage -1 paint pages 2 to 4, total 3.
    const int last = toPage < 0 ? document.pageCount() - 1 : std::min(toPage, document.pageCount() - 1);
    const int total = std::max(0, last - first + 1);
    GlyphCache glyphs(device->logicalDpiY());
    for (int i = first; i <= last; ++i) {
        // A new page is started before each page but the first, which the device opens when
        // painting begins.
        if (i > first && !device->newPage()) {
            painter.end();
            return Result::Failed;
        }
        // Reset each page so the translation does not pile up.
        painter.resetTransform();
        painter.translate(-offset);
        // Built, painted and let go one page at a time.
        paintWith(painter, document.page(i), device->logicalDpiX(), device->logicalDpiY(), glyphs);
        // Progress counts from 1 after each painted page; returning false ends the painter and
        // stops.
        if (progress && !progress(i - first + 1, total)) {
            if (painter.isActive())
                painter.end();
            return Result::Cancelled;
        }
    }
    return painter.end() ? Result::Done : Result::Failed;
}

ReportOutput::Result ReportOutput::writePdf(const ReportDocument &document, const QString &path, QString *error,
                                            const ReportProgress &progress)
{
    Result result;
    {
        // The writer lives in its own scope, so it is destroyed before a failed or cancelled file
        // is removed.
        QPdfWriter writer(path);
        writer.setPageLayout(document.pageLayout());
        writer.setResolution(1200);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Vendral"));
        result = paint(document, &writer, progress);
    }
    if (result != Result::Done)
        QFile::remove(path);
    // A cancelled write removes the file but leaves the error text untouched.
    if (result == Result::Failed && error)
        *error = QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path);
    return result;
}

QImage ReportOutput::renderPage(const ReportDocument &document, int page, double dpi)
{
    // A4 at 96 dpi is 210 × 96 / 25.4 ≈ 794 pixels wide; dots per metre are dpi / 0.0254, which is
    // 3780 at 96 dpi.
    const QSize size(qRound(document.pageSize.width() * dpi / 25.4), qRound(document.pageSize.height() * dpi / 25.4));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    // An out-of-range page yields a blank white image of the page's size.
    if (page >= 0 && page < document.pageCount()) {
        QPainter painter(&image);
        paintPage(painter, document.page(page), dpi, dpi);
    }
    return image;
}
