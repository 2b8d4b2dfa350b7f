/*
 * Shared helpers for the app benchmark sections. Samples keeps timings and gives nearest-rank
 * percentiles. Counters reads the server's session status and subtracts the cost of reading it,
 * measured once by calibrate. runAlone times one statement through TimedStatement. waitForPaint
 * and settle drive the event loop so measurements start and end at a paint or at rest.
 * ModalWatchdog polls for modal dialogs and closes them, and the fmt functions format numbers for
 * the Markdown tables.
 */
#include "benchkit.h"
#include "timedstatement.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace Bench {

double ms(const QElapsedTimer &timer)
{
    // Nanoseconds divided by a million keep the fraction, e.g. 1,234,567 ns gives 1.234567 ms.
    return double(timer.nsecsElapsed()) / 1e6;
}

double Samples::percentile(double p) const
{
    // An empty set gives NaN, which fmtMs and fmtRatio print as a dash.
    if (m_values.empty())
        return std::nan("");
    std::vector<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: with 20 values, p = 0.95 gives rank 19, index 18. With 4 values, p = 0.5 gives
    // index 1. p = 0 gives rank 0, clamped to index 0.
    const auto rank = static_cast<std::size_t>(std::ceil(p * double(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

Counters Counters::now()
{
    QSqlQuery q = Sql::exec(QStringLiteral(
        "select variable_name, variable_value from information_schema.session_status where variable_name in "
        "('ROWS_SENT', 'ROWS_READ', 'COM_SELECT', 'COM_UPDATE', 'COM_INSERT', 'COM_DELETE')"));
    Counters c;
    while (q.next()) {
        // Names are upper-cased before comparing. Any name other than the two row counters is one
        // of the four COM_ counters, and they are all summed into statements.
        const QString name = q.value(0).toString().toUpper();
        const long long value = q.value(1).toLongLong();
        if (name == QLatin1String("ROWS_SENT"))
            c.rowsSent = value;
        else if (name == QLatin1String("ROWS_READ"))
            c.rowsRead = value;
        else
            c.statements += value;
    }
    return c;
}

namespace {
// Set by calibrate and subtracted by since; it stays zero until calibrate runs.
Counters g_overhead; // what one reading of the counters adds to them
}

void Counters::calibrate()
{
    // Two readings in a row: their difference is the reading itself (the server counts the rows a
    // statement sends when it ends, so each reading shows the rows of the one before it).
    g_overhead = Counters();
    const Counters a = now();
    const Counters b = now();
    g_overhead.rowsSent = b.rowsSent - a.rowsSent;
    g_overhead.rowsRead = b.rowsRead - a.rowsRead;
    g_overhead.statements = b.statements - a.statements;
}

Counters Counters::since(const Counters &before) const
{
    Counters d;
    // Clamped at zero so that subtracting the overhead never gives a negative count.
    d.rowsSent = std::max(0LL, rowsSent - before.rowsSent - g_overhead.rowsSent);
    d.rowsRead = std::max(0LL, rowsRead - before.rowsRead - g_overhead.rowsRead);
    d.statements = std::max(0LL, statements - before.statements - g_overhead.statements);
    return d;
}

PageStatement lastPage(const ListModel *model)
{
    return {model->lastPageStatement(), model->lastPageValues()};
}

double runAlone(const QString &sql, const QVariantList &values, long long *rows)
{
    // Only run() falls inside the timer; building the statement does not.
    TimedStatement s;
    s.group = "alone";
    s.sql = sql;
    s.values = values;
    QElapsedTimer t;
    t.start();
    const long long n = s.run();
    const double elapsed = ms(t);
    if (rows)
        *rows = n;
    return elapsed;
}

namespace {

class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *target) : m_target(target) {}
    bool painted = false;
    // Installed on the application, so it sees paint events of every widget. It returns false so
    // each event still reaches its widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w == m_target || m_target->isAncestorOf(w))
                painted = true;
        }
        return false;
    }

private:
    QWidget *m_target;
};

}

bool waitForPaint(QWidget *widget, int timeoutMs)
{
    PaintSpy spy(widget);
    qApp->installEventFilter(&spy);
    QElapsedTimer t;
    t.start();
    // One round more after the first paint, so that the whole paint cycle (every widget it repaints)
    // is inside the measurement.
    while (!spy.painted && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // processEvents does not wait, so this one extra round handles the paints already queued.
    if (spy.painted)
        QCoreApplication::processEvents();
    // The spy lives on this stack frame, so it is removed before the function returns.
    qApp->removeEventFilter(&spy);
    return spy.painted;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        // Plain processEvents does not deliver deferred deletes, so deleteLater objects are
        // flushed explicitly. Three rounds let events posted by one round be handled in the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

namespace {

long long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    // A line such as "VmRSS:    12345 kB" gives 12345. It returns -1 when the file cannot be
    // opened or has no such line.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

}

long long vmRssKb()
{
    return statusKb("VmRSS");
}

long long vmPeakKb()
{
    return statusKb("VmHWM");
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // If the file cannot be opened nothing is written, and the peak is not reset.
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

ModalWatchdog::ModalWatchdog() : m_timer(new QTimer)
{
    // Polls every 50 ms, so it fires only while the event loop runs, e.g. inside processEvents or
    // a dialog's own loop.
    m_timer->setInterval(50);
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QString text = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            text += QStringLiteral(": ") + box->text();
        m_closed << text.simplified();
        // Tries the box's escape button first, then rejects a dialog, and as a last resort closes
        // the widget.
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->escapeButton())
            box->escapeButton()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    m_timer->start();
}

ModalWatchdog::~ModalWatchdog()
{
    // The timer is deleted with the watchdog, so the lambda capturing `this` cannot fire
    // afterwards.
    delete m_timer;
}

QStringList ModalWatchdog::takeClosed()
{
    QStringList out;
    // Swapping leaves m_closed empty, so each box is reported once.
    out.swap(m_closed);
    return out;
}

void closeAndDelete(QWidget *window)
{
    // The pointer becomes null if the window is destroyed during close, and the second check then
    // skips the delete.
    QPointer<QWidget> guarded(window);
    if (guarded)
        guarded->close();
    if (guarded)
        delete guarded.data();
    settle();
}

QString fmtMs(double value)
{
    if (std::isnan(value))
        return QStringLiteral("–");
    // E.g. 1234.5 gives "1,235", 57.26 gives "57.3" and 3.456 gives "3.46".
    if (value >= 1000)
        return QLocale(QLocale::English).toString(value, 'f', 0);
    if (value >= 10)
        return QString::number(value, 'f', 1);
    return QString::number(value, 'f', 2);
}

QString fmtRatio(double program, double alone)
{
    // A zero or missing baseline gives a dash rather than a division.
    if (std::isnan(program) || std::isnan(alone) || alone <= 0)
        return QStringLiteral("–");
    const double r = program / alone;
    // E.g. 250/25 gives "10×", 31.4/10 gives "3.1×" and 5/10 gives "0.50×".
    return QString::number(r, 'f', r >= 10 ? 0 : r >= 1 ? 1 : 2) + QStringLiteral("×");
}

QString thousands(long long n)
{
    return QLocale(QLocale::English).toString(n);
}

QString mib(long long kib)
{
    // E.g. 2048 KiB gives "2.0".
    return QString::number(double(kib) / 1024.0, 'f', 1);
}

}
