#pragma once
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The table component: ONE current row of one table, located by its key. It never loads the table.
//
//   RecordTable tbl("cadseguros", "codseguros");
//   tbl.insert();                          // Insert: every value null
//   tbl.setValue("dtcadastro", QDate::currentDate());
//   tbl.post();                            // INSERT of the columns set; the new key and the server's
//                                          // defaults are read back; Browse
//   tbl.edit(); tbl.setValue("obs", "X"); tbl.post();   // UPDATE of the changed columns only
//
// States: Inactive (no current row), Browse (a current row), Insert (a new row being entered), Edit
// (the current row being changed). Column names are matched without regard to case, like the server
// does; an unknown column, or a write outside Insert/Edit, throws std::logic_error (a programming
// fault). Statement failures throw DbError and leave the state and the pending values as they were,
// so the user can correct them and post again.
//
// Every call that loads another row or starts a new one (locate, first, refresh, insert, close)
// drops pending changes; call post() first to keep them.
class RecordTable : public QObject
{
    Q_OBJECT
public:
    enum State { Inactive, Browse, Insert, Edit };
    Q_ENUM(State)

    // Reads the table's column names, types and text widths once from the server (throws DbError).
    RecordTable(const QString &table, const QString &keyColumn, QObject *parent = nullptr);

    QString table() const { return m_table; }
    QString keyColumn() const { return m_columns.at(m_keyIndex).name; }
    // The column names as the server spells them, in table order.
    QStringList columns() const;
    bool hasColumn(const QString &column) const;
    QMetaType columnType(const QString &column) const;
    // The number of characters a text column holds (VARCHAR(50): 50); 0 for the other columns.
    int maxLength(const QString &column) const;

    State state() const { return m_state; }
    bool isEditing() const { return m_state == Insert || m_state == Edit; }
    // No current row (Inactive).
    bool isEmpty() const { return m_state == Inactive; }

    // Loads the row with this key (Browse). Without such a row: false, no current row (Inactive).
    bool locate(const QVariant &key);
    // Loads the row with the lowest key; false when the table is empty.
    bool first();
    // Re-reads the current row from the server (Inactive when it is gone).
    void refresh();
    // Drops the current row and pending changes (Inactive).
    void close();

    // The current row's key (null while a new row is not posted yet).
    QVariant key() const;
    QVariant value(const QString &column) const;
    bool isNull(const QString &column) const;
    // Only in Insert or Edit. A value that converts to the column's type is stored converted (so that
    // value() gives back the column's type); a null becomes a null of the column's type.
    void setValue(const QString &column, const QVariant &value);
    // Whether the column differs from the value it had when Insert/Edit began.
    bool isModified(const QString &column) const;

    // A new row with every value null (Insert). The window then sets its defaults with setValue().
    void insert();
    void append() { insert(); }
    // The current row into Edit (nothing when already in Insert or Edit).
    void edit();
    // Insert: INSERT of the columns set to a non-null value (the server's defaults apply to the rest),
    // then the new key (the auto-increment value, or the key set) and the whole row are read back.
    // Edit: UPDATE, by key, of the columns changed, provided they still hold what was read (another
    // connection's change to other columns stays); the row is read back. Then Browse. Nothing happens
    // outside Insert/Edit. When another connection deleted the row, or changed one of the columns being
    // changed, since it was read, nothing is stored: DbError says which, the row stays in Edit with its
    // pending values.
    void post();
    // Drops pending changes: Edit returns to the row as loaded, Insert to the row that was current
    // before (or to no row).
    void cancel();
    // Deletes the current row by key (then no current row). In Insert it is cancel().
    void remove();

signals:
    void stateChanged(RecordTable::State state);
    // The row was loaded, re-read, restored or cleared: every value may differ.
    void currentChanged();
    // One column was set through setValue().
    void valueChanged(const QString &column);

private:
    struct Column {
        QString name;
        QMetaType type;
        int maxLength = 0;
    };
    int indexOf(const QString &column) const; // throws std::logic_error
    QString quoted(int index) const;
    QString selectByKey() const;
    bool readRow(const QString &sql, const QVariantList &values, QVariantList *row) const;
    void setCurrent(const QVariantList &row, bool hasRow);
    void setState(State state);
    void requireEditing(const char *what) const;
    QList<int> modifiedColumns() const;
    static QString deletedMeanwhile();
    QVariant nullOf(int index) const;

    QString m_table;
    QList<Column> m_columns;
    QHash<QString, int> m_index; // lower-case name -> index
    int m_keyIndex = -1;
    State m_state = Inactive;
    QVariantList m_values;   // the current row, with pending changes
    QVariantList m_original; // the row when Insert/Edit began
    QVariantList m_previous; // the row current before insert(), restored by cancel()
    State m_previousState = Inactive;
};
