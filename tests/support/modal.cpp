/*
 * Answers modal windows for tests. Each ModalAnswer queues a State, and a 15 ms timer, started on
 * first use, polls the active modal widget. The poll hands that widget to the oldest live State,
 * records its class, title, text and icon, then clicks the requested button, runs the action or
 * closes it. Unanswered modals are closed after about three seconds and reported by unexpected().
 * A queued State outlives its ModalAnswer until poll dequeues it.
 */
#include "modal.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

struct ModalAnswer::State {
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    std::function<void(QWidget *)> action;
    QDeadlineTimer deadline;
    bool answered = false;
    bool detached = false; // the ModalAnswer is gone
    QString text, caption, className;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

namespace {

// First in, first out: answers meet modal widgets in the order they were armed.
std::deque<ModalAnswer::State *> g_pending;
QStringList g_unexpected;
// The unanswered widget being timed; a different widget restarts the grace period.
QPointer<QWidget> g_lastSeen;
QDeadlineTimer g_unexpectedSince;
QTimer *g_poller = nullptr;

QString describe(QWidget *w)
{
    if (auto *box = qobject_cast<QMessageBox *>(w))
        return box->windowTitle() + QStringLiteral(": ") + box->text();
    return QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" ") + w->windowTitle();
}

void closeWidget(QWidget *w)
{
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        // Prefers the escape button, then the last button, so a message box ends through one of
        // its own buttons.
        if (QAbstractButton *b = box->escapeButton()) { b->click(); return; }
        if (!box->buttons().isEmpty()) { box->buttons().constLast()->click(); return; }
    }
    if (auto *d = qobject_cast<QDialog *>(w)) { d->reject(); return; }
    w->close();
}

void poll()
{
    // Drop answers whose owner is gone and timed-out ones.
    while (!g_pending.empty() && (g_pending.front()->detached || g_pending.front()->deadline.hasExpired())) {
        ModalAnswer::State *s = g_pending.front();
        g_pending.pop_front();
        // An expired state still owned by a ModalAnswer stays alive, so its answered() reads
        // false.
        if (s->detached)
            delete s;
    }
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
        return;
    if (!g_pending.empty()) {
        ModalAnswer::State *s = g_pending.front();
        g_pending.pop_front();
        s->className = QString::fromLatin1(w->metaObject()->className());
        s->caption = w->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            s->text = box->text();
            s->icon = box->icon();
        }
        s->answered = true;
        if (s->action) {
            s->action(w);
        } else if (auto *box = qobject_cast<QMessageBox *>(w)) {
            // A requested button the box lacks, NoButton included, falls back to closing it.
            if (QAbstractButton *b = box->button(s->button))
                b->click();
            else
                closeWidget(w);
        } else {
            closeWidget(w);
        }
        // The owner can be destroyed while the action runs. The state has already left the queue,
        // so it is freed here.
        if (s->detached)
            delete s;
        return;
    }
    // Nobody expects this box: give the test a moment (it may arm an answer late), then close it.
    if (g_lastSeen != w) {
        g_lastSeen = w;
        g_unexpectedSince = QDeadlineTimer(3000);
        return;
    }
    if (g_unexpectedSince.hasExpired()) {
        g_unexpected << describe(w);
        g_lastSeen = nullptr;
        closeWidget(w);
    }
}

void ensurePoller()
{
    if (g_poller)
        return;
    g_poller = new QTimer(qApp);
    g_poller->setInterval(15);
    QObject::connect(g_poller, &QTimer::timeout, poll);
    g_poller->start();
}

} // namespace

ModalAnswer::ModalAnswer(QMessageBox::StandardButton button, int timeoutMs) : m_state(new State)
{
    m_state->button = button;
    m_state->deadline = QDeadlineTimer(timeoutMs);
    g_pending.push_back(m_state);
    ensurePoller();
}

ModalAnswer::ModalAnswer(std::function<void(QWidget *)> action, int timeoutMs) : m_state(new State)
{
    m_state->action = std::move(action);
    m_state->deadline = QDeadlineTimer(timeoutMs);
    g_pending.push_back(m_state);
    ensurePoller();
}

ModalAnswer::~ModalAnswer()
{
    // While still queued, the state belongs to poll, which frees it when it is dequeued.
    for (auto *s : g_pending)
        if (s == m_state) { s->detached = true; return; }
    delete m_state;
}

bool ModalAnswer::wait()
{
    // Runs the event loop in 10 ms steps so the poller can answer, until the deadline.
    while (!m_state->answered && !m_state->deadline.hasExpired())
        QTest::qWait(10);
    return m_state->answered;
}

bool ModalAnswer::answered() const { return m_state->answered; }
QString ModalAnswer::text() const { return m_state->text; }
QString ModalAnswer::caption() const { return m_state->caption; }
QMessageBox::Icon ModalAnswer::icon() const { return m_state->icon; }
QString ModalAnswer::className() const { return m_state->className; }

QStringList ModalAnswer::unexpected()
{
    // Starts the poller, so unexpected modals are caught even with no answer armed.
    ensurePoller();
    QStringList out = g_unexpected;
    g_unexpected.clear();
    return out;
}
