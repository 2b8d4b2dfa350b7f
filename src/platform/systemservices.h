#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// Operating-system services the program relies on, behind one interface that tests replace.
class SystemServices
{
public:
    virtual ~SystemServices() = default;

    virtual QString hostName() const;
    // First IPv4 address the host name resolves to; empty when it resolves to none.
    virtual QString ipv4Address() const;
    // Sets the machine's clock; false when refused. Tests replace this and never touch the clock.
    virtual bool setClock(const QDateTime &when);
    // Gives unused memory back to the system; errors are ignored.
    virtual void trimWorkingSet();
    // The folder holding the program file.
    virtual QString programDir() const;
    // The platform's counterparts of the two fixed configuration folders, in search order:
    // the installation folder and the backup folder.
    virtual QString installDir() const;
    virtual QString backupDir() const;
    virtual QDateTime now() const;

    static SystemServices &instance();
    // Replaces the services (tests); nullptr restores the real ones. Ownership stays with the caller.
    static void setInstance(SystemServices *services);
};
