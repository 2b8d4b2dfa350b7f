/*
 * Backs up the database through a chain of asynchronous steps, each started by the completion
 * signal of the step before. check() validates the tools, the database, the folders and the free
 * space. The backup tool then copies and prepares the database into a ".incompleta" folder. A
 * scratch server started on that copy is summed to prove it, after which the folder gets its final
 * name. The pictures and documents are copied last, on a worker thread. fail() stops whichever
 * child is active, and that child's completion path then cleans up and emits finished() once.
 */
#include "backupengine.h"
#include "backuptools.h"
#include "clientoptionfile.h"
#include "databasesums.h"
#include "scratchserver.h"
#include "toolrun.h"
#include "platform/dberror.h"
#include "platform/sql.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QThread>
#include <cstdio>

namespace {

// Sums file sizes recursively, hidden files included; a missing folder yields 0.
qint64 folderSize(const QString &path)
{
    qint64 total = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// The pictures and documents of a folder: *.bmp, *.jpg and *.pdf in any letter case.
QFileInfoList picturesIn(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.pdf")});
    dir.setFilter(QDir::Files | QDir::Readable);
    dir.setSorting(QDir::Name);
    return dir.entryInfoList();
}

// Copies `from` over `to` through a temporary file renamed into place, so that an earlier copy is
// replaced whole or not at all. Returns the error, empty on success.
QString copyFile(const QFileInfo &from, const QString &to, const std::atomic<bool> &stop)
{
    QFile in(from.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(from.fileName(), in.errorString());
    // The ".parcial" file sits in the same folder as the target, so the final rename never crosses
    // folders.
    const QString part = to + QStringLiteral(".parcial");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("%1: %2").arg(part, out.errorString());
    // One 1 MiB buffer is reused for every read. The stop flag is checked before each read, so a
    // cancel takes effect within one buffer.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        if (stop)
            break;
        const qint64 n = in.read(buffer.data(), buffer.size());
        // A read error (n < 0) or a short write removes the partial file and reports the source's
        // name with the reason. n == 0 means end of file.
        if (n < 0 || (n > 0 && out.write(buffer.constData(), n) != n)) {
            const QString why = n < 0 ? in.errorString() : out.errorString();
            out.remove();
            return QStringLiteral("%1: %2").arg(from.fileName(), why);
        }
        if (n == 0)
            break;
    }
    // A stop returns an empty string, so callers must tell a cancel apart by the flag, not by the
    // message.
    if (stop || !out.flush()) {
        const QString why = stop ? QString() : QStringLiteral("%1: %2").arg(part, out.errorString());
        out.remove();
        return why;
    }
    out.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
    out.close();
    // If the rename fails, the partial file is removed and whatever was at `to` stays as it was.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(part);
        return QStringLiteral("%1: não foi possível substituir a cópia anterior").arg(to);
    }
    return QString();
}

// Whether files can be created in `folder`: a probe file is made and removed.
QString writable(const QString &folder)
{
    QFile probe(QDir(folder).filePath(QStringLiteral(".vendral-teste-de-gravacao")));
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.close();
    probe.remove();
    return QString();
}

}

BackupEngine::BackupEngine(QObject *parent) : QObject(parent)
{
    // Every 500 ms while a copying step runs, measure() recomputes the bytes written and emits
    // progress.
    m_meter.setInterval(500);
    connect(&m_meter, &QTimer::timeout, this, &BackupEngine::measure);
}

BackupEngine::~BackupEngine()
{
    m_meter.stop();
    // The worker thread's lambda captures `this`, so the thread is stopped and joined before the
    // members it reads are destroyed.
    if (m_filesThread) {
        m_stopFiles = true;
        m_filesThread->wait();
        delete m_filesThread;
    }
    m_tool.reset();
    m_sums.reset();
    m_scratch.reset(); // shuts a running scratch server down
    // A run still in progress loses its unfinished folder; a copy that already has its final name
    // is kept.
    if (m_running && !m_partialDir.isEmpty())
        cleanUp();
}

QString BackupEngine::datedFolder(const QString &root, const QDate &day)
{
    // Two-digit day and month followed by a four-digit year, with no separators, so each day gets
    // its own folder.
    return QDir(root).filePath(day.toString(QStringLiteral("ddMMyyyy")));
}

QString BackupEngine::filesFolderName()
{
    return QStringLiteral("FotosDocumentos");
}

