// Search as you type in the registry lists, and the whole client list scrolled page by page.
#include "benchkit.h"
#include "sections.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "shell/tfrmprincipal.h"
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <map>

#if __has_include("forms/registrywindow.h")
#include "forms/registrywindow.h"
// Each HAVE_ macro is set only when its window's header is present, and listCases adds that
// window's cases only then.
#define HAVE_REGISTRY_WINDOW 1
#endif
#if __has_include("registries/tfrmcadastroclientes.h")
#include "registries/tfrmcadastroclientes.h"
#define HAVE_CLIENTES 1
#endif
#if __has_include("registries/tfrmcadastroseguradoras.h")
#include "registries/tfrmcadastroseguradoras.h"
#define HAVE_SEGURADORAS 1
#endif
#if __has_include("registries/tfrmcadastrodefuncionarios.h")
#include "registries/tfrmcadastrodefuncionarios.h"
#define HAVE_FUNCIONARIOS 1
#endif
#if __has_include("registries/tfrmcadastroramos.h")
#include "registries/tfrmcadastroramos.h"
#define HAVE_RAMOS 1
#endif
#if __has_include("registries/tfrmcadcoberturas.h")
#include "registries/tfrmcadcoberturas.h"
#define HAVE_COBERTURAS 1
#endif
#if __has_include("registries/tfrmcaduso.h")
#include "registries/tfrmcaduso.h"
#define HAVE_USO 1
#endif
#if __has_include("receipts/tfrmpesquisaclienteavulso.h") && __has_include("receipts/tfrmreciboavulso.h")
#include "receipts/tfrmpesquisaclienteavulso.h"
#include "receipts/tfrmreciboavulso.h"
// This case needs both headers, since the search window is opened inside a receipt window.
#define HAVE_PESQUISA_AVULSO 1
#endif

