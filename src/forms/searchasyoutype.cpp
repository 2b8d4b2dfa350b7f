/*
 * Runs a search callback on each text change of a line edit. After a slow search, typed changes
 * wait behind a short single-shot timer. The event filter flags keys so changed() can tell typing
 * from text set by the program, and runNow() times each search to decide whether later keys wait.
 */
#include "searchasyoutype.h"
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

SearchAsYouType::SearchAsYouType(QLineEdit *box, std::function<void()> search)
    : QObject(box), m_search(std::move(search))
{
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(PauseMs);
    connect(m_pause, &QTimer::timeout, this, &SearchAsYouType::runNow);
    connect(box, &QLineEdit::textChanged, this, &SearchAsYouType::changed);
    box->installEventFilter(this);
}

bool SearchAsYouType::eventFilter(QObject *, QEvent *event)
{
    // The filter sees a key before the box handles it: a change that follows comes from typing.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        m_typing = true;
    else if (event->type() == QEvent::KeyRelease)
        m_typing = false;
    return false;
}

void SearchAsYouType::changed()
{
    const bool typed = m_typing;
    m_typing = false;
    // Example: a search taking 150 ms sets m_lastSlow; the next typed key starts the 30 ms pause,
    // and each key inside it restarts the pause.
    if (typed && (m_lastSlow || m_pause->isActive()))
        m_pause->start();
    else
        runNow();
}

void SearchAsYouType::runNow()
{
    m_pause->stop();
    QElapsedTimer took;
    took.start();
    m_search();
    m_lastSlow = took.elapsed() > SlowMs;
}

bool SearchAsYouType::pending() const
{
    return m_pause->isActive();
}
