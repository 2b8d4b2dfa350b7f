#pragma once
#include "report.h"
#include "reportdocument.h"
#include <QImage>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Paints laid-out reports: the same pages on a print preview, a printer, a PDF file or an image.
namespace ReportOutput {

enum class Result { Done, Cancelled, Failed };

// Paints one page with a painter whose origin is the paper's top-left corner, at the given resolution.
void paintPage(QPainter &painter, const ReportPage &page, double dpiX, double dpiY);
// Paints the pages from `fromPage` to `toPage` (from 0; -1: the last) on a paged device (a printer, the
// preview's printer, a PDF writer), one page of the device per page, each page built as it is painted.
// The device's page layout is the caller's: ReportDocument::pageLayout(), full page.
Result paint(const ReportDocument &document, QPagedPaintDevice *device, const ReportProgress &progress = {},
             int fromPage = 0, int toPage = -1);
// Writes the report to a PDF file, A4 in the report's orientation, fonts embedded. A failed or cancelled
// file is removed; on failure *error says why.
Result writePdf(const ReportDocument &document, const QString &path, QString *error = nullptr,
                const ReportProgress &progress = {});
// One page as a white image at the given resolution.
QImage renderPage(const ReportDocument &document, int page, double dpi);

}
