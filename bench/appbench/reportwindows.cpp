// The report windows on the large brokerage: each window's search over the last month of the data and
// over its last twelve months, and its printout laid out and written to PDF; beside them the window's
// statements run alone on the same connection.
#include "benchkit.h"
#include "sections.h"
#include "forms/lookupcombo.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/report/reportoutput.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "reports/birthdaystatements.h"
#include "reports/tfrmrelacaoaniversariantes.h"
#include "reports/tfrmrelcomissaoanalitica.h"
#include "reports/tfrmrelcomissaogeral.h"
#include "reports/tfrmrelcomissaopagacorretor.h"
#include "reports/tfrmrelcomissaopendentecorretor.h"
#include "reports/tfrmrelcomissoespagas.h"
#include "reports/tfrmrelprodsintetico.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <memory>

namespace Bench {

namespace {

// Each window and period is one named date range, with d1 and d2 both going into the window's two
// date fields.
void progress(const QString &text)
{
    std::fprintf(stderr, "[appbench] %s\n", qPrintable(text));
    std::fflush(stderr);
}

struct Period {
    QString name;
    QDate d1, d2;
};

// One window: how to make it, how to set it up for a run, and the statements its search runs.
struct Case {
    // Label of the window's row in the table; the same label heads its progress line.
    QString name;
    // Returns a new window that the loop owns through a unique_ptr.
    std::function<ReportFilterWindow *()> make;
    // May be empty, and is only called when set; it runs before the dates are set, so it cannot
    // override them.
    std::function<void(ReportFilterWindow *)> prepare;                       // filters, kind
    // Rebuilt from the window's own filter after each search, so the statements timed alone match
    // what that search just used.
    std::function<QList<Sql::Statement>(ReportFilterWindow *)> statements;   // what Pesquisar runs
    // False runs the case once, under the first period, and labels its row "all pending".
    bool period = true;
};

// One table row per window and period; a non-empty failure makes the row print as failed and its
// other figures are not shown.
struct Figures {
    QString window, period;
    // Rows held by the window's list after the last repetition.
    long long rows = 0;
    int pages = 0;
    Samples search, alone, pdf;
    // Peak memory during the printout minus the resident size read just before it, in KiB.
    long long peakGrowthKb = 0;
    QString failure;
};

}

QString reportWindows(const Options &options)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    QDir().mkpath(options.workDir);
    // The latest remittance date in the data anchors every period below.
    const QDate last = Sql::scalar(QStringLiteral("select max(dtremessa) from cadseguros")).toDate();
    // A whole month of the data (a window's default period), and the twelve months up to the last whole one.
    // (The month: six months before the last whole one, so that its policies have their commissions.)
    const QDate lastMonth = QDate(last.year(), last.month(), 1).addMonths(last.day() == last.daysInMonth() ? 0 : -1);
    // Six months back from the last whole month, e.g. the last remittance on day 15 of month M
    // gives lastMonth day 1 of M-1 and monthStart day 1 of M-7.
    const QDate monthStart = lastMonth.addMonths(-6);
    // Last day of lastMonth, the end of the twelve-month period.
    const QDate monthEnd = lastMonth.addMonths(1).addDays(-1);
    // Order matters: index 0 is the month and index 1 the twelve months, as the producer query,
    // the non-period case and the report header all read them by position.
    const QList<Period> periods{{QStringLiteral("a month"), monthStart, monthStart.addMonths(1).addDays(-1)},
                                {QStringLiteral("12 months"), lastMonth.addMonths(-11), monthEnd}};
    // The producer with the most commission rows over the twelve months, picked once and used by
    // the analytic case for both periods.
    const QVariant topProducer = Sql::scalar(
        QStringLiteral("select comissao_produtor.codfunc from comissao_produtor, cadseguros where cadseguros.codseguros = "
                       "comissao_produtor.codseguros and cadseguros.dtremessa between ? and ? group by "
                       "comissao_produtor.codfunc order by count(*) desc limit 1"),
        {periods.at(1).d1, periods.at(1).d2});

