#pragma once
#include "backupfailure.h"
#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>
#include <memory>

class QTemporaryDir;

// A throwaway database server on a prepared copy, for its proof and for the restore. It runs
// read-only on the copy (the copy stays as it was: every file the server writes goes into a private
// folder), without network and without the grant tables, reachable only through a socket in that
// private folder of mode 0700. The folder is removed when the server has stopped.
class ScratchServer : public QObject
{
    Q_OBJECT
public:
    explicit ScratchServer(QObject *parent = nullptr);
    // A server still running is shut down (waiting a bounded time).
    ~ScratchServer() override;

    // Starts `serverProgram` (mariadbd) on the copy in `dataDir` with the copy's own InnoDB settings
    // (its backup-my.cnf) and the table-name rule of the server it came from. ready() or failed()
    // follows.
    void start(const QString &serverProgram, const QString &dataDir, int lowerCaseTableNames);
    // Asks the server to shut down; stopped() follows (at once when it is not running).
    void stop();
    bool isRunning() const;
    QString socket() const;
    // The last lines of the server's error log.
    QString errorLog() const;

    // How long start() waits for the server to accept connections.
    static constexpr int StartTimeoutMs = 180000;

signals:
    void ready();
    void failed(const BackupFailure &failure);
    void stopped();

private:
    void poll();
    void ended();

    QProcess m_process;
    std::unique_ptr<QTemporaryDir> m_dir;
    QTimer m_poll;
    QTimer m_shutdownWatch;
    QDeadlineTimer m_deadline;
    bool m_ready = false;
    bool m_stopping = false;
    bool m_timedOut = false;
};
