/*
 * Finds the database server's programs on disk and reports the first one that is missing. When a
 * tools folder is configured, path() looks only there. Otherwise it searches PATH and then four
 * fixed system folders. missing() checks the requested tools in order through path(). It turns the
 * first empty result into a ToolMissing failure naming the program and the package that installs
 * it.
 */
#include "backuptools.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

BackupTools::BackupTools(const QString &toolsDir) : m_toolsDir(toolsDir)
{
}

QString BackupTools::name(Tool tool)
{
    switch (tool) {
    case Backup: return QStringLiteral("mariadb-backup");
    case Server: return QStringLiteral("mariadbd");
    case Client: return QStringLiteral("mariadb");
    case Dump: return QStringLiteral("mariadb-dump");
    }
    // Reached only for a value outside the four enumerators; the caller then gets an empty name.
    return QString();
}

QString BackupTools::package(Tool tool)
{
    switch (tool) {
    case Backup: return QStringLiteral("mariadb-backup");
    case Server: return QStringLiteral("mariadb-server");
    case Client:
    case Dump: return QStringLiteral("mariadb-client");
    }
    return QString();
}

QString BackupTools::path(Tool tool) const
{
    if (!m_toolsDir.isEmpty()) {
        const QFileInfo f(QDir(m_toolsDir).filePath(name(tool)));
        // A configured folder is final: a file there that is absent or not executable gives an
        // empty path, with no fallback to the system search.
        return f.isFile() && f.isExecutable() ? f.absoluteFilePath() : QString();
    }
    // The server lives in sbin, which an ordinary user's PATH may lack.
    QString found = QStandardPaths::findExecutable(name(tool));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name(tool), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                                            QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")});
    return found;
}

BackupFailure BackupTools::missing(std::initializer_list<Tool> tools) const
{
    for (Tool t : tools) {
        if (path(t).isEmpty()) {
            // The folder is named in the message only when one was configured, e.g. " em
            // /opt/db/bin"; with the system search the suffix is empty.
            const QString where = m_toolsDir.isEmpty() ? QString() : QStringLiteral(" em %1").arg(m_toolsDir);
            return {BackupFailure::ToolMissing,
                    QStringLiteral("O programa %1 não foi encontrado%2. Instale o pacote %3 no servidor "
                                   "(os scripts do sistema o instalam).")
                        .arg(name(t), where, package(t))};
        }
    }
    // A default BackupFailure, returned only when every requested tool has a path; an empty list
    // also lands here.
    return {};
}
