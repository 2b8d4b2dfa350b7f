#pragma once
#include <QString>
#include <QtGlobal>

// Amounts and whole numbers written out in Brazilian Portuguese words, in lower case, for receipts.
//
//     Extenso::amount(1234.56) == "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"
//
// Currency names: "real"/"reais" and "centavo"/"centavos"; "de reais" after a round million,
// billion, ... ("um milhão de reais"); cents alone when there are no reais ("cinquenta centavos");
// "zero reais" for nothing. Between the groups of thousands the conjunction "e" goes before the
// last group only when that group is below one hundred or a round hundred ("mil e cem",
// "mil e um", "um milhão e duzentos mil", but "mil cento e um", "mil duzentos e trinta e quatro").
// Negative amounts begin with "menos " (a reversed commission prints as such on its receipt).
namespace Extenso {

// The largest amount amount() writes, in centavos: 999.999.999.999,99, beyond any receipt and well
// within what a double holds to the centavo.
constexpr qint64 MaxCentavos = 99'999'999'999'999;

// The amount rounded to whole centavos (qRound64(value * 100)). Throws ConversionError (formats.h)
// for infinities, NaN and amounts that round beyond MaxCentavos, in either sign.
QString amount(double value);
// The same from a number of centavos.
QString amountInCents(qint64 centavos);
// A whole number in words, masculine: 0 "zero", 100 "cem", 1000 "mil", 2000001 "dois milhões e um".
QString number(qint64 value);

}
