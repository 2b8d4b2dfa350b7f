#pragma once
#include <QString>

// Connection and installation settings kept in "vendral.ini" (ConfigFiles says where it is looked for). The defaults are the
// values the program has always used, so a missing file or key changes nothing.
struct AppSettings {
    QString user = QStringLiteral("root");
    QString password = QStringLiteral("4602819");
    int port = 3306;
    int connectTimeout = 30;   // seconds; always applied
    bool compression = true;
    QString socket;            // Unix socket used when the host is "localhost"
    QString aesKey = QStringLiteral("8264");
    QString backupRoot;        // folder that receives the dated backup folders
    QString serverDataDir;     // the database server's data folder, read by the backup (empty: the
                               // server's own datadir)
    QString picturesDir;       // pictures and documents beside the server, copied by the backup
                               // (empty: the folder that holds the server's data folder)
    QString toolsDir;          // where the backup looks for mariadb-backup, mariadbd, mariadb and
                               // mariadb-dump (empty: the usual system folders)

    static QString fileName();                  // "vendral.ini"
    static AppSettings load(const QString &path); // defaults for whatever the file lacks
    // Writes the [database] section (user, password, port, time-out, compression, socket) into `path`,
    // leaving the rest at its defaults. False, with the reason in *error, when it cannot be written.
    bool saveConnection(const QString &path, QString *error) const;
};
