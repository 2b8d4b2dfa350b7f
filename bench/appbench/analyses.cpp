// The analyses on the large brokerage: each window's search with its charts drawn, over a month of the
// data (a window's default period) and over twelve months; beside it the window's statements run alone,
// and the statements in the form the windows first wrote them.
#include "benchkit.h"
#include "sections.h"
#include "forms/lookupcombo.h"
#include "forms/reportfilterrow.h"
#include "platform/chart/chartpanel.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "referencestatements.h"
#include "reports/analysisstatements.h"
#include "reports/evolucaopagina.h"
#include "reports/tfrmreldesempenho.h"
#include "reports/tfrmrelevolramo.h"
#include "reports/tfrmrelevolseguradora.h"
#include <QTabWidget>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <memory>

namespace Bench {

namespace {

// One window under test. Each function after `make` takes the window it made, so it can read what
// that window's search chose, such as its line filter or the list's last page.
struct Case {
    QString name;
    // Returns a new window; the caller owns it and puts it straight into a unique_ptr.
    std::function<AnalysisWindow *()> make;
    // What the window's search runs: its statements and the same in their first form.
    std::function<QList<Sql::Statement>(AnalysisWindow *, const QDate &, const QDate &)> statements;
    // The same statements as plain text, values written in. The loop runs each with an empty value
    // list.
    std::function<QStringList(AnalysisWindow *, const QDate &, const QDate &)> reference;
    // The charts it draws.
    std::function<QList<ChartPanel *>(AnalysisWindow *)> charts;
    // When true, the loop casts the window to TfrmRelEvolRamo and calls executarEvolucao. In the
    // list below, only the TfrmRelEvolRamo case sets it.
    bool evolucao = false; // the line window: "Pesquisar" and then the evolution of the chosen line
};

}

// For each case and each period, makes the window, sets its dates and times the search plus every
// chart grab `reportReps * 3` times. After each run it times the window's statements alone. The
// first-form statements run once per case and period. Returns one Markdown table row per pair.
QString analyses(const Options &options)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    const QDate last = Sql::scalar(QStringLiteral("select max(dtremessa) from cadseguros")).toDate();
    // Only whole months count. If the latest remittance falls on its month's last day, that month
    // is used; if it falls on, say, day 15 of 30, the month before is used.
    const QDate lastMonth = QDate(last.year(), last.month(), 1).addMonths(last.day() == last.daysInMonth() ? 0 : -1);
    // First day of the next month minus one day, so the last day of lastMonth whatever its length.
    const QDate monthEnd = lastMonth.addMonths(1).addDays(-1);
    struct Period {
        QString name;
        QDate d1, d2;
    };
    // Eleven months back from lastMonth's first day through monthEnd makes twelve whole months
    // ending with the one-month period.
    const QList<Period> periods{{QStringLiteral("a month"), lastMonth, monthEnd},
                                {QStringLiteral("12 months"), lastMonth.addMonths(-11), monthEnd}};

    const QList<Case> cases{
        {QStringLiteral("TfrmRelDesempenho"), [] { return new TfrmRelDesempenho; },
         [](AnalysisWindow *w, const QDate &a, const QDate &b) {
             // The list's first page, as the grid reads it.
             const PageStatement page = lastPage(w->qryLista);
             // Called after the search, so lastPage gives the page statement and bound values that
             // this run's search just sent. The order matches the three first-form statements.
             return QList<Sql::Statement>{AnalysisStatements::desempenhoTotais(a, b), {page.sql, page.values},
                                          AnalysisStatements::desempenhoGrafico(a, b)};
         },
         [](AnalysisWindow *, const QDate &a, const QDate &b) {
             // The first-form texts, in the same order as the statements above.
             return QStringList{ReferenceStatements::desempenhoTotais(a, b), ReferenceStatements::desempenhoLista(a, b),
                                ReferenceStatements::desempenhoGrafico(a, b)};
         },
         [](AnalysisWindow *w) { return QList<ChartPanel *>{static_cast<TfrmRelDesempenho *>(w)->grfDesempenho}; }},
        {QStringLiteral("TfrmRelEvolRamo"), [] { return new TfrmRelEvolRamo; },
         [](AnalysisWindow *w, const QDate &a, const QDate &b) {
             // Relies on `make` of this case creating a TfrmRelEvolRamo.
             auto *r = static_cast<TfrmRelEvolRamo *>(w);
             // The line comes from the window's filter. The fourth argument is null here, while
             // the first form passes 0 in its place.
             return QList<Sql::Statement>{AnalysisStatements::participacaoRamo(a, b),
                                          AnalysisStatements::evolucaoRamo(a, b, r->filtroRamo->value(), QVariant())};
         },
         [](AnalysisWindow *w, const QDate &a, const QDate &b) {
             auto *r = static_cast<TfrmRelEvolRamo *>(w);
             // The first form takes the line as an int, so the filter's value is converted here.
             return QStringList{ReferenceStatements::participacaoRamo(a, b),
                                ReferenceStatements::evolucaoRamo(a, b, r->filtroRamo->value().toInt(), 0)};
         },
         [](AnalysisWindow *w) {
             auto *r = static_cast<TfrmRelEvolRamo *>(w);
             // The second chart lies on the evolution page, so the tab loop below switches to it
             // before grabbing.
             return QList<ChartPanel *>{r->grfRamos, r->tsEvolucao->grfEvolucao};
         },
         true},
        {QStringLiteral("TfrmRelEvolSeguradora"), [] { return new TfrmRelEvolSeguradora; },
         [](AnalysisWindow *, const QDate &a, const QDate &b) {
             // This window's statements depend only on the dates, so the window argument goes
             // unused.
             return QList<Sql::Statement>{AnalysisStatements::participacaoSeguradora(a, b),
                                          AnalysisStatements::evolucaoSeguradora(a, b, QVariant())};
         },
         [](AnalysisWindow *, const QDate &a, const QDate &b) {
             return QStringList{ReferenceStatements::participacaoSeguradora(a, b), ReferenceStatements::evolucaoSeguradora(a, b, 0)};
         },
         [](AnalysisWindow *w) {
             auto *s = static_cast<TfrmRelEvolSeguradora *>(w);
             return QList<ChartPanel *>{s->grfSeguradoras, s->tsEvolucao->grfEvolucao};
         }},
    };

