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
// CNPJ: stored "dd.ddd.ddd/dddd-dd" ("AB.CDE.FGH/0001-99" for an alphanumeric CNPJ) or bare. After
// stripPunctuation() it must be 14 characters: twelve digits or capital letters, then two check
// digits, which must be the modulo-11 check digits of the first twelve (each character counting as
// its code minus 48, so "0".."9" count 0..9 and "A".."Z" count 17..42). Lower-case letters fail (the
// fields turn letters to capitals as typed), and so do one digit repeated fourteen times and a base of
// one letter repeated twelve times. An empty value fails. Numeric CNPJs are the case of twelve digits
// and keep their check digits.
Result cnpj(const QString &text);

// The two check digits ("35") of the first nine digits of a CPF; of the twelve-character base of a
// CNPJ (digits or capital letters, "12ABC34501DE"). An empty text when the argument is not exactly
// that.
QString cpfCheckDigits(const QString &nineDigits);
QString cnpjCheckDigits(const QString &base);

// The state codes a UF field accepts, in this order: the 27 units of the federation and "EX"
// (abroad).
const QStringList &ufList();
// The value (stripPunctuation(), upper case) must be one of ufList(); an empty value fails.
Result uf(const QString &text);

// CEP: stored "dd.ddd-ddd" or bare digits. After stripPunctuation() it must be 8 digits inside the
// postal-code range of some Brazilian state (01000-000 to 99999-999 less the gaps: 00xxx-xxx is
// nobody's). Rondônia also keeps 78900-000 to 78999-999, its former range, still found in older
// addresses. An empty value fails.
Result cep(const QString &text);
// The same, and the CEP must lie in the ranges of the given state. "EX" (abroad) has no Brazilian
// range, so no CEP passes for it; an unknown state fails as well.
Result cep(const QString &text, const QString &uf);
// The state whose ranges hold the CEP; empty when the text is not a CEP of any state.
QString ufOfCep(const QString &text);

}
