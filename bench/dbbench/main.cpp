// vendral_dbbench: times the statements behind the registry searches against the database alone and
// prints p50/p95 per statement as a Markdown table. See --help; Google Benchmark's own --benchmark_*
// options (filter, out, out_format) are passed through.
#include "markdownreporter.h"
#include "reportstatements.h"
#include "timedstatement.h"
#include "data/clientstatements.h"
#include "data/employeestatements.h"
#include "data/insurerstatements.h"
#include "data/prefixsearch.h"
#include "platform/appsettings.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/sql.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <deque>

namespace {

// Statements live here for the whole run; the benchmarks and the report point at them.
std::deque<TimedStatement> &statements()
{
    // A deque keeps each element where it is on push_back, so the pointers registerAll captures
    // stay valid while later statements are added.
    static std::deque<TimedStatement> list;
    return list;
}

// The typed text one keystroke at a time, leaving out keystrokes that end in punctuation (a CPF's "."
// selects the same rows as the digits before it).
QStringList keystrokes(const QString &text, bool skipPunctuation, int maxCount = 1000)
{
    // Returns prefixes of length 1 up to the whole text; with skipPunctuation a prefix ending in a
    // non-letter, non-digit character is dropped, so "123.4" gives "1", "12", "123", "123.4".
    // maxCount caps the prefixes kept, counted after skipping.
    QStringList out;
    for (int i = 1; i <= text.size() && out.size() < maxCount; ++i) {
        if (skipPunctuation && !text.at(i - 1).isLetterOrNumber())
            continue;
        out << text.left(i);
    }
    return out;
}

// A search statement of the program as one fetch of its list: the first page the list model reads
// (the statement's first page, LIMIT bound), or the whole statement without a limit, and the count of
// the rows it matches.
TimedStatement searchStatement(const char *group, const QString &typed, const ListQuery &search, int limit)
{
    // An empty typed text is shown as "(empty)" in the benchmark name.
    TimedStatement s;
    s.group = group;
    s.typed = typed.isEmpty() ? std::string("(empty)") : typed.toStdString();
    s.values = search.values;
    if (limit > 0) {
        s.sql = search.page({}, false);
        // The limit is appended after the search's own values, so it binds the page statement's
        // last placeholder.
        s.values << limit;
    } else {
        s.sql = search.sql();
    }
    // The count wraps the statement without a limit, so the matching figure counts every matching
    // row even when the timed statement reads only one page.
    s.countSql = QStringLiteral("select count(*) from (%1) matching").arg(search.sql());
    s.countValues = search.values;
    return s;
}

void addClientSearches(const QString &name, int limit)
{
    // The clients window's three searches, bound and limited to one fetch of the list.
    auto add = [&](const char *group, const char *column, const QString &typed) {
        statements().push_back(searchStatement(group, typed, ClientStatements::search(QLatin1String(column), typed), limit));
    };
    // Every prefix, spaces included: the default name of 24 characters gives 24 statements.
    for (const QString &typed : keystrokes(name, false))
        add("Client by name", "cliente", typed);

    // The document filters as the program reads them (the statement's shape chosen by what was typed),
    // and the plain statement they replace (the same rows in the same order), for the short prefixes.
    auto plain = [&](const char *group, const char *column, const QString &typed) {
        statements().push_back(searchStatement(group, typed,
                                               PrefixSearch::build(ClientStatements::Select, QLatin1String(column), typed,
                                                                   ClientStatements::Order),
                                               limit));
    };
    // The CPF of the client with the lowest codcli that has one, so the same value is typed on
    // each run over the same data.
    const QString cpf = Sql::scalar(QStringLiteral("select cpf from cadcliente where cpf is not null order by codcli limit 1")).toString();
    for (const QString &typed : keystrokes(cpf, true))
        add("Client by CPF", "cpf", typed);
    // The plain form is timed only for the first three kept prefixes.
    for (const QString &typed : keystrokes(cpf, true, 3))
        plain("Client by CPF, plain statement", "cpf", typed);
    const QString cnpj = Sql::scalar(QStringLiteral("select cnpj from cadcliente where cnpj is not null order by codcli limit 1")).toString();
    for (const QString &typed : keystrokes(cnpj, true))
        add("Client by CNPJ", "cnpj", typed);
    for (const QString &typed : keystrokes(cnpj, true, 3))
        plain("Client by CNPJ, plain statement", "cnpj", typed);
}

void addInsurerSearches()
{
    const QString name = Sql::scalar(QStringLiteral("select seguradora from cadseguradora order by codseguradora limit 1")).toString();
    // The first five prefixes plus the whole name; a name of five or fewer characters therefore
    // appears twice.
    QStringList typed = keystrokes(name, false, 5);
    typed << name;
    for (const QString &t : typed)
        statements().push_back(searchStatement("Insurer by name", t, InsurerStatements::search(t), 0));
}

void addEmployeeSearches()
{
    const QString name = Sql::scalar(QStringLiteral("select nome from cadfunc order by codfunc limit 1")).toString();
    const QString first = name.section(QLatin1Char(' '), 0, 0);
    // Four texts, from none up to the whole first word, each run under the three kinds below:
    // twelve statements.
    const QStringList typed = {QString(), first.left(1), first.left(3), first};
    struct Kind {
        const char *group;
        EmployeeStatements::Kind kind;
    };
    static const Kind kinds[] = {{"Employee by name, Ativo", EmployeeStatements::Active},
                                 {"Employee by name, Inativo", EmployeeStatements::Inactive},
                                 {"Employee by name, Todos", EmployeeStatements::All}};
    for (const Kind &k : kinds) {
        for (const QString &t : typed)
            statements().push_back(searchStatement(k.group, t, EmployeeStatements::search(t, k.kind), 0));
    }
}

void addFullLists(int screen)
{
    // Statements without bound values; readRows is -1 for the whole-result cases and the screen
    // size for the one read partly, and heavy gives fewer repetitions and one warm-up.
    auto add = [](const char *group, const QString &typed, const QString &sql, int readRows, bool heavy) {
        TimedStatement s;
        s.group = group;
        s.typed = typed.toStdString();
        s.sql = sql;
        s.readRows = readRows;
        s.heavy = heavy;
        statements().push_back(s);
    };
    // The unfiltered client list with its ordering; the variants below either read it differently
    // or append to it.
    const QString all = ClientStatements::search(QStringLiteral("cliente"), QString()).sql();
    add("Client list", QStringLiteral("whole result fetched"), all, -1, true);
    add("Client list", QStringLiteral("no limit, %1 rows read").arg(screen), all, screen, true);
    // The limit is written into the text, not bound, and the statement is not heavy.
    add("Client list", QStringLiteral("limit %1 (one screen)").arg(screen), all + QStringLiteral(" limit %1").arg(screen), -1, false);
    // Built by hand because it needs the search's bound values, which add does not take.
    TimedStatement m;
    m.group = "Client by name";
    m.typed = "M, no limit, whole result fetched";
    const ListQuery byName = ClientStatements::search(QStringLiteral("cliente"), QStringLiteral("M"));
    m.sql = byName.sql();
    m.values = byName.values;
    m.heavy = true;
    statements().push_back(m);
    add("Insurer list", QStringLiteral("whole result fetched"), InsurerStatements::search(QString()).sql(), -1, false);
    add("Employee list", QStringLiteral("whole result fetched"), EmployeeStatements::search(QString(), EmployeeStatements::All).sql(), -1, false);

    // A page deep in the whole client list: by key after the row at that depth (what the list model
    // reads), and by OFFSET (what it read before); the last page read backwards (End).
    const long long total = Sql::scalar(QStringLiteral("select count(*) from cadcliente")).toLongLong();
    for (const int percent : {10, 50, 100}) {
        // Starts 200 rows before the given depth, clamped at 0: with 100,000 clients, 50 % gives
        // offset 49,800 and 100 % gives 99,800.
        const long long offset = std::max<long long>(0, total * percent / 100 - 200);
        // The row at that offset is the key the by-key page starts after; an empty result skips
        // that depth.
        QSqlQuery at = Sql::exec(all + QStringLiteral(" limit 1 offset ?"), {offset});
        if (!at.next())
            continue;
        TimedStatement k;
        k.group = "Client list page at depth";
        k.typed = QStringLiteral("%1 %: by key").arg(percent).toStdString();
        // The text before the first " order by" gets the key condition and the same order; the
        // bound values are that row's cliente, cliente again and codcli.
        k.sql = all.section(QStringLiteral(" order by"), 0, 0)
            + QStringLiteral(" where (cliente > ? or (cliente = ? and codcli > ?)) order by cliente, codcli limit 201");
        k.values = {at.value(QStringLiteral("cliente")), at.value(QStringLiteral("cliente")), at.value(QStringLiteral("codcli"))};
        statements().push_back(k);
        TimedStatement o;
        o.group = "Client list page at depth";
        o.typed = QStringLiteral("%1 %: by offset %2").arg(percent).arg(offset).toStdString();
        o.sql = all + QStringLiteral(" limit 201 offset ?");
        o.values = {offset};
        // The OFFSET form is heavy, so it runs heavyRepetitions times after one warm-up.
        o.heavy = true;
        statements().push_back(o);
    }
    // The last page by reading the list in reverse order, from the first row.
    add("Client list page at depth", QStringLiteral("End: the last page, reversed order"),
        all.section(QStringLiteral(" order by"), 0, 0) + QStringLiteral(" order by cliente desc, codcli desc limit 201"), -1, false);
}

void registerAll(int repetitions, int heavyRepetitions)
{
    int number = 0;
    for (const TimedStatement &s : statements()) {
        // The number in front of each name keeps the registration order visible in the benchmark
        // names.
        const std::string name = std::to_string(++number) + " " + s.group + ": " + s.typed;
        const TimedStatement *statement = &s;
        benchmark::RegisterBenchmark(name.c_str(), [statement](benchmark::State &state) {
            Measurement m;
            m.statement = statement;
            std::vector<double> samples;
            try {
                m.plan = statement->explain();
                m.matching = statement->matching();
                // Untimed runs first, so that the pages are in the buffer pool: two, or one for a large result.
                for (int i = statement->warmups >= 0 ? statement->warmups : statement->heavy ? 1 : 2; i > 0; --i)
                    statement->run();
                for (auto _ : state) {
                    const auto start = std::chrono::steady_clock::now();
                    // Only the last run's row count is kept.
                    m.rows = statement->run();
                    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                    // With UseManualTime, Google Benchmark reports this time rather than the
                    // loop's own clock.
                    state.SetIterationTime(elapsed.count());
                    samples.push_back(elapsed.count() * 1000.0);
                }
            } catch (const DbError &e) {
                // A failing statement is skipped with the database's message and adds no
                // measurement.
                state.SkipWithError(e.displayText().toStdString().c_str());
                return;
            }
            std::sort(samples.begin(), samples.end());
            auto percentile = [&](double p) {
                // Nearest rank on the sorted samples: with 30 samples p50 takes index ceil(15) − 1
                // = 14 and p95 index ceil(28.5) − 1 = 28.
                const std::size_t i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(samples.size()))) - 1;
                return samples[std::min(i, samples.size() - 1)];
            };
            m.p50 = percentile(0.50);
            m.p95 = percentile(0.95);
            m.max = samples.back();
            m.repetitions = static_cast<int>(samples.size());
            state.counters["p50_ms"] = m.p50;
            state.counters["p95_ms"] = m.p95;
            state.counters["rows"] = static_cast<double>(m.rows);
            measurements().push_back(m);
        })
            ->Iterations(s.repetitions > 0 ? s.repetitions : s.heavy ? heavyRepetitions : repetitions)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

}

