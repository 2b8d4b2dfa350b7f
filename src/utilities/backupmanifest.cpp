/*
 * Writes and reads a copy's manifest, lists its table names and compares its table sums with those
 * found in a database. write and read must agree on one format: a '#' comment line, six
 * "key<TAB>value" lines, then one "table<TAB>name<TAB>rows<TAB>checksum" line per table, in UTF-8.
 */
#include "backupmanifest.h"
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

QString BackupManifest::fileName()
{
    return QStringLiteral("manifest.tsv");
}

bool BackupManifest::write(const QString &copyDir, QString *error) const
{
    // read skips every line starting with '#', so this heading can be reworded without affecting
    // reading.
    QString text = QStringLiteral("# Cópia de segurança do banco de dados: cada tabela com suas linhas e sua soma "
                                  "de verificação (CHECKSUM TABLE)\n");
    // Two arg calls because lowerCaseTableNames is an int: the first fills %1 to %5 with the
    // strings, the second fills %6.
    text += QStringLiteral("database\t%1\ncharset\t%2\ncollation\t%3\ntaken_at\t%4\nserver\t%5\n"
                           "lower_case_table_names\t%6\n")
                .arg(database, charset, collation, takenAt.toString(Qt::ISODate), serverVersion)
                .arg(lowerCaseTableNames);
    for (const TableSum &t : tables)
        text += QStringLiteral("table\t%1\t%2\t%3\n").arg(t.table).arg(t.rows).arg(t.checksum);
    // QSaveFile writes to a temporary file and puts manifest.tsv in place only on commit, so a
    // failed write leaves no partial manifest; findCopy takes a folder holding this file as a
    // copy.
    QSaveFile f(QDir(copyDir).filePath(fileName()));
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

std::optional<BackupManifest> BackupManifest::read(const QString &copyDir, QString *error)
{
    QFile f(QDir(copyDir).filePath(fileName()));
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(f.fileName(), f.errorString());
        return std::nullopt;
    }
    BackupManifest m;
    // SkipEmptyParts drops blank lines, so the trailing newline of the last line is harmless.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList v = line.split(QLatin1Char('\t'));
        const QString key = v.value(0);
        if (key == QLatin1String("table") && v.size() == 4) {
            bool ok = false;
            const qint64 rows = v[2].toLongLong(&ok);
            if (!ok)
                break;
            m.tables.append({v[1], rows, v[3]});
        } else if (v.size() == 2) {
            if (key == QLatin1String("database")) m.database = v[1];
            else if (key == QLatin1String("charset")) m.charset = v[1];
            else if (key == QLatin1String("collation")) m.collation = v[1];
            else if (key == QLatin1String("taken_at")) m.takenAt = QDateTime::fromString(v[1], Qt::ISODate);
            else if (key == QLatin1String("server")) m.serverVersion = v[1];
            else if (key == QLatin1String("lower_case_table_names")) m.lowerCaseTableNames = v[1].toInt();
        } else {
            *error = QStringLiteral("%1: linha inválida: %2").arg(f.fileName(), line);
            return std::nullopt;
        }
    }
    // The database line is the only key required; the others keep their defaults when absent.
    if (m.database.isEmpty()) {
        *error = QStringLiteral("%1: o manifesto não diz qual banco de dados a cópia contém").arg(f.fileName());
        return std::nullopt;
    }
    return m;
}

QStringList BackupManifest::tableNames() const
{
    QStringList names;
    for (const TableSum &t : tables)
        names << t.table;
    return names;
}

QStringList BackupManifest::differences(const QList<TableSum> &found) const
{
    // Found tables are indexed by name; on a duplicate name insert keeps the last one.
    QHash<QString, TableSum> byName;
    for (const TableSum &t : found)
        byName.insert(t.table, t);
    QStringList out;
    for (const TableSum &t : tables) {
        const auto it = byName.constFind(t.table);
        if (it == byName.constEnd()) {
            out << QStringLiteral("tabela %1: ausente").arg(t.table);
            continue;
        }
        // Rows are compared before checksums, so each table yields at most one line: a checksum
        // difference is reported only when the row counts agree.
        if (it->rows != t.rows)
            out << QStringLiteral("tabela %1: %2 linhas, o manifesto diz %3").arg(t.table).arg(it->rows).arg(t.rows);
        else if (it->checksum != t.checksum)
            out << QStringLiteral("tabela %1: soma de verificação %2, o manifesto diz %3").arg(t.table, it->checksum, t.checksum);
        // Removing each matched name leaves in byName just the tables that the manifest does not
        // list.
        byName.remove(t.table);
    }
    QStringList extra = byName.keys();
    // QHash keys come in no fixed order; sorting makes the same differences give the same text
    // every time.
    extra.sort();
    for (const QString &name : extra)
        out << QStringLiteral("tabela %1: não consta do manifesto").arg(name);
    return out;
}
