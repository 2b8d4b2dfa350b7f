/*
 * Runs an external tool through a QProcess without blocking. Handlers set up in the constructor
 * gather the output and error chunks as they arrive. A normal exit and a failed start both reach
 * end(), which takes the last buffered bytes, records the exit code and emits finished() once.
 * pipeInto() must be called before start() of both runs.
 */
#include "toolrun.h"
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qsizetype LogKept = 64 * 1024;
}

ToolRun::ToolRun(QObject *parent) : QObject(parent)
{
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] {
        const QByteArray chunk = m_process.readAllStandardError();
        m_log += chunk;
        // Keeps the newest LogKept bytes: at 70 000 bytes the oldest 4 464 are dropped, so the
        // tool's last messages stay for failure().
        if (m_log.size() > LogKept)
            m_log = m_log.right(LogKept);
        if (!m_logFile.isEmpty()) {
            QFile f(m_logFile);
            if (f.open(QIODevice::Append))
                f.write(chunk);
        }
    });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] { m_output += m_process.readAllStandardOutput(); });
    connect(&m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit ? code : -1);
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // the others end in finished()
        // A failed start emits no finished signal, so end() is called here; the message goes into
        // the log that failure() reads.
        m_log += QStringLiteral("%1 não pôde ser iniciado: %2\n").arg(m_name, m_process.errorString()).toUtf8();
        end(-1);
    });
}

ToolRun::~ToolRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void ToolRun::setLogFile(const QString &path)
{
    m_logFile = path;
}

void ToolRun::pipeInto(ToolRun &next)
{
    m_process.setStandardOutputProcess(&next.m_process);
    m_piped = true;
    next.m_fedByPipe = true;
}

void ToolRun::start(const QString &program, const QStringList &arguments)
{
    m_name = QFileInfo(program).fileName();
    m_output.clear();
    m_log.clear();
    m_exitCode = -1;
    m_done = false;
    m_process.start(program, arguments, QIODevice::ReadWrite);
    if (!m_fedByPipe)
        m_process.closeWriteChannel(); // nothing to read: the tool sees the end of its input

}

void ToolRun::kill()
{
    if (m_process.state() != QProcess::NotRunning)
        m_process.kill();
}

bool ToolRun::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

BackupFailure ToolRun::failure() const
{
    if (succeeded())
        return {};
    return BackupFailure::fromToolOutput(m_name, m_exitCode, log());
}

void ToolRun::end(int exitCode)
{
    // Returns at once if this start() has already ended, so finished() is emitted only once.
    if (m_done)
        return;
    // A piped run's output goes to the next process, so there is nothing here to read.
    if (!m_piped)
        m_output += m_process.readAllStandardOutput();
    m_log += m_process.readAllStandardError();
    m_exitCode = exitCode;
    m_done = true;
    emit finished();
}
