#pragma once
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <functional>

class QTableView;

// The list behind a grid: a statement run in pages as the view scrolls, so that a list of any size
// never loads whole.
//
//   ListModel lista;
//   lista.addColumn("codramo", "Código", ListModel::Integer, 60);
//   lista.addColumn("ramo", "Ramo");
//   lista.setQuery("select * from cadramos where ramo like ?" + Sql::likeEscape() + " order by ramo",
//                  {Sql::likePrefix(typed)});
//   ListModel::setupView(grdLista, &lista);
//
// The statement gets " LIMIT ? OFFSET ?" appended (with bound numbers), so it must not have a LIMIT
// of its own, and it should be ordered so that pages follow each other. Every field of the statement
// is kept for each row (record(), value()), not only the shown columns. Without columns the model
// shows every field, titled with its name.
//
// DisplayRole is the formatted text; RawRole the value as read. A failing statement throws DbError
// from setQuery()/refresh(); a failure while fetching a further page is shown in the error box and
// ends the list there.
class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Format {
        Text,
        Integer,
        Amount, // "##,##0.00", right-aligned
        Rate,   // four decimals, right-aligned
        Date,   // dd/mm/yyyy
        Percent,     // "##,##0.00 %" (the value already × 100), right-aligned
        Percent3     // "##,##0.000 %", right-aligned
    };
    struct Column {
        QString field;
        QString title;
        Format format = Text;
        int width = -1;              // pixels; -1: the view's default
        Qt::Alignment alignment = {}; // none: right for Amount and Rate, left otherwise
    };
    struct Colours {
        QColor background; // invalid: the view's own
        QColor foreground;
    };
    using ColourFunction = std::function<Colours(const QSqlRecord &row)>;
    static constexpr int RawRole = Qt::UserRole;

    explicit ListModel(QObject *parent = nullptr);

    void setColumns(const QList<Column> &columns);
    void addColumn(const QString &field, const QString &title, Format format = Text, int width = -1,
                   Qt::Alignment alignment = {});
    QList<Column> columns() const { return m_columns; }

    // Runs the statement (values bound to its "?") and loads its first page.
    void setQuery(const QString &sql, const QVariantList &values = {});
    // Runs the statement again, re-reading as many rows as were loaded (at least one page).
    void refresh();
    // No statement, no rows.
    void clear();
    QString query() const { return m_sql; }
    QVariantList queryValues() const { return m_values; }

    void setPageSize(int rows) { m_pageSize = qMax(1, rows); }
    int pageSize() const { return m_pageSize; }

    // A whole-result list (the report windows): the statement runs once, without LIMIT, and every row is
    // loaded, so that totals walk the list and a printout takes the same rows (rows()) without running
    // the statement again. Set before setQuery().
    void setWholeResult(bool whole) { m_whole = whole; }
    bool wholeResult() const { return m_whole; }
    // The loaded rows' values in the statement's field order (shared with the list, not copied), and the
    // field names.
    QList<QVariantList> rows() const;
    QStringList fieldNames() const;

    // A loaded row with every field of the statement.
    QSqlRecord record(int row) const;
    // One field of a loaded row as read (field names without regard to case; unknown: std::logic_error).
    QVariant value(int row, const QString &field) const;
    // The first loaded row whose field equals `value`, or -1.
    int findRow(const QString &field, const QVariant &value) const;

    // Colours per row, computed once for each row as it is loaded.
    void setRowColours(ColourFunction colours);
    // Colours by the row's position in the list (alternating rows), from 0.
    void setRowColoursByNumber(std::function<Colours(int row)> colours);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

    // The formatted text of a value.
    static QString format(const QVariant &value, Format format);
    // Whole-row single selection, read-only, the model's titles and widths, no vertical header, and the
    // view's objectName as accessible name when no caption label names it.
    static void setupView(QTableView *view, ListModel *model);

private:
    struct Row {
        QVariantList values;
        Colours colours;
    };
    // Reads `count` rows from `offset` into *rows; true when the statement has more after them.
    bool readPage(int offset, int count, QSqlRecord *header, QList<Row> *rows) const;
    void reset(const QString &sql, const QVariantList &values, int count);
    int fieldIndex(const QString &field) const;
    const QList<Column> &shownColumns() const;

    QString m_sql;
    QVariantList m_values;
    QSqlRecord m_header;
    QList<Column> m_columns;
    QList<Column> m_autoColumns;
    QList<Row> m_rows;
    bool m_more = false;
    int m_pageSize = 200;
    bool m_whole = false;
    ColourFunction m_colours;
    std::function<Colours(int row)> m_numberColours;
};
