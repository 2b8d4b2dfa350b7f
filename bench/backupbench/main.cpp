// vendral_backupbench: one backup of a database, with its proof, timed step by step; prints one line
// of figures (tab-separated) for bench/backupbench/backup-bench.sh and removes the copy afterwards.
#include "platform/appsettings.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "utilities/backupengine.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("vendral.ini of the server"), QStringLiteral("file"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("database to back up"), QStringLiteral("name"));
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("folder receiving the dated folder"), QStringLiteral("folder"));
    const QCommandLineOption keep(QStringLiteral("keep"), QStringLiteral("keep the copy"));
    parser.addOptions({settings, database, root, keep});
    parser.process(app);
    QTextStream out(stdout);
    QTextStream err(stderr);

    AppSettings s = AppSettings::load(parser.value(settings));
    const QString rootDir = parser.value(root);
    // No pictures: the figure is the database's.
    s.picturesDir = QDir(rootDir).filePath(QStringLiteral("sem-fotos"));
    QDir().mkpath(s.picturesDir);
    try {
        Database::open(QStringLiteral("localhost"), parser.value(database), s);
    } catch (const DbError &e) {
        err << e.displayText() << "\n";
        return 1;
    }
    BackupRequest request;
    request.settings = s;
    request.host = QStringLiteral("localhost");
    request.database = parser.value(database);
    request.when = QDateTime::currentDateTime();
    request.datedFolder = BackupEngine::datedFolder(rootDir, request.when.date());
    QDir().mkpath(request.datedFolder);

    BackupEngine engine;
    QElapsedTimer total;
    // The copy counts as done once it is on the disk, as a plain copy followed by sync: the data
    // written are flushed when the proof begins, and that time goes to the copy, not to the proof.
    qint64 syncMs = 0;
    QObject::connect(&engine, &BackupEngine::stepChanged, &engine, [&](BackupEngine::Step step) {
        err << QString::number(total.elapsed() / 1000.0, 'f', 1) << " s: " << BackupEngine::stepText(step) << "\n";
        err.flush();
        if (step == BackupEngine::Proving) {
            QElapsedTimer t;
            t.start();
            sync();
            syncMs = t.elapsed();
        }
    });
    QObject::connect(&engine, &BackupEngine::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    total.start();
    engine.start(request);
    app.exec();
    const qint64 totalMs = total.elapsed();
    if (!engine.failure().isNone()) {
        err << engine.failure().message() << "\n";
        return 1;
    }
    qint64 rows = 0;
    for (const TableSum &t : engine.manifest().tables)
        rows += t.rows;
    // copy (with its sync), prepare, proof, files, total (ms), bytes, tables, rows
    out << engine.duration(BackupEngine::Copying) + syncMs << '\t' << engine.duration(BackupEngine::Preparing) << '\t'
        << engine.duration(BackupEngine::Proving) - syncMs << '\t' << engine.duration(BackupEngine::CopyingFiles) << '\t' << totalMs
        << '\t' << engine.bytesCopied() << '\t' << engine.manifest().tables.size() << '\t' << rows << "\n";
    if (!parser.isSet(keep))
        QDir(request.datedFolder).removeRecursively();
    return 0;
}
