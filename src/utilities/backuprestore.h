#pragma once
#include "backupfailure.h"
#include "backupmanifest.h"
#include "platform/appsettings.h"
#include <QObject>
#include <QStringList>
#include <memory>

class ClientOptionFile;
class DatabaseSums;
class ScratchServer;
class ToolRun;

// Where a restore takes its copy from and what it restores into.
struct RestoreRequest {
    AppSettings settings; // the account, socket and port of the target server, the tools folder
    QString host;         // the target server's host ("localhost": the settings' socket)
    QString copyDir;      // a proven copy (a folder holding manifest.tsv)
    QString database;     // the target database; empty: the database the copy holds
    bool replace = false; // drop a target database that already holds tables
};

// Restores a proven copy into a database and checks it against the copy's manifest: a throwaway
// read-only server is started on the copy (the copy stays as it was), its database is transferred by
// the server's dump tool into the target database, created with the copy's character set, and every
// table's rows and checksum are compared with the manifest. A target that already holds tables is
// refused unless replacing was asked for. Asynchronous: finished() follows start().
class BackupRestore : public QObject
{
    Q_OBJECT
public:
    explicit BackupRestore(QObject *parent = nullptr);
    ~BackupRestore() override;

    // The copy to restore from `folder`: the folder itself when it holds a manifest, else the newest
    // copy inside it (a dated folder). Empty, with the reason in *error, when there is none.
    static QString findCopy(const QString &folder, QString *error);

    void start(const RestoreRequest &request);
    bool isRunning() const { return m_running; }

    BackupFailure failure() const { return m_failure; }
    BackupManifest manifest() const { return m_manifest; }
    QString database() const { return m_database; }
    // The restored database's tables, after the check.
    QList<TableSum> restored() const { return m_restored; }

signals:
    void stepChanged(const QString &text);
    void finished();

private:
    void targetChecked();
    void serverReady();
    void created();
    void transferred();
    void serverStopped();
    void summed();
    void fail(const BackupFailure &failure);
    void end();
    QStringList targetConnection() const;

    RestoreRequest m_request;
    QString m_database;
    BackupManifest m_manifest;
    std::unique_ptr<ClientOptionFile> m_options;
    std::unique_ptr<ToolRun> m_client;
    std::unique_ptr<ToolRun> m_dump;
    std::unique_ptr<ScratchServer> m_scratch;
    std::unique_ptr<DatabaseSums> m_sums;
    QList<TableSum> m_restored;
    BackupFailure m_failure;
    bool m_running = false;
    bool m_failing = false;
};
