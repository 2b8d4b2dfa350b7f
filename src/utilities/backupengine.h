#pragma once
#include "backupfailure.h"
#include "backupmanifest.h"
#include "platform/appsettings.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <memory>

class ClientOptionFile;
class DatabaseSums;
class QThread;
class ScratchServer;
class ToolRun;

// What one backup copies, and where to.
struct BackupRequest {
    AppSettings settings;    // the account, socket and port of the connection, the server's data
                             // folder, the pictures folder and the tools folder
    QString host;            // the connection's host; the copy is taken on the server's own machine
    QString database;        // the database in use
    QString datedFolder;     // <backup root>/<ddmmyyyy>, which must exist
    QDateTime when;          // names the copy
};

// The backup of the database in use, without widgets: a consistent hot copy with the server's own
// tool (mariadb-backup, which holds writers back only for a moment at its end and locks nothing on the
// program's connection), prepared, then proven by a throwaway read-only server started on it (every
// table present and readable, each table's rows and checksum written into the copy's manifest), and
// the pictures and documents beside the server copied into "FotosDocumentos". Everything runs in
// other processes or a worker thread: start() returns at once, and finished() follows.
//
// The copy is written into "<dated folder>/<database>-<hhmmss>.incompleta" and gets its final name
// "<database>-<hhmmss>" only when it has been proven; whatever fails, the unfinished copy and the
// scratch server are removed, and failure() says why.
class BackupEngine : public QObject
{
    Q_OBJECT
public:
    enum Step { Copying, Preparing, Proving, CopyingFiles };
    Q_ENUM(Step)

    explicit BackupEngine(QObject *parent = nullptr);
    // Stops whatever still runs and removes an unfinished copy.
    ~BackupEngine() override;

    // The dated folder of `day` under `root` ("<root>/ddmmyyyy").
    static QString datedFolder(const QString &root, const QDate &day);
    static QString filesFolderName(); // "FotosDocumentos"
    // The folder whose pictures and documents are copied: the settings' pictures_dir, else the folder
    // that holds the server's data folder.
    static QString picturesFolder(const AppSettings &settings, const QString &serverDataDir);
    static QString stepText(Step step);
    // A size as the user reads it ("1,5 GB").
    static QString sizeText(qint64 bytes);

    // Reads what it needs from the shared connection (the tables, the server's data folder and
    // table-name rule), checks the tools, the folders and the free space, then starts the copy.
    void start(const BackupRequest &request);
    // Stops the work; finished() follows with the failure Canceled.
    void cancel();
    bool isRunning() const { return m_running; }

    BackupFailure failure() const { return m_failure; }
    // The proven copy and its manifest, after a successful run.
    QString copyDir() const { return m_copyDir; }
    BackupManifest manifest() const { return m_manifest; }
    // How long each step took, in milliseconds.
    qint64 duration(Step step) const { return m_durations.value(step); }
    // Bytes written by the copy and the files step.
    qint64 bytesCopied() const { return m_bytes; }

signals:
    void stepChanged(BackupEngine::Step step);
    // `expected` is an estimate; 0 when unknown.
    void progress(qint64 bytesCopied, qint64 expected);
    void finished();

private:
    BackupFailure check();
    void enter(Step step);
    void copy();
    void copied();
    void prepared();
    void serverReady();
    void summed();
    void serverStopped();
    void copyFiles();
    void filesCopied();
    void fail(const BackupFailure &failure);
    void cleanUp();
    void end();
    void measure();

    BackupRequest m_request;
    QString m_dataDir;
    int m_lowerCaseTableNames = 0;
    QStringList m_liveTables;
    qint64 m_expected = 0;
    QString m_name;        // <database>-<hhmmss>
    QString m_partialDir;
    QString m_logFile;
    QString m_copyDir;
    QString m_filesDir;
    QString m_filesError;
    qint64 m_filesBase = 0;
    std::unique_ptr<ClientOptionFile> m_options;
    std::unique_ptr<ToolRun> m_tool;
    std::unique_ptr<ScratchServer> m_scratch;
    std::unique_ptr<DatabaseSums> m_sums;
    QThread *m_filesThread = nullptr;
    std::atomic<bool> m_stopFiles{false};
    BackupManifest m_manifest;
    BackupFailure m_failure;
    Step m_step = Copying;
    QHash<Step, qint64> m_durations;
    QElapsedTimer m_stepClock;
    QTimer m_meter;
    qint64 m_bytes = 0;
    bool m_running = false;
    bool m_failing = false;
};
