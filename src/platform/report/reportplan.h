#pragma once
#include "reportband.h"
#include "reportdocument.h"
#include "reportmaster.h"
#include "reporttable.h"
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <memory>
#include <vector>

// What a laid-out report keeps: the rows, the bands and, per page, where each band lands with which rows.
// A page's elements are built when the page is asked for (ReportDocument::page), so that painting holds
// one page at a time however long the report is.
class ReportPlan
{
public:
    // One band printed once: its place on the page and the rows it sees (see ReportContext).
    struct Placement {
        int band = 0;
        int row = -1, first = 0, last = -1;
        double y = 0;
    };
    // A font of the report with what measuring it needs, texts measured at the layout's resolution.
    struct Font {
        QFont font;
        QFontMetricsF metrics;
        double ascentMm = 0;
        double lineMm = 0;
        mutable std::array<float, 384> advance; // per character below U+0180, in measuring pixels; < 0: not yet
        explicit Font(const QFont &f);
        // The width of a text: the sum of its characters' advances (the report's fonts have no kerning).
        double estimate(const QString &text) const;
    };

    QString title;
    QSizeF pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double left = 0, width = 0;
    std::shared_ptr<const ReportTable> table;
    std::vector<ReportMaster> masters;               // per group level; null when the group has none
    std::vector<const ReportMaster *> masterPointers; // into masters
    QHash<QString, QString> parameters;
    QDateTime printedAt;
    std::vector<ReportBand> bands;
    std::vector<std::vector<int>> itemFonts; // per band, per item: index into fonts (-1 for non-texts)
    std::vector<bool> groupBand;             // per band: a group's header or footer (reads its master first)
    std::vector<Font> fonts;
    std::vector<std::vector<Placement>> pages;

    int pageCount() const { return int(pages.size()); }
    ReportPage page(int index) const;

    // Resolution at which texts are measured, so that the layout is the same on every device.
    static constexpr double kMeasureDpi = 1200.0;
    static const QPaintDevice *measureDevice();
    static double toMm(double devicePixels) { return devicePixels * 25.4 / kMeasureDpi; }
    static double toPx(double mm) { return mm * kMeasureDpi / 25.4; }
};