QString BackupEngine::picturesFolder(const AppSettings &settings, const QString &serverDataDir)
{
    // Without a configured folder, the parent of the server's data folder is used; for example,
    // /srv/mysql/data gives /srv/mysql.
    if (!settings.picturesDir.isEmpty())
        return settings.picturesDir;
    QDir data(serverDataDir);
    data.cdUp();
    return data.absolutePath();
}

QString BackupEngine::sizeText(qint64 bytes)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString BackupEngine::stepText(Step step)
{
    switch (step) {
    case Copying: return QStringLiteral("Copiando o banco de dados");
    case Preparing: return QStringLiteral("Preparando a cópia");
    case Proving: return QStringLiteral("Conferindo a cópia com uma restauração de prova");
    case CopyingFiles: return QStringLiteral("Copiando as fotos e os documentos");
    }
    return QString();
}

void BackupEngine::start(const BackupRequest &request)
{
    // All state from an earlier run is reset, so the same engine can run again after finished().
    m_request = request;
    m_failure = {};
    m_manifest = {};
    m_copyDir.clear();
    m_partialDir.clear();
    m_durations.clear();
    m_bytes = 0;
    m_running = true;
    m_failing = false;
    m_stopFiles = false;
    const BackupFailure failure = check();
    if (!failure.isNone()) {
        // Nothing was started: report once control is back with the caller.
        m_failure = failure;
        // Because of the zero-delay timer, finished() is never emitted from inside start().
        QTimer::singleShot(0, this, &BackupEngine::end);
        return;
    }
    copy();
}

BackupFailure BackupEngine::check()
{
    const BackupRequest &r = m_request;
    const BackupTools tools(r.settings.toolsDir);
    BackupFailure missing = tools.missing({BackupTools::Backup, BackupTools::Server, BackupTools::Client});
    if (!missing.isNone())
        return missing;
    // What the copy needs to know of the live database.
    qint64 estimate = 0;
    try {
        m_liveTables.clear();
        // Only base tables are listed, sorted; views are left out. summed() later checks that each
        // of these names is in the copy.
        QSqlQuery q = Sql::exec(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                               "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"),
                                {r.database}, QStringLiteral("Lendo as tabelas do banco de dados"));
        while (q.next())
            m_liveTables << q.value(0).toString();
        // The live server's lower_case_table_names goes to the scratch server and into the
        // manifest.
        m_lowerCaseTableNames = Sql::scalar(QStringLiteral("SELECT @@lower_case_table_names")).toInt();
        m_dataDir = r.settings.serverDataDir.isEmpty() ? Sql::scalar(QStringLiteral("SELECT @@datadir")).toString()
                                                       : r.settings.serverDataDir;
        // The first estimate comes from the server's statistics: data, indexes and free space.
        // IFNULL makes an empty schema give 0.
        estimate = Sql::scalar(QStringLiteral("SELECT IFNULL(SUM(DATA_LENGTH + INDEX_LENGTH + DATA_FREE), 0) "
                                              "FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"),
                               {r.database})
                       .toLongLong();
    } catch (const DbError &e) {
        return {BackupFailure::ServerRefused, e.displayText()};
    }
    const QFileInfo data(m_dataDir);
    // The backup tool reads the data folder directly, so this process needs read and list rights
    // on it.
    if (!data.isDir() || !data.isReadable() || !data.isExecutable())
        return {BackupFailure::NoAccess,
                QStringLiteral("A pasta de dados do servidor (%1) não pode ser lida por este usuário: a cópia é feita "
                               "na máquina do servidor, por um usuário que leia essa pasta (ajuste server_data_dir em "
                               "vendral.ini se ela estiver em outro lugar).")
                    .arg(m_dataDir)};
    // The tables' files as they lie in the data folder are the better estimate, with the system tablespace.
    const QString dbFolder = QDir(m_dataDir).filePath(r.database);
    // When the database has its own folder, the real file sizes replace the statistics. ibdata1 is
    // added either way.
    if (QFileInfo(dbFolder).isDir())
        estimate = folderSize(dbFolder);
    estimate += QFileInfo(QDir(m_dataDir).filePath(QStringLiteral("ibdata1"))).size();

    const QFileInfo dated(r.datedFolder);
    if (!dated.isDir())
        return {BackupFailure::NotWritable, QStringLiteral("A pasta de destino %1 não existe.").arg(r.datedFolder)};
    const QString why = writable(r.datedFolder);
    if (!why.isEmpty())
        return {BackupFailure::NotWritable,
                QStringLiteral("Não é possível gravar na pasta de destino %1: %2").arg(r.datedFolder, why)};

    const QString pictures = picturesFolder(r.settings, m_dataDir);
    for (const QFileInfo &f : picturesIn(pictures))
        estimate += f.size();
    m_expected = estimate;
    const QStorageInfo disk(r.datedFolder);
    // The margin is five percent plus 16 MiB. For example, an estimate of 2,000 MiB needs 2,000 +
    // 100 + 16 = 2,116 MiB free. If the storage query is invalid, the check is skipped.
    const qint64 needed = estimate + estimate / 20 + (16 << 20);
    if (disk.isValid() && disk.bytesAvailable() < needed)
        return {BackupFailure::NoSpace,
                QStringLiteral("Não há espaço livre suficiente em %1: a cópia precisa de cerca de %2 e há %3 livres.")
                    .arg(r.datedFolder, sizeText(needed), sizeText(disk.bytesAvailable()))};

    m_options = std::make_unique<ClientOptionFile>(r.settings, r.host);
    if (!m_options->isValid())
        return {BackupFailure::NotWritable,
                QStringLiteral("Não foi possível criar o arquivo temporário da conexão: %1").arg(m_options->error())};

    // The copy's name; a second copy in the same second gets a number.
    const QString base = r.database + r.when.toString(QStringLiteral("-HHmmss"));
    m_name = base;
    // A name counts as taken if either the finished folder or its ".incompleta" form exists. For
    // example, base "db-143005" then tries "db-143005-2", then "-3", until both forms are free.
    for (int n = 2; QFileInfo::exists(QDir(r.datedFolder).filePath(m_name))
                    || QFileInfo::exists(QDir(r.datedFolder).filePath(m_name + QStringLiteral(".incompleta")));
         ++n)
        m_name = base + QStringLiteral("-%1").arg(n);
    m_partialDir = QDir(r.datedFolder).filePath(m_name + QStringLiteral(".incompleta"));
    m_logFile = m_partialDir + QStringLiteral(".log");
    // The log is "<name>.incompleta.log", next to the partial folder. Any leftover log is removed
    // first.
    QFile::remove(m_logFile);
    return {};
}