    // The runs count printed here is the loop count used below, reportReps * 3.
    out << "### Analyses\n\n"
        << "Each window made as the menu makes it, shown at 1050 × 680, its period set to a month of the data ("
        << periods.at(0).d1.toString(Qt::ISODate) << " to " << periods.at(0).d2.toString(Qt::ISODate)
        << ") or to twelve months (from " << periods.at(1).d1.toString(Qt::ISODate) << "). *Window*: \"Pesquisar\" "
        << "(`btnPesquisarClick`; the line window then its evolution, `executarEvolucao`) and every chart of the window "
        << "drawn as it stands on screen (`grab()` of each chart's panel); runs: " << options.reportReps * 3
        << ". *Alone*: the same statements run alone right after; *First form*: the statements as the windows first "
        << "wrote them (values in the text, no join order), run alone. The line window on the first line by name, all "
        << "insurers.\n\n"
        << "*Rows*: the list's rows read (the performance list reads a page at a time, as the grid scrolls: its first page). "
        << "*Bars*: the bars and slices drawn.\n\n"
        << "| Window | Period | Rows | Bars | Window p50 ms | Window p95 ms | Alone p50 ms | Ratio | First form ms |\n"
        << "|---|---|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const Case &c : cases) {
        for (const Period &p : periods) {
            // Printed before each case and period so a run that stalls shows where.
            std::fprintf(stderr, "[appbench] %s, %s\n", qPrintable(c.name), qPrintable(p.name));
            // window and alone get one sample per run; reference gets a single sample per case and
            // period.
            Samples window, alone, reference;
            long long rows = 0;
            int bars = 0;
            QString failure;
            try {
                // The unique_ptr deletes the window at the end of the block, even when a throw
                // leaves it early. Delete-on-close is switched off so that only the unique_ptr
                // deletes it.
                std::unique_ptr<AnalysisWindow> w(c.make());
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                // A fixed size, so every run lays out and grabs charts of the same area.
                w->resize(1050, 680);
                w->show();
                w->d1->setDate(p.d1);
                w->d2->setDate(p.d2);
                for (int i = 0; i < options.reportReps * 3; ++i) {
                    // Events left by the previous run are processed before the timer starts, so
                    // they are not counted.
                    settle();
                    QElapsedTimer t;
                    t.start();
                    // A false return becomes an exception, caught below and shown as a "failed"
                    // row instead of timings.
                    if (!w->btnPesquisarClick())
                        throw std::runtime_error("the search stopped");
                    if (c.evolucao && !static_cast<TfrmRelEvolRamo *>(w.get())->executarEvolucao())
                        throw std::runtime_error("the evolution stopped");
                    for (ChartPanel *chart : c.charts(w.get())) {
                        // Makes the tab holding the chart (or the chart itself, if it is a tab)
                        // current, so the grab draws it as it would be seen.
                        for (int page = 0; page < w->pgcPaginas->count(); ++page)
                            if (w->pgcPaginas->widget(page)->isAncestorOf(chart) || w->pgcPaginas->widget(page) == chart)
                                w->pgcPaginas->setCurrentIndex(page);
                        // The pixmap is thrown away; only the time to render it counts.
                        chart->grab();
                    }
                    // The window sample closes here, so the statements run alone below fall
                    // outside it.
                    window.add(ms(t));
                    double a = 0;
                    for (const Sql::Statement &s : c.statements(w.get(), p.d1, p.d2))
                        a += runAlone(s.sql, s.values);
                    alone.add(a);
                }
                // Rows and bars come from the state the last run left.
                rows = w->qryLista->rowCount();
                for (ChartPanel *chart : c.charts(w.get()))
                    bars += chart->data().count();
                // Summed over every first-form statement, run once, so its p50 is that single
                // value.
                double r = 0;
                for (const QString &s : c.reference(w.get(), p.d1, p.d2))
                    r += runAlone(s, {});
                reference.add(r);
            } catch (const DbError &e) {
                failure = e.displayText();
            } catch (const std::exception &e) {
                failure = QString::fromLocal8Bit(e.what());
            }
            // The failure text takes the Rows cell and empty cells pad the rest of the row.
            if (!failure.isEmpty()) {
                out << "| " << c.name << " | " << p.name << " | failed: " << failure << " |||||||\n";
                continue;
            }
            out << "| " << c.name << " | " << p.name << " | " << thousands(rows) << " | " << bars << " | "
                << fmtMs(window.p50()) << " | " << fmtMs(window.p95()) << " | " << fmtMs(alone.p50()) << " | "
                << fmtRatio(window.p50(), alone.p50()) << " | " << fmtMs(reference.p50()) << " |\n";
        }
    }
    out << "\n";
    // Boxes closed by the watchdog during every case are listed under the table.
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    return text;
}

}
