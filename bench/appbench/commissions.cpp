// The commission settlement windows: a producer's pending entries, the filter keystrokes, a
// settlement to the refreshed list (in a transaction rolled back), and the brokerage settlement list
// with its filters.
#include "benchkit.h"
#include "sections.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "platform/transaction.h"
#include "platform/widgets.h"
#include "shell/tfrmprincipal.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <functional>

#if __has_include("commissions/tfrmbaixacomissao.h")
#include "commissions/commissiondetailspage.h"
#include "commissions/pendingcommissionstatements.h"
#include "commissions/producerlistpage.h"
#include "commissions/tfrmbaixacomissao.h"
#include "commissions/tfrmbaixacomissaocorretor2.h"
#include "commissions/tfrmbaixacomisscorretor.h"
// Set only when the settlement window headers exist in this build. Without it,
// commissionSettlement returns a single notice.
#define HAVE_SETTLEMENT 1
#endif

namespace Bench {

#ifdef HAVE_SETTLEMENT
namespace {

// One table row: a figure's program timings, its statements timed alone, and its target.
struct Row {
    QString figure;
    Samples program;
    Samples alone;
    // Milliseconds. The table marks the row met when the program's p95 is at or under it.
    double target = 0;
};

// Times `action` (which changes what `list` shows) and, alone, the first page of the list's statement
// as it then stands plus `extra` statements (the total).
void timeAction(Row &row, ListModel *list, const std::function<void()> &action,
                const std::function<double()> &extraAlone = {})
{
    QElapsedTimer t;
    t.start();
    action();
    // Only the action is timed; the statements alone run after the sample is added.
    row.program.add(ms(t));
    const PageStatement page = pageStatement(list, 0);
    double a = runAlone(page.sql, page.values);
    if (extraAlone)
        a += extraAlone();
    row.alone.add(a);
}

double totalAlone(const PendingCommissionStatements::Conditions &c)
{
    // When codfunc is 0 it runs nothing and counts 0 ms.
    if (c.codfunc == 0)
        return 0;
    const Sql::Statement s = PendingCommissionStatements::total(c);
    return runAlone(s.sql, s.values);
}

QString table(const QList<Row> &rows)
{
    QString text;
    QTextStream out(&text);
    // A row with no program samples has a NaN p95, which fails the `<=` test and so prints "not
    // met".
    out << "| Figure | Program p50 | Program p95 | Alone p50 | Alone p95 | Ratio p50 | Target p95 |\n"
        << "|---|--:|--:|--:|--:|--:|---|\n";
    for (const Row &r : rows)
        out << "| " << r.figure << " | " << fmtMs(r.program.p50()) << " | " << fmtMs(r.program.p95()) << " | "
            << fmtMs(r.alone.p50()) << " | " << fmtMs(r.alone.p95()) << " | "
            << fmtRatio(r.program.p50(), r.alone.p50()) << " | ≤ " << r.target << " ms "
            << (r.program.p95() <= r.target ? "met" : "**not met**") << " |\n";
    return text;
}

}

// Times the producer and brokerage settlement windows. Each round opens a window, times its
// figures, then closes and deletes it before the next round.
QString commissionSettlement(const Options &options, TfrmPrincipal *principal)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    // The producer with most pending entries, and an "S" policy with pending further instalments.
    const int top = Sql::scalar(QStringLiteral("select codfunc from comissao_produtor where dtpagamento is null "
                                               "group by codfunc order by count(*) desc limit 1")).toInt();
    const QString topName = Sql::scalar(QStringLiteral("select nome from cadfunc where codfunc=?"), {top}).toString();
    const long long topPending = Sql::scalar(QStringLiteral("select count(*) from comissao_produtor where "
                                                            "dtpagamento is null and codfunc=?"), {top}).toLongLong();