void BackupEngine::enter(Step step)
{
    // The step being left records its elapsed time. Re-entering the same step only restarts the
    // clock, and the first call has no clock to read yet.
    if (m_stepClock.isValid() && m_step != step)
        m_durations[m_step] = m_stepClock.elapsed();
    m_step = step;
    m_stepClock.start();
    emit stepChanged(step);
}

void BackupEngine::measure()
{
    // Only the two copying steps change m_bytes; during Preparing and Proving the last value is
    // emitted again. In CopyingFiles, the count carries on from where the database copy ended.
    if (m_step == Copying)
        m_bytes = folderSize(m_partialDir);
    else if (m_step == CopyingFiles)
        m_bytes = m_filesBase + folderSize(m_filesDir);
    emit progress(m_bytes, m_expected);
}

void BackupEngine::copy()
{
    enter(Copying);
    const BackupTools tools(m_request.settings.toolsDir);
    m_tool = std::make_unique<ToolRun>();
    m_tool->setLogFile(m_logFile);
    connect(m_tool.get(), &ToolRun::finished, this, &BackupEngine::copied);
    m_meter.start();
    // Two threads copy only this database from the data folder into the partial folder. The tool's
    // finished() leads to copied().
    m_tool->start(tools.path(BackupTools::Backup),
                  {m_options->option(), QStringLiteral("--backup"), QStringLiteral("--target-dir=") + m_partialDir,
                   QStringLiteral("--databases=") + m_request.database, QStringLiteral("--datadir=") + m_dataDir,
                   QStringLiteral("--parallel=2")});
}

