#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class ReportContext;

// What a text item prints: literal text, a field of the current row in a format, a parameter, the page
// number or count, a sum or count of the band's rows, the moment of printing, or a computed value;
// joined with "+":
//     "Página " + ReportValue::pageNumber() + " de " + ReportValue::pageCount()
//     "Período de " + ReportValue::param("D1") + " a " + ReportValue::param("D2")
//     ReportValue::amount("premio_liq")              // "1.234,56"
//     ReportValue::percent("perc", 3)                // "12,345 %"
class ReportValue
{
public:
    ReportValue() = default;
    ReportValue(const QString &text);
    ReportValue(const char *utf8Text);

    // The field as text: dates dd/mm/yyyy, other values as they come.
    static ReportValue field(const QString &column);
    // "##,##0.00" (Fmt::amount); an empty field prints nothing.
    static ReportValue amount(const QString &column);
    // A number with thousands points and the given decimals ("##,##0" for 0).
    static ReportValue number(const QString &column, int decimals);
    // A value already multiplied by 100, with the given decimals and the literal suffix " %".
    static ReportValue percent(const QString &column, int decimals = 2);
    // dd/mm/yyyy (Fmt::date); an empty or zero date prints nothing.
    static ReportValue date(const QString &column);
    // A named text parameter of the report (empty when not set).
    static ReportValue param(const QString &name);
    static ReportValue pageNumber();
    // The number of pages of the whole report, known once it is laid out.
    static ReportValue pageCount();
    // Sum of the column over the band's rows (see ReportContext), "##,##0.00" or with `decimals`;
    // nothing when there are no rows.
    static ReportValue sum(const QString &column, int decimals = 2);
    // Number of the band's rows.
    static ReportValue count();
    // Date (dd/mm/yyyy) and time (hh:mm:ss) at which the report was printed.
    static ReportValue printDate();
    static ReportValue printTime();
    // Anything else, computed from the band's context.
    static ReportValue computed(std::function<QString(const ReportContext &)> function);

    friend ReportValue operator+(const ReportValue &a, const ReportValue &b);

    QString evaluate(const ReportContext &context) const;
    bool isEmpty() const { return m_parts.isEmpty(); }
    // The columns the value reads (fields and sums; not what a computed value reads).
    QStringList columns() const;
    // The columns that only a sum reads (these must be the rows' own).
    QStringList summedColumns() const;

    // Stands for the page count in laid-out texts until the count is known.
    static QChar pageCountMarker() { return QChar(0xE000); }

private:
    enum Kind { Literal, Field, Amount, Number, Percent, Date, Param, Page, Pages, Sum, Count, PrintDate,
                PrintTime, Computed };
    struct Part {
        Kind kind = Literal;
        QString text; // literal, column or parameter name
        int decimals = 2;
        std::function<QString(const ReportContext &)> function;
    };
    static ReportValue make(Kind kind, const QString &text = QString(), int decimals = 2);
    QList<Part> m_parts;
};

// Numbers as reports print them: thousands point, decimal comma, no "-0".
QString reportNumber(double value, int decimals);
