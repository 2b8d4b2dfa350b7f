// The whole client list scrolled to its end, the first keystrokes on a cold server, and bursts of keys
// at typing speed.
#include "benchkit.h"
#include "sections.h"
#include "forms/searchasyoutype.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "registries/tfrmcadastroclientes.h"
#include "shell/tfrmprincipal.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace Bench {

namespace {

void progress(const QString &text)
{
    // Flushed so each line appears before the step it names starts.
    std::fprintf(stderr, "[appbench] %s\n", qPrintable(text));
    std::fflush(stderr);
}

// Returns a shown window on its list page with the filter applied and events settled. The caller
// owns it and closes it with closeAndDelete.
TfrmCadastroClientes *openClients(TfrmPrincipal *principal, TfrmCadastroClientes::Filter filter)
{
    auto *w = new TfrmCadastroClientes(principal);
    w->show();
    w->pages()->setCurrentWidget(w->listPage());
    waitForPaint(w);
    w->rgFiltrosClick(filter);
    settle();
    return w;
}

void sendKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent delivers synchronously, so the key is handled before this returns and the caller's
    // timing covers it.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(to, &release);
}

long long trimmedRss()
{
    // Freed memory is handed back first, so the RSS read counts only what is still held.
    SystemServices::instance().trimWorkingSet();
    return vmRssKb();
}

QString firstDocument(const char *column)
{
    // The column name is spliced into the text and is only ever one of the fixed names passed
    // below. With no matching row the result is an empty string, and the typing loops then run no
    // keys for that filter.
    return Sql::scalar(QStringLiteral("select %1 from cadcliente where %1 is not null and %1 <> '' order by codcli limit 1")
                           .arg(QLatin1String(column)))
        .toString();
}

// The clients window's three filters and what is typed in each.
struct FilterCase {
    TfrmCadastroClientes::Filter filter;
    const char *label;
    QString typed;
};
std::vector<FilterCase> filterCases(const Options &options)
{
    // The order of the filters sets the order of the table rows in both sections that use it.
    return {{TfrmCadastroClientes::FilterName, "Cliente", options.clientName},
            {TfrmCadastroClientes::FilterCpf, "CPF", firstDocument("cpf")},
            {TfrmCadastroClientes::FilterCnpj, "CNPJ", firstDocument("cnpj")}};
}

}

