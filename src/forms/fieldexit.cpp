/*
 * Filters a field's focus-out events and queues the action for the next event-loop turn, skipping
 * focus lost to window activation or a popup, and skipping it while `suspended` returns true.
 */
#include "fieldexit.h"
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

FieldExit::FieldExit(QWidget *field, std::function<void(Qt::FocusReason)> action, std::function<bool()> suspended)
    : QObject(field), m_action(std::move(action)), m_suspended(std::move(suspended))
{
    field->installEventFilter(this);
}

bool FieldExit::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::FocusOut || m_pending)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || (m_suspended && m_suspended()))
        return false;
    // Later focus-outs are ignored until the queued call has run, so one exit gives one action.
    m_pending = true;
    QTimer::singleShot(0, this, [this, reason] {
        m_pending = false;
        m_action(reason);
    });
    return false;
}
