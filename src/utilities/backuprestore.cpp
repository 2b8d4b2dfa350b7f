/*
 * Runs a restore as a chain of asynchronous steps, each started by the signal that ends the one
 * before: count the target's tables, start the scratch server on the copy, create the target
 * database, pipe the scratch server's dump into the client, stop the scratch server, then sum the
 * restored tables and compare them with the manifest. fail() kills the running tools and, while
 * the scratch server runs, waits for its stopped signal before ending; m_failing makes the
 * handlers of later signals return at once, and end() emits finished once per run.
 */
#include "backuprestore.h"
#include "backuptools.h"
#include "clientoptionfile.h"
#include "databasesums.h"
#include "scratchserver.h"
#include "toolrun.h"
#include <QDir>
#include <QFileInfo>
#include <QTimer>

BackupRestore::BackupRestore(QObject *parent) : QObject(parent)
{
}

BackupRestore::~BackupRestore() = default;

QString BackupRestore::findCopy(const QString &folder, QString *error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        *error = QStringLiteral("A pasta %1 não existe.").arg(folder);
        return QString();
    }
    // A folder holding a manifest is itself the copy; otherwise only its direct subfolders are
    // searched, one level deep.
    if (dir.exists(BackupManifest::fileName()))
        return dir.absolutePath();
    // A dated folder: its copies are named <database>-<hhmmss>, the newest last in name order of the
    // time, so take the one written last.
    QFileInfoList copies;
    for (const QFileInfo &f : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QDir(f.absoluteFilePath()).exists(BackupManifest::fileName()))
            copies << f;
    if (copies.isEmpty()) {
        *error = QStringLiteral("A pasta %1 não contém nenhuma cópia conferida (com %2).").arg(folder, BackupManifest::fileName());
        return QString();
    }
    // Orders copies by their manifest's modification time, oldest first, with equal times broken
    // by folder name, so for db-101500 and db-143000 written at the same moment db-143000 comes
    // last and is returned.
    std::sort(copies.begin(), copies.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = QFileInfo(QDir(a.absoluteFilePath()).filePath(BackupManifest::fileName())).lastModified();
        const QDateTime tb = QFileInfo(QDir(b.absoluteFilePath()).filePath(BackupManifest::fileName())).lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    return copies.constLast().absoluteFilePath();
}

QStringList BackupRestore::targetConnection() const
{
    // Every client run, the check, the creation, the load and the sums, reaches the target with
    // these same arguments, built from the option file made in start().
    return {m_options->option(), QStringLiteral("--default-character-set=utf8mb4")};
}

void BackupRestore::start(const RestoreRequest &request)
{
    m_request = request;
    // Results of a previous run are cleared so the same object can run another restore.
    m_failure = {};
    m_restored.clear();
    m_running = true;
    m_failing = false;
    QString error;
    const std::optional<BackupManifest> manifest = BackupManifest::read(request.copyDir, &error);
    BackupFailure failure;
    if (!manifest) {
        // An unreadable or invalid manifest counts as a failed proof, since the copy cannot be
        // checked without it.
        failure = {BackupFailure::ProofFailed, QStringLiteral("A cópia não tem um manifesto válido: %1").arg(error)};
    } else {
        m_manifest = *manifest;
        // An empty request database restores under the name the copy was taken from.
        m_database = request.database.isEmpty() ? m_manifest.database : request.database;
        // The server, dump and client tools must all be present before anything runs.
        failure = BackupTools(request.settings.toolsDir).missing({BackupTools::Server, BackupTools::Dump, BackupTools::Client});
    }
    if (failure.isNone()) {
        m_options = std::make_unique<ClientOptionFile>(request.settings, request.host);
        if (!m_options->isValid())
            failure = {BackupFailure::NotWritable,
                       QStringLiteral("Não foi possível criar o arquivo temporário da conexão: %1").arg(m_options->error())};
    }
    if (!failure.isNone()) {
        m_failure = failure;
        // Even a failure found here is reported on the next event-loop turn, so finished() always
        // comes after start() has returned, never during it.
        QTimer::singleShot(0, this, &BackupRestore::end);
        return;
    }
    emit stepChanged(QStringLiteral("Verificando o banco de dados %1").arg(m_database));
    m_client = std::make_unique<ToolRun>();
    connect(m_client.get(), &ToolRun::finished, this, &BackupRestore::targetChecked);
    m_client->start(BackupTools(request.settings.toolsDir).path(BackupTools::Client),
                    targetConnection() + QStringList{QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), QStringLiteral("-e"),
                                                     QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = %1")
                                                         .arg(DatabaseSums::literal(m_database))});
}

void BackupRestore::targetChecked()
{
    if (!m_client->succeeded())
        return fail(m_client->failure());
    const int tables = m_client->output().trimmed().toInt();
    // With replace set, a target that holds tables is accepted; serverReady drops it before
    // creating it again.
    if (tables > 0 && !m_request.replace)
        return fail({BackupFailure::TargetNotEmpty,
                     QStringLiteral("O banco de dados %1 já tem %2 tabelas; para substituí-lo pela cópia, peça a substituição "
                                    "(--replace).")
                         .arg(m_database)
                         .arg(tables)});
    emit stepChanged(QStringLiteral("Abrindo a cópia %1").arg(m_request.copyDir));
    m_scratch = std::make_unique<ScratchServer>();
    connect(m_scratch.get(), &ScratchServer::ready, this, &BackupRestore::serverReady);
    connect(m_scratch.get(), &ScratchServer::failed, this, &BackupRestore::fail);
    connect(m_scratch.get(), &ScratchServer::stopped, this, &BackupRestore::serverStopped);
    // The scratch server gets the origin server's table-name rule from the manifest, so table
    // names are looked up as they were when the copy was taken.
    m_scratch->start(BackupTools(m_request.settings.toolsDir).path(BackupTools::Server), m_request.copyDir,
                     m_manifest.lowerCaseTableNames);
}