    // Each case's statements lambda rebuilds, from the window's current filter, the statements its
    // search runs.
    const QList<Case> cases{
        {QStringLiteral("TfrmRelProdSintetico"), [] { return new TfrmRelProdSintetico; }, {},
         [](ReportFilterWindow *w) {
             // The total is executed once here, untimed, only to give lista its argument; runAlone
             // then times both total and lista.
             const ProductionFilter f = static_cast<TfrmRelProdSintetico *>(w)->filtro();
             const Sql::Statement total = ProductionStatements::total(f);
             return QList<Sql::Statement>{total, ProductionStatements::lista(f, Sql::scalar(total.sql, total.values))};
         }},
        {QStringLiteral("TfrmRelComissaoAnalitica (top producer)"), [] { return new TfrmRelComissaoAnalitica; },
         [topProducer](ReportFilterWindow *w) {
             auto *a = static_cast<TfrmRelComissaoAnalitica *>(w);
             // Selects the producer in the combo's list by key and ticks all brokers; this runs
             // before the dates are set.
             a->filtroProdutor->list()->selectKey(topProducer);
             a->chkTodosCorretores->setChecked(true);
         },
         [](ReportFilterWindow *w) {
             const CommissionFilter f = static_cast<TfrmRelComissaoAnalitica *>(w)->filtro();
             return QList<Sql::Statement>{CommissionStatements::analiticaLista(f), CommissionStatements::analiticaTotal(f)};
         }},
        {QStringLiteral("TfrmRelComissaoGeral, Pendente"), [] { return new TfrmRelComissaoGeral; }, {},
         [](ReportFilterWindow *w) {
             return QList<Sql::Statement>{CommissionStatements::geralLista(static_cast<TfrmRelComissaoGeral *>(w)->filtro())};
         }},
        {QStringLiteral("TfrmRelComissaoGeral, Geral"), [] { return new TfrmRelComissaoGeral; },
         [](ReportFilterWindow *w) {
             // Switches the report kind to Geral; the Pendente case leaves the window's default
             // kind.
             static_cast<TfrmRelComissaoGeral *>(w)->rgTipoRelatorio->button(TfrmRelComissaoGeral::Geral)->setChecked(true);
         },
         [](ReportFilterWindow *w) {
             return QList<Sql::Statement>{CommissionStatements::geralLista(static_cast<TfrmRelComissaoGeral *>(w)->filtro())};
         }},
        {QStringLiteral("TfrmRelComissoesPagas"), [] { return new TfrmRelComissoesPagas; }, {},
         [](ReportFilterWindow *w) {
             const CommissionFilter f = static_cast<TfrmRelComissoesPagas *>(w)->filtro();
             return QList<Sql::Statement>{CommissionStatements::pagasLista(f), CommissionStatements::pagasTotal(f)};
         }},
        {QStringLiteral("TfrmRelComissaoPagaCorretor"), [] { return new TfrmRelComissaoPagaCorretor; }, {},
         [](ReportFilterWindow *w) {
             // Read through the shared BrokerageCommissionWindow base, as is the pending case
             // below.
             const BrokerageFilter f = static_cast<BrokerageCommissionWindow *>(w)->filtro();
             return QList<Sql::Statement>{BrokerageStatements::pagasLista(f), BrokerageStatements::pagasTotal(f)};
         }},
        {QStringLiteral("TfrmRelComissaoPendenteCorretor"), [] { return new TfrmRelComissaoPendenteCorretor; }, {},
         [](ReportFilterWindow *w) {
             // This case runs once, since it is marked false for periods.
             const BrokerageFilter f = static_cast<BrokerageCommissionWindow *>(w)->filtro();
             return QList<Sql::Statement>{BrokerageStatements::pendentesLista(f), BrokerageStatements::pendentesTotal(f)};
         },
         false},
        {QStringLiteral("TfrmRelacaoAniversariantes"), [] { return new TfrmRelacaoAniversariantes; }, {},
         [](ReportFilterWindow *w) {
             // The birthday statement takes month-day values parsed from the fields' displayed
             // text, not their QDate, with an empty third argument.
             const int a = BirthdayStatements::monthDay(w->d1->displayText()), b = BirthdayStatements::monthDay(w->d2->displayText());
             return QList<Sql::Statement>{BirthdayStatements::lista(a, b, QVariant())};
         }},
    };

