/*
 * Writes a temporary "[client]" option file holding the connection account, so the tools read the
 * password from a file and not from their command line. The constructor does all the work and
 * stops at the first error, leaving m_valid false and m_error set. Even then, path() and option()
 * still return the file's would-be location.
 */
#include "clientoptionfile.h"
#include "platform/appsettings.h"
#include <QFile>

ClientOptionFile::ClientOptionFile(const AppSettings &settings, const QString &host)
{
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return;
    }
    // NewOnly makes the open fail if a file of that name already exists.
    QFile f(path());
    // Created empty with the owner's rights only, before the password goes in.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_error = f.errorString();
        return;
    }
    QString text = QStringLiteral("[client]\nuser=%1\npassword=%2\n").arg(quoted(settings.user), quoted(settings.password));
    // For "localhost" no host line is written, so the client goes through the socket (its own
    // default one when the settings name none); any other host forces TCP.
    if (host == QLatin1String("localhost")) {
        if (!settings.socket.isEmpty())
            text += QStringLiteral("socket=%1\n").arg(quoted(settings.socket));
    } else {
        text += QStringLiteral("host=%1\nprotocol=tcp\n").arg(quoted(host));
    }
    text += QStringLiteral("port=%1\n").arg(settings.port);
    // Valid only when some bytes were written and the flush succeeded.
    m_valid = f.write(text.toUtf8()) > 0 && f.flush();
    if (!m_valid)
        m_error = f.errorString();
}

QString ClientOptionFile::path() const
{
    return m_dir.filePath(QStringLiteral("client.cnf"));
}

QString ClientOptionFile::option() const
{
    return QStringLiteral("--defaults-file=") + path();
}

QString ClientOptionFile::quoted(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}
