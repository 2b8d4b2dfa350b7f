#pragma once
#include "platform/appsettings.h"
#include <QString>
#include <QStringList>

// The workstation's configuration as the program reads it: sys.txt (host), banco.txt (database) and
// vendral.ini (connection settings), written into one folder so that only their owner (and root) can
// read them: the files 0600, a folder made here 0700.
class WorkstationConfig
{
public:
    // `owner`: the system user the files (and the folders made for them) are given to; empty: the
    // user running the program.
    WorkstationConfig(const QString &folder, const QString &owner);

    QString folder() const { return m_folder; }
    // The configuration files already in the folder (which write() would replace).
    QStringList existing() const;
    // Writes the three files. False, with the reason in *error, when it cannot; what was written is
    // then removed again.
    bool write(const QString &host, const QString &database, const AppSettings &settings, QString *error);
    // Removes what write() wrote, and the folders it made.
    void remove();

private:
    bool makeFolder(QString *error);
    bool writeText(const QString &name, const QByteArray &text, QString *error);
    bool giveToOwner(const QString &path, QString *error);

    QString m_folder;
    QString m_owner;
    QStringList m_written;       // files written, for remove()
    QStringList m_madeFolders;   // folders made, deepest last
};
