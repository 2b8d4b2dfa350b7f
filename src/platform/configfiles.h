#pragma once
#include <QString>
#include <QStringList>

// The configuration files: sys.txt (database host), banco.txt (database name) and the settings file
// vendral.ini, and the folders they are looked for in. Each file is looked for by itself; the first
// folder that holds it wins.
namespace ConfigFiles {

inline const QString SysFile = QStringLiteral("sys.txt");
inline const QString DatabaseFile = QStringLiteral("banco.txt");
inline const QString DefaultDatabase = QStringLiteral("zirera");
// The command that prepares a brokerage's database and writes these files.
inline const QString SetupCommand = QStringLiteral("vendral-setup-db");

// Where sys.txt and vendral.ini are looked for, in order: the program's folder, the user's
// configuration folder (~/.config/vendral), the folder for every user (/etc/vendral), the installation
// folder (/opt/vendral), the backup folder (/var/backups/vendral) (SystemServices).
QStringList sysFolders();
QStringList settingsFolders();
// Where banco.txt is looked for: the same folders but the installation folder.
QStringList databaseFolders();
// The first of folder/file that exists, or an empty text.
QString find(const QString &file, const QStringList &folders);
// The file's first line exactly as it stands (only the line end removed; blanks kept). False, with
// the system's reason in *error, when the file cannot be read.
bool firstLine(const QString &path, QString *line, QString *error);
// Whether the file can be read; false, with the system's reason in *error, when it cannot.
bool readable(const QString &path, QString *error);
// The message shown when no sys.txt was found in `folders`: the original sentence, the folders looked
// in and the setup command.
QString missingSysMessage(const QStringList &folders);

}
