/*
 * Reads a database's schema facts and per-table checksums and row counts by running the client
 * program without blocking. start() launches one listing run. listed() parses it, finishes at once
 * when the schema or its tables are missing, and otherwise shares the tables out over up to four
 * concurrent runs. summed() waits for all of them, checks each output and fills m_sums. Any
 * failure goes through fail(), which kills the remaining runs; m_done makes sure finished() is
 * emitted only once.
 */
#include "databasesums.h"
#include "toolrun.h"
#include <QHash>
#include <QThread>
#include <algorithm>

namespace {

// Splits batch output into non-empty lines and each line into tab-separated fields; the fields
// keep their escapes until unescape() undoes them.
QList<QList<QByteArray>> rows(const QByteArray &output)
{
    QList<QList<QByteArray>> out;
    for (const QByteArray &line : output.split('\n'))
        if (!line.isEmpty())
            out << line.split('\t');
    return out;
}

}

DatabaseSums::DatabaseSums(QObject *parent) : QObject(parent)
{
}

DatabaseSums::~DatabaseSums() = default;

int DatabaseSums::parallelRuns()
{
    // Follows the machine's thread count, but never fewer than 1 nor more than 4 runs; e.g. 8
    // threads give 4 runs, 2 give 2.
    return std::clamp(QThread::idealThreadCount(), 1, 4);
}

