/*
 * Binds amount line edits to amount columns of the policy row: amount reads a field, leave writes
 * it into the row, blankOrZero tests it, and onExit runs a callback when the field is left. onExit
 * calls back only while the row is being edited.
 */
#include "premiumfields.h"
#include "forms/fieldexit.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordtable.h"
#include <QLineEdit>

double PremiumFields::amount(const QLineEdit *edit, const RecordTable *table, const QString &column)
{
    const QString text = edit->text().trimmed();
    const QVariant stored = table->value(column);
    // Text equal to the stored value's formatted form means the row's value is shown unchanged, so
    // the stored double is returned unrounded instead of the text being parsed again.
    if (!stored.isNull() && text == Fmt::amount(stored.toDouble()))
        return stored.toDouble();
    return Fmt::amountOrThrow(text);
}

double PremiumFields::leave(QLineEdit *edit, RecordTable *table, const QString &column, const QString &mirror)
{
    // A blank field is set to "0" before parsing, so it also shows 0 afterwards.
    if (edit->text().trimmed().isEmpty())
        edit->setText(QStringLiteral("0"));
    const double value = amount(edit, table, column);
    table->setValue(column, value);
    if (!mirror.isEmpty())
        table->setValue(mirror, value);
    return value;
}

bool PremiumFields::blankOrZero(const QLineEdit *edit, const RecordTable *table, const QString &column)
{
    return edit->text().trimmed().isEmpty() || amount(edit, table, column) == 0;
}

void PremiumFields::onExit(QLineEdit *edit, const RecordTable *table, std::function<void()> exit)
{
    new FieldExit(edit, [edit, table, exit](Qt::FocusReason) {
        if (!table->isEditing())
            return;
        try {
            exit();
        } catch (const std::exception &e) {
            // A failure in exit is caught and shown here, so it does not leave the focus handler.
            Msg::exception(edit->window(), e);
        }
    });
}
