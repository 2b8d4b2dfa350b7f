/*
 * Locates and reads the one-line configuration files. The folder lists come from SystemServices in
 * search order, find returns the first folder/file path that exists, and firstLine reads only up
 * to the first line break. An empty folder entry is skipped, because QDir("") would otherwise
 * resolve against the current directory.
 */
#include "configfiles.h"
#include "platform/systemservices.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList ConfigFiles::sysFolders()
{
    const SystemServices &s = SystemServices::instance();
    return {s.programDir(), s.installDir(), s.backupDir()};
}

QStringList ConfigFiles::databaseFolders()
{
    const SystemServices &s = SystemServices::instance();
    return {s.programDir(), s.backupDir()};
}

QString ConfigFiles::find(const QString &file, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

bool ConfigFiles::firstLine(const QString &path, QString *line, QString *error)
{
    QFile f(path);
    // A folder is rejected before opening and gets its own message.
    if (QFileInfo(path).isDir()) {
        *error = QStringLiteral("%1: não é um arquivo").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    QByteArray bytes = f.readLine();
    // An empty file yields an empty line and true. Only an empty read together with a device error
    // fails.
    if (bytes.isEmpty() && f.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    // "\n" is stripped first, then "\r", so "host\r\n" and "host\n" both give "host". Other blanks
    // stay.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    *line = QString::fromUtf8(bytes);
    return true;
}
