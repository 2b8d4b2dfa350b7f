#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

class ListModel;
class QObject;
class QTimer;
class QWidget;

// What vendral_appbench's measurements share: samples and their percentiles, the server's session
// counters, the statement of a list page run alone, waiting for a window's paint, the process's memory,
// and a watchdog for message boxes that would stop an unattended run.
namespace Bench {

// Milliseconds since `timer` started, with sub-millisecond resolution.
double ms(const QElapsedTimer &timer);

// Samples in milliseconds (or any unit) and their nearest-rank percentiles.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }
    void add(const Samples &other) { m_values.insert(m_values.end(), other.m_values.begin(), other.m_values.end()); }
    bool empty() const { return m_values.empty(); }
    int size() const { return int(m_values.size()); }
    double percentile(double p) const;
    double p50() const { return percentile(0.50); }
    double p95() const { return percentile(0.95); }
    double max() const { return percentile(1.0); }

private:
    std::vector<double> m_values;
};

// The shared connection's session counters: rows the server sent, rows it read, statements run.
// Reading them costs one statement, which `since` leaves out.
struct Counters {
    long long rowsSent = 0;
    long long rowsRead = 0;
    long long statements = 0; // selects, updates, inserts and deletes, prepared or not

    static Counters now();
    // Measures what one reading adds to the counters; call once after connecting.
    static void calibrate();
    // What happened between `before` and this reading, less the reading itself.
    Counters since(const Counters &before) const;
};

// The page statement a ListModel ran last, exactly as sent: its text and bound values (one row more
// than a page, which tells whether more follow).
struct PageStatement {
    QString sql;
    QVariantList values;
};
PageStatement lastPage(const ListModel *model);

// The same statement run alone on the shared connection: prepared, executed and every column of every
// row read. Returns milliseconds; *rows gets the rows read.
double runAlone(const QString &sql, const QVariantList &values, long long *rows = nullptr);

// Processes events until `widget` or one of its children has been painted (a paint cycle that began
// after the call), or `timeoutMs` passes. Returns false on time-out.
bool waitForPaint(QWidget *widget, int timeoutMs = 3000);

// Processes the pending events (a few rounds), so that the next measurement starts from rest.
void settle();

// VmRSS and VmHWM (peak) of this process, in KiB; resetPeak() starts a new peak (kernel clear_refs 5).
long long vmRssKb();
long long vmPeakKb();
void resetPeak();

// Closes any message box or other modal dialog that appears while armed, and keeps its text, so that a
// box shown by an error does not stop the run; the report lists them.
class ModalWatchdog
{
public:
    ModalWatchdog();
    ~ModalWatchdog();
    // The boxes closed since the last call; cleared.
    QStringList takeClosed();

private:
    QTimer *m_timer;
    QStringList m_closed;
};

// Deletes a window after closing it, whether or not it destroys itself on close.
void closeAndDelete(QWidget *window);

// Formatting for the Markdown tables.
QString fmtMs(double ms);
QString fmtRatio(double program, double alone);
QString thousands(long long n);
QString mib(long long kib);

}