void BackupEngine::copied()
{
    // After fail() kills the tool, its finished() still arrives and must be ignored here.
    if (m_failing)
        return;
    // One last measurement before the meter stops, so the reported progress ends at the copy's
    // full size.
    measure();
    m_meter.stop();
    if (!m_tool->succeeded())
        return fail(m_tool->failure());
    enter(Preparing);
    const BackupTools tools(m_request.settings.toolsDir);
    m_tool = std::make_unique<ToolRun>();
    m_tool->setLogFile(m_logFile);
    connect(m_tool.get(), &ToolRun::finished, this, &BackupEngine::prepared);
    // The copy's own InnoDB settings, nothing of this machine's server configuration.
    m_tool->start(tools.path(BackupTools::Backup),
                  {QStringLiteral("--defaults-file=") + QDir(m_partialDir).filePath(QStringLiteral("backup-my.cnf")),
                   QStringLiteral("--prepare"), QStringLiteral("--target-dir=") + m_partialDir,
                   QStringLiteral("--use-memory=512M")});
}

void BackupEngine::prepared()
{
    if (m_failing)
        return;
    if (!m_tool->succeeded())
        return fail(m_tool->failure());
    // The tool is released before the scratch server starts, so a fail() during Proving finds no
    // tool to kill.
    m_tool.reset();
    enter(Proving);
    const BackupTools tools(m_request.settings.toolsDir);
    m_scratch = std::make_unique<ScratchServer>();
    connect(m_scratch.get(), &ScratchServer::ready, this, &BackupEngine::serverReady);
    connect(m_scratch.get(), &ScratchServer::failed, this, &BackupEngine::fail);
    connect(m_scratch.get(), &ScratchServer::stopped, this, &BackupEngine::serverStopped);
    // The server runs on the prepared copy with the live server's lower_case_table_names, so table
    // names resolve as they did on the live server.
    m_scratch->start(tools.path(BackupTools::Server), m_partialDir, m_lowerCaseTableNames);
}

void BackupEngine::serverReady()
{
    if (m_failing)
        return;
    const BackupTools tools(m_request.settings.toolsDir);
    m_sums = std::make_unique<DatabaseSums>();
    connect(m_sums.get(), &DatabaseSums::finished, this, &BackupEngine::summed);
    // --no-defaults keeps this machine's client settings out. The connection goes through the
    // scratch server's socket as root.
    m_sums->start(tools.path(BackupTools::Client),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_scratch->socket(), QStringLiteral("--user=root")},
                  m_request.database);
}

void BackupEngine::summed()
{
    if (m_failing)
        return;
    const BackupFailure failure = m_sums->failure();
    if (!failure.isNone())
        return fail({BackupFailure::ProofFailed, failure.message()});
    if (!m_sums->schemaExists())
        return fail({BackupFailure::ProofFailed,
                     QStringLiteral("O banco de dados %1 não está na cópia.").arg(m_request.database)});
    m_manifest.database = m_request.database;
    m_manifest.charset = m_sums->charset();
    m_manifest.collation = m_sums->collation();
    m_manifest.takenAt = m_request.when;
    m_manifest.serverVersion = m_sums->serverVersion();
    m_manifest.lowerCaseTableNames = m_lowerCaseTableNames;
    m_manifest.tables = m_sums->sums();
    // Every table of the live database must be in the copy.
    const QStringList inCopy = m_manifest.tableNames();
    QStringList absent;
    for (const QString &t : m_liveTables)
        if (!inCopy.contains(t, Qt::CaseInsensitive))
            absent << t;
    if (!absent.isEmpty())
        return fail({BackupFailure::ProofFailed,
                     QStringLiteral("Faltam tabelas na cópia: %1.").arg(absent.join(QStringLiteral(", ")))});
    m_scratch->stop(); // serverStopped() goes on
}

void BackupEngine::serverStopped()
{
    // On failure during Proving, this is where the run ends: the partial folder and log are
    // removed, then finished() is emitted.
    if (m_failing) {
        cleanUp();
        end();
        return;
    }
    QString error;
    if (!m_manifest.write(m_partialDir, &error))
        return fail({BackupFailure::NotWritable, QStringLiteral("O manifesto da cópia não pôde ser gravado: %1").arg(error)});
    // After this rename the copy counts as finished. Clearing m_partialDir keeps cleanUp() and the
    // destructor from deleting it.
    m_copyDir = QDir(m_request.datedFolder).filePath(m_name);
    if (!QDir().rename(m_partialDir, m_copyDir))
        return fail({BackupFailure::NotWritable,
                     QStringLiteral("A cópia não pôde receber seu nome final %1.").arg(m_copyDir)});
    m_partialDir.clear();
    // The log moves into the copy as backup.log; a failed move is not treated as an error.
    QFile::rename(m_logFile, QDir(m_copyDir).filePath(QStringLiteral("backup.log")));
    copyFiles();
}

