// The renewals list on the large brokerage: its search over a month of ends of cover, timed many times
// for a p95, beside its statement run alone on the same connection.
#include "benchkit.h"
#include "sections.h"
#include "forms/lookupcombo.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "reports/tfrmrelrenovacoes.h"
#include <QCheckBox>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <memory>

namespace Bench {

QString renewals(const Options &options)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    // The data's "today": its last remittance; the window's default period is today to today + 30 days.
    const QDate hoje = Sql::scalar(QStringLiteral("select max(dtremessa) from cadseguros")).toDate();
    // The period is 30 days from the data's own "today". For example, a last remittance of 10/03
    // gives a period of 10/03 to 09/04.
    const QDate fim = hoje.addDays(30);
    // The insurer with the most policies whose end of cover falls inside that same period, so the
    // third case filters to the busiest insurer of the searched month.
    const QVariant topInsurer = Sql::scalar(
        QStringLiteral("select codseguradora from cadseguros where fimvigencia between ? and ? group by codseguradora "
                       "order by count(*) desc limit 1"),
        {hoje, fim});
    // Each case has a name, used in the table and in the progress output, and a prepare step that
    // sets the window's filters. An empty prepare means no filter and is skipped below.
    struct Case {
        QString name;
        std::function<void(TfrmRelRenovacoes *)> prepare;
    };
    const QList<Case> cases{
        {QStringLiteral("no filter"), {}},
        {QStringLiteral("\"Somente não renovadas\""), [](TfrmRelRenovacoes *w) { w->chkSomenteNaoRenovadas->setChecked(true); }},
        {QStringLiteral("the insurer with most policies"),
         [topInsurer](TfrmRelRenovacoes *w) {
             w->filtroSeguradora->setOn(true);
             w->filtroSeguradora->list()->selectKey(topInsurer);
         }},
    };
    // At least 20 searches are made so the p95 rests on enough samples. For example, --reps 5
    // gives 20 searches and --reps 50 gives 50.
    const int reps = std::max(20, options.reps);
    out << "### Renewals list (\"Renovações a Vencer\")\n\n"
        << "`TfrmRelRenovacoes` made as the menu makes it, its period set to " << hoje.toString(QStringLiteral("dd/MM/yyyy"))
        << " to " << fim.toString(QStringLiteral("dd/MM/yyyy")) << " (the data's last remittance and 30 days after: "
        << "the window's default period on that day), and \"Pesquisar\" timed " << reps << " times "
        << "(`btnPesquisarClick`: the statement, the whole list read into the grid's model, the totals walked); "
        << "*Alone*: its statement (`RenewalStatements::lista`) run alone right after each search.\n\n"
        << "| Filter | Rows | Search p50 ms | Search p95 ms | Alone p50 ms | Alone p95 ms | Ratio (p95) |\n"
        << "|---|--:|--:|--:|--:|--:|--:|\n";
    for (const Case &c : cases) {
        std::fprintf(stderr, "[appbench] renewals, %s\n", qPrintable(c.name));
        try {
            // A new window is made for each case, so a filter set by one case never carries into
            // the next. Deleting on close is turned off so the unique_ptr alone deletes the
            // window.
            std::unique_ptr<TfrmRelRenovacoes> w(new TfrmRelRenovacoes);
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            if (c.prepare)
                c.prepare(w.get());
            // The period is set after prepare, so every case searches the same dates.
            w->d1->setDate(hoje);
            w->d2->setDate(fim);
            Samples search, alone;
            for (int i = 0; i < reps; ++i) {
                // Each search starts from a settled state; only the search itself is inside the
                // timer.
                settle();
                QElapsedTimer t;
                t.start();
                // A search that reports it stopped becomes an exception. It is caught below, and
                // the case's row shows the failure instead of figures.
                if (!w->btnPesquisarClick())
                    throw std::runtime_error("the search stopped");
                search.add(ms(t));
                // The statement is rebuilt from the window's current filter and run alone after
                // each search. This is outside the search timer, so the two sets of samples
                // alternate on the same connection.
                const Sql::Statement s = RenewalStatements::lista(w->filtro());
                alone.add(runAlone(s.sql, s.values));
            }
            // Rows is the grid model's row count after the last search of the case.
            out << "| " << c.name << " | " << thousands(w->qryLista->rowCount()) << " | " << fmtMs(search.p50()) << " | "
                << fmtMs(search.p95()) << " | " << fmtMs(alone.p50()) << " | " << fmtMs(alone.p95()) << " | "
                << fmtRatio(search.p95(), alone.p95()) << " |\n";
        } catch (const DbError &e) {
            // A failed case writes its message in the Rows cell, and the extra bars close the
            // remaining empty columns of the table.
            out << "| " << c.name << " | failed: " << e.displayText() << " ||||||\n";
        } catch (const std::exception &e) {
            out << "| " << c.name << " | failed: " << e.what() << " ||||||\n";
        }
    }
    out << "\n";
    // Any message box the watchdog closed while this section ran is listed under the table.
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    return text;
}

}
