#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One table of a database as a restore must give it back: its row count and the server's checksum
// of its rows (CHECKSUM TABLE).
struct TableSum {
    QString table;
    qint64 rows = 0;
    QString checksum;
    bool operator==(const TableSum &) const = default;
};

// The manifest written into every backup copy ("manifest.tsv"): which database it holds, when it was
// taken, and every table's row count and checksum as the proof restore found them. A restore is
// checked against it. The file is plain text, one "key<TAB>value" per line, one "table" line per table.
class BackupManifest
{
public:
    QString database;
    QString charset;
    QString collation;
    QDateTime takenAt;
    QString serverVersion;
    int lowerCaseTableNames = 0; // the table-name rule of the server the copy came from
    QList<TableSum> tables;

    static QString fileName(); // "manifest.tsv"
    bool write(const QString &copyDir, QString *error) const;
    static std::optional<BackupManifest> read(const QString &copyDir, QString *error);

    QStringList tableNames() const;
    // What differs between the tables of this manifest and `found`, one line per table, in words;
    // empty when every table is there with the same rows and checksum and no other table is.
    QStringList differences(const QList<TableSum> &found) const;
};
