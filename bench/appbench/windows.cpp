// The connection, the login command and the opening of each window.
#include "benchkit.h"
#include "sections.h"
#include "data/session.h"
#include "platform/appsettings.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/passwordhash.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "shell/tfrmprincipal.h"
#include <QDialog>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <functional>

#if __has_include("shell/tlogin.h")
#include "shell/tlogin.h"
// Defined only when the login dialog's header exists; connectionAndLogin then times
// TLogin::BitBtn1Click, and without it only sets a session user.
#define HAVE_LOGIN 1
#endif
#if __has_include("registries/tfrmcadastroclientes.h")
#include "registries/tfrmcadastroclientes.h"
// Each HAVE_* window macro adds one case to windowCases, so a window missing from the build has no
// row in the table.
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
#if __has_include("registries/tfrmcadastrodecorretores.h")
#include "registries/tfrmcadastrodecorretores.h"
#define HAVE_CORRETORES 1
#endif
#if __has_include("registries/tfrmcadastrousuario.h")
#include "registries/tfrmcadastrousuario.h"
#define HAVE_USUARIO 1
#endif
#if __has_include("registries/tfrmcadperfil.h")
#include "registries/tfrmcadperfil.h"
#define HAVE_PERFIL 1
#endif
#if __has_include("registries/tfrmcadastroempresa.h")
#include "registries/tfrmcadastroempresa.h"
#define HAVE_EMPRESA 1
#endif
#if __has_include("registries/tfrmparametros.h")
#include "registries/tfrmparametros.h"
#define HAVE_PARAMETROS 1
#endif
#if __has_include("receipts/tfrmreciboavulso.h")
#include "receipts/tfrmreciboavulso.h"
#define HAVE_RECIBO_AVULSO 1
#endif
#if __has_include("receipts/tfrmrecibocomissao.h")
#include "receipts/tfrmrecibocomissao.h"
#define HAVE_RECIBO_COMISSAO 1
#endif
#if __has_include("receipts/tfrmpesquisaclienteavulso.h") && __has_include("receipts/tfrmreciboavulso.h")
#include "receipts/tfrmpesquisaclienteavulso.h"
// Needs both headers because this window's case builds a TfrmReciboAvulso to be its owner.
#define HAVE_PESQUISA_AVULSO 1
#endif