QString DatabaseSums::identifier(const QString &name)
{
    QString n = name;
    // Backticks inside the name are doubled: my`db becomes `my``db`.
    return QLatin1Char('`') + n.replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

QString DatabaseSums::literal(const QString &text)
{
    QString t = text;
    // Single quotes inside the text are doubled: O'Neil becomes 'O''Neil'.
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString DatabaseSums::unescape(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // A lone backslash at the very end of the field is kept as it is.
        if (c != '\\' || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const char n = field[++i];
        out += n == 't' ? '\t' : n == 'n' ? '\n' : n == '0' ? '\0' : n;
    }
    return QString::fromUtf8(out);
}

std::unique_ptr<ToolRun> DatabaseSums::newRun()
{
    return std::make_unique<ToolRun>();
}

void DatabaseSums::start(const QString &clientProgram, const QStringList &connection, const QString &database)
{
    m_client = clientProgram;
    m_connection = connection;
    m_database = database;
    // Clears the sums, failure and flags left by a previous run; charset, collation and server
    // version are only overwritten when the new output carries them.
    m_schemaExists = false;
    m_sums.clear();
    m_failure = {};
    m_done = false;
    const QString db = literal(database);
    // Three queries in one client call. Each row's first column tags its kind, so listed() can
    // tell the rows apart. The server row is padded with an empty third column so every row has
    // three fields.
    const QString sql =
        QStringLiteral("SELECT 'schema', DEFAULT_CHARACTER_SET_NAME, DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA "
                       "WHERE SCHEMA_NAME = %1; "
                       "SELECT 'table', TABLE_NAME, IFNULL(DATA_LENGTH, 0) + IFNULL(INDEX_LENGTH, 0) FROM information_schema.TABLES "
                       "WHERE TABLE_SCHEMA = %1 AND TABLE_TYPE = 'BASE TABLE'; "
                       "SELECT 'server', VERSION(), ''")
            .arg(db);
    m_list = newRun();
    connect(m_list.get(), &ToolRun::finished, this, &DatabaseSums::listed);
    m_list->start(m_client, m_connection + QStringList{QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                                                       QStringLiteral("--default-character-set=utf8mb4"),
                                                       QStringLiteral("-e"), sql});
}

void DatabaseSums::listed()
{
    // A failed listing is reported with the run's own failure.
    if (!m_list->succeeded())
        return fail(m_list->failure());
    QList<QPair<QString, qint64>> tables;
    for (const QList<QByteArray> &r : rows(m_list->output())) {
        // Rows without exactly three fields are ignored.
        if (r.size() != 3)
            continue;
        if (r[0] == "schema") {
            m_schemaExists = true;
            m_charset = unescape(r[1]);
            m_collation = unescape(r[2]);
        } else if (r[0] == "table") {
            tables.append({unescape(r[1]), r[2].toLongLong()});
        } else if (r[0] == "server") {
            m_serverVersion = unescape(r[1]);
        }
    }
    // A missing schema, or one with no base tables, finishes without a failure and with empty
    // sums; callers tell the two apart through schemaExists().
    if (!m_schemaExists || tables.isEmpty()) {
        m_done = true;
        emit finished();
        return;
    }
    // The largest tables first, each to the run with the least so far.
    std::sort(tables.begin(), tables.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    const int n = std::min<int>(parallelRuns(), tables.size());
    m_groups.assign(n, {});
    std::vector<qint64> load(n, 0);
    for (const auto &t : tables) {
        // Greedy balancing on sorted sizes: with 100, 60, 50 and 10 over two runs, 100 goes to run
        // 0 and 60 to run 1. Then 50 goes to run 1 (load 61 < 101) and 10 to run 0 (101 < 112).
        const int i = int(std::min_element(load.begin(), load.end()) - load.begin());
        m_groups[i] << t.first;
        // The +1 counts each table itself, so zero-size tables still spread across runs instead of
        // all landing on the first.
        load[i] += t.second + 1;
    }
    m_runs.clear();
    // Each started group counts down in summed(); n is at least 1 here because tables is not
    // empty.
    m_pending = n;
    const QString db = identifier(m_database);
    for (const QStringList &group : m_groups) {
        QStringList qualified, counts;
        for (int i = 0; i < group.size(); ++i) {
            const QString t = db + QLatin1Char('.') + identifier(group[i]);
            qualified << t;
            // Each count row carries its index within the group, so summed() matches counts to
            // tables whatever order the UNION rows come in.
            counts << QStringLiteral("SELECT 'rows', %1, COUNT(*) FROM %2").arg(i).arg(t);
        }
        // The checksum statement comes first; its rows have two fields and the tagged count rows
        // three, which is how summed() separates them.
        const QString sql = QStringLiteral("CHECKSUM TABLE %1; %2").arg(qualified.join(QStringLiteral(", ")),
                                                                        counts.join(QStringLiteral(" UNION ALL ")));
        m_runs.push_back(newRun());
        connect(m_runs.back().get(), &ToolRun::finished, this, &DatabaseSums::summed);
        m_runs.back()->start(m_client, m_connection + QStringList{QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                                                                  QStringLiteral("--default-character-set=utf8mb4"),
                                                                  QStringLiteral("-e"), sql});
    }
}

void DatabaseSums::summed()
{
    // A run finishing after a failure, or before the last one, does nothing; all outputs are read
    // together once every group is done.
    if (m_done || --m_pending > 0)
        return;
    for (size_t g = 0; g < m_runs.size(); ++g) {
        const ToolRun &run = *m_runs[g];
        const QStringList &group = m_groups[g];
        // One failed run fails the whole reading.
        if (!run.succeeded())
            return fail({BackupFailure::ProofFailed,
                         QStringLiteral("Uma tabela da cópia não pôde ser lida.\n\n%1").arg(BackupFailure::errorLines(run.log()))});
        // CHECKSUM TABLE gives one row per table, in the order asked; then the tagged counts.
        QStringList checksums;
        QHash<int, qint64> counts;
        for (const QList<QByteArray> &r : rows(run.output())) {
            // Two-field rows are CHECKSUM TABLE's table name and sum; only the sum is kept,
            // matched to the table by its position in the group.
            if (r.size() == 2)
                checksums << unescape(r[1]);
            else if (r.size() == 3 && r[0] == "rows")
                counts.insert(r[1].toInt(), r[2].toLongLong());
        }
        // A missing row in either part means this group's output can no longer be matched to its
        // tables.
        if (checksums.size() != group.size() || counts.size() != group.size())
            return fail({BackupFailure::ProofFailed,
                         QStringLiteral("A leitura das tabelas da cópia ficou incompleta.\n\n%1")
                             .arg(BackupFailure::errorLines(run.log()))});
        for (int i = 0; i < group.size(); ++i) {
            // CHECKSUM TABLE reports NULL for a table it could not read.
            if (checksums[i] == QLatin1String("NULL"))
                return fail({BackupFailure::ProofFailed,
                             QStringLiteral("A tabela %1 da cópia não pôde ser lida.").arg(group[i])});
            m_sums.append({group[i], counts.value(i), checksums[i]});
        }
    }
    // Groups were built by size, so the combined list is put back in name order here.
    std::sort(m_sums.begin(), m_sums.end(), [](const TableSum &a, const TableSum &b) { return a.table < b.table; });
    m_done = true;
    emit finished();
}

void DatabaseSums::cancel()
{
    // Cancel only kills the runs; it emits nothing itself.
    if (m_list)
        m_list->kill();
    for (auto &r : m_runs)
        r->kill();
}

void DatabaseSums::fail(const BackupFailure &failure)
{
    // Only the first failure is kept and reported.
    if (m_done)
        return;
    m_done = true;
    m_failure = failure;
    for (auto &r : m_runs)
        r->kill();
    emit finished();
}
