/*
 * Finds and reads the one-line configuration files. pastasSys and pastasBanco return
 * SystemServices folders in search order, localizar returns the first folder/arquivo path that
 * exists, and primeiraLinha reads up to the first line break only. Empty folder entries are
 * skipped, since QDir("") would stand for the current directory.
 */
#include "configuracao.h"
#include "platform/systemservices.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList Configuracao::pastasSys()
{
    const SystemServices &s = SystemServices::instance();
    return {s.programDir(), s.installDir(), s.backupDir()};
}

QStringList Configuracao::pastasBanco()
{
    const SystemServices &s = SystemServices::instance();
    return {s.programDir(), s.backupDir()};
}

QString Configuracao::localizar(const QString &arquivo, const QStringList &pastas)
{
    for (const QString &pasta : pastas) {
        if (pasta.isEmpty())
            continue;
        const QString caminho = QDir(pasta).filePath(arquivo);
        if (QFileInfo::exists(caminho))
            return caminho;
    }
    return QString();
}

bool Configuracao::primeiraLinha(const QString &caminho, QString *linha, QString *erro)
{
    QFile f(caminho);
    // A folder is refused before open, with a message of its own.
    if (QFileInfo(caminho).isDir()) {
        *erro = QStringLiteral("%1: não é um arquivo").arg(QDir::toNativeSeparators(caminho));
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(caminho), f.errorString());
        return false;
    }
    QByteArray bytes = f.readLine();
    // An empty file gives an empty line and true. The read fails only when nothing came back and
    // the device reports an error.
    if (bytes.isEmpty() && f.error() != QFileDevice::NoError) {
        *erro = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(caminho), f.errorString());
        return false;
    }
    // "\n" is removed, then "\r", so "banco\r\n" and "banco\n" both become "banco". Spaces are
    // kept.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    *linha = QString::fromUtf8(bytes);
    return true;
}
