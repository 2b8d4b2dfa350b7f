#include "reportoutput.h"
#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

void ReportOutput::paintPage(QPainter &painter, const ReportPage &page, double dpiX, double dpiY)
{
    const double sx = dpiX / 25.4, sy = dpiY / 25.4;
    auto rect = [&](const QRectF &r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    auto pen = [&](const ReportElement &e) {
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
            if (!fontSet || !e.font.isCopyOf(font)) {
                font = e.font;
                painter.setFont(font);
                fontSet = true;
            }
            if (!textPen || e.color != textColor) {
                textColor = e.color;
                painter.setPen(textColor);
                textPen = true;
            }
            // At the baseline, aligned when the page was built: no text layout per element here.
            painter.drawText(QPointF(e.origin.x() * sx, e.origin.y() * sy), e.text);
            break;
        case ReportElement::Line:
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

ReportOutput::Result ReportOutput::paint(const ReportDocument &document, QPagedPaintDevice *device,
                                         const ReportProgress &progress, int fromPage, int toPage)
{
    QPainter painter;
    if (!painter.begin(device))
        return Result::Failed;
    // The painter's origin is the corner of the device's paint rectangle; the layout's is the paper's.
    const QPageLayout layout = device->pageLayout();
    const int resolution = device->logicalDpiX();
    const QPoint offset = layout.paintRectPixels(resolution).topLeft() - layout.fullRectPixels(resolution).topLeft();
    const int first = std::max(0, fromPage);
    const int last = toPage < 0 ? document.pageCount() - 1 : std::min(toPage, document.pageCount() - 1);
    const int total = std::max(0, last - first + 1);
    for (int i = first; i <= last; ++i) {
        if (i > first && !device->newPage()) {
            painter.end();
            return Result::Failed;
        }
        painter.resetTransform();
        painter.translate(-offset);
        // Built, painted and let go one page at a time.
        paintPage(painter, document.page(i), device->logicalDpiX(), device->logicalDpiY());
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
        QPdfWriter writer(path);
        writer.setPageLayout(document.pageLayout());
        writer.setResolution(1200);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Vendral"));
        result = paint(document, &writer, progress);
    }
    if (result != Result::Done)
        QFile::remove(path);
    if (result == Result::Failed && error)
        *error = QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(path);
    return result;
}

QImage ReportOutput::renderPage(const ReportDocument &document, int page, double dpi)
{
    const QSize size(qRound(document.pageSize.width() * dpi / 25.4), qRound(document.pageSize.height() * dpi / 25.4));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    if (page >= 0 && page < document.pageCount()) {
        QPainter painter(&image);
        paintPage(painter, document.page(page), dpi, dpi);
    }
    return image;
}