// Scrolls the whole client list by repeated fetchMore. It times each page and, on every 20th page,
// that page run alone. It reads RSS at 10, 50 and 100 percent of the rows, then times Home and End
// in the grid.
QString scrollMemory(const Options &, TfrmPrincipal *principal)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    const long long total = Sql::scalar(QStringLiteral("select count(*) from cadcliente")).toLongLong();
    progress(QStringLiteral("scrolling the whole client list, %1 rows").arg(total));

    const long long rssBeforeOpen = trimmedRss();
    TfrmCadastroClientes *w = openClients(principal, TfrmCadastroClientes::FilterName);
    w->searchBox()->setText(QString());
    settle();
    ListModel *m = w->list();
    QTableView *grid = w->grid();
    const long long rssFirst = trimmedRss();
    const int firstRows = m->rowCount();
    // Reset after the first page, so the peak read later covers the scroll alone.
    resetPeak();

    // rowCount alone does not show how far the list has gone, so rows appended after row 0 are
    // counted. E.g. a first page of 200 followed by rowsInserted(200, 399) gives 400. Inserts at
    // row 0 are not counted.
    long long passed = m->rowCount();
    QObject::connect(m, &QAbstractItemModel::rowsInserted, m, [&passed](const QModelIndex &, int first, int last) {
        if (first > 0)
            passed += last - first + 1;
    });
    struct Mark {
        int percent;
        Samples program, alone;
        long long rows = 0, rss = 0, held = 0;
        double seconds = 0;
    };
    std::vector<Mark> marks = {{10, {}, {}}, {50, {}, {}}, {100, {}, {}}};
    std::size_t mark = 0;
    long long maxHeld = m->rowCount();
    QElapsedTimer all;
    all.start();
    int pageNumber = 0;
    // Stops when the model has nothing more to fetch or all three marks are recorded.
    while (m->canFetchMore() && mark < marks.size()) {
        QElapsedTimer t;
        t.start();
        m->fetchMore(); // what the grid does when its scroll bar reaches the end; the grid follows
        const double took = ms(t);
        marks[mark].program.add(took);
        maxHeld = std::max<long long>(maxHeld, m->rowCount());
        // Every 20th page adds an alone sample, so alone has about a twentieth as many samples as
        // program.
        if (++pageNumber % 20 == 0) {
            const PageStatement page = lastPage(m);
            marks[mark].alone.add(runAlone(page.sql, page.values));
            QCoreApplication::processEvents(); // the grid repaints now and then, as on screen
        }
        // E.g. with 100,000 clients the 10 % mark needs passed × 100 ≥ 1,000,000, so 10,000 rows.
        // When the list ends first, only the current mark is closed, and later marks stay empty.
        if (passed * 100 >= total * marks[mark].percent || !m->canFetchMore()) {
            marks[mark].rows = passed;
            marks[mark].held = m->rowCount();
            marks[mark].seconds = all.elapsed() / 1000.0;
            marks[mark].rss = trimmedRss();
            progress(QStringLiteral("%1 %: %2 rows passed").arg(marks[mark].percent).arg(passed));
            ++mark;
        }
    }
    const long long peak = vmPeakKb();

    // The jumps: Home, End and Ctrl+End in the grid.
    grid->setFocus();
    Samples home, end;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        sendKey(grid, Qt::Key_Home);
        home.add(ms(t));
        const QString first = grid->currentIndex().siblingAtColumn(1).data().toString();
        t.restart();
        // Rounds 1 and 3 press Ctrl+End; rounds 0, 2 and 4 press plain End.
        sendKey(grid, Qt::Key_End, i % 2 ? Qt::ControlModifier : Qt::NoModifier);
        end.add(ms(t));
        if (i == 4)
            progress(QStringLiteral("Home shows \"%1\", End shows \"%2\"")
                         .arg(first, grid->currentIndex().siblingAtColumn(1).data().toString()));
    }
    // The page statement of the last End jump, which the last loop round sent.
    const PageStatement endPage = lastPage(m);
    Samples endAlone;
    for (int i = 0; i < 5; ++i)
        endAlone.add(runAlone(endPage.sql, endPage.values));
    // True only if the cursor sits on the model's last row and the model reports its end.
    const bool endIsLast = grid->currentIndex().row() == m->rowCount() - 1 && m->atEnd();

    out << "### Scrolling the whole client list to its end\n\n"
        << "The clients window opened with an empty search box (the whole list of " << thousands(total)
        << " clients by name, read by key), then the next page read (`fetchMore()`, what the grid does when its scroll "
        << "bar reaches the end, the grid keeping its rows in place) until the list's end; every 20th page's statement "
        << "also run alone right after. VmRSS after giving freed memory back. Page size " << m->pageSize()
        << " rows, window " << m->windowRows() << " rows; at most " << thousands(maxHeld) << " rows held at once.\n\n"
        << "| Depth | Rows passed | Pages | Program p50 | Program p95 | Program max | Alone p50 | Alone p95 | Ratio p50 | Elapsed s | VmRSS MiB | Target ≤ 30 ms p95 |\n"
        << "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|---|\n"
        << "| first page | " << thousands(firstRows) << " | 1 | | | | | | | | " << mib(rssFirst) << " | |\n";
    for (const Mark &k : marks) {
        // Marks never reached have no samples and print no row.
        if (k.program.empty())
            continue;
        out << "| to " << k.percent << " % | " << thousands(k.rows) << " | " << k.program.size() << " | "
            << fmtMs(k.program.p50()) << " | " << fmtMs(k.program.p95()) << " | " << fmtMs(k.program.max()) << " | "
            << fmtMs(k.alone.p50()) << " | " << fmtMs(k.alone.p95()) << " | " << fmtRatio(k.program.p50(), k.alone.p50())
            << " | " << QString::number(k.seconds, 'f', 1) << " | " << mib(k.rss) << " | "
            << (k.program.p95() <= 30.0 ? "met" : "**missed**") << " |\n";
    }
    // The target is 50 MB converted to KiB: 50,000,000 / 1024 gives 48,828 in integer arithmetic.
    const long long growth = marks.back().rss - rssFirst;
    out << "\nMemory: " << mib(rssBeforeOpen) << " MiB before opening the window, " << mib(rssFirst)
        << " MiB with its first page, " << mib(marks.back().rss) << " MiB after the whole list (" << (growth >= 0 ? "+" : "")
        << mib(growth) << " MiB; target within 50 MB: " << (growth <= 50 * 1000 * 1000 / 1024 ? "met" : "**missed**")
        << "), peak " << mib(peak) << " MiB.\n\n"
        << "Jumps in the grid (5 each): Home p50 " << fmtMs(home.p50()) << " ms, max " << fmtMs(home.max())
        << "; End / Ctrl+End p50 " << fmtMs(end.p50()) << " ms, max " << fmtMs(end.max())
        << " (its statement alone, the last page in the reversed order: p50 " << fmtMs(endAlone.p50()) << " ms); End "
        << (endIsLast ? "shows the list's last row" : "**does not show the last row**") << ".\n\n";
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    closeAndDelete(w);
    return text;
}

