#include "systemservices.h"
#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QProcess>
#include <malloc.h>

namespace {
SystemServices *g_current = nullptr;
}

QString SystemServices::hostName() const
{
    return QHostInfo::localHostName().left(255);
}

QString SystemServices::ipv4Address() const
{
    const QHostInfo info = QHostInfo::fromName(hostName());
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return QString();
}

bool SystemServices::setClock(const QDateTime &when)
{
    // Only a privileged process may set the clock; a refusal is reported, never raised.
    const int rc = QProcess::execute(QStringLiteral("date"),
                                     {QStringLiteral("-s"), when.toString(Qt::ISODate)});
    return rc == 0;
}

void SystemServices::trimWorkingSet()
{
    malloc_trim(0);
}

QString SystemServices::programDir() const
{
    return QCoreApplication::applicationDirPath();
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
    static SystemServices real;
    return g_current ? *g_current : real;
}

void SystemServices::setInstance(SystemServices *services)
{
    g_current = services;
}
