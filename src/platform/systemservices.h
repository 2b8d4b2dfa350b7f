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
    // Sets the machine's clock to `when` (local time) through the system's own tool, run by its
    // absolute path (clockTool()) in the background: the call returns at once, the window is never
    // held up, and a refusal by the system later on is ignored. Returns false, having started
    // nothing, when this process may not set the clock (maySetClock()) or the tool is missing; true
    // once the tool was started. Tests replace this and never touch the machine's clock.
    virtual bool setClock(const QDateTime &when);
    // Whether this process may set the clock through a tool it starts: it holds CAP_SYS_TIME and the
    // tool inherits it (running as root, or the capability in the ambient set).
    virtual bool maySetClock() const;
    // Gives unused memory back to the system; errors are ignored.
    virtual void trimWorkingSet();
    // The folder holding the program file (symbolic links resolved: /usr/lib/vendral once installed).
    virtual QString programDir() const;
    // The user's own configuration folder: $XDG_CONFIG_HOME/vendral, by default ~/.config/vendral.
    virtual QString userConfigDir() const;
    // The configuration folder for every user of the machine: /etc/vendral.
    virtual QString systemConfigDir() const;
    // The platform's counterparts of the two fixed configuration folders, in search order:
    // the installation folder and the backup folder.
    virtual QString installDir() const;
    virtual QString backupDir() const;
    virtual QDateTime now() const;

    static SystemServices &instance();
    // Replaces the services (tests); nullptr restores the real ones. Ownership stays with the caller.
    static void setInstance(SystemServices *services);

protected:
    // The absolute path of the tool that sets the clock ("date"); empty when it is not installed.
    virtual QString clockTool() const;
    // The tool's arguments for `when`.
    static QStringList clockArguments(const QDateTime &when);
};
