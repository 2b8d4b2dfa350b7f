/*
 * Reads the INI file into an AppSettings, each key falling back to its member's default, and
 * writes back only the database section.
 */
#include "appsettings.h"
#include <QSettings>

QString AppSettings::fileName()
{
    return QStringLiteral("vendral.ini");
}

AppSettings AppSettings::load(const QString &path)
{
    AppSettings s;
    // A missing or unreadable file reads as empty, so every key below keeps its default.
    QSettings ini(path, QSettings::IniFormat);
    s.user = ini.value("database/user", s.user).toString();
    s.password = ini.value("database/password", s.password).toString();
    // Each member's own value is passed as the fallback, so an absent key keeps the initialiser; a
    // port that is present but not numeric becomes 0 through toInt().
    s.port = ini.value("database/port", s.port).toInt();
    s.connectTimeout = ini.value("database/connect_timeout", s.connectTimeout).toInt();
    s.compression = ini.value("database/compression", s.compression).toBool();
    s.socket = ini.value("database/socket", s.socket).toString();
    s.aesKey = ini.value("security/aes_key", s.aesKey).toString();
    s.backupRoot = ini.value("backup/root", s.backupRoot).toString();
    s.serverDataDir = ini.value("backup/server_data_dir", s.serverDataDir).toString();
    s.picturesDir = ini.value("backup/pictures_dir", s.picturesDir).toString();
    s.toolsDir = ini.value("backup/tools_dir", s.toolsDir).toString();
    return s;
}

bool AppSettings::saveConnection(const QString &path, QString *error) const
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("database/user", user);
    ini.setValue("database/password", password);
    ini.setValue("database/port", port);
    ini.setValue("database/connect_timeout", connectTimeout);
    ini.setValue("database/compression", compression);
    ini.setValue("database/socket", socket);
    // sync() writes now, so status() can report a failed write before this returns.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        *error = QStringLiteral("%1: não foi possível gravar").arg(path);
        return false;
    }
    return true;
}
