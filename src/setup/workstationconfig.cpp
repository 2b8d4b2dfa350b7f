#include "workstationconfig.h"
#include "platform/configfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QStringList fileNames()
{
    return {ConfigFiles::SysFile, ConfigFiles::DatabaseFile, AppSettings::fileName()};
}

QString systemError(const QString &path)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}
}

WorkstationConfig::WorkstationConfig(const QString &folder, const QString &owner)
    : m_folder(folder), m_owner(owner)
{
}

QStringList WorkstationConfig::existing() const
{
    QStringList out;
    for (const QString &name : fileNames()) {
        const QString path = QDir(m_folder).filePath(name);
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            out << path;
    }
    return out;
}

bool WorkstationConfig::makeFolder(QString *error)
{
    // Each missing folder on the way is made and given to the owner, so that a folder made by root in
    // a user's home (~/.config) belongs to that user.
    QStringList missing;
    for (QString p = m_folder; !QFileInfo::exists(p); p = QFileInfo(p).path())
        missing.prepend(p);
    for (const QString &p : missing) {
        if (::mkdir(QFile::encodeName(p).constData(), 0700) != 0) {
            *error = systemError(p);
            return false;
        }
        m_madeFolders << p;
        if (!giveToOwner(p, error))
            return false;
    }
    if (!QFileInfo(m_folder).isDir()) {
        *error = QStringLiteral("%1: não é uma pasta").arg(m_folder);
        return false;
    }
    return true;
}

bool WorkstationConfig::giveToOwner(const QString &path, QString *error)
{
    if (m_owner.isEmpty())
        return true;
    const passwd *pw = getpwnam(m_owner.toLocal8Bit().constData());
    if (!pw) {
        *error = QStringLiteral("Usuário do sistema desconhecido: %1").arg(m_owner);
        return false;
    }
    if (::lchown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) != 0) {
        *error = systemError(path);
        return false;
    }
    return true;
}

bool WorkstationConfig::writeText(const QString &name, const QByteArray &text, QString *error)
{
    const QString path = QDir(m_folder).filePath(name);
    // Made 0600 from the start (never readable by others, not even for a moment), and never through a
    // symbolic link someone left there.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        *error = systemError(path);
        return false;
    }
    m_written << path;
    bool ok = ::fchmod(fd, 0600) == 0;
    for (qsizetype done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.constData() + done, static_cast<size_t>(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok)
        *error = systemError(path);
    if (::close(fd) != 0 && ok) {
        *error = systemError(path);
        ok = false;
    }
    return ok && giveToOwner(path, error);
}

bool WorkstationConfig::write(const QString &host, const QString &database, const AppSettings &settings,
                              QString *error)
{
    bool ok = makeFolder(error) && writeText(ConfigFiles::SysFile, host.toUtf8() + '\n', error)
              && writeText(ConfigFiles::DatabaseFile, database.toUtf8() + '\n', error)
              && writeText(AppSettings::fileName(), QByteArray(), error);
    if (ok) {
        // The settings go into the empty 0600 file made above.
        const QString ini = QDir(m_folder).filePath(AppSettings::fileName());
        ok = settings.saveConnection(ini, error);
        // QSettings replaces the file by a new one with the same permissions; they are set again all
        // the same, and the new file given to the owner.
        if (ok && ::chmod(QFile::encodeName(ini).constData(), 0600) != 0) {
            *error = systemError(ini);
            ok = false;
        }
        ok = ok && giveToOwner(ini, error);
    }
    if (!ok)
        remove();
    return ok;
}

void WorkstationConfig::remove()
{
    for (const QString &path : std::as_const(m_written))
        QFile::remove(path);
    m_written.clear();
    for (auto it = m_madeFolders.crbegin(); it != m_madeFolders.crend(); ++it)
        QDir().rmdir(*it);
    m_madeFolders.clear();
}
