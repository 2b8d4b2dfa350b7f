/*
 * Keeps one row of one table in memory as a list of values aligned with the column list read at
 * construction, and moves it between the Inactive, Browse, Insert and Edit states. Every call that
 * loads, restores or clears a row goes through setCurrent, which replaces both m_values and
 * m_original and emits currentChanged. setValue changes only m_values. post compares the two
 * lists, builds an INSERT or a guarded UPDATE from the changed columns, then reads the row back
 * through setCurrent. A statement that throws leaves the state and the pending values as they
 * were.
 */
#include "recordtable.h"
#include "dberror.h"
#include "sql.h"
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <climits>
#include <stdexcept>

namespace {
// Two nulls are equal whatever their type, and a null never equals a non-null. This keeps nulls
// apart from real values regardless of how QVariant compares a typed null.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

// Programming faults (an unknown column, a write outside Insert/Edit, no row to edit or delete)
// are raised as std::logic_error, separate from the DbError of failing statements.
[[noreturn]] void fault(const QString &text)
{
    throw std::logic_error(text.toStdString());
}
}

RecordTable::RecordTable(const QString &table, const QString &keyColumn, QObject *parent)
    : QObject(parent), m_table(table)
{
    // The 1=0 query returns no rows, but its record still carries every column's name and type.
    // m_index is keyed by lower-cased names, so later lookups ignore case.
    QSqlQuery q = Sql::exec(QStringLiteral("select * from `%1` where 1=0").arg(table), {},
                            QStringLiteral("Lendo as colunas de %1").arg(table));
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) {
        m_columns.append({rec.fieldName(i), rec.field(i).metaType()});
        m_index.insert(rec.fieldName(i).toLower(), i);
    }
    // indexOf throws std::logic_error when the key column is not among the columns read, so a
    // wrong key name fails here at construction.
    m_keyIndex = indexOf(keyColumn);

    // Only columns that report a character maximum length are returned, so every other column
    // keeps maxLength 0. Lengths above INT_MAX are clamped: a reported 4294967295 is stored as
    // 2147483647.
    QSqlQuery widths = Sql::exec(QStringLiteral("select column_name, character_maximum_length from "
                                                "information_schema.columns where table_schema = database() and "
                                                "table_name = ? and character_maximum_length is not null"),
                                 {table.toLower()}, QStringLiteral("Lendo as colunas de %1").arg(table));
    while (widths.next()) {
        // A name from information_schema that matches no column read above is skipped.
        const auto it = m_index.constFind(widths.value(0).toString().toLower());
        if (it != m_index.constEnd())
            m_columns[*it].maxLength = int(qMin<qlonglong>(widths.value(1).toLongLong(), INT_MAX));
    }
    // Starts with a row of typed nulls, so value() and key() work before any row is located. The
    // state is already Inactive, so only currentChanged is emitted.
    setCurrent({}, false);
}

QStringList RecordTable::columns() const
{
    QStringList names;
    for (const Column &c : m_columns)
        names << c.name;
    return names;
}

bool RecordTable::hasColumn(const QString &column) const
{
    return m_index.contains(column.toLower());
}

QMetaType RecordTable::columnType(const QString &column) const
{
    return m_columns.at(indexOf(column)).type;
}

int RecordTable::maxLength(const QString &column) const
{
    return m_columns.at(indexOf(column)).maxLength;
}

int RecordTable::indexOf(const QString &column) const
{
    const auto it = m_index.constFind(column.toLower());
    if (it == m_index.constEnd())
        fault(QStringLiteral("A tabela %1 não tem a coluna \"%2\".").arg(m_table, column));
    return *it;
}

QString RecordTable::quoted(int index) const
{
    return QLatin1Char('`') + m_columns.at(index).name + QLatin1Char('`');
}

QString RecordTable::selectByKey() const
{
    return QStringLiteral("select * from `%1` where %2 = ?").arg(m_table, quoted(m_keyIndex));
}

// A null QVariant carrying the column's type, so value() on an empty column still reports that
// column's type.
QVariant RecordTable::nullOf(int index) const
{
    return QVariant(m_columns.at(index).type);
}

// Takes only the first result row. Each value is looked up by column name in the result, so the
// list follows m_columns order whatever order the query returned. When there is no row, *row is
// left untouched and false is returned.
bool RecordTable::readRow(const QString &sql, const QVariantList &values, QVariantList *row) const
{
    QSqlQuery q = Sql::exec(sql, values, QStringLiteral("Lendo o registro de %1").arg(m_table));
    if (!q.next())
        return false;
    const QSqlRecord rec = q.record();
    row->clear();
    for (const Column &c : m_columns)
        row->append(q.value(rec.indexOf(c.name)));
    return true;
}

