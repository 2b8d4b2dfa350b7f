// The program's start until the login dialog is on screen, measured from outside: the built program is
// run from a folder holding sys.txt, banco.txt and vendral.ini for the bench database, under a virtual X
// server, by bench/startup/time-start.sh, and vendral_startwatch times it until the login window is
// mapped and painted.
#include "benchkit.h"
#include "sections.h"
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <cstdio>

namespace Bench {

// Runs the start script once for all runs, reads its key-value lines into samples, and reports the
// median and 95th-percentile start times beside connectMs, the time of opening the connection
// alone.
QString programStart(const Options &options, double connectMs)
{
    QString text;
    QTextStream out(&text);
    out << "### Program start to the login dialog\n\n";
    // A missing or non-executable program gives a one-line note instead of a table.
    if (options.vendral.isEmpty() || !QFileInfo(options.vendral).isExecutable()) {
        out << "Not measured: no program given (`--vendral`).\n\n";
        return text;
    }
    if (!QFileInfo::exists(options.startScript)) {
        out << "Not measured: " << options.startScript << " is missing.\n\n";
        return text;
    }
    // One more start than startRuns, because the script makes a first, untimed start.
    std::fprintf(stderr, "[appbench] starting the program %d times under a virtual X server\n", options.startRuns + 1);
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Dropped from the child's environment so the bench's own setting is not passed on to the
    // started program.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(environment);
    // Arguments are passed in a fixed order that the script reads by position.
    p.start(QStringLiteral("bash"), {options.startScript, options.vendral, options.settingsPath, options.database,
                                     QString::number(options.startRuns), options.workDir, options.startWatch});
    // The timeout grows with the runs: 120000 + 30000 per run, e.g. 270000 ms for 5 runs; a
    // timeout, crash or non-zero exit counts as failure.
    if (!p.waitForFinished(120000 + 30000 * options.startRuns) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0) {
        // Only a process still running is killed, and the kill gets up to 5000 ms to take effect.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
        out << "Not measured: the start script failed (" << QString::fromLocal8Bit(p.readAllStandardError()).trimmed()
            << ").\n\n";
        return text;
    }
    Samples runs, mapped, mainWindow;
    double first = std::nan("");
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        // Lines with other than two space-separated fields, or an unknown key, are ignored.
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 2)
            continue;
        if (parts[0] == "first_ms")
            first = parts[1].toDouble();
        else if (parts[0] == "start_ms")
            runs.add(parts[1].toDouble());
        else if (parts[0] == "mapped_ms")
            mapped.add(parts[1].toDouble());
        else if (parts[0] == "main_ms")
            mainWindow.add(parts[1].toDouble());
    }
    // The table needs at least one start_ms line, which the figures below rest on.
    if (runs.empty()) {
        out << "Not measured: the start script reported no time.\n\n";
        return text;
    }
    // The target is a 95th percentile of at most 500 ms for the start to the painted login dialog.
    const bool met = runs.p95() <= 500.0;
    out << "The built program started " << runs.size() << " times after one untimed start (which took " << fmtMs(first)
        << " ms, caches cold or warm as the machine had them) from a folder with `sys.txt` (localhost), `banco.txt` ("
        << options.database << ") and `vendral.ini`, under Xvfb without a window manager, by "
        << "`vendral_startwatch`, which listens to the X server: the time runs from the process's launch until the "
        << "window \"Login do Sistema\" is mapped and its first paint is on the screen (its focused name box shows "
        << "yellow; the pixels are read back every half millisecond). *Alone*: opening the connection, the only "
        << "database work before the dialog.\n\n"
        << "| Figure | Program p50 | Program p95 | Alone p50 | Ratio p50 | Target |\n|---|--:|--:|--:|--:|---|\n"
        << "| Start to the login dialog painted | " << fmtMs(runs.p50()) << " | " << fmtMs(runs.p95()) << " | "
        << fmtMs(connectMs) << " | " << fmtRatio(runs.p50(), connectMs) << " | " << (met ? "met" : "**missed**") << " |\n"
        << "| of which: main window mapped | " << fmtMs(mainWindow.p50()) << " | " << fmtMs(mainWindow.p95())
        << " | | | |\n"
        << "| of which: login dialog mapped | " << fmtMs(mapped.p50()) << " | " << fmtMs(mapped.p95()) << " | | | |\n\n";
    return text;
}

}