namespace Bench {

namespace {

// An opening meets the target when its p95, not its p50, is at most this many milliseconds;
// windowOpening's header text also states 150 ms separately.
constexpr double OpeningTargetMs = 150.0;
// NaN until connectionAndLogin has measured the connection, so connectMedianMs returns NaN before
// then.
double g_connectMedianMs = std::nan("");

// Progress goes to stderr and is flushed at once, so it shows during long steps and stays out of
// the Markdown text the functions return.
void progress(const QString &text)
{
    std::fprintf(stderr, "[appbench] %s\n", qPrintable(text));
    std::fflush(stderr);
}

// The factory for windows whose constructor takes only the owner; it leaves *extra untouched, so
// it stays null.
template <class T>
std::function<QWidget *(QWidget *, QWidget **)> plain()
{
    return [](QWidget *owner, QWidget **) -> QWidget * { return new T(owner); };
}

// One row of the opening table: the name printed in the Window column and the factory
// windowOpening calls on each opening.
struct WindowCase {
    QString name;
    // Creates the window; an owner window it needs (created first, not timed) goes to *extra.
    std::function<QWidget *(QWidget *owner, QWidget **extra)> create;
};

// The cases come out in this fixed order, which is the order of the table's rows; with none of the
// window headers present the list is empty and the table has only its header.
std::vector<WindowCase> windowCases()
{
    std::vector<WindowCase> cases;
#ifdef HAVE_CLIENTES
    cases.push_back({QStringLiteral("TfrmCadastroClientes"), plain<TfrmCadastroClientes>()});
#endif
#ifdef HAVE_SEGURADORAS
    cases.push_back({QStringLiteral("TfrmCadastroSeguradoras"), plain<TfrmCadastroSeguradoras>()});
#endif
#ifdef HAVE_FUNCIONARIOS
    cases.push_back({QStringLiteral("TfrmCadastroDeFuncionarios"), plain<TfrmCadastroDeFuncionarios>()});
#endif
#ifdef HAVE_RAMOS
    cases.push_back({QStringLiteral("TfrmCadastroRamos"), plain<TfrmCadastroRamos>()});
#endif
#ifdef HAVE_COBERTURAS
    cases.push_back({QStringLiteral("TfrmCadCoberturas"), plain<TfrmCadCoberturas>()});
#endif
#ifdef HAVE_USO
    cases.push_back({QStringLiteral("TfrmCadUso"), plain<TfrmCadUso>()});
#endif
#ifdef HAVE_CORRETORES
    cases.push_back({QStringLiteral("TfrmCadastroDeCorretores"), plain<TfrmCadastroDeCorretores>()});
#endif
#ifdef HAVE_USUARIO
    cases.push_back({QStringLiteral("TfrmCadastroUsuario"), plain<TfrmCadastroUsuario>()});
#endif
#ifdef HAVE_PERFIL
    cases.push_back({QStringLiteral("TfrmCadPerfil"), plain<TfrmCadPerfil>()});
#endif
#ifdef HAVE_EMPRESA
    cases.push_back({QStringLiteral("TfrmCadastroEmpresa"), plain<TfrmCadastroEmpresa>()});
#endif
#ifdef HAVE_PARAMETROS
    cases.push_back({QStringLiteral("TfrmParametros"), plain<TfrmParametros>()});
#endif
#ifdef HAVE_RECIBO_AVULSO
    cases.push_back({QStringLiteral("TfrmReciboAvulso"), plain<TfrmReciboAvulso>()});
#endif
#ifdef HAVE_RECIBO_COMISSAO
    cases.push_back({QStringLiteral("TfrmReciboComissao"), plain<TfrmReciboComissao>()});
#endif
#ifdef HAVE_PESQUISA_AVULSO
    // The search window's owner is a receipt window built inside the same call; it goes back
    // through *extra so windowOpening deletes it after the search window.
    cases.push_back({QStringLiteral("TfrmPesquisaClienteAvulso"), [](QWidget *owner, QWidget **extra) -> QWidget * {
                         auto *recibo = new TfrmReciboAvulso(owner);
                         *extra = recibo;
                         return new TfrmPesquisaClienteAvulso(recibo);
                     }});
#endif
    return cases;
}

}

// The median of the connection openings measured by the last connectionAndLogin call.
double connectMedianMs()
{
    return g_connectMedianMs;
}

// Builds the Markdown section for the connection and the login, and leaves a user in Session for
// the windows measured afterwards.
QString connectionAndLogin(const Options &options, TfrmPrincipal *principal)
{
    QString text;
    QTextStream out(&text);
    // What its takeClosed returns after the login loop is listed as problems, one line per message
    // box.
    ModalWatchdog watchdog;

    // The connection: closed and opened again as the program's start does.
    progress(QStringLiteral("opening the connection"));
    const AppSettings settings = AppSettings::load(options.settingsPath);
    Samples connect;
    // reps + 1 openings; the first (i == 0) is untimed, so reps = 30 gives 30 samples. Closing
    // first makes every iteration time a fresh connection.
    for (int i = 0; i < options.reps + 1; ++i) {
        Database::close();
        QElapsedTimer t;
        t.start();
        Database::open(QStringLiteral("localhost"), options.database, settings);
        if (i > 0)
            connect.add(ms(t));
    }
    g_connectMedianMs = connect.p50();
    Counters::calibrate();

    // The connection has no separate statements to compare with, so its own figures fill the Alone
    // columns, the ratio is 1.0× and the row and statement counts stay blank.
    out << "### Connection and login\n\n"
        << "| Figure | Program p50 | Program p95 | Alone p50 | Alone p95 | Ratio p50 | Rows sent | Statements |\n"
        << "|---|--:|--:|--:|--:|--:|--:|--:|\n"
        << "| Opening the connection (`Database::open`, socket, compression) | " << fmtMs(connect.p50()) << " | "
        << fmtMs(connect.p95()) << " | " << fmtMs(connect.p50()) << " | " << fmtMs(connect.p95()) << " | 1.0× | | |\n";

#ifdef HAVE_LOGIN
    progress(QStringLiteral("running the login command"));
    const QString login = QStringLiteral("ADMIN");
    const QString password = QStringLiteral("admin");
    Samples program, alone, hashing;
    Counters worst;
    QStringList problems;
    // Each iteration uses a fresh dialog; only BitBtn1Click is timed, and the difference of the
    // counters taken around it gives the server rows and statements of that click.
    for (int i = 0; i < options.reps + 1; ++i) {
        auto *dialog = new TLogin(principal);
        dialog->ValorNome->setText(login);
        dialog->ValorSenha->setText(password);
        const Counters before = Counters::now();
        QElapsedTimer t;
        t.start();
        const bool ok = dialog->BitBtn1Click();
        const double elapsed = ms(t);
        const Counters did = Counters::now().since(before);
        // The main window applies the result, as after a login of the program.
        principal->applyLogin(dialog->loginResult());
        delete dialog;
        settle();
        // A failed login stops the loop, so the row shows only the samples gathered before it,
        // possibly none.
        if (!ok) {
            problems << QStringLiteral("the login command did not log in");
            break;
        }
        // The first click's time and counters are dropped.
        if (i == 0)
            continue; // the first one warms the caches
        program.add(elapsed);
        // The worst iteration is kept for each counter separately, not a sum.
        worst.rowsSent = std::max(worst.rowsSent, did.rowsSent);
        worst.statements = std::max(worst.statements, did.statements);

        // The same statements alone, in the same order (the branch statements run only for a brokerage
        // with several companies).
        QElapsedTimer a;
        a.start();
        // The update goes through Sql::exec rather than runAlone, yet it still runs inside the a
        // timer and counts in the Alone figure.
        runAlone(QStringLiteral("select * from cadparametos"), {});
        runAlone(QStringLiteral("select * from cadusuario, cadperfil where cadusuario.perfil=cadperfil.codperfil "
                                "and login = ? and (senha = AES_ENCRYPT(?, ?) or senha like 'pbk$%')"),
                 {login, password, settings.aesKey});
        runAlone(QStringLiteral("select codempresa from cadempresa"), {});
        Sql::exec(QStringLiteral("update cadempresa set cnpj = '00.000.000/0000-00' where cnpj is null"));
        runAlone(QStringLiteral("select * from cadparametos"), {});
        alone.add(ms(a));

        // The stored password's check, which the program does itself after the statement.
        const QString stored = Sql::scalar(QStringLiteral("select senha from cadusuario where login = ?"), {login}).toString();
        QElapsedTimer h;
        h.start();
        // When the stored value is not a hash, verify is not called, a near-zero time is still
        // added, and no problem is reported.
        const bool matches = PasswordHash::isHash(stored) && PasswordHash::verify(password, stored);
        hashing.add(ms(h));
        if (!matches && PasswordHash::isHash(stored))
            problems << QStringLiteral("the stored hash does not match");
    }
    for (const QString &box : watchdog.takeClosed())
        problems << QStringLiteral("message box closed: ") + box;
    // The ratio compares the program's median with the statements' median run alone.
    out << "| Login command (`TLogin::BitBtn1Click`, ADMIN) | " << fmtMs(program.p50()) << " | " << fmtMs(program.p95())
        << " | " << fmtMs(alone.p50()) << " | " << fmtMs(alone.p95()) << " | " << fmtRatio(program.p50(), alone.p50())
        << " | " << thousands(worst.rowsSent) << " | " << worst.statements << " |\n"
        << "| of which the password hash check (PBKDF2, `PasswordHash::verify`) | " << fmtMs(hashing.p50()) << " | "
        << fmtMs(hashing.p95()) << " | | | | | |\n\n";
    for (const QString &p : problems)
        out << "- Login: " << p << "\n";
    if (!problems.isEmpty())
        out << "\n";
    // Logged in for the windows that follow (the rights and the user's name).
    if (Session::UsuarioLogado().isEmpty())
        Session::setUser(login, QStringLiteral("1"));
#else
    // Without the login dialog the main window goes unused and ADMIN is set directly.
    Q_UNUSED(principal);
    out << "\nThe login dialog does not exist in this build: its command is not measured.\n\n";
    Session::setUser(QStringLiteral("ADMIN"), QStringLiteral("1"));
#endif
    return text;
}

// For each case: reps + 1 openings, the first untimed; each timed span covers construction, show()
// and waitForPaint, and the counters taken around it give what the opening ran on the server.
QString windowOpening(const Options &options, TfrmPrincipal *principal)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    out << "### Opening each window\n\n"
        << "Construction + `show()` until the window's first paint, its list (if any) already holding its first page; "
        << options.reps << " times after one untimed opening. *Alone*: the page statements of the window's lists as they "
        << "stand once open, run alone. *Statements* and *rows sent*: everything the opening ran on the server "
        << "(session counters). Target: ≤ 150 ms.\n\n"
        << "| Window | Program p50 | Program p95 | Alone p50 | Ratio p50 | Statements | Rows sent | Rows in its lists | Target |\n"
        << "|---|--:|--:|--:|--:|--:|--:|--:|---|\n";
    QStringList notes;
    for (const WindowCase &c : windowCases()) {
        progress(QStringLiteral("opening %1").arg(c.name));
        Samples program, alone;
        Counters worst;
        long long listRows = 0;
        int lists = 0;
        QString failure;
        // The loop ends at the first exception; the case's row then reports only the failure.
        for (int i = 0; i < options.reps + 1 && failure.isEmpty(); ++i) {
            QWidget *extra = nullptr;
            QWidget *w = nullptr;
            double elapsed = 0;
            Counters did;
            try {
                const Counters before = Counters::now();
                QElapsedTimer t;
                t.start();
                w = c.create(principal, &extra);
                w->show();
                waitForPaint(w);
                elapsed = ms(t);
                did = Counters::now().since(before);
            } catch (const std::exception &e) {
                failure = QString::fromLocal8Bit(e.what());
            }
            // Only successful openings after the first add samples.
            if (w && failure.isEmpty() && i > 0) {
                program.add(elapsed);
                worst.rowsSent = std::max(worst.rowsSent, did.rowsSent);
                worst.statements = std::max(worst.statements, did.statements);
                double a = 0;
                // Reset every iteration, so the list columns describe the last timed opening while
                // worst keeps the maximum over all of them.
                listRows = 0;
                lists = 0;
                // Each list model that has a query has its last page statement run alone; those
                // times are summed into one Alone sample for the opening.
                for (ListModel *m : w->findChildren<ListModel *>()) {
                    if (m->query().isEmpty())
                        continue;
                    const PageStatement page = lastPage(m);
                    a += runAlone(page.sql, page.values);
                    listRows += m->rowCount();
                    ++lists;
                }
                // NaN when the window has no list, and its row then shows "no list".
                alone.add(lists ? a : std::nan(""));
            }
            // extra is deleted after w because in the search case w's owner is extra.
            closeAndDelete(w);
            closeAndDelete(extra);
        }
        for (const QString &box : watchdog.takeClosed())
            notes << c.name + QStringLiteral(": message box closed: ") + box;
        // Any timings gathered before the failure are dropped and the message goes in the Target
        // column.
        if (!failure.isEmpty()) {
            out << "| " << c.name << " | failed | | | | | | | " << failure << " |\n";
            continue;
        }
        const bool met = program.p95() <= OpeningTargetMs;
        out << "| " << c.name << " | " << fmtMs(program.p50()) << " | " << fmtMs(program.p95()) << " | "
            << (lists ? fmtMs(alone.p50()) : QStringLiteral("no list")) << " | "
            << (lists ? fmtRatio(program.p50(), alone.p50()) : QStringLiteral("–")) << " | " << worst.statements << " | "
            << thousands(worst.rowsSent) << " | " << (lists ? thousands(listRows) : QStringLiteral("–")) << " | "
            << (met ? "met" : "**missed**") << " |\n";
    }
    out << "\n";
    for (const QString &n : notes)
        out << "- " << n << "\n";
    if (!notes.isEmpty())
        out << "\n";
    return text;
}

}
