#pragma once
#include <QString>
#include <QStringList>

// The two one-line configuration files: sys.txt (database host) and banco.txt (database name).
namespace Configuracao {

inline const QString ArquivoSys = QStringLiteral("sys.txt");
inline const QString ArquivoBanco = QStringLiteral("banco.txt");
inline const QString BancoPadrao = QStringLiteral("zirera");

// Where sys.txt is looked for, in order: the program's folder, the installation folder, the backup
// folder (SystemServices).
QStringList pastasSys();
// Where banco.txt is looked for, in order: the program's folder, the backup folder.
QStringList pastasBanco();
// The first of folder/arquivo that exists, or an empty text.
QString localizar(const QString &arquivo, const QStringList &pastas);
// The file's first line exactly as it stands (only the line end removed; blanks kept). False, with
// the system's reason in *erro, when the file cannot be read.
bool primeiraLinha(const QString &caminho, QString *linha, QString *erro);

}
