/*
 * Runs a throwaway database server process on a copy's data folder and reports when it accepts
 * connections, fails or has stopped. start() builds the private folder and the arguments, then
 * starts the process and a 100 ms poll. The poll probes the socket until it connects or the
 * deadline passes. stop() asks for a shutdown and starts a 60 s watch that kills the process if it
 * hangs. Every process end comes to ended(), which uses m_stopping, m_timedOut and m_ready to
 * choose between stopped() and one of the failed() messages.
 */
#include "scratchserver.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <unistd.h>

ScratchServer::ScratchServer(QObject *parent) : QObject(parent)
{
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &ScratchServer::poll);
    m_shutdownWatch.setSingleShot(true);
    // A server still running when the shutdown watch fires is killed; its end then comes through
    // ended(), which still reports stopped().
    connect(&m_shutdownWatch, &QTimer::timeout, this, [this] { m_process.kill(); });
    connect(&m_process, &QProcess::finished, this, &ScratchServer::ended);
    // A start failure emits no finished(), so it is routed to ended() here; other errors are left
    // to finished().
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            ended();
    });
}

ScratchServer::~ScratchServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // Up to 30 s for a clean shutdown, then a kill and up to 5 s more; the destructor blocks
        // for that long.
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

void ScratchServer::start(const QString &serverProgram, const QString &dataDir, int lowerCaseTableNames)
{
    // Reset so a reused object reports only this run's state.
    m_ready = false;
    m_stopping = false;
    m_timedOut = false;
    // Short, private paths: a socket path must stay under ~107 characters.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vendral-prova-XXXXXX"));
    if (!m_dir->isValid()) {
        // Emitted synchronously, before start() returns.
        emit failed({BackupFailure::ProofFailed,
                     QStringLiteral("Não foi possível criar a pasta temporária do servidor de prova: %1")
                         .arg(m_dir->errorString())});
        return;
    }
    const QString dir = m_dir->path();
    const QString settings = QDir(dataDir).filePath(QStringLiteral("backup-my.cnf"));
    QStringList args;
    // The copy's own settings file when present, else no option file at all, so no system-wide
    // option file changes the scratch server.
    args << (QFileInfo::exists(settings) ? QStringLiteral("--defaults-file=") + settings : QStringLiteral("--no-defaults"))
         << QStringLiteral("--datadir=") + QDir(dataDir).absolutePath()
         << QStringLiteral("--socket=") + socket()
         << QStringLiteral("--pid-file=") + dir + QStringLiteral("/mysqld.pid")
         << QStringLiteral("--log-error=") + dir + QStringLiteral("/mysqld.err")
         << QStringLiteral("--tmpdir=") + dir
         << QStringLiteral("--aria-log-dir-path=") + dir
         << QStringLiteral("--log-ddl-recovery=") + dir + QStringLiteral("/ddl_recovery.log")
         << QStringLiteral("--master-info-file=") + dir + QStringLiteral("/master.info")
         << QStringLiteral("--relay-log=") + dir + QStringLiteral("/relay")
         << QStringLiteral("--innodb-read-only=1")
         << QStringLiteral("--lower-case-table-names=%1").arg(lowerCaseTableNames)
         << QStringLiteral("--skip-networking") << QStringLiteral("--skip-grant-tables")
         << QStringLiteral("--skip-log-bin") << QStringLiteral("--skip-slave-start")
         << QStringLiteral("--event-scheduler=DISABLED") << QStringLiteral("--performance-schema=OFF")
         << QStringLiteral("--innodb-buffer-pool-size=256M")
         << QStringLiteral("--innodb-buffer-pool-load-at-startup=0")
         << QStringLiteral("--innodb-buffer-pool-dump-at-shutdown=0")
         << QStringLiteral("--max-connections=20");
    // The server refuses to run as root unless told to.
    if (geteuid() == 0)
        args << QStringLiteral("--user=root");
    // Stderr goes to mysqld.out in the private folder, so errorLog() can read it together with
    // mysqld.err.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(dir + QStringLiteral("/mysqld.out"));
    // The deadline counts from the process start, not from the first poll.
    m_deadline = QDeadlineTimer(StartTimeoutMs);
    m_process.start(serverProgram, args);
    m_poll.start();
}

QString ScratchServer::socket() const
{
    // Empty before the first start() and after the folder is removed on stop.
    return m_dir ? m_dir->filePath(QStringLiteral("mysqld.sock")) : QString();
}

bool ScratchServer::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

QString ScratchServer::errorLog() const
{
    if (!m_dir)
        return QString();
    QString text;
    // The captured stderr comes first in the text, then the server's own error log; files that
    // cannot be opened are skipped.
    for (const char *name : {"mysqld.out", "mysqld.err"}) {
        QFile f(m_dir->filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

void ScratchServer::poll()
{
    // Only a running process is probed; one still starting waits for the next tick.
    if (m_process.state() != QProcess::Running)
        return; // ended() reports it
    QLocalSocket probe;
    probe.connectToServer(socket());
    // A connection proves the server accepts clients; the probe is dropped at once.
    if (probe.waitForConnected(200)) {
        probe.abort();
        m_poll.stop();
        m_ready = true;
        emit ready();
        return;
    }
    // Checked only after a failed probe, so a server that answers at the deadline still counts as
    // ready.
    if (m_deadline.hasExpired()) {
        m_poll.stop();
        m_timedOut = true; // ended() reports it
        m_process.kill();
    }
}

void ScratchServer::stop()
{
    m_poll.stop();
    // With no process there is nothing to wait for: the folder goes and stopped() is emitted
    // straight away.
    if (m_process.state() == QProcess::NotRunning) {
        m_dir.reset();
        emit stopped();
        return;
    }
    m_stopping = true;
    m_process.terminate(); // a normal shutdown
    m_shutdownWatch.start(60000);
}

void ScratchServer::ended()
{
    m_poll.stop();
    m_shutdownWatch.stop();
    // An end asked for by stop(): the private folder and the server's logs are removed.
    if (m_stopping) {
        m_stopping = false;
        m_dir.reset();
        emit stopped();
        return;
    }
    // The kill came from poll() after the deadline.
    if (m_timedOut) {
        m_timedOut = false;
        emit failed({BackupFailure::ProofFailed,
                     QStringLiteral("O servidor de prova não ficou pronto em %1 segundos.\n\n%2")
                         .arg(StartTimeoutMs / 1000)
                         .arg(BackupFailure::errorLines(errorLog()))});
        return;
    }
    // A program that could not start is explained by the process error; otherwise by the server's
    // logs.
    const QString why = m_process.error() == QProcess::FailedToStart ? m_process.errorString()
                                                                       : BackupFailure::errorLines(errorLog(), 4);
    // m_ready tells a server that died during the proof from one that never came up; the folder is
    // kept, so errorLog() stays readable.
    emit failed({BackupFailure::ProofFailed,
                 m_ready ? QStringLiteral("O servidor de prova parou durante a conferência da cópia.\n\n%1").arg(why)
                         : QStringLiteral("O servidor de prova não iniciou com a cópia.\n\n%1").arg(why)});
}
