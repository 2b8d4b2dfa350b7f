/*
 * Writes numbers in Portuguese words by splitting them into groups of three digits. upToThousand()
 * names one group, unsignedNumber() joins the groups with their scale names and the conjunction
 * rule, and the public functions add the sign and the currency names. amount() checks the range
 * and rounds to centavos, then goes through amountInCents().
 */
#include "extenso.h"
#include "formats.h"
#include <QStringList>
#include <QtGlobal>
#include <cmath>

namespace {

const char *const kUnits[20] = {
    "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char *const kTens[10] = {
    "", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char *const kHundreds[10] = {
    "", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos", "setecentos",
    "oitocentos", "novecentos"};

// Names of the groups of three digits from the thousands up: singular, plural.
struct Scale
{
    const char *one;
    const char *many;
};
// Index 0 names the thousands, so group i, counted from the units, uses entry i - 1. The six
// entries reach the seventh group, the highest a quint64 has.
const Scale kScales[] = {
    {"mil", "mil"},
    {"milhão", "milhões"},
    {"bilhão", "bilhões"},
    {"trilhão", "trilhões"},
    {"quatrilhão", "quatrilhões"},
    {"quintilhão", "quintilhões"},
};

QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

// 1 to 999.
QString upToThousand(int n)
{
    // 100 alone is "cem"; from 101 on, the hundreds word is "cento" ("cento e um").
    if (n == 100)
        return QStringLiteral("cem");
    QStringList parts;
    if (n >= 100)
        parts << u8(kHundreds[n / 100]);
    const int rest = n % 100;
    if (rest >= 20) {
        parts << u8(kTens[rest / 10]);
        if (rest % 10)
            parts << u8(kUnits[rest % 10]);
    } else if (rest > 0) {
        parts << u8(kUnits[rest]);
    }
    // Every part is joined with " e ": 234 gives "duzentos e trinta e quatro", 21 gives "vinte e
    // um", and 20 gives just "vinte".
    return parts.join(QStringLiteral(" e "));
}

// Whether the amount of reais needs "de" before the currency name: a round million or more.
bool endsInMillions(quint64 reais)
{
    return reais >= 1000000 && reais % 1000000 == 0;
}

QString unsignedNumber(quint64 n)
{
    if (n == 0)
        return QStringLiteral("zero");
    // Groups of three digits, lowest first.
    int groups[8] = {};
    int count = 0;
    for (quint64 v = n; v > 0; v /= 1000)
        groups[count++] = int(v % 1000);

    QString text;
    int lastPart = -1; // the lowest group that is not zero
    for (int i = 0; i < count; ++i)
        if (groups[i]) {
            lastPart = i;
            break;
        }
    for (int i = count - 1; i >= 0; --i) {
        const int g = groups[i];
        if (g == 0)
            continue;
        QString part;
        if (i == 0)
            part = upToThousand(g);
        else if (i == 1)
            part = g == 1 ? u8(kScales[0].one) : upToThousand(g) + QLatin1Char(' ') + u8(kScales[0].many);
        else
            part = upToThousand(g) + QLatin1Char(' ') + u8(g == 1 ? kScales[i - 1].one : kScales[i - 1].many);
        if (!text.isEmpty()) {
            // Three traces: 1100 gives groups 100 and 1, so "mil" and then, since 100 is a round
            // hundred, " e cem". 1200000 gives 0, 200 and 1; the lowest nonzero group is 200, a
            // round hundred, so "um milhão e duzentos mil". 1101 puts a plain space before "cento
            // e um".
            const bool conjunction = i == lastPart && (g < 100 || g % 100 == 0);
            text += conjunction ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        text += part;
    }
    return text;
}

}

QString Extenso::number(qint64 value)
{
    if (value < 0)
        return QStringLiteral("menos ") + unsignedNumber(quint64(-(value + 1)) + 1);
    return unsignedNumber(quint64(value));
}

QString Extenso::amountInCents(qint64 centavos)
{
    const quint64 magnitude = centavos < 0 ? quint64(-(centavos + 1)) + 1 : quint64(centavos);
    const quint64 reais = magnitude / 100;
    const int cents = int(magnitude % 100);
    if (reais == 0 && cents == 0)
        return QStringLiteral("zero reais");

    QString text = centavos < 0 ? QStringLiteral("menos ") : QString();
    // start marks where the words begin after any "menos ". " e " therefore goes only between
    // reais and centavos, and cents alone read "cinquenta centavos".
    const qsizetype start = text.size();
    if (reais > 0) {
        text += unsignedNumber(reais);
        if (reais == 1)
            text += QStringLiteral(" real");
        else if (endsInMillions(reais))
            text += QStringLiteral(" de reais");
        else
            text += QStringLiteral(" reais");
    }
    if (cents > 0) {
        if (text.size() > start)
            text += QStringLiteral(" e ");
        text += unsignedNumber(quint64(cents)) + (cents == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    return text;
}

QString Extenso::amount(double value)
{
    // Checked before the conversion to whole centavos, which is undefined for NaN and for values that
    // do not fit in 64 bits.
    const double scaled = value * 100.0;
    // The bound is half a centavo above MaxCentavos, because qRound64 then rounds any accepted
    // value to MaxCentavos at most.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= double(MaxCentavos) + 0.5)
        throw ConversionError(QStringLiteral("Valor fora da faixa do extenso: o valor deve estar entre "
                                             "-999.999.999.999,99 e 999.999.999.999,99."));
    return amountInCents(qRound64(scaled));
}
