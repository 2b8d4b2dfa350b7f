#pragma once
#include <QString>
#include <QStringList>

// The two one-line configuration files: sys.txt (database host) and banco.txt (database name).
namespace ConfigFiles {

inline const QString SysFile = QStringLiteral("sys.txt");
inline const QString DatabaseFile = QStringLiteral("banco.txt");
inline const QString DefaultDatabase = QStringLiteral("zirera");

// Where sys.txt is looked for, in order: the program's folder, the installation folder, the backup
// folder (SystemServices).
QStringList sysFolders();
// Where banco.txt is looked for, in order: the program's folder, the backup folder.
QStringList databaseFolders();
// The first of folder/file that exists, or an empty text.
QString find(const QString &file, const QStringList &folders);
// The file's first line exactly as it stands (only the line end removed; blanks kept). False, with
// the system's reason in *error, when the file cannot be read.
bool firstLine(const QString &path, QString *line, QString *error);

}
