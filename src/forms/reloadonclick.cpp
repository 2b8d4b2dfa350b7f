/*
 * Watches a widget's events and runs the reload callback on each mouse press, leaving the press to
 * the widget.
 */
#include "reloadonclick.h"
#include <QEvent>
#include <QWidget>

ReloadOnClick::ReloadOnClick(QWidget *widget, std::function<void()> reload)
    : QObject(widget), m_reload(std::move(reload))
{
    widget->installEventFilter(this);
}

bool ReloadOnClick::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_reload();
    return false;
}
