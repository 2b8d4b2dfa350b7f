/*
 * Loads generated files into a freshly built MySQL database. create() comes first: it recreates
 * the database from the schema script, runs only the demo's inserts into the access tables, strips
 * each table's secondary keys into m_indexes and switches off unique and foreign-key checks for
 * the session. load() then takes each finished file and adds to m_rows; finish() restores the
 * checks and the keys and analyses the loaded tables; writeMarker() records the run, which
 * storedDescription() reads back later.
 */
#include "bulkloader.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/sql.h"
#include "platform/sqlscript.h"
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>

namespace {

QString quotedName(const QString &name)
{
    return QLatin1Char('`') + name + QLatin1Char('`');
}

void say(const QString &text)
{
    std::printf("[generate] %s\n", qPrintable(text));
    // Flushed at once so progress shows even when standard output is a pipe.
    std::fflush(stdout);
}

}

BulkLoader::BulkLoader(const QString &database, const AppSettings &settings)
    : m_database(database)
    , m_settings(settings)
{
}

QString BulkLoader::storedDescription(const QString &database, const AppSettings &settings)
{
    // Connects without a database, since the one asked about may not exist yet.
    Database::open(QStringLiteral("localhost"), QString(), settings);
    const bool present = Sql::exists(
        QStringLiteral("select 1 from information_schema.tables where table_schema = ? and table_name = ?"),
        {database, markerTable()}, QStringLiteral("looking for the generated data"));
    if (!present)
        return {};
    return Sql::scalar(QStringLiteral("select description from %1.%2").arg(quotedName(database), markerTable()), {},
                       QStringLiteral("reading the generated data's marker"))
        .toString();
}

