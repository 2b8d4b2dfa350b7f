/*
 * Filters the field's events. On a user's focus-in it defers the action to the event loop with a
 * zero timer. m_pending prevents a second focus-in from queuing the action again before it has
 * run.
 */
#include "fieldenter.h"
#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

FieldEnter::FieldEnter(QWidget *field, std::function<void()> action) : QObject(field), m_action(std::move(action))
{
    field->installEventFilter(this);
}

bool FieldEnter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::FocusIn || m_pending)
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        m_action();
    });
    // The event is never consumed, so the field still receives the focus.
    return false;
}
