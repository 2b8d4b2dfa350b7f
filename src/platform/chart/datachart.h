#pragma once
#include "chartdata.h"
#include <QChart>
#include <QList>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QGraphicsPathItem;
class QGraphicsSimpleTextItem;
class QPieSeries;
class QValueAxis;

// A Qt Charts chart built from ChartData, without title or legend, in the house's formats:
// - bars: one bar set in the data's colour, the labels on a category axis (turned upright), the values on
//   an axis written "##,##0.00"; each bar's mark stands above it, or inside it in white where the plot has
//   no room above, turned upright when it is wider than the bar's slot;
// - pie: one slice per item, the marks beside the pie in two columns joined to their slices by lines and
//   moved apart so that none overlaps another.
// An empty ChartData gives an empty chart (no series, no axes). preferredSize() tells how large the chart
// must be for every mark to be readable (a long period's bars need more width than a window has).
class DataChart : public QChart
{
    Q_OBJECT
public:
    explicit DataChart(QGraphicsItem *parent = nullptr);

    void setData(const ChartData &data);
    const ChartData &data() const { return m_data; }

    QBarSeries *barSeries() const { return m_bars; }
    QBarSet *barSet() const { return m_set; }
    QBarCategoryAxis *categoryAxis() const { return m_categories; }
    QValueAxis *valueAxis() const { return m_axis; }
    QPieSeries *pieSeries() const { return m_pie; }
    // The marks as drawn, one per item, in the data's order.
    const QList<QGraphicsSimpleTextItem *> &marks() const { return m_marks; }
    QStringList markTexts() const;

    // The smallest size at which every bar's slot holds its mark and every pie label has its line, given
    // the room there is (never smaller than it).
    QSizeF preferredSize(const QSizeF &room) const;

    // The width of one bar's slot that keeps its mark and axis label readable, in pixels.
    double barSlotWidth() const;

private:
    void clearSeries();
    void buildBars();
    void buildPie();
    void placeMarks();
    void placeBarMarks();
    void placePieMarks();
    double pieLabelWidth() const;
    int pieSideCount(bool right) const;
    double markLineHeight() const;

    ChartData m_data;
    QBarSeries *m_bars = nullptr;
    QBarSet *m_set = nullptr;
    QBarCategoryAxis *m_categories = nullptr;
    QValueAxis *m_axis = nullptr;
    QPieSeries *m_pie = nullptr;
    QList<QGraphicsSimpleTextItem *> m_marks;
    QList<QGraphicsPathItem *> m_leaders;
    bool m_placing = false;
};