    // Producer settlement (TfrmBaixaComissao).
    Row open{QStringLiteral("5.3 open: producers and every pending entry (first page)"), {}, {}, 150};
    Row chosen{QStringLiteral("5.3 a producer chosen: the month's entries + total"), {}, {}, 100};
    Row search{QStringLiteral("5.3 \"Pesquisar\": all the producer's entries + total"), {}, {}, 300};
    Row searchList{QStringLiteral("5.3 \"Pesquisar\": of which the first screen"), {}, {}, 100};
    Row apolice{QStringLiteral("5.3 keystroke, \"Apólice\" (1, 12, 123, 1234)"), {}, {}, 100};
    Row segurado{QStringLiteral("5.3 keystroke, \"Segurado\" (M, MA, MAR, MARI, MARIA)"), {}, {}, 100};
    Row codigo{QStringLiteral("5.3 keystroke, \"Cód. Seguro\" (1, 12, 123, 1234)"), {}, {}, 100};
    Row settlement{QStringLiteral("5.3 one settlement to the refreshed list and total (rolled back)"), {}, {}, 100};
    progress(QStringLiteral("producer settlement, producer %1 (%2 pending)").arg(topName).arg(topPending));
    // reps + 1 rounds. Only the open figures skip round 0: `open` and `bOpen` record from i = 1
    // on, while the other figures are timed in every round.
    for (int i = 0; i < options.reps + 1; ++i) {
        QElapsedTimer t;
        t.start();
        auto *w = new TfrmBaixaComissao(principal);
        w->show();
        // The open figure runs from construction until the first paint of the window or a child.
        waitForPaint(w);
        if (i > 0) {
            open.program.add(ms(t));
            double a = 0;
            // Every ListModel the window holds adds its first page to the alone total.
            for (ListModel *m : w->findChildren<ListModel *>()) {
                const PageStatement page = pageStatement(m, 0);
                a += runAlone(page.sql, page.values);
            }
            open.alone.add(a);
        }
        CommissionDetailsPage *p = w->tsDetalhes;
        // The producer may be inactive: every producer who receives commission.
        if (w->tsProdutores->chkSomenteAtivos->isChecked())
            w->tsProdutores->chkSomenteAtivos->click();
        w->tsProdutores->edtNomeProdutor->setText(topName);
        // An alias; timing goes into `chosen`.
        Row &c = chosen;
        // Chooses the producer in the grid. The time ends when the handler returns, and the page
        // and total run alone afterwards.
        timeAction(c, p->qryComissoes, [&] { w->grdProdutoresDblClick(); }, [&] { return totalAlone(p->conditions()); });
        timeAction(search, p->qryComissoes, [&] { w->btnPesquisarClick(); }, [&] { return totalAlone(p->conditions()); });
        {
            // Here the page runs alone before the refresh that is timed, not after.
            const PageStatement page = pageStatement(p->qryComissoes, 0);
            searchList.alone.add(runAlone(page.sql, page.values));
            QElapsedTimer l;
            l.start();
            p->qryComissoes->refresh();
            searchList.program.add(ms(l));
        }
        // Clears the filter with signals blocked so the clear does not run the list, then picks
        // the filter kind.
        auto typing = [&](Row &row, int kind, const QString &text) {
            p->edtFiltro->blockSignals(true);
            p->edtFiltro->clear();
            p->edtFiltro->blockSignals(false);
            p->filtros->button(kind)->click();
            // Each prefix is one sample. For "1234" the timed texts are "1", "12", "123" and
            // "1234", four samples per round.
            for (int n = 1; n <= text.size(); ++n)
                timeAction(row, p->qryComissoes, [&] { p->edtFiltro->setText(text.left(n)); },
                           [&] { return totalAlone(p->conditions()); });
        };
        typing(apolice, 0, QStringLiteral("1234"));
        typing(segurado, 1, QStringLiteral("MARIA"));
        typing(codigo, 2, QStringLiteral("1234"));
        // A settlement to the refreshed list, undone.
        w->grdProdutoresDblClick();
        // The settlement figure is skipped in a round whose list is empty.
        if (p->qryComissoes->rowCount() > 0) {
            const int codcomiss = p->qryComissoes->value(0, QStringLiteral("codcomiss")).toInt();
            // The settlement and refresh happen inside this transaction. The rollback comes only
            // after the statements run alone, so they see the settled state.
            Transaction tr(QStringLiteral("bench"));
            QElapsedTimer s;
            s.start();
            // Settles the list's first row with today's date; the timing covers this and the
            // refresh.
            Sql::exec(PendingCommissionStatements::Settle, {QDate::currentDate(), codcomiss});
            p->refresh();
            settlement.program.add(ms(s));
            const PageStatement page = pageStatement(p->qryComissoes, 0);
            settlement.alone.add(runAlone(page.sql, page.values) + totalAlone(p->conditions()));
            tr.rollback();
        }
        closeAndDelete(w);
        // closeAndDelete has already processed events once; this adds another three rounds.
        Bench::settle();
    }

