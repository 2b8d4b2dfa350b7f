#pragma once
#include "chartdata.h"
#include <QWidget>

class DataChart;
class QChartView;
class QScrollArea;

// A chart on screen: a DataChart in a view that fills the panel, and scrolls where the chart needs more
// room than the panel has for every bar and label to stay readable (a year of remittance days).
//
//     ChartPanel *grafico = new ChartPanel(page);
//     grafico->show(data);         // or clear()
//     grafico->chart()->barSet()   // the series as drawn
class ChartPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ChartPanel(QWidget *parent = nullptr);

    void show(const ChartData &data);
    void clear();
    const ChartData &data() const;
    bool isEmpty() const { return data().isEmpty(); }
    DataChart *chart() const { return m_chart; }
    QChartView *view() const { return m_view; }

signals:
    void changed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();

    QScrollArea *m_scroll;
    QChartView *m_view;
    DataChart *m_chart;
};
