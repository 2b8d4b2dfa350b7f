#pragma once
#include "brokeragegenerator.h"
#include "platform/appsettings.h"
#include <QMap>
#include <QString>
#include <QStringList>

// Puts generated files into a fresh database on the shared connection: the database is made from
// db/schema.sql with the demo's access rows (profile, administrator, cash account, company,
// parameters), the secondary indexes are set aside while the rows go in (LOAD DATA LOCAL INFILE, in key
// order) and built once at the end, and a marker row records what was generated.
class BulkLoader
{
public:
    BulkLoader(const QString &database, const AppSettings &settings);

    // The description stored by the last complete generation into `database`, or empty.
    static QString storedDescription(const QString &database, const AppSettings &settings);

    void create(const QString &schemaPath, const QString &demoPath);
    void load(const TableFile &file);
    // Builds the indexes set aside by create() and refreshes the optimizer's statistics.
    void finish();
    void writeMarker(const QString &description, double seconds);

    // Rows loaded so far per table.
    const QMap<QString, long long> &loadedRows() const { return m_rows; }

    static QString markerTable() { return QStringLiteral("bench_marker"); }

private:
    void runScript(const QString &path, const QStringList &onlyTables);

    QString m_database;
    AppSettings m_settings;
    QMap<QString, QStringList> m_indexes;   // table -> "KEY `name` (`col`)" definitions set aside
    QMap<QString, long long> m_rows;
};
