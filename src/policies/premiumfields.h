#pragma once
#include <QString>
#include <functional>

class QLineEdit;
class RecordTable;

// The amount fields of the pages "Detalhes Financeiro" and "Resumo da Propósta", each bound to an
// amount column of the policy row.
namespace PremiumFields {

// The amount a field holds, by the one amount rule (every "." removed, "," the decimal mark; blank is
// 0). While the field shows the row's own value, that value is taken whole, so that an amount with
// more than two decimals, shown rounded, is never read back rounded. Throws ConversionError.
double amount(const QLineEdit *edit, const RecordTable *table, const QString &column);

// Leaving a field while the row is edited: a blank text becomes "0", and the amount goes into the
// row's column and, when `mirror` is given, into that column too (the same premium shown on the other
// page). Throws ConversionError, the row unchanged.
double leave(QLineEdit *edit, RecordTable *table, const QString &column, const QString &mirror = QString());

// Runs `exit` whenever the field is left while the row is edited; a failure is shown in the error box.
void onExit(QLineEdit *edit, const RecordTable *table, std::function<void()> exit);

// Whether a field is blank or holds 0.
bool blankOrZero(const QLineEdit *edit, const RecordTable *table, const QString &column);

}
