/*
 * Runs each registered check when the focus leaves its field, and once more on saving for the
 * field still focused. askToCorrect() raises m_returningFocus while it puts the focus back, and
 * every FieldExit receives that flag as its test.
 */
#include "fieldchecks.h"
#include "fieldexit.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include <QLineEdit>

void FieldChecks::add(QLineEdit *field, std::function<FieldCheckResult()> check)
{
    m_fields.append({field, check});
    new FieldExit(
        field,
        [this, check](Qt::FocusReason) {
            // An exception from a check is shown in a message and does not leave the focus
            // handler.
            try {
                check();
            } catch (const std::exception &e) {
                Msg::exception(m_window, e);
            }
        },
        [this] { return m_returningFocus; });
}

FieldCheckResult FieldChecks::askToCorrect(QLineEdit *field, const QString &question)
{
    const bool correct = Msg::question(m_window, question, QStringLiteral("Atenção"));
    field->clear();
    if (!correct)
        return FieldCheckResult::Cleared;
    m_returningFocus = true;
    field->setFocus(Qt::OtherFocusReason);
    m_returningFocus = false;
    return FieldCheckResult::Retype;
}

bool FieldChecks::checkBeforeSave(RecordBinder *binder)
{
    // Only the focused field is checked again here, since the others were checked when they were
    // left. When no registered field has the focus, the result stays Kept and saving goes ahead.
    QWidget *focus = m_window->focusWidget();
    FieldCheckResult r = FieldCheckResult::Kept;
    for (const auto &f : std::as_const(m_fields))
        if (f.first == focus) {
            r = f.second();
            break;
        }
    if (r == FieldCheckResult::Retype)
        return false;
    if (r == FieldCheckResult::Cleared)
        binder->commit();
    return true;
}
