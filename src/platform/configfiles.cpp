/*
 * Builds the lists of folders where the configuration files are looked for, finds the first folder
 * holding a given file, and opens files to check them or read their first line. Every folder list
 * comes from one helper that reads SystemServices and drops empty and repeated entries, so the
 * search order is the order written there. Reading goes through one helper that puts a folder or
 * an unopenable file in *error, with the path in the platform's separators.
 */
#include "configfiles.h"
#include "systemservices.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The folders of the installed program, in search order; empty folders are left out.
QStringList folders(bool withInstallDir)
{
    const SystemServices &s = SystemServices::instance();
    // A folder already listed is not added again, so when two services name the same folder it is
    // searched once, at its first place.
    QStringList out;
    for (const QString &folder : {s.programDir(), s.userConfigDir(), s.systemConfigDir(),
                                  withInstallDir ? s.installDir() : QString(), s.backupDir()})
        if (!folder.isEmpty() && !out.contains(folder))
            out << folder;
    return out;
}

bool openForReading(QFile &f, QString *error)
{
    const QString path = f.fileName();
    // A folder gets its own message rather than the system's reason for the failed open.
    if (QFileInfo(path).isDir()) {
        *error = QStringLiteral("%1: não é um arquivo").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    return true;
}
}

QStringList ConfigFiles::sysFolders()
{
    return folders(true);
}

QStringList ConfigFiles::settingsFolders()
{
    return folders(true);
}

QStringList ConfigFiles::databaseFolders()
{
    return folders(false);
}

QString ConfigFiles::find(const QString &file, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // Empty entries are skipped because QDir with an empty path is the current folder, and a
        // file there would otherwise be found.
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

bool ConfigFiles::readable(const QString &path, QString *error)
{
    QFile f(path);
    return openForReading(f, error);
}

bool ConfigFiles::firstLine(const QString &path, QString *line, QString *error)
{
    QFile f(path);
    if (!openForReading(f, error))
        return false;
    QByteArray bytes = f.readLine();
    // An empty result alone is not an error: an empty file yields no bytes and no error, and then
    // an empty line is returned with true.
    if (bytes.isEmpty() && f.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    // Both line ends are removed in this order, so a file written with "\r\n" gives the same line
    // as one written with "\n".
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    *line = QString::fromUtf8(bytes);
    return true;
}

QString ConfigFiles::missingSysMessage(const QStringList &folders)
{
    QString text = QStringLiteral("Está faltando o arquivo de configuração do sistema procure o resposável pelo sistema");
    text += QStringLiteral("\n\nO arquivo %1 foi procurado nestas pastas, nesta ordem:\n").arg(SysFile);
    for (const QString &folder : folders)
        text += QStringLiteral("    %1\n").arg(QDir::toNativeSeparators(folder));
    text += QStringLiteral("\nPara preparar o banco de dados da corretora e a configuração desta estação, use o "
                           "comando %1 (%1 --help mostra como).").arg(SetupCommand);
    return text;
}
