/*
 * Gives the real Linux versions of the operating-system services: host name and address lookup,
 * fixed folders, the current time, memory trimming and setting the clock. Setting the clock first
 * checks for the clock tool and for CAP_SYS_TIME in /proc/self/status, then starts the tool
 * without waiting for it, owned by the application object. instance() returns the object installed
 * through setInstance, or otherwise a real instance built on first use.
 */
#include "systemservices.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QProcess>
#include <QStandardPaths>
#include <malloc.h>
#include <unistd.h>

namespace {
// Null means the real services are in use; the object pointed to is not owned here.
SystemServices *g_current = nullptr;

constexpr int CapSysTime = 25; // CAP_SYS_TIME, linux/capability.h

// Whether the capability set of /proc/self/status named `field` ("CapEff", "CapAmb") holds `bit`.
bool hasCapability(const QByteArray &status, const char *field, int bit)
{
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.split('\n')) {
        if (!line.startsWith(key))
            continue;
        bool ok = false;
        // The set is a hexadecimal mask. For example, "0000000002000000" is 0x2000000, that is
        // 2^25, so shifting it by 25 leaves 1. Text that does not parse counts as not holding the
        // bit.
        const quint64 set = line.mid(key.size()).trimmed().toULongLong(&ok, 16);
        return ok && (set >> bit) & 1u;
    }
    return false;
}
}

QString SystemServices::hostName() const
{
    // The name is cut to at most 255 characters.
    return QHostInfo::localHostName().left(255);
}

QString SystemServices::ipv4Address() const
{
    // The lookup blocks until the name is resolved.
    const QHostInfo info = QHostInfo::fromName(hostName());
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return QString();
}

bool SystemServices::maySetClock() const
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray status = f.readAll();
    // A started program keeps the capability when it runs as root, or when it is ambient.
    return (geteuid() == 0 && hasCapability(status, "CapEff", CapSysTime))
           || hasCapability(status, "CapAmb", CapSysTime);
}

QString SystemServices::clockTool() const
{
    for (const char *path : {"/usr/bin/date", "/bin/date"}) {
        const QFileInfo tool(QString::fromLatin1(path));
        if (tool.isFile() && tool.isExecutable())
            return tool.absoluteFilePath();
    }
    return QString();
}

QStringList SystemServices::clockArguments(const QDateTime &when)
{
    // Date and time travel together as a single argument. The tool is started directly with no
    // shell, so the space between them is not split.
    return {QStringLiteral("--set=") + when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
}

bool SystemServices::setClock(const QDateTime &when)
{
    const QString tool = clockTool();
    // Each failed check returns before any process is made.
    if (!when.isValid() || tool.isEmpty() || !maySetClock())
        return false;
    // Started and left to finish on its own; the process object goes when the tool ends.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(tool);
    process->setArguments(clockArguments(when));
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    // finished is not emitted when the tool fails to start, so that case frees the object here.
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start();
    return true;
}

void SystemServices::trimWorkingSet()
{
    // With a padding of 0, glibc keeps no spare memory at the top of the heap.
    malloc_trim(0);
}

QString SystemServices::programDir() const
{
    return QCoreApplication::applicationDirPath();
}

QString SystemServices::userConfigDir() const
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // When no writable configuration location is known, the result is empty rather than a relative
    // "vendral" path.
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("vendral"));
}

QString SystemServices::systemConfigDir() const
{
    return QStringLiteral("/etc/vendral");
}

QString SystemServices::installDir() const
{
    return QStringLiteral("/opt/vendral");
}

QString SystemServices::backupDir() const
{
    return QStringLiteral("/var/backups/vendral");
}

QDateTime SystemServices::now() const
{
    return QDateTime::currentDateTime();
}

SystemServices &SystemServices::instance()
{
    // Built on first call; a replacement set through setInstance takes precedence while it is
    // installed.
    static SystemServices real;
    return g_current ? *g_current : real;
}

void SystemServices::setInstance(SystemServices *services)
{
    g_current = services;
}