int main(int argc, char **argv)
{
    // Google Benchmark's options go to it, the rest to our parser.
    std::vector<char *> ours{argv[0]}, theirs{argv[0]};
    // Arguments starting with --benchmark_ go to Google Benchmark and all others to Qt's parser;
    // each list keeps argv[0] first.
    for (int i = 1; i < argc; ++i)
        (QByteArray(argv[i]).startsWith("--benchmark_") ? theirs : ours).push_back(argv[i]);
    int ourCount = static_cast<int>(ours.size());
    // QCoreApplication keeps a reference to the count, so ourCount must live as long as app, which
    // it does in main's scope.
    QCoreApplication app(ourCount, ours.data());
    QCoreApplication::setApplicationName(QStringLiteral("vendral_dbbench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times the statements of the registry searches against a generated database (vendral_generate) and prints\n"
        "p50/p95 per statement as a Markdown table. Options --benchmark_* go to Google Benchmark."));
    parser.addHelpOption();
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Database [vendral_bench]."), QStringLiteral("name"), QStringLiteral("vendral_bench"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Connection settings [<build>/vendral.ini]."), QStringLiteral("file"), QStringLiteral(VENDRAL_BINARY_DIR "/vendral.ini"));
    const QCommandLineOption reps(QStringLiteral("reps"), QStringLiteral("Timed runs per statement [30]."), QStringLiteral("n"), QStringLiteral("30"));
    const QCommandLineOption heavyReps(QStringLiteral("heavy-reps"), QStringLiteral("Timed runs of the statements that fetch large results [3]."), QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Client name typed one letter at a time [MARIA APARECIDA DA SILVA]."), QStringLiteral("text"), QStringLiteral("MARIA APARECIDA DA SILVA"));
    const QCommandLineOption limit(QStringLiteral("limit"), QStringLiteral("Rows of one fetch of a search [200]."), QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption screen(QStringLiteral("screen"), QStringLiteral("Rows of one screen of the list [50]."), QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption noCompression(QStringLiteral("no-compression"), QStringLiteral("Connect without compression (the program uses the settings' choice)."));
    const QCommandLineOption reports(QStringLiteral("reports"), QStringLiteral("Also the report windows' statements over twelve months and the last month (slow: minutes)."));
    const QCommandLineOption onlyReports(QStringLiteral("only-reports"), QStringLiteral("Only the report windows' statements."));
    const QCommandLineOption noReference(QStringLiteral("no-reference"), QStringLiteral("Leave out the reports' statements in their reference form (the before figures)."));
    const QCommandLineOption reportReps(QStringLiteral("report-reps"), QStringLiteral("Timed runs of each report statement, after one untimed [1]."), QStringLiteral("n"), QStringLiteral("1"));
    parser.addOptions({database, settings, reps, heavyReps, name, limit, screen, noCompression, reports, onlyReports, noReference, reportReps});
    parser.process(app);

    AppSettings connection = AppSettings::load(parser.value(settings));
    if (parser.isSet(noCompression))
        connection.compression = false;
    const QString dbName = parser.value(database);
    // The name must be 1 to 64 letters, digits or underscores; a bad name exits with 2, a database
    // error with 1.
    if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_]{1,64}$")).match(dbName).hasMatch()) {
        std::fprintf(stderr, "vendral_dbbench: --database: letters, digits and _ only\n");
        return 2;
    }
    QString header;
    try {
        Database::open(QStringLiteral("localhost"), dbName, connection);
        const QString version = Sql::scalar(QStringLiteral("select version()")).toString();
        // Without a bench_marker table the header says the data were not generated by
        // vendral_generate.
        const QString marker = Sql::exists(QStringLiteral("select 1 from information_schema.tables where table_schema = database() and table_name = 'bench_marker'"))
                                   ? Sql::scalar(QStringLiteral("select description from bench_marker")).toString()
                                   : QStringLiteral("(no marker: not made by vendral_generate)");
        // The header states the default warm-ups (two, and one for large results); a statement
        // with its own warmups runs otherwise.
        header = QStringLiteral("Database `%1` on MariaDB %2, %3 compression; data: %4. "
                                "Times are milliseconds for prepare + execute + reading every column of every row read, "
                                "over %5 runs after two untimed ones (%6 runs after one for the large results).")
                     .arg(dbName, version, connection.compression ? QStringLiteral("with") : QStringLiteral("without"), marker,
                          parser.value(reps), parser.value(heavyReps));
        // --only-reports leaves out every search and list statement.
        if (!parser.isSet(onlyReports)) {
            addClientSearches(parser.value(name), parser.value(limit).toInt());
            addInsurerSearches();
            addEmployeeSearches();
            addFullLists(parser.value(screen).toInt());
        }
        // Report statements are added after the searches; each is run at least once timed.
        if (parser.isSet(reports) || parser.isSet(onlyReports))
            for (TimedStatement &s : reportStatements(!parser.isSet(noReference), std::max(1, parser.value(reportReps).toInt())))
                statements().push_back(std::move(s));
    } catch (const DbError &e) {
        std::fprintf(stderr, "vendral_dbbench: %s\n", qPrintable(e.displayText()));
        return 1;
    }
    // Values below 1, including text that does not parse as a number, become 1.
    registerAll(std::max(1, parser.value(reps).toInt()), std::max(1, parser.value(heavyReps).toInt()));

    int theirCount = static_cast<int>(theirs.size());
    // Called after every benchmark is registered, with only the --benchmark_* arguments.
    benchmark::Initialize(&theirCount, theirs.data());
    MarkdownReporter reporter(header);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Exits with 1 when the reporter saw a failure, otherwise 0.
    return reporter.failed() ? 1 : 0;
}