    std::vector<Figures> figures;
    for (const Case &c : cases) {
        for (const Period &p : periods) {
            // Compared by address, so a case without periods runs only under the first period.
            if (!c.period && &p != &periods.constFirst())
                continue;
            Figures f;
            f.window = c.name;
            f.period = c.period ? p.name : QStringLiteral("all pending");
            progress(QStringLiteral("%1, %2").arg(f.window, f.period));
            try {
                std::unique_ptr<ReportFilterWindow> w(c.make());
                // With delete-on-close left on, a close inside the window would delete the widget
                // while the unique_ptr still owns it.
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                if (c.prepare)
                    c.prepare(w.get());
                // Dates go in after prepare, so every case searches the same range.
                w->d1->setDate(p.d1);
                w->d2->setDate(p.d2);
                // Each repetition times one click of Pesquisar, then times its statements alone;
                // the medians are reported.
                for (int i = 0; i < options.reportReps; ++i) {
                    settle();
                    QElapsedTimer t;
                    t.start();
                    // A false return is thrown and lands in the row's failure text.
                    if (!w->btnPesquisarClick())
                        throw std::runtime_error("the search stopped");
                    f.search.add(ms(t));
                    double alone = 0;
                    // The alone time is the sum over all of the search's statements, e.g. 40 ms
                    // for the list plus 5 ms for the total gives 45.
                    for (const Sql::Statement &s : c.statements(w.get()))
                        alone += runAlone(s.sql, s.values);
                    f.alone.add(alone);
                }
                // Taken once after the last repetition, not per run.
                f.rows = w->qryLista->rowCount();
                const QString pdf = QDir(options.workDir).filePath(QStringLiteral("relatorio.pdf"));
                settle();
                // Read after settle, and the peak is reset, so the growth covers only building,
                // laying out and writing the printout.
                const long long rssBefore = vmRssKb();
                resetPeak();
                QElapsedTimer t;
                t.start();
                // The PDF is timed once, not per repetition: criarRelatorio, layout and writePdf
                // together.
                std::unique_ptr<Report> r = w->criarRelatorio();
                const ReportDocument document = r->layout();
                QString error;
                // Any result other than Done becomes the row's failure, with the text writePdf
                // gave.
                if (ReportOutput::writePdf(document, pdf, &error) != ReportOutput::Result::Done)
                    throw std::runtime_error(error.toStdString());
                f.pdf.add(ms(t));
                f.pages = document.pageCount();
                f.peakGrowthKb = vmPeakKb() - rssBefore;
                // Every case writes the same file name, so it is removed before the next one.
                QFile::remove(pdf);
            } catch (const DbError &e) {
                // DbError is caught first so its own displayText is reported.
                f.failure = e.displayText();
            } catch (const std::exception &e) {
                f.failure = QString::fromLocal8Bit(e.what());
            }
            // Failed rows are kept too, so every window and period keeps its place in the table.
            figures.push_back(f);
        }
    }

    // The header quotes the two periods' actual dates, read from the periods list.
    out << "### Report windows\n\n"
        << "Each window made as the menu makes it (it runs its opening search), then its period set to the last month of "
           "the data, a whole month (" << periods.at(0).d1.toString(Qt::ISODate) << " to " << periods.at(0).d2.toString(Qt::ISODate)
        << ") or to its last twelve months (from " << periods.at(1).d1.toString(Qt::ISODate) << "), and \"Pesquisar\" "
        << "timed (`btnPesquisarClick`: statements, the whole list read into the grid's model, totals); runs: "
        << options.reportReps << ", medians. *Alone*: the statements of that search run alone right after it. *To PDF*: "
        << "`criarRelatorio()` (with the printout's own master statement), `layout()` and `ReportOutput::writePdf`. "
        << "The analytic window on the producer with most commission rows in the twelve months.\n\n"
        << "| Window | Period | Rows | Search ms | Alone ms | Ratio | To PDF ms | Pages | Pages/s | Memory peak growth MiB |\n"
        << "|---|---|--:|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const Figures &f : figures) {
        if (!f.failure.isEmpty()) {
            // A failed row puts its error in the Rows column and leaves the other columns as empty
            // cells.
            out << "| " << f.window << " | " << f.period << " | failed: " << f.failure << " |||||||\n";
            continue;
        }
        // All PDF columns use this median; with one timed run it is that run's time.
        const double pdf = f.pdf.p50();
        // Pages per second is pages over the median in seconds, e.g. 40 pages in 800 ms gives 50,
        // and the cell is left empty when the time is zero.
        out << "| " << f.window << " | " << f.period << " | " << thousands(f.rows) << " | " << fmtMs(f.search.p50())
            << " | " << fmtMs(f.alone.p50()) << " | " << fmtRatio(f.search.p50(), f.alone.p50()) << " | " << fmtMs(pdf)
            << " | " << thousands(f.pages) << " | " << (pdf > 0 ? QString::number(f.pages / (pdf / 1000.0), 'f', 0) : QString())
            << " | " << mib(f.peakGrowthKb) << " |\n";
    }
    out << "\n";
    // Message boxes the watchdog closed during any case are listed once, under the table.
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    return text;
}

}
