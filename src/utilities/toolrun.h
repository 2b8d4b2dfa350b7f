#pragma once
#include "backupfailure.h"
#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// One run of a database tool, started asynchronously: the window stays responsive while it works.
// Its standard output is kept (unless piped into another run), its error output is kept for the
// failure message and may be appended to a log file. finished() follows every start(), also when the
// program could not be started.
class ToolRun : public QObject
{
    Q_OBJECT
public:
    explicit ToolRun(QObject *parent = nullptr);
    // A tool still running is killed.
    ~ToolRun() override;

    void setLogFile(const QString &path);
    void start(const QString &program, const QStringList &arguments);
    // Sends the tool's standard output into `next`'s standard input; call before both start().
    void pipeInto(ToolRun &next);
    void kill();
    bool isRunning() const;

    bool succeeded() const { return m_done && m_exitCode == 0; }
    // The exit code; -1 when the tool crashed, was killed or could not start.
    int exitCode() const { return m_exitCode; }
    QByteArray output() const { return m_output; }
    QString log() const { return QString::fromUtf8(m_log); }
    // What went wrong, read from the tool's output (BackupFailure::fromToolOutput).
    BackupFailure failure() const;

signals:
    void finished();

private:
    void end(int exitCode);

    QProcess m_process;
    QString m_name;
    QString m_logFile;
    QByteArray m_output;
    QByteArray m_log;
    int m_exitCode = -1;
    bool m_done = false;
    bool m_piped = false;
    bool m_fedByPipe = false;
};
