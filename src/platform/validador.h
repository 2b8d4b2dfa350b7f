#pragma once
#include <QString>
#include <QStringList>

// Checks of Brazilian documents and addresses: CPF and CNPJ check digits, state codes (UF) and
// postal codes (CEP). Each check returns whether the value passed and, when it did not, why, in
// Portuguese. The windows show their own questions and warnings; the reason is for whoever wants it.
//
//     if (!Validador::cnpj(edt->text()))
//         ... the window's own question ...
namespace Validador {

struct Result
{
    bool ok = false;
    QString message; // empty when ok
    explicit operator bool() const { return ok; }
};

// The text with ".", "/" and "-" removed and the surrounding blanks trimmed: "11.222.333/0001-81"
// gives "11222333000181". Other characters stay (and then fail the checks).
QString stripPunctuation(const QString &text);

// CPF: stored "ddd.ddd.ddd-dd" or bare digits. After stripPunctuation() it must be 11 digits, not
// one digit repeated eleven times, and the last two must be the modulo-11 check digits of the first
// nine. An empty value fails.
Result cpf(const QString &text);
// CNPJ: stored "dd.ddd.ddd/dddd-dd" or bare digits. After stripPunctuation() it must be 14 digits,
// not all zeros, and the last two must be the modulo-11 check digits of the first twelve. An empty
// value fails.
Result cnpj(const QString &text);

// The two check digits ("35") of the first nine digits of a CPF / the first twelve of a CNPJ; an
// empty text when the argument is not exactly that many digits.
QString cpfCheckDigits(const QString &nineDigits);
QString cnpjCheckDigits(const QString &twelveDigits);

// The state codes a UF field accepts, in this order: the 27 units of the federation and "EX"
// (abroad).
const QStringList &ufList();
// The value (stripPunctuation(), upper case) must be one of ufList(); an empty value fails.
Result uf(const QString &text);

// CEP: stored "dd.ddd-ddd" or bare digits. After stripPunctuation() it must be 8 digits inside the
// postal-code range of some Brazilian state (01000-000 to 99999-999 less the gaps: 00xxx-xxx is
// nobody's). An empty value fails.
Result cep(const QString &text);
// The same, and the CEP must lie in the ranges of the given state. "EX" (abroad) has no Brazilian
// range, so no CEP passes for it; an unknown state fails as well.
Result cep(const QString &text, const QString &uf);
// The state whose ranges hold the CEP; empty when the text is not a CEP of any state.
QString ufOfCep(const QString &text);

}