// Times opening the clients window and the first three prefixes of each filter's text, then runs
// each page again alone. It is meant to be the first thing run on the connection.
QString coldKeystrokes(const Options &options, TfrmPrincipal *principal)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    progress(QStringLiteral("first keystrokes"));
    struct Figure {
        QString what;
        double program;
        double alone;
    };
    std::vector<Figure> figures;
    QElapsedTimer t;
    t.start();
    TfrmCadastroClientes *w = openClients(principal, TfrmCadastroClientes::FilterName);
    // Opening has no alone figure; NaN prints as a dash.
    figures.push_back({QStringLiteral("opening the clients window (its first page)"), ms(t), std::nan("")});
    for (const FilterCase &c : filterCases(options)) {
        w->rgFiltrosClick(c.filter);
        w->searchBox()->setText(QString());
        settle();
        // At most three prefixes; e.g. "MARIA" gives M, MA and MAR.
        for (int length = 1; length <= 3 && length <= c.typed.size(); ++length) {
            const QString typed = c.typed.left(length);
            t.restart();
            w->searchBox()->setText(typed);
            // The time ends when setText returns.
            const double program = ms(t);
            const PageStatement page = lastPage(w->list());
            figures.push_back({QStringLiteral("%1 `%2`").arg(QLatin1String(c.label), typed), program,
                               runAlone(page.sql, page.values)});
        }
    }
    out << "### First keystrokes after a server start\n\n"
        << "The first thing the program did on this connection (see RESULTS.md for how the server was started). "
        << "*Program*: the keystroke until the list holds its first page; *again alone*: the same page statement run "
        << "alone right after, now from memory.\n\n| Action | Program ms | Again alone ms |\n|---|--:|--:|\n";
    for (const Figure &f : figures)
        out << "| " << f.what << " | " << fmtMs(f.program) << " | " << fmtMs(f.alone) << " |\n";
    out << "\n";
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    closeAndDelete(w);
    return text;
}