// After this call m_original equals m_values, so no column counts as modified. Passing hasRow
// false gives Inactive with typed nulls. currentChanged is emitted even when the state does not
// change.
void RecordTable::setCurrent(const QVariantList &row, bool hasRow)
{
    if (hasRow) {
        m_values = row;
    } else {
        m_values.clear();
        for (int i = 0; i < m_columns.size(); ++i)
            m_values.append(nullOf(i));
    }
    m_original = m_values;
    setState(hasRow ? Browse : Inactive);
    emit currentChanged();
}

void RecordTable::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void RecordTable::requireEditing(const char *what) const
{
    if (!isEditing())
        fault(QStringLiteral("%1 em %2 fora de inclusão ou alteração.").arg(QLatin1String(what), m_table));
}

bool RecordTable::locate(const QVariant &key)
{
    QVariantList row;
    // A null key is never searched for; the table becomes Inactive and false is returned.
    const bool found = !key.isNull() && readRow(selectByKey(), {key}, &row);
    setCurrent(row, found);
    return found;
}

bool RecordTable::first()
{
    QVariantList row;
    const bool found = readRow(QStringLiteral("select * from `%1` order by %2 limit 1").arg(m_table, quoted(m_keyIndex)),
                               {}, &row);
    setCurrent(row, found);
    return found;
}

// Insert is cancelled first, so the key comes from the restored row. The key is read from
// m_original, not m_values: in Edit with key 7 changed to 8 but not posted, row 7 is re-read and
// the pending 8 is dropped.
void RecordTable::refresh()
{
    if (m_state == Insert)
        cancel();
    const QVariant k = m_original.at(m_keyIndex);
    if (m_state == Inactive || k.isNull()) {
        setCurrent({}, false);
        return;
    }
    locate(k);
}

void RecordTable::close()
{
    setCurrent({}, false);
}

QVariant RecordTable::key() const
{
    return m_values.at(m_keyIndex);
}

QVariant RecordTable::value(const QString &column) const
{
    return m_values.at(indexOf(column));
}

bool RecordTable::isNull(const QString &column) const
{
    return m_values.at(indexOf(column)).isNull();
}

// The column is checked before the state, so an unknown column is reported first. A value that
// fails to convert is stored as given. Setting "12" on an integer column that already holds 12
// stores nothing and emits nothing.
void RecordTable::setValue(const QString &column, const QVariant &value)
{
    const int i = indexOf(column);
    requireEditing("setValue");
    QVariant v = value;
    const QMetaType type = m_columns.at(i).type;
    if (v.isNull()) {
        v = nullOf(i);
    } else if (v.metaType() != type) {
        QVariant converted = v;
        if (converted.convert(type))
            v = converted;
    }
    if (sameValue(v, m_values.at(i)))
        return;
    m_values[i] = v;
    emit valueChanged(m_columns.at(i).name);
}

bool RecordTable::isModified(const QString &column) const
{
    const int i = indexOf(column);
    return !sameValue(m_values.at(i), m_original.at(i));
}

QList<int> RecordTable::modifiedColumns() const
{
    QList<int> out;
    for (int i = 0; i < m_columns.size(); ++i)
        if (!sameValue(m_values.at(i), m_original.at(i)))
            out << i;
    return out;
}

// m_previous is recorded only when Insert begins, so a second insert() still cancels back to the
// row from before the first one. From Edit it takes m_original (the row as loaded), and the
// pending edits are lost.
void RecordTable::insert()
{
    if (m_state != Insert) { // remembered for cancel(); pending edits are dropped
        m_previous = m_original;
        m_previousState = m_state == Inactive ? Inactive : Browse;
    }
    m_values.clear();
    for (int i = 0; i < m_columns.size(); ++i)
        m_values.append(nullOf(i));
    m_original = m_values;
    setState(Insert);
    emit currentChanged();
}

void RecordTable::edit()
{
    if (isEditing())
        return;
    if (m_state == Inactive)
        fault(QStringLiteral("Não há registro atual em %1 para alterar.").arg(m_table));
    m_original = m_values;
    setState(Edit);
}

