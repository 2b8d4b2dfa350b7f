#include "windowbehaviour.h"
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>

WindowBehaviour::WindowBehaviour(QDialog *window, std::function<void()> focusNext)
    : QObject(window), m_window(window), m_focusNext(std::move(focusNext))
{
    window->installEventFilter(this);
    // Keys pass through the window before they reach the focused control.
    if (m_focusNext)
        qApp->installEventFilter(this);
}

WindowBehaviour::~WindowBehaviour()
{
    if (m_focusNext)
        qApp->removeEventFilter(this);
}

void WindowBehaviour::centre(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r = window->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}

bool WindowBehaviour::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_window && !m_centred) {
        m_centred = true;
        centre(m_window);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_window) {
        // What reaches the window itself (a control ignored it, or no control holds the focus): Enter
        // has moved the focus already or stays; it never presses a default button. Esc does not close
        // a window that has no close box.
        if (!enter && key != Qt::Key_Escape)
            return false;
        if (enter && m_focusNext && QApplication::focusWidget() == m_window)
            m_focusNext();
        event->accept();
        return true;
    }
    if (!enter || !m_focusNext)
        return false;
    auto *w = static_cast<QWidget *>(watched);
    // Only the control that holds the focus in this window; the event then travels on to it (and, if
    // ignored, to its parents, which see it here again but are not the focus widget).
    if (w->window() != m_window || w != QApplication::focusWidget())
        return false;
    // In a multi-line text Enter starts a new line and the focus stays.
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
        return false;
    m_focusNext();
    return false;
}
