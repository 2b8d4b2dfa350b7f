/*
 * Formats and parses amounts, rates and dates in the Brazilian form, and installs that locale with
 * Qt's translations. Display goes through grouped(), which rounds only the text. Parsing checks
 * the text by hand and hands a rebuilt C-form number to QLocale::c(). The OrThrow variants turn a
 * failed parse into ConversionError, with the text quoted.
 */
#include "formats.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>

ConversionError::ConversionError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString ConversionError::message() const
{
    // what() holds the message as UTF-8 from the constructor, so it is decoded the same way.
    return QString::fromUtf8(what());
}

namespace {
QString grouped(double value, int decimals)
{
    // Rounded for display only; stored values are never rounded.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QString s = br.toString(value, 'f', decimals);
    // For -0.004 with two decimals the text is "-0,00" but the rounded value is 0, so the sign is
    // dropped.
    if (s.startsWith(QLatin1Char('-')) && std::round(value * std::pow(10, decimals)) == 0)
        s.remove(0, 1); // no "-0,00"
    return s;
}
}

QString Fmt::amount(double value)
{
    return grouped(value, 2);
}

QString Fmt::rate(double value)
{
    return grouped(value, 4);
}

double Fmt::parseAmount(const QString &text, bool *ok)
{
    // ok stays false until the whole text has passed, so every early return of 0.0 reports
    // failure; only blank text is a valid zero.
    if (ok)
        *ok = false;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        if (ok)
            *ok = true;
        return 0.0;
    }
    // Sign, whole part, decimal comma, decimals; rebuilt in the C form "-1234.56" as it is checked.
    QString sign, whole, fraction;
    qsizetype i = 0;
    if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) {
        if (t.at(0) == QLatin1Char('-'))
            sign = QStringLiteral("-");
        ++i;
    }
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // The whole part: digits, or digits grouped in threes by points ("1.234.567"), the first group
    // of one to three digits.
    qsizetype group = 0;  // digits in the current group
    bool grouped = false; // a thousands point was seen
    for (; i < t.size() && t.at(i) != QLatin1Char(','); ++i) {
        const QChar c = t.at(i);
        if (isDigit(c)) {
            whole += c;
            ++group;
        } else if (c == QLatin1Char('.')) {
            // A point is accepted only after a first group of one to three digits, or after a
            // later group of exactly three. "1.234.567" passes, while "1234.567" and "1.23.456"
            // fail.
            if (group == 0 || (grouped ? group != 3 : group > 3))
                return 0.0;
            grouped = true;
            group = 0;
        } else {
            return 0.0;
        }
    }
    // The last group must also have three digits, so "12.34" fails, and "1.234" reads as 1234,
    // never as a decimal.
    if (grouped && group != 3)
        return 0.0;
    if (i < t.size()) { // the comma
        for (++i; i < t.size(); ++i) {
            if (!isDigit(t.at(i)))
                return 0.0;
            fraction += t.at(i);
        }
    }
    // A sign alone or a lone comma is refused, while ",5" gives 0.5 and "12," gives 12.
    if (whole.isEmpty() && fraction.isEmpty())
        return 0.0;
    const QString plain = sign + (whole.isEmpty() ? QStringLiteral("0") : whole)
                          + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
    bool good = false;
    const double v = QLocale::c().toDouble(plain, &good);
    if (!good || !std::isfinite(v))
        return 0.0;
    if (ok)
        *ok = true;
    return v;
}

double Fmt::amountOrThrow(const QString &text)
{
    bool ok = false;
    const double v = parseAmount(text, &ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um valor numérico válido").arg(text.trimmed()));
    return v;
}

QString Fmt::date(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool Fmt::isBlankMasked(const QString &text)
{
    // Any text without a digit counts as blank, such as an empty date mask "  /  /    ", and
    // dateOrThrow() then returns a null date.
    for (const QChar c : text)
        if (c.isDigit())
            return false;
    return true;
}

QDate Fmt::parseDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QDate Fmt::dateOrThrow(const QString &text)
{
    if (isBlankMasked(text))
        return QDate();
    const QDate d = parseDate(text);
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(text.trimmed()));
    return d;
}

void Fmt::installLocale(QCoreApplication *app)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (!app)
        return;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *name : {"qtbase_pt_BR", "qt_pt_BR"}) {
        // Each translator has the application as its parent, so it lives as long as the
        // application; one that fails to load is deleted at once.
        auto *t = new QTranslator(app);
        if (t->load(QLatin1String(name), dir))
            app->installTranslator(t);
        else
            delete t;
    }
}