namespace Bench {

namespace {

// Compared against the 95th percentile of the program times of a whole case, in milliseconds.
constexpr double KeystrokeTargetMs = 30.0;

void progress(const QString &text)
{
    std::fprintf(stderr, "[appbench] %s\n", qPrintable(text));
    std::fflush(stderr);
}

// A list with a search box, open on screen with its grid showing.
struct OpenList {
    QWidget *window = nullptr;  // deleted by the caller
    QWidget *keepAlso = nullptr; // an owner window to delete after it (or nullptr)
    // All four of window, box, model and grid must be set, or measureTyping reports the case and
    // closes it.
    QLineEdit *box = nullptr;
    ListModel *model = nullptr;
    QTableView *grid = nullptr;
};

// One list and what is typed in it.
struct ListCase {
    QString list;    // "Clientes, filtro Cliente"
    QString typed;
    // Gets the main window as the new window's parent and returns it open, painted and settled.
    std::function<OpenList(QWidget *owner)> open;
    bool detail = false; // print the keystroke-by-keystroke table
};

// Figures for one typed prefix, gathered over all repetitions; rowsShown is from the last
// repetition, and rowsSent and statements are the most seen for one keystroke.
struct KeyFigures {
    Samples program, painted, alone;
    long long rowsShown = 0;
    long long rowsSent = 0;
    long long statements = 0;
};

// Everything measured for one list; program, painted and alone pool every keystroke of every
// repetition.
struct CaseResult {
    ListCase c;
    Samples program, painted, alone;
    std::vector<std::pair<QString, KeyFigures>> keys; // in typing order
    long long maxRowsSent = 0;
    long long maxStatements = 0;
    // Row-count and repaint mismatches are only added while fewer than five problems are recorded;
    // other problems are always added.
    QStringList problems;
};

#ifdef HAVE_REGISTRY_WINDOW
// Opening, switching to the list page and the first paint all finish here, so none of it falls
// inside a keystroke's timing.
OpenList showRegistry(RegistryWindow *w)
{
    OpenList o;
    o.window = w;
    o.box = w->searchBox();
    o.model = w->list();
    o.grid = w->grid();
    w->show();
    w->pages()->setCurrentWidget(w->listPage());
    waitForPaint(w);
    settle();
    return o;
}
#endif

// Gives the text a case types; an empty result makes measureTyping skip that case as having
// nothing to type.
QString firstText(const QString &sql)
{
    return Sql::scalar(sql).toString();
}

// Options is only read when the client or receipt cases are compiled in, hence maybe_unused.
std::vector<ListCase> listCases([[maybe_unused]] const Options &options)
{
    std::vector<ListCase> cases;
#ifdef HAVE_CLIENTES
    {
        // The first non-empty CPF and CNPJ by client code, so each filter types a value that
        // exists.
        const QString cpf = firstText(QStringLiteral("select cpf from cadcliente where cpf is not null and cpf <> '' order by codcli limit 1"));
        const QString cnpj = firstText(QStringLiteral("select cnpj from cadcliente where cnpj is not null and cnpj <> '' order by codcli limit 1"));
        const struct {
            const char *label;
            TfrmCadastroClientes::Filter filter;
            QString typed;
        } filters[] = {{"Cliente", TfrmCadastroClientes::FilterName, options.clientName},
                       {"CPF", TfrmCadastroClientes::FilterCpf, cpf},
                       {"CNPJ", TfrmCadastroClientes::FilterCnpj, cnpj}};
        // One case per filter, all with the keystroke-by-keystroke table turned on.
        for (const auto &f : filters) {
            // Copied out because the lambda outlives the local filters array and so must not refer
            // to it.
            const TfrmCadastroClientes::Filter filter = f.filter;
            cases.push_back({QStringLiteral("Clientes, filtro %1").arg(QLatin1String(f.label)), f.typed,
                             [filter](QWidget *owner) {
                                 auto *w = new TfrmCadastroClientes(owner);
                                 OpenList o = showRegistry(w);
                                 // The filter is chosen after the list page is shown, then
                                 // settled, so its own search is not timed.
                                 w->rgFiltrosClick(filter);
                                 settle();
                                 return o;
                             },
                             true});
        }
    }
#endif
#ifdef HAVE_SEGURADORAS
    cases.push_back({QStringLiteral("Seguradoras"),
                     firstText(QStringLiteral("select seguradora from cadseguradora order by codseguradora limit 1")),
                     [](QWidget *owner) { return showRegistry(new TfrmCadastroSeguradoras(owner)); }});
#endif
#ifdef HAVE_FUNCIONARIOS
    {
        // Each kind types the first name among employees whose ativo flag matches that kind, so
        // the typed name is in the list the kind shows.
        const struct {
            const char *label;
            TfrmCadastroDeFuncionarios::Kind kind;
            const char *condition;
        } kinds[] = {{"Ativo", EmployeeStatements::Active, " where ativo = 'S'"},
                     {"Inativo", EmployeeStatements::Inactive, " where ativo = 'N'"},
                     {"Todos", EmployeeStatements::All, ""}};
        for (const auto &t : kinds) {
            // Copied into the lambda by value for the same reason as the client filter.
            const TfrmCadastroDeFuncionarios::Kind kind = t.kind;
            cases.push_back({QStringLiteral("Funcionários, Tipo %1").arg(QLatin1String(t.label)),
                             firstText(QStringLiteral("select nome from cadfunc%1 order by codfunc limit 1").arg(QLatin1String(t.condition))),
                             [kind](QWidget *owner) {
                                 auto *w = new TfrmCadastroDeFuncionarios(owner);
                                 OpenList o = showRegistry(w);
                                 w->rgTipoClick(kind);
                                 settle();
                                 return o;
                             }});
        }
    }
#endif
#ifdef HAVE_RAMOS
    // Ramos, Coberturas and Usos each type the first name by code and open the window as it is.
    cases.push_back({QStringLiteral("Ramos"), firstText(QStringLiteral("select ramo from cadramos order by codramo limit 1")),
                     [](QWidget *owner) { return showRegistry(new TfrmCadastroRamos(owner)); }});
#endif
#ifdef HAVE_COBERTURAS
    cases.push_back({QStringLiteral("Coberturas"),
                     firstText(QStringLiteral("select cobertura from cadcoberturas order by codcobertura limit 1")),
                     [](QWidget *owner) { return showRegistry(new TfrmCadCoberturas(owner)); }});
#endif
#ifdef HAVE_USO
    cases.push_back({QStringLiteral("Usos"), firstText(QStringLiteral("select uso from caduso order by coduso limit 1")),
                     [](QWidget *owner) { return showRegistry(new TfrmCadUso(owner)); }});
#endif
#ifdef HAVE_PESQUISA_AVULSO
    // The search window is parented to a receipt window, and keepAlso makes the caller delete that
    // receipt after the search window.
    cases.push_back({QStringLiteral("Pesquisa de cliente (recibo avulso)"), options.clientName,
                     [](QWidget *owner) {
                         auto *recibo = new TfrmReciboAvulso(owner);
                         auto *w = new TfrmPesquisaClienteAvulso(recibo);
                         OpenList o;
                         o.window = w;
                         o.keepAlso = recibo;
                         o.box = w->edtPesquisa;
                         o.model = w->qryClientes;
                         o.grid = w->grdClientes;
                         w->show();
                         waitForPaint(w);
                         settle();
                         return o;
                     }});
#endif
    return cases;
}

// Opens the list, then for each repetition clears the box and types the text one prefix at a time,
// timing each setText and the repaint, checking the list against its statement run alone, and
// folding the figures into per-prefix and per-case samples.
CaseResult measureTyping(const ListCase &c, int reps, TfrmPrincipal *principal, ModalWatchdog &watchdog)
{
    CaseResult r;
    r.c = c;
    // An empty text gives no keystrokes, so the case is reported without opening a window.
    if (c.typed.isEmpty()) {
        r.problems << QStringLiteral("nothing to type (the table is empty)");
        return r;
    }
    OpenList o;
    try {
        o = c.open(principal);
    } catch (const std::exception &e) {
        r.problems << QStringLiteral("the window did not open: ") + QString::fromLocal8Bit(e.what());
        return r;
    }
    // Whatever did open is still closed and deleted before the case is reported.
    if (!o.window || !o.box || !o.model || !o.grid) {
        r.problems << QStringLiteral("the window has no search box, list or grid");
        closeAndDelete(o.window);
        closeAndDelete(o.keepAlso);
        return r;
    }
    // Maps each prefix to its slot in r.keys, so later repetitions add to the same entry while
    // r.keys keeps typing order.
    std::map<QString, std::size_t> keyIndex;
    for (int rep = 0; rep < reps; ++rep) {
        // Each repetition starts from an empty box, waiting up to 500 ms for that repaint so it is
        // not counted in the first keystroke.
        o.box->setText(QString());
        waitForPaint(o.grid->viewport(), 500);
        settle();
        // Prefixes grow by one character, e.g. "Ana" is typed as "A", "An", "Ana".
        for (int i = 1; i <= c.typed.size(); ++i) {
            const QString prefix = c.typed.left(i);
            const Counters before = Counters::now();
            QElapsedTimer t;
            t.start();
            o.box->setText(prefix);
            // Taken when setText returns, which counts as the list being ready because the box's
            // handler runs its statement before returning.
            const double ready = ms(t);
            // Waits up to 2000 ms; a miss is kept as a problem, and the elapsed time is still
            // recorded.
            const bool painted = waitForPaint(o.grid->viewport(), 2000);
            const double shown = ms(t);
            // Session counters around this one keystroke: the rows sent and statements run for it.
            const Counters did = Counters::now().since(before);

            const PageStatement page = lastPage(o.model);
            long long aloneRows = 0;
            // NaN stays when the statement fails alone, so that sample carries no time.
            double alone = std::nan("");
            try {
                alone = runAlone(page.sql, page.values, &aloneRows);
            } catch (const DbError &e) {
                r.problems << QStringLiteral("`%1`: %2").arg(prefix, e.displayText());
            }
            // The list holds at most one page, so the expected count is the smaller of the two,
            // e.g. 35 rows with a page of 100 gives 35.
            const long long expected = std::min<long long>(aloneRows, o.model->pageSize());
            if (o.model->rowCount() != expected && r.problems.size() < 5)
                r.problems << QStringLiteral("`%1`: the list holds %2 rows, the statement gives %3")
                                  .arg(prefix).arg(o.model->rowCount()).arg(expected);
            if (!painted && r.problems.size() < 5)
                r.problems << QStringLiteral("`%1`: the grid was not repainted").arg(prefix);

            auto it = keyIndex.find(prefix);
            if (it == keyIndex.end()) {
                // The first time a prefix is seen it gets the next slot at the end of r.keys.
                it = keyIndex.emplace(prefix, r.keys.size()).first;
                r.keys.push_back({prefix, KeyFigures()});
            }
            // Taken after any push_back, so a reallocation cannot leave the reference stale.
            KeyFigures &k = r.keys[it->second].second;
            k.program.add(ready);
            k.painted.add(shown);
            k.alone.add(alone);
            k.rowsShown = o.model->rowCount();
            // Across repetitions the largest count for the prefix is kept.
            k.rowsSent = std::max(k.rowsSent, did.rowsSent);
            k.statements = std::max(k.statements, did.statements);
            r.program.add(ready);
            r.painted.add(shown);
            r.alone.add(alone);
            r.maxRowsSent = std::max(r.maxRowsSent, did.rowsSent);
            r.maxStatements = std::max(r.maxStatements, did.statements);
        }
    }
    // The watchdog spans all cases; taking its boxes after each case files them under the case
    // that raised them.
    for (const QString &box : watchdog.takeClosed())
        r.problems << QStringLiteral("message box closed: ") + box;
    // The search window is deleted before its owner, as keepAlso requires.
    closeAndDelete(o.window);
    closeAndDelete(o.keepAlso);
    return r;
}

}

QString searchAsYouType(const Options &options, TfrmPrincipal *principal)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    std::vector<CaseResult> results;
    // Each case is measured to the end and its windows closed before the next one opens.
    for (const ListCase &c : listCases(options)) {
        progress(QStringLiteral("typing \"%1\" in %2").arg(c.typed, c.list));
        results.push_back(measureTyping(c, options.reps, principal, watchdog));
    }

