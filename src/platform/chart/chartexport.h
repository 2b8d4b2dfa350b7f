#pragma once
#include "chartdata.h"
#include <QImage>
#include <QSize>
#include <QString>

class Report;

// A chart out of the window: drawn anew at a size of its own (as wide as its marks need, whatever the
// window's size), into a PNG picture, a PDF file (drawn as lines and text), or a report that the output
// dialog prints, previews or writes (a chart wider than a page goes on over as many pages as it needs).
namespace ChartExport {

// The size a chart is drawn at out of the window: at least 1100 × 620, more where its marks need it.
QSize size(const ChartData &data);
// The chart drawn on white at `size`, `scale` device pixels per pixel.
QImage image(const ChartData &data, const QSize &size, double scale = 1);
// Writes a PNG or PDF file, chosen by the name's suffix (".png", ".pdf"; anything else: PNG with ".png"
// added). False, with the reason in *error, when it cannot be written.
bool save(const ChartData &data, const QString &path, QString *error = nullptr);
bool savePng(const ChartData &data, const QString &path, QString *error = nullptr);
bool savePdf(const ChartData &data, const QString &path, QString *error = nullptr);
// Puts the chart into a report, under whatever page header it has: one row per page-wide part of the
// chart (the column "grafico", a picture), each printed `height` millimetres high across the page.
void addToReport(const ChartData &data, Report &report, double height);

}
