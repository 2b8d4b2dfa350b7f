#pragma once
#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class QSqlQuery;

// What one chart shows: a bar chart or a pie over labelled values, the marks written on each item, and a
// description of what it covers (printed above the chart; the screen shows no title).
//
//     ChartData d(ChartData::Bars);
//     d.marks = ChartData::Label | ChartData::Percent;
//     while (q.next())
//         d.add(q.value("dtremessa"), q.value(1).toDouble());   // dates read dd/mm/yyyy
//
// Amounts are written "##,##0.00", shares "##,##0.00 %" of the sum of all values.
struct ChartData {
    enum Kind { Bars, Pie };
    enum Mark { Label = 1, Percent = 2, Value = 4 };

    ChartData() = default;
    explicit ChartData(Kind kind, int marks = Percent, const QColor &color = QColor(Qt::red))
        : kind(kind), marks(marks), color(color)
    {
    }

    Kind kind = Bars;
    int marks = Percent; // Mark flags, written on each bar or slice in this order
    QColor color = QColor(Qt::red); // the bars' colour (a pie's slices take a palette)
    QStringList labels;
    QList<double> values;
    QString description; // what the chart covers, for its printout and file

    // A label (a date is written dd/mm/yyyy, null as blank) and its value (null counts 0).
    void add(const QVariant &label, const QVariant &value);
    void add(const QString &label, double value);
    int count() const { return int(values.size()); }
    bool isEmpty() const { return values.isEmpty(); }
    double total() const;
    // The item's value × 100 / the total (0 when the total is 0).
    double share(int index) const;
    // The text written on the item: its label, share and amount as the marks ask, joined by " - ".
    QString markText(int index) const;
    // The text of a hovered item: label, amount and share.
    QString toolTip(int index) const;

    // Reads every row of an executed query: the label from one column, the value from another.
    static ChartData fromQuery(QSqlQuery &query, Kind kind, const QString &labelColumn, const QString &valueColumn,
                               int marks, const QColor &color = QColor(Qt::red));
};