    out << "### Search as you type\n\n"
        << "Each list open on its \"Listagem\" page; the text typed one letter at a time (`setText` on the search box), "
        << options.reps << " times. *Program*: from the keystroke until the list model holds its first page "
        << "(the search box's handler runs the statement synchronously); *painted*: until the grid has been repainted "
        << "with it. *Alone*: the page statement the list ran (its first page by key, `LIMIT 201`), run alone right after. "
        << "p50/p95 over every keystroke of every repetition; *rows sent* and *statements*: the most the server sent "
        << "and ran for one keystroke (session counters). Target: keystroke to first screen ≤ 30 ms p95.\n\n";
    out << "| List | Typed | Keys | Program p50 | Program p95 | Painted p95 | Alone p50 | Alone p95 | Ratio p50 | Ratio p95 | Rows sent | Statements | Target |\n"
        << "|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|---|\n";
    for (const CaseResult &r : results) {
        // The target is the list model holding its first screen; the repaint is shown beside it.
        const bool met = !r.program.empty() && r.program.p95() <= KeystrokeTargetMs;
        out << "| " << r.c.list << " | `" << r.c.typed << "` | " << r.keys.size() << " | " << fmtMs(r.program.p50()) << " | "
            << fmtMs(r.program.p95()) << " | " << fmtMs(r.painted.p95()) << " | " << fmtMs(r.alone.p50()) << " | "
            << fmtMs(r.alone.p95()) << " | " << fmtRatio(r.program.p50(), r.alone.p50()) << " | "
            << fmtRatio(r.program.p95(), r.alone.p95()) << " | " << thousands(r.maxRowsSent) << " | " << r.maxStatements
            << " | " << (r.program.empty() ? "not measured" : met ? "met" : "**missed**") << " |\n";
    }
    out << "\n";
    // Problems are listed under the table, case by case, in the order they were found.
    for (const CaseResult &r : results)
        for (const QString &p : r.problems)
            out << "- " << r.c.list << ": " << p << "\n";

    for (const CaseResult &r : results) {
        // Only the client cases ask for the per-keystroke table, and one that recorded no
        // keystrokes prints none.
        if (!r.c.detail || r.keys.empty())
            continue;
        out << "\n" << r.c.list << ", keystroke by keystroke (medians):\n\n"
            << "| Typed | Rows shown | Program p50 | Painted p50 | Alone p50 | Ratio | Rows sent | Statements |\n"
            << "|---|--:|--:|--:|--:|--:|--:|--:|\n";
        for (const auto &[typed, k] : r.keys)
            out << "| `" << typed << "` | " << k.rowsShown << " | " << fmtMs(k.program.p50()) << " | "
                << fmtMs(k.painted.p50()) << " | " << fmtMs(k.alone.p50()) << " | " << fmtRatio(k.program.p50(), k.alone.p50())
                << " | " << thousands(k.rowsSent) << " | " << k.statements << " |\n";
    }
    out << "\n";
    return text;
}

}
