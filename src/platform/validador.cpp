/*
 * Pure string checks for Brazilian CPF, CNPJ, UF and CEP values. Each public entry point first
 * normalises its input with stripPunctuation, then hands it to a checker in the anonymous
 * namespace that returns a Result built by pass() or fail(). CPF and CNPJ share checkDigit through
 * twoCheckDigits; the second digit is computed over the body with the first appended. The CEP
 * checks share cepDigits for the format and ufOfDigits for the state look-up in the constant
 * kCepRanges table.
 */
#include "validador.h"
#include <array>

namespace {

Validador::Result pass()
{
    return {true, QString()};
}

Validador::Result fail(const QString &message)
{
    return {false, message};
}

// Returns true for an empty text, so each caller tests emptiness first to give its own message.
bool allDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// A CNPJ's base may hold capital letters since the alphanumeric CNPJ: digits and A-Z.
bool digitsOrCapitals(const QString &text)
{
    for (const QChar c : text)
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && (c < QLatin1Char('A') || c > QLatin1Char('Z')))
            return false;
    return true;
}

// Modulo-11 check digit of `digits` weighed from the right with 2, 3, ... up to `maxWeight`, then
// starting again at 2 (the CNPJ weights 5 4 3 2 9 8 7 6 5 4 3 2 and the CPF's 10 9 ... 2 both follow
// from this). Each character counts as its code minus 48: "0".."9" are 0..9, and the capitals of an
// alphanumeric CNPJ "A".."Z" are 17..42. A remainder of 0 or 1 gives 0.
int checkDigit(const QString &digits, int maxWeight)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits.at(i).unicode() - '0') * weight;
        weight = weight == maxWeight ? 2 : weight + 1;
    }
    const int v = 11 - sum % 11;
    return v >= 10 ? 0 : v;
}

QString twoCheckDigits(const QString &body, int maxWeight)
{
    const int v1 = checkDigit(body, maxWeight);
    // The second digit is taken over the body plus the first, which shifts every weight by one.
    // For the CPF body "111444777" the first sum is 162, 162 % 11 = 8, so v1 = 3. Over
    // "1114447773" the sum is 204 with remainder 6, so v2 = 5, giving "35".
    const int v2 = checkDigit(body + QChar('0' + v1), maxWeight);
    return QString(QChar('0' + v1)) + QChar('0' + v2);
}

Validador::Result checkCpf(const QString &digits)
{
    if (digits.isEmpty())
        return fail(QStringLiteral("CPF não informado"));
    if (!allDigits(digits))
        return fail(QStringLiteral("CPF deve conter apenas números"));
    if (digits.size() != 11)
        return fail(QStringLiteral("CPF deve ter 11 dígitos"));
    // Any digit repeated eleven times is refused here because the check digits alone would accept
    // some of them: for "11111111111" both computed digits are 1.
    if (digits.count(digits.at(0)) == digits.size())
        return fail(QStringLiteral("CPF inválido"));
    if (digits.right(2) != twoCheckDigits(digits.left(9), 11))
        return fail(QStringLiteral("Dígitos verificadores do CPF não conferem"));
    return pass();
}

Validador::Result checkCnpj(const QString &text)
{
    if (text.isEmpty())
        return fail(QStringLiteral("CNPJ não informado"));
    // The length is checked before the characters, so "abc" reports the length rather than the
    // letters.
    if (text.size() != 14)
        return fail(QStringLiteral("CNPJ deve ter 14 caracteres"));
    const QString base = text.left(12);
    if (!digitsOrCapitals(base))
        return fail(QStringLiteral("CNPJ deve conter apenas números e letras maiúsculas"));
    if (!allDigits(text.right(2)))
        return fail(QStringLiteral("Os dígitos verificadores do CNPJ devem ser números"));
    // One character throughout: fourteen times the same digit, or a base of one letter twelve times
    // (its check digits, being digits, can never repeat the letter).
    const bool oneLetterBase = text.at(0) >= QLatin1Char('A') && base.count(base.at(0)) == base.size();
    // Testing text.at(0) >= 'A' is enough to mean a letter because the base has already been
    // limited to digits and capitals.
    if (text.count(text.at(0)) == text.size() || oneLetterBase)
        return fail(QStringLiteral("CNPJ inválido"));
    if (text.right(2) != twoCheckDigits(base, 9))
        return fail(QStringLiteral("Dígitos verificadores do CNPJ não conferem"));
    return pass();
}

// Postal-code ranges of the states, as the first five digits (inclusive).
struct CepRange
{
    const char *uf;
    int first;
    int last;
};

