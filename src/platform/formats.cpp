#include "formats.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>

ConversionError::ConversionError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString ConversionError::message() const
{
    return QString::fromUtf8(what());
}

namespace {
QString grouped(double value, int decimals)
{
    // Rounded for display only; stored values are never rounded.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    QString s = br.toString(value, 'f', decimals);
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
    QString t = text.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        if (ok) *ok = true;
        return 0.0;
    }
    bool good = false;
    const double v = QLocale::c().toDouble(t, &good);
    if (ok) *ok = good;
    return good ? v : 0.0;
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
        auto *t = new QTranslator(app);
        if (t->load(QLatin1String(name), dir))
            app->installTranslator(t);
        else
            delete t;
    }
}