    // Brokerage settlement (TfrmBaixaComissCorretor) and the receipt of further instalments.
    Row bOpen{QStringLiteral("5.4 open: the policy list (\"Apólice\", no type)"), {}, {}, 300};
    Row bApolice{QStringLiteral("5.4 keystroke, \"Apólice\" (1, 12, 123, 1234)"), {}, {}, 100};
    Row bCodigo{QStringLiteral("5.4 keystroke, \"Cód. Seguro\" (1, 12, 123, 1234)"), {}, {}, 100};
    Row bSegurado{QStringLiteral("5.4 keystroke, \"Segurado\" (MARIA APARECIDA … MARIA APARECIDA DA S)"), {}, {}, 100};
    Row bType{QStringLiteral("5.4 a type chosen (Abertos, Parcelados, Quitados, Todos)"), {}, {}, 100};
    Row bReceipt{QStringLiteral("5.5 open: a policy's pending instalments"), {}, {}, 100};
    progress(QStringLiteral("brokerage settlement"));
    QSqlQuery pending = Sql::exec(QStringLiteral(
        "select s.codseguros, s.apolice, s.codcorretor1, s.codcli from cadseguros s where s.parcelado='S' and exists "
        "(select 1 from comissao_corretor c where c.codseguros=s.codseguros and c.vlrecebido is null) limit 1"));
    TfrmBaixaComissaoCorretor2::Header header;
    // If no policy matches, the header keeps its defaults, and the receipt figure below runs only
    // when codseguros is non-zero.
    if (pending.next()) {
        header.policy.codseguros = pending.value(0).toInt();
        header.policy.apolice = pending.value(1);
        header.policy.codcorretor1 = pending.value(2).toInt();
        header.policy.codcli = pending.value(3).toLongLong();
    }
    for (int i = 0; i < options.reps + 1; ++i) {
        QElapsedTimer t;
        t.start();
        auto *w = new TfrmBaixaComissCorretor(principal);
        w->show();
        waitForPaint(w);
        if (i > 0) {
            bOpen.program.add(ms(t));
            const PageStatement page = pageStatement(w->qryLista, 0);
            bOpen.alone.add(runAlone(page.sql, page.values));
        }
        // Letters from `from` on are timed; the text before them is put in without running the list.
        auto typing = [&](Row &row, int kind, const QString &text, int from = 1) {
            w->filtros->button(kind)->click();
            w->edtFiltro->blockSignals(true);
            w->edtFiltro->setText(text.left(from - 1));
            w->edtFiltro->blockSignals(false);
            // With from = 15 and "MARIA APARECIDA DA S" (20 letters), the first 14 letters are set
            // silently and lengths 15 to 20 are timed: six samples.
            for (int n = from; n <= text.size(); ++n)
                timeAction(row, w->qryLista, [&] { w->edtFiltro->setText(text.left(n)); });
            // This clear is not blocked and falls outside any timing.
            w->edtFiltro->clear();
        };
        typing(bApolice, BrokerageStatements::Apolice, QStringLiteral("1234"));
        typing(bCodigo, BrokerageStatements::CodSeguro, QStringLiteral("1234"));
        // A client's name: the first letters sort every policy of the clients so named (a minute for
        // "M"), so the timing starts at a name a user types to find one client.
        typing(bSegurado, BrokerageStatements::Segurado, QStringLiteral("MARIA APARECIDA DA S"), 15);
        // The type clicks below run with the Apolice filter and an empty filter box.
        w->filtros->button(BrokerageStatements::Apolice)->click();
        // Each of the four types is one sample per round.
        for (int type = 0; type < 4; ++type)
            timeAction(bType, w->qryLista, [&] { w->tipos->button(type)->click(); });
        if (header.policy.codseguros) {
            QElapsedTimer r;
            r.start();
            // A child of the brokerage window; it is closed and deleted before that window. Its
            // alone figure runs the query text and values it holds.
            auto *receipt = new TfrmBaixaComissaoCorretor2(header, w);
            receipt->show();
            waitForPaint(receipt);
            bReceipt.program.add(ms(r));
            bReceipt.alone.add(runAlone(receipt->qryParcelas->query(), receipt->qryParcelas->queryValues()));
            closeAndDelete(receipt);
        }
        closeAndDelete(w);
        Bench::settle();
    }

    out << "### Commission settlement windows\n\n"
        << "The producer with most pending entries (" << topName << ", " << thousands(topPending)
        << " pending); each keystroke is a letter more in the filter box, timed until the list holds its first page "
        << "and the total is read. *Alone*: the list's first page and the total run alone right after. "
        << options.reps << " rounds after one untimed.\n\n"
        << table({open, chosen, search, searchList, apolice, segurado, codigo, settlement, bOpen, bApolice, bCodigo,
                  bSegurado, bType, bReceipt})
        << "\n";
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    return text;
}
#else
// Stands in when the settlement windows are not built; the options and the main window go unused.
QString commissionSettlement(const Options &, TfrmPrincipal *)
{
    return QStringLiteral("The commission settlement windows do not exist in this build.\n\n");
}
#endif

}