// Each prefix falls in at most one entry. AM, DF, GO and RO each appear twice because their ranges
// are split, and ufOfDigits returns the first entry that holds the prefix.
constexpr std::array<CepRange, 31> kCepRanges = {{
    {"SP", 1000, 19999},  {"RJ", 20000, 28999}, {"ES", 29000, 29999}, {"MG", 30000, 39999},
    {"BA", 40000, 48999}, {"SE", 49000, 49999}, {"PE", 50000, 56999}, {"AL", 57000, 57999},
    {"PB", 58000, 58999}, {"RN", 59000, 59999}, {"CE", 60000, 63999}, {"PI", 64000, 64999},
    {"MA", 65000, 65999}, {"PA", 66000, 68899}, {"AP", 68900, 68999}, {"AM", 69000, 69299},
    {"RR", 69300, 69399}, {"AM", 69400, 69899}, {"AC", 69900, 69999}, {"DF", 70000, 72799},
    {"GO", 72800, 72999}, {"DF", 73000, 73699}, {"GO", 73700, 76799}, {"RO", 76800, 76999},
    {"TO", 77000, 77999}, {"MT", 78000, 78899}, {"RO", 78900, 78999}, {"MS", 79000, 79999},
    {"PR", 80000, 87999}, {"SC", 88000, 89999}, {"RS", 90000, 99999},
}};

// The eight digits of a CEP, or a failure.
Validador::Result cepDigits(const QString &text, QString *digits)
{
    *digits = Validador::stripPunctuation(text);
    if (digits->isEmpty())
        return fail(QStringLiteral("CEP não informado"));
    // A non-digit and a wrong length give the same message. Blanks inside are not stripped, so
    // "01310 100" fails here.
    if (!allDigits(*digits) || digits->size() != 8)
        return fail(QStringLiteral("CEP deve ter 8 dígitos"));
    return pass();
}

QString ufOfDigits(const QString &digits)
{
    // The first five digits are read as a number: "01310-100" gives 1310, which falls in SP's
    // 1000..19999. Anything under 1000 (00xxx) matches no entry and gives an empty text.
    const int prefix = digits.left(5).toInt();
    for (const CepRange &r : kCepRanges)
        if (prefix >= r.first && prefix <= r.last)
            return QLatin1String(r.uf);
    return QString();
}

}

QString Validador::stripPunctuation(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char('/'));
    s.remove(QLatin1Char('-'));
    // Trimming comes after the removals, so " 123.456 " becomes "123456", while a blank inside
    // stays.
    return s.trimmed();
}

Validador::Result Validador::cpf(const QString &text)
{
    return checkCpf(stripPunctuation(text));
}

Validador::Result Validador::cnpj(const QString &text)
{
    return checkCnpj(stripPunctuation(text));
}

QString Validador::cpfCheckDigits(const QString &nineDigits)
{
    // Unlike cpf(), this does not refuse a repeated digit: "000000000" still gets its check digits
    // here.
    if (nineDigits.size() != 9 || !allDigits(nineDigits))
        return QString();
    return twoCheckDigits(nineDigits, 11);
}

QString Validador::cnpjCheckDigits(const QString &base)
{
    if (base.size() != 12 || !digitsOrCapitals(base))
        return QString();
    return twoCheckDigits(base, 9);
}

const QStringList &Validador::ufList()
{
    static const QStringList list = {
        "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
        "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX"};
    return list;
}

Validador::Result Validador::uf(const QString &text)
{
    // Since stripPunctuation also drops "-", "s-p" is read as "SP" and passes.
    const QString code = stripPunctuation(text).toUpper();
    if (code.isEmpty())
        return fail(QStringLiteral("UF não informada"));
    if (!ufList().contains(code))
        return fail(QStringLiteral("UF inválida: %1").arg(code));
    return pass();
}

Validador::Result Validador::cep(const QString &text)
{
    QString digits;
    if (Result r = cepDigits(text, &digits); !r)
        return r;
    if (ufOfDigits(digits).isEmpty())
        return fail(QStringLiteral("CEP fora das faixas dos estados brasileiros"));
    return pass();
}

Validador::Result Validador::cep(const QString &text, const QString &ufCode)
{
    QString digits;
    if (Result r = cepDigits(text, &digits); !r)
        return r;
    // The UF is normalised once here. uf() normalises it again, which leaves it unchanged. "EX"
    // passes uf(), so it needs its own message below.
    const QString state = stripPunctuation(ufCode).toUpper();
    if (Result r = uf(state); !r)
        return r;
    if (state == QLatin1String("EX"))
        return fail(QStringLiteral("UF EX (exterior) não tem faixa de CEP"));
    // A CEP outside every range gives an empty UF, so it fails with this message rather than the
    // one cep(text) gives.
    if (ufOfDigits(digits) != state)
        return fail(QStringLiteral("CEP fora da faixa da UF %1").arg(state));
    return pass();
}

QString Validador::ufOfCep(const QString &text)
{
    QString digits;
    // Empty for a blank or malformed text as well as for one outside the ranges.
    if (!cepDigits(text, &digits))
        return QString();
    return ufOfDigits(digits);
}
