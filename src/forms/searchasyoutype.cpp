#include "searchasyoutype.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

SearchAsYouType::SearchAsYouType(QLineEdit *box, std::function<void()> search)
    : QObject(box), m_search(std::move(search))
{
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(SlowMs);
    connect(m_pause, &QTimer::timeout, this, &SearchAsYouType::runNow);
    connect(box, &QLineEdit::textChanged, this, &SearchAsYouType::typed);
}

void SearchAsYouType::typed()
{
    if (m_lastSlow || m_pause->isActive())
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
