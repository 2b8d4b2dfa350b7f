#pragma once
#include <QDate>
#include <QString>
#include <stdexcept>

class QCoreApplication;

// A text that should have been a number or a date and is not.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message);
    QString message() const;
};

// Amounts, percentages and dates as the windows show and read them (pt_BR).
namespace Fmt {

// "##,##0.00": point for thousands, comma for decimals ("1.234,56", "0,00", "-12,50").
QString amount(double value);
// The same mask with four decimals ("##,##0.0000"), for rates.
QString rate(double value);
// The one rule for reading an amount back from a field's text: blanks around it trimmed, an
// optional sign, the whole part either as plain digits ("1234") or grouped in threes by points in
// their thousands places ("1.234", "1.234.567"), then optionally "," and the decimals. An empty
// text reads 0. Anything else sets *ok to false (and returns 0) and the caller reports it: a point
// out of a thousands place ("1.2.3", "1.5", "12.34,5"), a point among the decimals, "inf", "nan",
// exponents, letters, inner blanks, a currency sign.
double parseAmount(const QString &text, bool *ok);
// Same, throwing ConversionError for a text that is not a number.
double amountOrThrow(const QString &text);

// dd/mm/yyyy; an invalid or null date gives an empty text.
QString date(const QDate &date);
// Reads dd/mm/yyyy as typed through the date mask; blank ("  /  /    ") or impossible dates give an
// invalid QDate.
QDate parseDate(const QString &text);
// Same, throwing ConversionError for a text that is neither blank nor a valid date.
QDate dateOrThrow(const QString &text);
// Whether a masked text holds no digit at all ("  /  /    ", "   .   .   -  ").
bool isBlankMasked(const QString &text);

// The pt_BR locale as default and Qt's own pt_BR translations (standard buttons read "Sim", "Não").
void installLocale(QCoreApplication *app);

}
