#pragma once
#include "backupfailure.h"
#include <QString>
#include <initializer_list>

// The database server's own programs that the backup and the restore run, found in the folder the
// settings name (only there), else in the usual system folders.
class BackupTools
{
public:
    enum Tool {
        Backup, // mariadb-backup: the hot physical copy and its preparation
        Server, // mariadbd: the scratch server that proves the copy
        Client, // mariadb: statements against a server
        Dump,   // mariadb-dump: the restore's transfer from the copy into a database
    };

    explicit BackupTools(const QString &toolsDir = QString());

    // The tool's absolute path; empty when it is missing or not executable.
    QString path(Tool tool) const;
    static QString name(Tool tool);
    // The Debian package that installs the tool.
    static QString package(Tool tool);
    // ToolMissing for the first of `tools` that is missing; none when all are there.
    BackupFailure missing(std::initializer_list<Tool> tools) const;

private:
    QString m_toolsDir;
};
