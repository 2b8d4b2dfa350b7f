/*
 * Draws ChartData as a bar series or a pie, with its own text items as marks in place of the
 * library's labels. It also works out the size a chart needs for every mark to fit. setData()
 * tears down the previous series, axes, marks and leader lines, builds the new series with one
 * mark per value, and places the marks. Every later move of the plot area places them again
 * through plotAreaChanged.
 */
#include "datachart.h"
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBrush>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QPainterPath>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>

namespace {

const double kArm = 18;      // from the pie's edge to its labels' column
const double kGap = 3;       // between a bar's end and its mark
const double kAxisRoom = 120; // the value axis' labels and the chart's margins beside the bars

// Slice colours: neighbours always differ.
const QList<QColor> &slicePalette()
{
    static const QList<QColor> colours{QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c),
                                       QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                       QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
                                       QColor(0x17, 0xbe, 0xcf), QColor(0xff, 0xbb, 0x78), QColor(0x98, 0xdf, 0x8a)};
    return colours;
}

QFont markFont()
{
    QFont f;
    f.setPointSizeF(8.5);
    return f;
}

// A slice's middle angle, in degrees clockwise from twelve o'clock, as Qt draws the pie (from 0 to 360).
QList<double> middleAngles(const QList<double> &values)
{
    // Negative values count as 0, as buildPie() draws them. Values 1 and 3 give spans of 90 and
    // 270, with middles 45 and 225; a total of 0 gives every middle 0.
    double total = 0;
    for (double v : values)
        total += std::max(0.0, v);
    QList<double> out;
    double start = 0;
    for (double v : values) {
        const double span = total > 0 ? std::max(0.0, v) * 360.0 / total : 0;
        out << start + span / 2;
        start += span;
    }
    return out;
}

}

DataChart::DataChart(QGraphicsItem *parent) : QChart(parent)
{
    legend()->hide();
    setBackgroundRoundness(0);
    setMargins(QMargins(6, 6, 6, 6));
    setAnimationOptions(QChart::NoAnimation);
    setLocalizeNumbers(true);
    setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The plot area is known only after layout and moves with each resize, so the marks are placed
    // again every time it changes.
    connect(this, &QChart::plotAreaChanged, this, &DataChart::placeMarks);
}

void DataChart::clearSeries()
{
    // Marks and leaders are the chart's child items; they are removed here so that new data starts
    // with none.
    qDeleteAll(m_marks);
    m_marks.clear();
    qDeleteAll(m_leaders);
    m_leaders.clear();
    removeAllSeries(); // deletes them
    // removeAxis() hands the axis back to the caller, so it is deleted here.
    for (QAbstractAxis *a : axes()) {
        removeAxis(a);
        delete a;
    }
    // Null pointers tell placeMarks() and barSlotWidth() that no bars or pie exist.
    m_bars = nullptr;
    m_set = nullptr;
    m_categories = nullptr;
    m_axis = nullptr;
    m_pie = nullptr;
}

void DataChart::setData(const ChartData &data)
{
    clearSeries();
    m_data = data;
    // Empty data leaves a blank chart with no series and no marks.
    if (m_data.isEmpty())
        return;
    if (m_data.kind == ChartData::Bars)
        buildBars();
    else
        buildPie();
    const QFont font = markFont();
    for (int i = 0; i < m_data.count(); ++i) {
        auto *t = new QGraphicsSimpleTextItem(m_data.markText(i), this);
        t->setFont(font);
        t->setZValue(10);
        m_marks << t;
    }
    // Returns at once while the chart is not yet laid out; the plotAreaChanged connection places
    // the marks later.
    placeMarks();
}

QStringList DataChart::markTexts() const
{
    QStringList out;
    for (const QGraphicsSimpleTextItem *t : m_marks)
        out << t->text();
    return out;
}