void BulkLoader::create(const QString &schemaPath, const QString &demoPath)
{
    Database::open(QStringLiteral("localhost"), QString(), m_settings);
    Sql::exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(m_database)));
    Sql::exec(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(quotedName(m_database)));
    // Reopened on the new database so the scripts and the later loads run inside it.
    Database::open(QStringLiteral("localhost"), m_database, m_settings);
    runScript(schemaPath, {});
    runScript(demoPath, {QStringLiteral("cadperfil"), QStringLiteral("cadusuario"), QStringLiteral("cadbanco"),
                         QStringLiteral("cadempresa"), QStringLiteral("cadparametos")});

    // Set the secondary indexes aside: rows go in faster without them, and InnoDB builds each index
    // afterwards by sorting instead of by inserting into it row by row.
    QSqlQuery tables = Sql::exec(
        QStringLiteral("select table_name from information_schema.tables where table_schema = database() order by table_name"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    // Matches KEY and UNIQUE KEY lines of SHOW CREATE TABLE, capturing the definition without its
    // trailing comma (reused by ADD in finish()) and the index name; PRIMARY KEY and CONSTRAINT
    // lines do not match, so primary and foreign keys stay.
    static const QRegularExpression keyLine(QStringLiteral("^\\s*((?:UNIQUE )?KEY `([^`]+)` .*?),?$"));
    for (const QString &table : names) {
        QSqlQuery show = Sql::exec(QStringLiteral("SHOW CREATE TABLE %1").arg(quotedName(table)));
        if (!show.next())
            continue;
        QStringList drops;
        for (const QString &line : show.value(1).toString().split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = keyLine.match(line);
            if (!m.hasMatch())
                continue;
            m_indexes[table] << m.captured(1);
            drops << QStringLiteral("DROP INDEX ") + quotedName(m.captured(2));
        }
        // Tables without secondary keys get no entry in m_indexes, so finish() leaves them alone.
        if (!drops.isEmpty())
            Sql::exec(QStringLiteral("ALTER TABLE %1 %2").arg(quotedName(table), drops.join(QStringLiteral(", "))));
    }
    // These are session settings: they hold only on this connection, so load() and finish() must
    // run on it.
    Sql::exec(QStringLiteral("SET SESSION unique_checks = 0, foreign_key_checks = 0"));
    Sql::exec(QStringLiteral("CREATE TABLE %1 (description VARCHAR(500) NOT NULL, generated_at DATETIME NOT NULL, "
                             "seconds DOUBLE NOT NULL) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
                  .arg(markerTable()));
}

void BulkLoader::runScript(const QString &path, const QStringList &onlyTables)
{
    static const QRegularExpression insert(QStringLiteral("^INSERT INTO (\\w+)"), QRegularExpression::CaseInsensitiveOption);
    for (const QString &statement : SqlScript::statements(path)) {
        // With a filter, only INSERT statements into the listed tables run, names compared
        // ignoring case, and every other statement is skipped; an empty filter runs the whole
        // script.
        if (!onlyTables.isEmpty()) {
            const QRegularExpressionMatch m = insert.match(statement);
            if (!m.hasMatch() || !onlyTables.contains(m.captured(1), Qt::CaseInsensitive))
                continue;
        }
        Sql::exec(statement, {}, path);
    }
}

void BulkLoader::load(const TableFile &file)
{
    const QString path = QString::fromStdString(file.path);
    // The path is spliced into a quoted SQL literal, so these characters are refused rather than
    // escaped.
    if (path.contains(QLatin1Char('\'')) || path.contains(QLatin1Char('\\')))
        throw DbError(QStringLiteral("loading ") + path, QStringLiteral("the work folder's path must not hold quotes or backslashes"));
    QStringList columns;
    for (const std::string &c : file.columns)
        columns << quotedName(QString::fromStdString(c));
    const QString table = QString::fromStdString(file.table);
    // The file's layout is LOAD DATA's default one: tab, newline, backslash escapes, \N for null.
    QSqlQuery q = Sql::exec(QStringLiteral("LOAD DATA LOCAL INFILE '%1' INTO TABLE %2 CHARACTER SET utf8mb4 (%3)")
                                .arg(path, quotedName(table), columns.join(QLatin1Char(','))),
                            {}, QStringLiteral("loading ") + table);
    const long long loaded = q.numRowsAffected();
    const int warnings = Sql::scalar(QStringLiteral("SELECT @@warning_count")).toInt();
    // A shortfall against the file's row count or any warning, such as a truncated value, fails
    // the load.
    if (loaded != file.rows || warnings > 0) {
        QStringList details;
        QSqlQuery w = Sql::exec(QStringLiteral("SHOW WARNINGS LIMIT 5"));
        // Column 2 of SHOW WARNINGS is the message; at most five are quoted.
        while (w.next())
            details << w.value(2).toString();
        throw DbError(QStringLiteral("loading ") + table,
                      QStringLiteral("%1 of %2 rows loaded, %3 warnings: %4")
                          .arg(loaded).arg(file.rows).arg(warnings).arg(details.join(QStringLiteral("; "))));
    }
    // Sums over the chunk files of one table, so it holds each table's total.
    m_rows[table] += loaded;
    // Removed only after a matching load; a file that failed stays on disk.
    QFile::remove(path);
}

void BulkLoader::finish()
{
    // Turning the checks back on does not re-examine rows already loaded.
    Sql::exec(QStringLiteral("SET SESSION unique_checks = 1, foreign_key_checks = 1"));
    for (auto it = m_indexes.cbegin(); it != m_indexes.cend(); ++it) {
        QElapsedTimer t;
        t.start();
        QStringList adds;
        for (const QString &definition : it.value())
            adds << QStringLiteral("ADD ") + definition;
        Sql::exec(QStringLiteral("ALTER TABLE %1 %2").arg(quotedName(it.key()), adds.join(QStringLiteral(", "))), {},
                  QStringLiteral("building the indexes of ") + it.key());
        // Timing is shown only past 100,000 rows; 2,345 ms prints as 2.3 s.
        if (m_rows.value(it.key()) > 100000)
            say(QStringLiteral("%1: %2 indexes built in %3 s").arg(it.key()).arg(adds.size()).arg(t.elapsed() / 1000.0, 0, 'f', 1));
    }
    QStringList tables;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        tables << quotedName(it.key());
    Sql::exec(QStringLiteral("ANALYZE TABLE %1").arg(tables.join(QStringLiteral(", "))));
}

void BulkLoader::writeMarker(const QString &description, double seconds)
{
    // Deleting first keeps the marker table at a single row.
    Sql::exec(QStringLiteral("DELETE FROM %1").arg(markerTable()));
    Sql::exec(QStringLiteral("INSERT INTO %1 (description, generated_at, seconds) VALUES (?, NOW(), ?)").arg(markerTable()),
              {description, seconds}, QStringLiteral("marking the generated data"));
}
