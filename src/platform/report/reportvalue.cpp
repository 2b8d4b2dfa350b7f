/*
 * Builds report texts as lists of parts and turns them into one string against a ReportContext.
 * Each factory makes a value with a single part, operator+ joins part lists, and evaluate walks
 * the parts in order: it reads fields, parameters, sums, counts, page numbers and the print moment
 * from the context, and formats numbers and dates through Fmt and reportNumber. columns() and
 * summedColumns() list the column names the parts read, without evaluating anything.
 */
#include "reportvalue.h"
#include "platform/formats.h"
#include "reportcontext.h"
#include <QDateTime>
#include <QLocale>
#include <cmath>

ReportValue::ReportValue(const QString &text)
{
    m_parts.append(Part{Literal, text, 0, {}});
}

// Lets a C string literal such as "Página " turn into a literal part without a cast, read as
// UTF-8.
ReportValue::ReportValue(const char *utf8Text) : ReportValue(QString::fromUtf8(utf8Text)) {}

ReportValue ReportValue::make(Kind kind, const QString &text, int decimals)
{
    ReportValue v;
    v.m_parts.append(Part{kind, text, decimals, {}});
    return v;
}

ReportValue ReportValue::field(const QString &column) { return make(Field, column); }
ReportValue ReportValue::amount(const QString &column) { return make(Amount, column); }
ReportValue ReportValue::number(const QString &column, int decimals) { return make(Number, column, decimals); }
ReportValue ReportValue::percent(const QString &column, int decimals) { return make(Percent, column, decimals); }
ReportValue ReportValue::date(const QString &column) { return make(Date, column); }
ReportValue ReportValue::param(const QString &name) { return make(Param, name); }
ReportValue ReportValue::pageNumber() { return make(Page); }
ReportValue ReportValue::pageCount() { return make(Pages); }
ReportValue ReportValue::sum(const QString &column, int decimals) { return make(Sum, column, decimals); }
ReportValue ReportValue::count() { return make(Count); }
ReportValue ReportValue::printDate() { return make(PrintDate); }
ReportValue ReportValue::printTime() { return make(PrintTime); }

ReportValue ReportValue::computed(std::function<QString(const ReportContext &)> function)
{
    ReportValue v;
    v.m_parts.append(Part{Computed, QString(), 0, std::move(function)});
    return v;
}

// The parts of a come first and those of b after, so "x" + field("f") + "y" prints in that order;
// neither operand is changed.
ReportValue operator+(const ReportValue &a, const ReportValue &b)
{
    ReportValue r = a;
    r.m_parts.append(b.m_parts);
    return r;
}

QString reportNumber(double value, int decimals)
{
    // Two and four decimals go to the shared Fmt formats; any other count uses the Brazilian
    // locale below.
    if (decimals == 2)
        return Fmt::amount(value);
    if (decimals == 4)
        return Fmt::rate(value);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QString s = br.toString(value, 'f', decimals);
    // A negative value that rounds to zero keeps its sign in the locale text. For example, -0.04
    // with 1 decimal gives "-0,0", and round(-0.4) is 0, so the "-" is removed and "0,0" is
    // printed.
    if (s.startsWith(QLatin1Char('-')) && std::round(value * std::pow(10, decimals)) == 0)
        s.remove(0, 1);
    return s;
}

namespace {

// A number from a field: doubles and integers as they are, texts in the C form the server sends
// decimals in. Null, or a text that is not a number, gives no number.
bool toNumber(const QVariant &v, double *out)
{
    if (v.isNull() || !v.isValid())
        return false;
    bool ok = false;
    *out = v.toDouble(&ok);
    return ok;
}

QString numberText(const QVariant &v, int decimals, const QString &suffix = QString())
{
    double d = 0;
    if (toNumber(v, &d))
        return reportNumber(d, decimals) + suffix;
    // A value that is not a number prints its own text, without the format or the suffix; a null
    // value prints nothing.
    return v.isNull() ? QString() : v.toString();
}

QString dateText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return Fmt::date(v.toDate());
    case QMetaType::QDateTime:
        return Fmt::date(v.toDateTime().date());
    default: {
        const QString s = v.toString();
        // Text in ISO form, with or without a time after the date, prints as a date; any other
        // text prints as it stands.
        const QDate iso = QDate::fromString(s.left(10), Qt::ISODate);
        return iso.isValid() ? Fmt::date(iso) : s;
    }
    }
}

QString fieldText(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return dateText(v);
    default:
        return v.toString();
    }
}

}

QString ReportValue::evaluate(const ReportContext &c) const
{
    QString out;
    // Parts are appended in the order they were joined, so each piece lands where the definition
    // placed it.
    for (const Part &p : m_parts) {
        switch (p.kind) {
        case Literal: out += p.text; break;
        case Field: out += fieldText(c.value(p.text)); break;
        case Amount: out += numberText(c.value(p.text), 2); break;
        case Number: out += numberText(c.value(p.text), p.decimals); break;
        case Percent: out += numberText(c.value(p.text), p.decimals, QStringLiteral(" %")); break;
        case Date: out += dateText(c.value(p.text)); break;
        case Param: out += c.parameter(p.text); break;
        case Page: out += QString::number(c.pageNumber()); break;
        // While one band is evaluated the total number of pages is not yet known, so this marker
        // character goes in its place.
        case Pages: out += pageCountMarker(); break;
        case Sum: out += numberText(c.sum(p.text), p.decimals); break;
        case Count: out += QString::number(c.count()); break;
        case PrintDate: out += Fmt::date(c.printedAt().date()); break;
        case PrintTime: out += c.printedAt().time().toString(QStringLiteral("hh:mm:ss")); break;
        // A computed part built with an empty function adds nothing.
        case Computed: out += p.function ? p.function(c) : QString(); break;
        }
    }
    return out;
}

QStringList ReportValue::columns() const
{
    // Sum parts count as columns read, but parameter, page, count, print and computed parts do
    // not.
    QStringList out;
    for (const Part &p : m_parts)
        if (p.kind == Field || p.kind == Amount || p.kind == Number || p.kind == Percent || p.kind == Date
            || p.kind == Sum)
            out << p.text;
    return out;
}

QStringList ReportValue::summedColumns() const
{
    QStringList out;
    for (const Part &p : m_parts)
        if (p.kind == Sum)
            out << p.text;
    return out;
}
