#pragma once
#include <QString>
#include <QTemporaryDir>

struct AppSettings;

// The account the database tools connect with, written as an option file ("[client]": user,
// password, socket or host and port) of mode 0600 in a private folder of mode 0700, and given to a
// tool as its first option ("--defaults-file=..."), so the password never appears on a command line
// that others could read. The folder and the file go with the object.
class ClientOptionFile
{
public:
    // Host "localhost" connects through the settings' socket (when one is set), as the program does.
    ClientOptionFile(const AppSettings &settings, const QString &host);
    ClientOptionFile(const ClientOptionFile &) = delete;
    ClientOptionFile &operator=(const ClientOptionFile &) = delete;

    // Whether the file could be written; error() says why not.
    bool isValid() const { return m_valid; }
    QString error() const { return m_error; }
    QString path() const;
    // "--defaults-file=<path>", the tool's first option.
    QString option() const;

    // A value as an option file reads it: in double quotes, with backslash and quote escaped.
    static QString quoted(const QString &value);

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_error;
};
