/*
 * Collects label and value pairs in two parallel lists, and derives from them the total, the
 * percentage shares and the texts shown on chart items.
 */
#include "chartdata.h"
#include "platform/formats.h"
#include <QSqlQuery>
#include <QSqlRecord>

void ChartData::add(const QVariant &label, const QVariant &value)
{
    QString text;
    // Dates and date-times both go through toDate(), so a date-time loses its time of day.
    if (label.metaType().id() == QMetaType::QDate || label.metaType().id() == QMetaType::QDateTime)
        text = Fmt::date(label.toDate());
    else if (!label.isNull())
        text = label.toString();
    add(text, value.isNull() ? 0.0 : value.toDouble());
}

void ChartData::add(const QString &label, double value)
{
    labels.append(label);
    values.append(value);
}

double ChartData::total() const
{
    double t = 0;
    for (double v : values)
        t += v;
    return t;
}

double ChartData::share(int index) const
{
    const double t = total();
    // Values 30 and 10 give a total of 40, so share(0) is 75 and share(1) is 25; an index outside
    // the list gives 0.
    return t == 0 || index < 0 || index >= values.size() ? 0.0 : values.at(index) * 100.0 / t;
}

QString ChartData::markText(int index) const
{
    QStringList parts;
    if (marks & Label)
        parts << labels.value(index);
    if (marks & Percent)
        parts << Fmt::amount(share(index)) + QStringLiteral(" %");
    if (marks & Value)
        parts << Fmt::amount(values.value(index));
    return parts.join(QStringLiteral(" - "));
}

QString ChartData::toolTip(int index) const
{
    return QStringLiteral("%1: %2 (%3 %)").arg(labels.value(index), Fmt::amount(values.value(index)), Fmt::amount(share(index)));
}

ChartData ChartData::fromQuery(QSqlQuery &query, Kind kind, const QString &labelColumn, const QString &valueColumn,
                               int marks, const QColor &color)
{
    ChartData d(kind, marks, color);
    const QSqlRecord r = query.record();
    const int l = r.indexOf(labelColumn), v = r.indexOf(valueColumn);
    // Reads on from the query's current position; a column name missing from the record gives
    // index -1.
    while (query.next())
        d.add(query.value(l), query.value(v));
    return d;
}