void BackupRestore::serverReady()
{
    if (m_failing)
        return;
    QString sql;
    const QString db = DatabaseSums::identifier(m_database);
    // The drop runs only when replacing; without it CREATE ... IF NOT EXISTS keeps an existing
    // empty target as it is, its character set included.
    if (m_request.replace)
        sql += QStringLiteral("DROP DATABASE IF EXISTS %1; ").arg(db);
    sql += QStringLiteral("CREATE DATABASE IF NOT EXISTS %1").arg(db);
    // Character set and collation are added only when the manifest has them; otherwise the target
    // server's defaults apply.
    if (!m_manifest.charset.isEmpty())
        sql += QStringLiteral(" CHARACTER SET %1").arg(m_manifest.charset);
    if (!m_manifest.collation.isEmpty())
        sql += QStringLiteral(" COLLATE %1").arg(m_manifest.collation);
    m_client = std::make_unique<ToolRun>();
    connect(m_client.get(), &ToolRun::finished, this, &BackupRestore::created);
    m_client->start(BackupTools(m_request.settings.toolsDir).path(BackupTools::Client),
                    targetConnection() + QStringList{QStringLiteral("-e"), sql});
}

void BackupRestore::created()
{
    if (m_failing)
        return;
    if (!m_client->succeeded())
        return fail(m_client->failure());
    emit stepChanged(QStringLiteral("Restaurando as tabelas em %1").arg(m_database));
    const BackupTools tools(m_request.settings.toolsDir);
    m_dump = std::make_unique<ToolRun>();
    m_client = std::make_unique<ToolRun>();
    // The dump's output feeds the client's input; both finish signals go to transferred(), which
    // waits until neither runs.
    m_dump->pipeInto(*m_client);
    connect(m_dump.get(), &ToolRun::finished, this, &BackupRestore::transferred);
    connect(m_client.get(), &ToolRun::finished, this, &BackupRestore::transferred);
    // The client loads into m_database while the dump below reads the copy's own database;
    // --no-create-db keeps the dump from naming a database, so the tables land in the target even
    // under another name.
    m_client->start(tools.path(BackupTools::Client), targetConnection() + QStringList{m_database});
    // --no-defaults ignores option files, and the dump reaches the scratch server as root through
    // its socket rather than over the target's connection.
    m_dump->start(tools.path(BackupTools::Dump),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_scratch->socket(), QStringLiteral("--user=root"),
                   QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("--single-transaction"),
                   QStringLiteral("--skip-lock-tables"), QStringLiteral("--hex-blob"), QStringLiteral("--quick"),
                   QStringLiteral("--triggers"), QStringLiteral("--skip-dump-date"), QStringLiteral("--no-create-db"),
                   QStringLiteral("--net-buffer-length=1048576"), m_manifest.database});
}

void BackupRestore::transferred()
{
    // Runs once for each of the two tools; only the call after both have stopped goes on.
    if (m_failing || m_dump->isRunning() || m_client->isRunning())
        return;
    // The dump's failure is checked first, so when both fail its reason is the one reported.
    if (!m_dump->succeeded())
        return fail(m_dump->failure());
    if (!m_client->succeeded())
        return fail(m_client->failure());
    // The copy's server is stopped before summing; the sums read only the target.
    m_scratch->stop(); // serverStopped() checks the result
}

void BackupRestore::serverStopped()
{
    // A stop asked for by fail() ends the run here instead of going on to the check.
    if (m_failing) {
        end();
        return;
    }
    emit stepChanged(QStringLiteral("Conferindo %1 com o manifesto da cópia").arg(m_database));
    m_sums = std::make_unique<DatabaseSums>();
    connect(m_sums.get(), &DatabaseSums::finished, this, &BackupRestore::summed);
    m_sums->start(BackupTools(m_request.settings.toolsDir).path(BackupTools::Client), targetConnection(), m_database);
}

void BackupRestore::summed()
{
    if (!m_sums->failure().isNone())
        return fail(m_sums->failure());
    m_restored = m_sums->sums();
    // The restored tables must match the manifest exactly: every table present with the same rows
    // and checksum, and no table beyond them.
    const QStringList differences = m_manifest.differences(m_restored);
    if (!differences.isEmpty())
        return fail({BackupFailure::Mismatch, QStringLiteral("O banco restaurado não confere com o manifesto:\n")
                                                  + differences.join(QLatin1Char('\n'))});
    end();
}

void BackupRestore::fail(const BackupFailure &failure)
{
    // Only the first failure of a run is kept; any failure after it, or after end(), is ignored.
    if (m_failing || !m_running)
        return;
    m_failing = true;
    m_failure = failure;
    if (m_dump)
        m_dump->kill();
    if (m_client)
        m_client->kill();
    // While the scratch server still runs, ending waits for its stopped signal, so finished()
    // comes only after the server is down.
    if (m_scratch && m_scratch->isRunning()) {
        m_scratch->stop(); // serverStopped() ends
        return;
    }
    // fail() may be running inside a signal of the scratch server itself, so it is destroyed only
    // on the next event-loop turn, not during that signal.
    QTimer::singleShot(0, this, [this] {
        m_scratch.reset(); // a server that failed to start leaves its private folder until now
        end();
    });
}

void BackupRestore::end()
{
    if (!m_running)
        return;
    m_running = false;
    // The connection's option file is released at the end of every run, whether it succeeded or
    // failed.
    m_options.reset();
    emit finished();
}
