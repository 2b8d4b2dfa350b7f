/*
 * Shows a DataChart in a QChartView inside a scroll area, and resizes the view to what the chart
 * needs whenever the data or the panel's size changes.
 */
#include "chartpanel.h"
#include "datachart.h"
#include <QChartView>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

ChartPanel::ChartPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrGrafico"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The area does not stretch the view: fit() sets its size, and whatever exceeds the viewport
    // scrolls.
    m_scroll->setWidgetResizable(false);
    m_chart = new DataChart;
    m_view = new QChartView(m_chart);
    m_view->setObjectName(QStringLiteral("vwGrafico"));
    m_view->setAccessibleName(QStringLiteral("Gráfico"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll);
}

const ChartData &ChartPanel::data() const
{
    return m_chart->data();
}

void ChartPanel::show(const ChartData &data)
{
    m_chart->setData(data);
    // Scrolled back to the start, so a new chart does not open where the previous one was left.
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    fit();
    emit changed();
}

void ChartPanel::clear()
{
    // Keeps the kind, marks and colour, but drops the labels, values and description.
    show(ChartData(data().kind, data().marks, data().color));
}

void ChartPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fit();
}

// The chart takes the room the panel offers, or more where its marks need it (then the panel scrolls, and
// the scroll bar takes its room from the other direction).
void ChartPanel::fit()
{
    const QSizeF room = m_scroll->maximumViewportSize();
    const double bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSizeF want = m_chart->preferredSize(room);
    // Room 800 × 400 with a 16-pixel scroll bar: a chart wanting 1300 wide needs a horizontal bar
    // and is asked again for 800 × 384; if it then wants more than 384 high, a vertical bar takes
    // 16 from the width as well.
    const bool across = want.width() > room.width();
    if (across)
        want = m_chart->preferredSize(QSizeF(room.width(), room.height() - bar));
    if (want.height() > room.height() - (across ? bar : 0))
        want = m_chart->preferredSize(QSizeF(room.width() - bar, room.height() - (across ? bar : 0)));
    m_view->resize(want.toSize());
}