void RecordTable::post()
{
    if (!isEditing())
        return;
    // In Insert every column starts as a null, so only the columns set to a non-null value count
    // as changed. Columns left null are omitted and get the server's defaults.
    const QList<int> changed = modifiedColumns();
    const QString purpose = QStringLiteral("Gravando o registro em %1").arg(m_table);
    QVariantList values;
    QStringList names;
    for (int i : changed) {
        names << quoted(i);
        values << m_values.at(i);
    }

    QVariant newKey = m_original.at(m_keyIndex);
    if (m_state == Insert) {
        QStringList marks;
        for (int n = 0; n < names.size(); ++n)
            marks << QStringLiteral("?");
        QSqlQuery q = Sql::exec(QStringLiteral("insert into `%1` (%2) values (%3)")
                                    .arg(m_table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                values, purpose);
        // The key is the value written to the key column when one was set, otherwise the
        // auto-increment id from the statement.
        newKey = changed.contains(m_keyIndex) ? m_values.at(m_keyIndex) : q.lastInsertId();
    } else if (!changed.isEmpty()) {
        // Only while the columns being changed still hold what was read: a change another workstation
        // stored meanwhile in the same columns is never overwritten unseen (changes to other columns
        // stay as that workstation stored them).
        QStringList sets, unchanged;
        for (const QString &n : names)
            sets << n + QStringLiteral(" = ?");
        // Parameters must follow the SQL text: the new values, then the original key, then each
        // changed column's original value for its <=> test. <=> is null-safe equality, so a column
        // read as NULL still matches. Changing obs from NULL to "X" on key 7 gives "update `t` set
        // `obs` = ? where `cod` = ? and `obs` <=> ?" with {"X", 7, NULL}.
        values << m_original.at(m_keyIndex);
        for (int i : changed) {
            unchanged << quoted(i) + QStringLiteral(" <=> ?");
            values << m_original.at(i);
        }
        if (changed.contains(m_keyIndex))
            newKey = m_values.at(m_keyIndex);
        QSqlQuery q = Sql::exec(QStringLiteral("update `%1` set %2 where %3 = ? and %4")
                                    .arg(m_table, sets.join(QStringLiteral(", ")), quoted(m_keyIndex),
                                         unchanged.join(QStringLiteral(" and "))),
                                values, purpose);
        // No row changed: the row is gone, or another connection changed those columns; or the server
        // stored the new values as what the row already held (a time's milliseconds), which is done.
        if (q.numRowsAffected() == 0) {
            QVariantList now;
            // Re-reading separates the cases: no row means it was deleted. A changed column no
            // longer holding its original value means another connection wrote it. Otherwise
            // nothing is thrown and post goes on.
            if (!readRow(selectByKey(), {m_original.at(m_keyIndex)}, &now))
                throw DbError(purpose, deletedMeanwhile());
            for (int i : changed)
                if (!sameValue(now.at(i), m_original.at(i)))
                    throw DbError(purpose, QStringLiteral("O registro não foi gravado: outro usuário o alterou enquanto "
                                                          "ele era alterado aqui. Cancele a alteração e abra o "
                                                          "registro de novo para ver o que foi gravado."));
        }
    }

    QVariantList row;
    // The row is read back by the new key, which brings in server defaults and generated values.
    // Every throw here happens before setCurrent, so the table stays in Insert or Edit with its
    // pending values.
    if (newKey.isNull() || !readRow(selectByKey(), {newKey}, &row)) {
        if (m_state == Edit)
            throw DbError(purpose, deletedMeanwhile());
        throw DbError(purpose, QStringLiteral("O registro gravado não foi encontrado na tabela %1.").arg(m_table));
    }
    setCurrent(row, true);
}

QString RecordTable::deletedMeanwhile()
{
    return QStringLiteral("O registro não foi gravado: outro usuário o excluiu enquanto ele era alterado aqui.");
}

// Outside Insert and Edit nothing happens. In Edit, m_original is the row as it was when edit()
// began.
void RecordTable::cancel()
{
    if (m_state == Insert) {
        if (m_previousState == Browse)
            setCurrent(m_previous, true);
        else
            setCurrent({}, false);
    } else if (m_state == Edit) {
        setCurrent(m_original, true);
    }
}

// The delete uses the key as loaded (m_original), not a pending edited key. If the statement
// throws, the row and state stay as they were.
void RecordTable::remove()
{
    if (m_state == Insert) {
        cancel();
        return;
    }
    if (m_state == Inactive)
        fault(QStringLiteral("Não há registro atual em %1 para excluir.").arg(m_table));
    Sql::exec(QStringLiteral("delete from `%1` where %2 = ?").arg(m_table, quoted(m_keyIndex)),
              {m_original.at(m_keyIndex)}, QStringLiteral("Excluindo o registro de %1").arg(m_table));
    setCurrent({}, false);
}
