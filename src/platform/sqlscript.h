#pragma once
#include <QString>
#include <QStringList>

// A file of SQL statements such as db/schema.sql: each statement ends with ";" at the end of a line,
// and lines that start with "--" are comments.
namespace SqlScript {

// The file's statements, without their closing ";". Throws DbError when the file cannot be read.
QStringList statements(const QString &path);
// Runs them in order on the shared connection; the first failure throws DbError.
void run(const QString &path);

}
