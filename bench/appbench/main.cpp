// vendral_appbench: the program's side of the measurements against a generated database
// (vendral_generate): search as you type in the registry lists, memory while scrolling the whole client
// list, opening each window, the login command, the program's start until the login dialog, and large
// reports written to PDF; each beside the same statements run alone on the same connection, with the
// ratio program/database. Prints a Markdown report on stdout, progress on stderr. See --help.
#include "benchkit.h"
#include "sections.h"
#include "platform/appsettings.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "shell/tfrmprincipal.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>
#include <cstdio>

// Windows are never shown, so the offscreen platform is chosen unless the caller already set
// QT_QPA_PLATFORM. This must happen before QApplication is constructed, because the platform is
// picked when the application object is made.
int main(int argc, char **argv)
{
    // Windows are created and painted without a screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(Msg::appTitle());
    // The program's locale is installed before any window is made or any number or date is
    // formatted, so the measured windows format values as the program does.
    Fmt::installLocale(&app);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times the program's lists, windows, login, start and reports against a generated database\n"
        "(vendral_generate), each beside the same statements run alone, and prints a Markdown report."));
    parser.addHelpOption();
    // Each option takes one value, and the last argument is its default when the option is not
    // given. The settings and work-folder defaults are built from the build-time
    // VENDRAL_BINARY_DIR.
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Database [vendral_bench]."), QStringLiteral("name"), QStringLiteral("vendral_bench"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("Connection settings [<build>/vendral.ini]."), QStringLiteral("file"), QStringLiteral(VENDRAL_BINARY_DIR "/vendral.ini"));
    const QCommandLineOption reps(QStringLiteral("reps"), QStringLiteral("Repetitions of each typing, opening and command [5]."), QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption reportReps(QStringLiteral("report-reps"), QStringLiteral("Runs of each large report [3]."), QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Client name typed one letter at a time [MARIA APARECIDA DA SILVA]."), QStringLiteral("text"), QStringLiteral("MARIA APARECIDA DA SILVA"));
    const QCommandLineOption employees(QStringLiteral("report-employees"), QStringLiteral("Employees of the employee list report [10000]."), QStringLiteral("n"), QStringLiteral("10000"));
    const QCommandLineOption clients(QStringLiteral("report-clients"), QStringLiteral("Client rows of the large report [50000]."), QStringLiteral("n"), QStringLiteral("50000"));
    const QCommandLineOption vendral(QStringLiteral("vendral"), QStringLiteral("The built program, for the start measurement [none: skipped]."), QStringLiteral("file"));
    const QCommandLineOption startRuns(QStringLiteral("start-runs"), QStringLiteral("Timed starts of the program [5]."), QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption workDir(QStringLiteral("workdir"), QStringLiteral("Folder for the PDFs and the program folder of the start [<build>/appbench-work]."), QStringLiteral("dir"), QStringLiteral(VENDRAL_BINARY_DIR "/appbench-work"));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Comma-separated parts to run: cold,login,windows,search,burst,scroll,commissions,reports,reportwindows,analyses,renewals,start [all but cold; cold first, on a server just started]."), QStringLiteral("parts"));
    parser.addOptions({database, settings, reps, reportReps, name, employees, clients, vendral, startRuns, workDir, only});
    parser.process(app);

    Bench::Options o;
    o.database = parser.value(database);
    o.settingsPath = parser.value(settings);
    // toInt() gives 0 for text that is not a number, so std::max(1, …) turns a missing, zero,
    // negative or malformed count into 1. For example, "--reps abc" or "--reps -3" both give 1
    // repetition.
    o.reps = std::max(1, parser.value(reps).toInt());
    o.reportReps = std::max(1, parser.value(reportReps).toInt());
    o.clientName = parser.value(name);
    o.reportEmployees = std::max(1, parser.value(employees).toInt());
    o.reportClients = std::max(1, parser.value(clients).toInt());
    o.vendral = parser.value(vendral);
    o.startRuns = std::max(1, parser.value(startRuns).toInt());
    // Made absolute against the current directory at start, so the PDF paths built from it later
    // do not depend on where the process is.
    o.workDir = QDir(parser.value(workDir)).absolutePath();
    o.startScript = QStringLiteral(VENDRAL_SOURCE_DIR "/bench/startup/time-start.sh");
    o.startWatch = QStringLiteral(VENDRAL_BINARY_DIR "/bench/vendral_startwatch");
    // With --only, the list is split on commas and empty items are dropped, so "login,,start"
    // gives two parts. A name matching none of the checks below is simply never run. Without
    // --only, every part but cold runs.
    const QStringList parts = parser.isSet(only) ? parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts)
                                                 : QStringList{QStringLiteral("login"), QStringLiteral("windows"),
                                                               QStringLiteral("search"), QStringLiteral("burst"),
                                                               QStringLiteral("scroll"), QStringLiteral("commissions"),
                                                               QStringLiteral("reports"), QStringLiteral("reportwindows"), QStringLiteral("analyses"),
                                                               QStringLiteral("renewals"), QStringLiteral("start")};
    // The name must be 1 to 64 letters, digits or underscores. Anything else ends the program with
    // exit code 2 before any settings are read or any connection is made.
    if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_]{1,64}$")).match(o.database).hasMatch()) {
        std::fprintf(stderr, "vendral_appbench: --database: letters, digits and _ only\n");
        return 2;
    }

    QString report;
    try {
        // Loading the settings, opening the connection and the queries below can throw. A DbError
        // or any std::exception ends the program with exit code 1 and prints no report.
        const AppSettings connection = AppSettings::load(o.settingsPath);
        Database::open(QStringLiteral("localhost"), o.database, connection);
        const QString version = Sql::scalar(QStringLiteral("select version()")).toString();
        // The marker table is first looked up in information_schema for the current database, so a
        // database without it gets a note in the heading instead of a failing select.
        const QString marker = Sql::exists(QStringLiteral("select 1 from information_schema.tables where table_schema = database() and table_name = 'bench_marker'"))
                                   ? Sql::scalar(QStringLiteral("select description from bench_marker")).toString()
                                   : QStringLiteral("(no marker: not made by vendral_generate)");
        // The first arg() call fills %1 to %6 with the six strings. The next two calls fill %7
        // with the core count and %8 with the current time in ISO form.
        report += QStringLiteral("## Program figures: database `%1`\n\n"
                                 "MariaDB %2, %3 compression, data: %4. Qt %5 (`QT_QPA_PLATFORM=%6`), %7 cores, %8. "
                                 "Times in milliseconds.\n\n")
                      .arg(o.database, version, connection.compression ? QStringLiteral("with") : QStringLiteral("without"),
                           marker, QString::fromLatin1(qVersion()), QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM")))
                      .arg(QThread::idealThreadCount())
                      .arg(QDateTime::currentDateTime().toString(Qt::ISODate));

        // The main window the program would have (not shown): the login writes on it, windows are its children.
        TfrmPrincipal principal;
        // Taken after connecting and after the main window is made; this is the "after connecting"
        // figure of the memory line at the end.
        const long long rssStart = Bench::vmRssKb();
        // The cold part, when asked for, runs before login and before any other part, and
        // calibrates the counters itself first.
        if (parts.contains(QStringLiteral("cold"))) {
            Bench::Counters::calibrate();
            report += Bench::coldKeystrokes(o, &principal);
        }
        // The login part also runs whenever start is asked for, even if login is not listed. If
        // neither is asked for, the counters are calibrated here so the later parts still have a
        // calibration.
        if (parts.contains(QStringLiteral("login")) || parts.contains(QStringLiteral("start")))
            report += Bench::connectionAndLogin(o, &principal);
        else
            Bench::Counters::calibrate();
        // The parts always run in this fixed order, whatever order --only lists them in. Each part
        // appends its own Markdown section to the report.
        if (parts.contains(QStringLiteral("windows")))
            report += Bench::windowOpening(o, &principal);
        if (parts.contains(QStringLiteral("search")))
            report += Bench::searchAsYouType(o, &principal);
        if (parts.contains(QStringLiteral("burst")))
            report += Bench::typingBursts(o, &principal);
        if (parts.contains(QStringLiteral("scroll")))
            report += Bench::scrollMemory(o, &principal);
        if (parts.contains(QStringLiteral("commissions")))
            report += Bench::commissionSettlement(o, &principal);
        // The report, analysis and renewal parts take only the options; they make their own
        // windows or statements rather than using the main window.
        if (parts.contains(QStringLiteral("reports")))
            report += Bench::largeReports(o);
        if (parts.contains(QStringLiteral("reportwindows")))
            report += Bench::reportWindows(o);
        if (parts.contains(QStringLiteral("analyses")))
            report += Bench::analyses(o);
        if (parts.contains(QStringLiteral("renewals")))
            report += Bench::renewals(o);
        // The start measurement is given the median connection time, Bench::connectMedianMs(),
        // taken after every other part has run.
        if (parts.contains(QStringLiteral("start")))
            report += Bench::programStart(o, Bench::connectMedianMs());
        // Memory is read twice more: once at the end before trimWorkingSet, and once after it,
        // inside the arg() call. This gives the three figures of the line.
        const long long rssEnd = Bench::vmRssKb();
        SystemServices::instance().trimWorkingSet();
        report += QStringLiteral("Process memory (VmRSS): %1 MiB after connecting, %2 MiB at the end, %3 MiB once the "
                                 "freed memory is given back to the system (`SystemServices::trimWorkingSet`).\n")
                      .arg(Bench::mib(rssStart), Bench::mib(rssEnd), Bench::mib(Bench::vmRssKb()));
    } catch (const DbError &e) {
        std::fprintf(stderr, "vendral_appbench: %s\n", qPrintable(e.displayText()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "vendral_appbench: %s\n", e.what());
        return 1;
    }
    // The whole report is written to stdout once, as UTF-8, only after every part has finished.
    std::printf("%s", report.toUtf8().constData());
    std::fflush(stdout);
    // The connection is closed only after the report has been printed.
    Database::close();
    return 0;
}