void DataChart::buildBars()
{
    m_set = new QBarSet(QString());
    m_set->setColor(m_data.color);
    m_set->setBorderColor(m_data.color.darker(140));
    // Both limits start at 0, so the axis always includes zero: values 5 and 8 give 0 to 8, and
    // values -2 and 4 give -2 to 4.
    double lo = 0, hi = 0;
    for (double v : std::as_const(m_data.values)) {
        m_set->append(v);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    m_bars = new QBarSeries;
    m_bars->append(m_set);
    m_bars->setBarWidth(0.7);
    addSeries(m_bars);

    // Categories must differ: a repeated label gets an invisible difference.
    QStringList labels;
    for (const QString &l : std::as_const(m_data.labels)) {
        // An empty label becomes a space; "A", "A", "A" become "A", then "A" plus one zero-width
        // space, then "A" plus two.
        QString unique = l.isEmpty() ? QStringLiteral(" ") : l;
        while (labels.contains(unique))
            unique += QChar(0x200B);
        labels << unique;
    }
    m_categories = new QBarCategoryAxis;
    m_categories->append(labels);
    m_categories->setLabelsAngle(-90);
    m_categories->setGridLineVisible(false);
    m_axis = new QValueAxis;
    m_axis->setLabelFormat(QStringLiteral("%.2f"));
    // Equal values at both ends (say all 0) would give an empty range, so it is widened by one
    // unit.
    if (hi == lo)
        hi = lo + 1;
    m_axis->setRange(lo, hi);
    m_axis->setTickCount(6);
    m_axis->applyNiceNumbers();
    addAxis(m_categories, Qt::AlignBottom);
    addAxis(m_axis, Qt::AlignLeft);
    m_bars->attachAxis(m_categories);
    m_bars->attachAxis(m_axis);
    connect(m_bars, &QBarSeries::hovered, this, [this](bool on, int index, QBarSet *) {
        if (on)
            QToolTip::showText(QCursor::pos(), m_data.toolTip(index));
        else
            QToolTip::hideText();
    });
}

void DataChart::buildPie()
{
    m_pie = new QPieSeries;
    for (int i = 0; i < m_data.count(); ++i) {
        // A slice cannot be drawn below nothing; its mark still says what it holds.
        auto *s = new QPieSlice(m_data.labels.at(i), std::max(0.0, m_data.values.at(i)));
        // The last slice touches the first: it never takes the first one's colour.
        int colour = i % slicePalette().size();
        // With 13 slices, the last one (index 12) would take colour 0 like slice 0 beside it, so
        // it takes colour 1.
        if (colour == 0 && i > 0 && i == m_data.count() - 1)
            colour = 1;
        s->setColor(slicePalette().at(colour));
        s->setBorderColor(Qt::white);
        s->setLabelVisible(false); // the chart's own marks, kept apart
        m_pie->append(s);
        connect(s, &QPieSlice::hovered, this, [this, s, i](bool on) {
            // The hovered slice is pulled out of the pie and goes back when the pointer leaves.
            s->setExploded(on);
            if (on)
                QToolTip::showText(QCursor::pos(), m_data.toolTip(i));
            else
                QToolTip::hideText();
        });
    }
    // A full circle from twelve o'clock, the frame that middleAngles() assumes.
    m_pie->setPieStartAngle(0);
    m_pie->setPieEndAngle(360);
    addSeries(m_pie);
}

double DataChart::markLineHeight() const
{
    return QFontMetricsF(markFont()).height();
}

double DataChart::barSlotWidth() const
{
    // An upright mark and an upright axis label each need a line's height, and some air: the axis
    // shortens a label to "..." when its slot, less its padding on both sides, is narrower than a line.
    const QFont axisFont = m_categories ? m_categories->labelsFont() : QFont();
    // With a 13-pixel mark line and 15-pixel axis labels, max(24, 23, 31) gives 31.
    return std::max({24.0, markLineHeight() + 10, QFontMetricsF(axisFont).height() + 16});
}

double DataChart::pieLabelWidth() const
{
    const QFontMetricsF fm(markFont());
    double w = 0;
    for (int i = 0; i < m_data.count(); ++i)
        w = std::max(w, fm.horizontalAdvance(m_data.markText(i)));
    return w;
}

int DataChart::pieSideCount(bool right) const
{
    int n = 0;
    for (double a : middleAngles(m_data.values))
        n += (a < 180) == right ? 1 : 0;
    return n;
}

QSizeF DataChart::preferredSize(const QSizeF &room) const
{
    QSizeF s = room;
    if (m_data.isEmpty())
        return s;
    if (m_data.kind == ChartData::Bars) {
        // 40 bars in 31-pixel slots need 40 × 31 + 120 = 1360 wide.
        s.setWidth(std::max(room.width(), m_data.count() * barSlotWidth() + kAxisRoom));
        s.setHeight(std::max(room.height(), 320.0));
    } else {
        // The more crowded side sets the height, at one line plus 2 per label; the width holds the
        // pie between two label columns.
        const double lines = std::max(pieSideCount(true), pieSideCount(false));
        s.setHeight(std::max(room.height(), lines * (markLineHeight() + 2) + 24));
        s.setWidth(std::max(room.width(), 2 * (pieLabelWidth() + kArm + 12) + 200));
    }
    return s;
}

void DataChart::placeMarks()
{
    // m_placing stops a nested call while marks are being placed.
    if (m_placing || m_marks.isEmpty() || plotArea().isEmpty())
        return;
    m_placing = true;
    if (m_bars)
        placeBarMarks();
    else if (m_pie)
        placePieMarks();
    m_placing = false;
}

void DataChart::placeBarMarks()
{
    const QRectF plot = plotArea();
    // Each bar sits in an equal slot centred on its category index, so x = i maps to the bar's
    // centre.
    const double slot = plot.width() / std::max(1, m_data.count());
    for (int i = 0; i < m_marks.size(); ++i) {
        QGraphicsSimpleTextItem *t = m_marks.at(i);
        const double v = m_data.values.at(i);
        const QPointF end = mapToPosition(QPointF(i, v), m_bars);
        const QPointF base = mapToPosition(QPointF(i, 0), m_bars);
        const QRectF box = t->boundingRect();
        // A mark wider than its slot less 4 pixels is turned upright, and `along` is then its
        // length up the bar.
        const bool upright = box.width() > slot - 4;
        const double along = upright ? box.width() : box.height();
        const double across = upright ? box.height() : box.width();
        // Beyond the bar's end, away from the axis line; inside the bar, in white, where the plot ends first.
        double from;
        bool inside = false;
        if (v >= 0) {
            from = end.y() - kGap - along;
            // A positive bar's mark goes above its end. If that would cross the plot's top, and
            // the mark fits between the end and the base, it goes inside the bar; either way it is
            // clamped to the top.
            if (from < plot.top() && end.y() + kGap + along <= base.y()) {
                from = end.y() + kGap;
                inside = true;
            }
            from = std::max(from, plot.top());
        } else {
            from = end.y() + kGap;
            if (from + along > plot.bottom() && end.y() - kGap - along >= base.y()) {
                from = end.y() - kGap - along;
                inside = true;
            }
            from = std::min(from, plot.bottom() - along);
        }
        t->setBrush(inside ? QBrush(Qt::white) : QBrush(Qt::black));
        t->setRotation(upright ? -90 : 0);
        // Rotated by -90 about its top-left, the text spans from pos.y − its length up to pos.y,
        // so pos.y = from + along places it between from and from + along.
        if (upright)
            t->setPos(end.x() - across / 2, from + along);
        else
            t->setPos(end.x() - across / 2, from);
    }
}

void DataChart::placePieMarks()
{
    const QRectF plot = plotArea();
    const QRectF area = QRectF(QPointF(0, 0), size()).adjusted(4, 4, -4, -4);
    const double line = markLineHeight() + 2;
    const double labelWidth = pieLabelWidth();
    // A 600 × 400 plot with 120-pixel labels gives min(400/2 − 10, 600/2 − 18 − 8 − 120) =
    // min(190, 154) = 154, and never less than 30.
    const double r = std::max(30.0, std::min(plot.height() / 2 - 10, plot.width() / 2 - kArm - 8 - labelWidth));
    // The pie size is relative to the plot's shorter side: 2 × 154 / 400 = 0.77, capped at 1.
    m_pie->setPieSize(std::min(1.0, 2 * r / std::min(plot.width(), plot.height())));
    m_pie->setHorizontalPosition(0.5);
    m_pie->setVerticalPosition(0.5);
    const QPointF c = plot.center();

    qDeleteAll(m_leaders);
    m_leaders.clear();
    const QList<double> angles = middleAngles(m_data.values);
    struct Label {
        int index;
        QPointF anchor;
        double y;
    };
    for (const bool right : {true, false}) {
        QList<Label> side;
        for (int i = 0; i < angles.size(); ++i) {
            if ((angles.at(i) < 180) != right)
                continue;
            const double a = qDegreesToRadians(angles.at(i));
            // Angle 0 points up and 90 to the right; each label starts half an arm beyond the
            // pie's edge.
            const QPointF dir(std::sin(a), -std::cos(a));
            side.append({i, c + dir * r, c.y() + dir.y() * (r + kArm / 2)});
        }
        std::sort(side.begin(), side.end(), [](const Label &a, const Label &b) { return a.y < b.y; });
        // Apart by a line at least, within the chart: pushed down, then back up from the bottom.
        for (int k = 0; k < side.size(); ++k)
            side[k].y = std::max(side[k].y, k == 0 ? area.top() + line / 2 : side[k - 1].y + line);
        // With 15-pixel lines, labels at 100, 105 and 108 become 100, 115 and 130; this pass then
        // lifts any label that ran past the bottom.
        for (int k = int(side.size()) - 1; k >= 0; --k)
            side[k].y = std::min(side[k].y, k == side.size() - 1 ? area.bottom() - line / 2 : side[k + 1].y - line);
        const double column = right ? c.x() + r + kArm : c.x() - r - kArm;
        for (const Label &l : std::as_const(side)) {
            QGraphicsSimpleTextItem *t = m_marks.at(l.index);
            t->setRotation(0);
            t->setBrush(QBrush(Qt::black));
            const QRectF box = t->boundingRect();
            t->setPos(right ? column + 4 : column - 4 - box.width(), l.y - box.height() / 2);
            // Each leader runs 8 pixels straight out from the slice's edge, then across to the
            // label's column at the label's height.
            const QPointF out = c + (l.anchor - c) * ((r + 8) / r);
            QPainterPath path(l.anchor);
            path.lineTo(out);
            path.lineTo(QPointF(column, l.y));
            auto *leader = new QGraphicsPathItem(path, this);
            leader->setPen(QPen(QColor(90, 90, 90), 0.8));
            leader->setZValue(9);
            m_leaders << leader;
        }
    }
}