// Types each filter's text from another thread at a fixed pace. It measures from the last key
// posted until the list shows the whole text, and counts the statements of each burst from the
// session counters.
QString typingBursts(const Options &options, TfrmPrincipal *principal)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    constexpr int IntervalMs = 125; // eight keys a second
    out << "### Bursts of keys at typing speed\n\n"
        << "The text typed into the clients window's search box as real key events, one every " << IntervalMs
        << " ms (eight a second), posted from another thread at fixed times whether or not the window is busy, so "
        << "that keys wait in the queue behind a slow statement as they would on screen; " << options.reps
        << " bursts each. *Last key to its rows*: from posting the last key until the list holds the first page of the "
        << "whole text. *Statements*: list statements run per burst, against the keys typed.\n\n"
        << "| Filter | Typed | Keys | Last key to its rows p50 | p95 | max | Statements per burst (max) | Target ≤ 30 ms |\n"
        << "|---|---|--:|--:|--:|--:|--:|---|\n";
    for (const FilterCase &c : filterCases(options)) {
        progress(QStringLiteral("typing bursts, %1").arg(QLatin1String(c.label)));
        TfrmCadastroClientes *w = openClients(principal, c.filter);
        QLineEdit *box = w->searchBox();
        box->setFocus();
        Samples latency;
        long long maxStatements = 0;
        for (int rep = 0; rep < options.reps; ++rep) {
            box->setText(QString());
            settle();
            const Counters before = Counters::now();
            using Clock = std::chrono::steady_clock;
            // Written by the typist thread and read here, hence atomic. It holds steady-clock
            // microseconds.
            std::atomic<long long> lastPosted{0};
            // The thread only posts events, which Qt allows from another thread. The upper-cased
            // character serves as the key code, and the event's text carries the character as
            // typed.
            std::thread typist([box, typed = c.typed, &lastPosted] {
                const auto start = Clock::now();
                for (int i = 0; i < typed.size(); ++i) {
                    // Key i is posted at i × 125 ms from the start, e.g. five keys at 0, 125, 250,
                    // 375 and 500 ms, on time even when the window is busy.
                    std::this_thread::sleep_until(start + std::chrono::milliseconds(IntervalMs * i));
                    const QChar ch = typed.at(i);
                    lastPosted = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
                    const int key = ch.toUpper().unicode();
                    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(ch)));
                    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch)));
                }
            });
            // The list's first bound value is compared with this to know the list was run for the
            // whole text.
            const QVariant wanted = Sql::likePrefix(c.typed);
            double shown = -1;
            // The typing time plus ten seconds, e.g. 10,625 ms for five keys.
            const auto deadline = Clock::now() + std::chrono::milliseconds(IntervalMs * c.typed.size() + 10000);
            bool finished = false;
            while (Clock::now() < deadline) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                // Once every character is in the box the typist has posted its last key, so the
                // join returns at once and lastPosted is final.
                if (!finished && typist.joinable() && box->text().size() == c.typed.size()) {
                    typist.join();
                    finished = true;
                }
                // Done when the box holds the full text, the search-as-you-type has nothing
                // waiting, and the list ran for the full text.
                if (finished && box->text() == c.typed && !w->typing()->pending()
                    && w->list()->listQuery().values.value(0) == wanted) {
                    const long long now = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
                    shown = (now - lastPosted) / 1000.0;
                    break;
                }
                // A short pause between polls.
                QThread::usleep(200);
            }
            // Joins here if the deadline passed before all keys arrived.
            if (typist.joinable())
                typist.join();
            // Counts every statement on the shared connection during the burst, less the cost of
            // the reading itself.
            const Counters did = Counters::now().since(before);
            maxStatements = std::max(maxStatements, did.statements);
            // A burst that hits the deadline adds no sample; with none at all the row reads "not
            // measured".
            if (shown >= 0)
                latency.add(shown);
        }
        out << "| " << c.label << " | `" << c.typed << "` | " << c.typed.size() << " | " << fmtMs(latency.p50()) << " | "
            << fmtMs(latency.p95()) << " | " << fmtMs(latency.max()) << " | " << maxStatements << " | "
            << (latency.empty() ? "not measured" : latency.p95() <= 30.0 ? "met" : "**missed**") << " |\n";
        closeAndDelete(w);
    }
    out << "\n";
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    return text;
}

}
