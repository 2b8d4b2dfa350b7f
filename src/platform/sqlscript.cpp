/*
 * Splits an SQL file into statements, working line by line, and runs them one after another
 * through Sql::exec. The file path is passed as the purpose of each statement.
 */
#include "sqlscript.h"
#include "dberror.h"
#include "sql.h"
#include <QFile>

QStringList SqlScript::statements(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(QStringLiteral("Lendo ") + path, f.errorString());
    const QString text = QString::fromUtf8(f.readAll());
    QStringList out;
    QString current;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        // Comment lines are skipped even in the middle of a statement. A statement ends only at a
        // line whose last character is ";", so a ";" inside a line stays in the statement.
        if (trimmed.startsWith(QLatin1String("--")) || trimmed.isEmpty())
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            out << current.trimmed().chopped(1);
            current.clear();
        }
    }
    // A last statement without a closing ";" is still returned.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void SqlScript::run(const QString &path)
{
    for (const QString &statement : statements(path))
        Sql::exec(statement, {}, path);
}