void BackupEngine::copyFiles()
{
    enter(CopyingFiles);
    m_filesBase = m_bytes;
    // There is one files folder per dated folder, shared by every copy made that day. copyFile()
    // replaces files with the same name.
    m_filesDir = QDir(m_request.datedFolder).filePath(filesFolderName());
    const QString source = picturesFolder(m_request.settings, m_dataDir);
    if (!QDir().mkpath(m_filesDir))
        return fail({BackupFailure::FilesFailed, QStringLiteral("A pasta %1 não pôde ser criada.").arg(m_filesDir)});
    // A configured folder must exist; the default folder next to the data folder is not checked
    // here.
    if (!m_request.settings.picturesDir.isEmpty() && !QFileInfo(source).isDir())
        return fail({BackupFailure::FilesFailed,
                     QStringLiteral("A pasta das fotos e dos documentos (%1) não existe.").arg(source)});
    const QFileInfoList files = picturesIn(source);
    const QString target = m_filesDir;
    m_filesError.clear();
    // The file list and target are captured by value. The worker reads m_stopFiles and writes
    // m_filesError, which filesCopied() reads only after wait().
    m_filesThread = QThread::create([this, files, target] {
        for (const QFileInfo &f : files) {
            const QString error = copyFile(f, QDir(target).filePath(f.fileName()), m_stopFiles);
            // The first error, or a stop, ends the loop; a stop leaves m_filesError empty.
            if (!error.isEmpty() || m_stopFiles) {
                m_filesError = error;
                return;
            }
        }
    });
    // QThread::finished is queued to this object's thread, so filesCopied() runs there and not on
    // the worker.
    connect(m_filesThread, &QThread::finished, this, &BackupEngine::filesCopied);
    m_meter.start();
    m_filesThread->start();
}

void BackupEngine::filesCopied()
{
    m_meter.stop();
    m_filesThread->wait();
    delete m_filesThread;
    m_filesThread = nullptr;
    // A stop from fail() ends the run here without cleanUp(). The database copy was renamed
    // earlier, so it stays.
    if (m_failing) {
        end();
        return;
    }
    measure();
    if (!m_filesError.isEmpty())
        return fail({BackupFailure::FilesFailed,
                     QStringLiteral("As fotos e os documentos não puderam ser copiados: %1").arg(m_filesError)});
    // The last step has no later enter() to record its duration, so it is stored here.
    m_durations[m_step] = m_stepClock.elapsed();
    end();
}

void BackupEngine::cancel()
{
    if (m_running)
        fail({BackupFailure::Canceled, QStringLiteral("Processo de cópia cancelada.")});
}

void BackupEngine::fail(const BackupFailure &failure)
{
    // Only the first failure of a running backup counts. Later ones, including those raised by
    // children being stopped, are dropped.
    if (m_failing || !m_running)
        return;
    m_failing = true;
    m_failure = failure;
    m_meter.stop();
    if (m_tool)
        m_tool->kill(); // its finished() is ignored from now on
    if (m_sums)
        m_sums->cancel();
    // Each active child has its own completion path that ends the run. The timer below is used
    // only when no such path is pending.
    if (m_filesThread) {
        m_stopFiles = true; // filesCopied() ends it
        return;
    }
    if (m_scratch && m_scratch->isRunning()) {
        m_scratch->stop(); // serverStopped() cleans up
        return;
    }
    // Outside the signal that brought the failure, which may come from an object removed here.
    QTimer::singleShot(0, this, [this] {
        m_scratch.reset(); // a server that failed to start leaves its private folder until now
        cleanUp();
        end();
    });
}

void BackupEngine::cleanUp()
{
    m_tool.reset();
    // Only a folder that has not yet been renamed to its final name is removed, together with its
    // log.
    if (!m_partialDir.isEmpty()) {
        QDir(m_partialDir).removeRecursively();
        QFile::remove(m_logFile);
        m_partialDir.clear();
    }
}

void BackupEngine::end()
{
    // finished() is emitted at most once per run.
    if (!m_running)
        return;
    m_running = false;
    // The option file object is released with the run. m_failure and the other results stay
    // readable after finished().
    m_options.reset();
    emit finished();
}
