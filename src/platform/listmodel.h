#pragma once
#include "listquery.h"
#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <functional>

class QTableView;

// The list behind a grid. A list of any size is read one page at a time, and only a window of a few
// pages around what is shown is held, so that neither the time of a page nor the memory grows with
// the depth the user scrolls to.
//
//   ListModel lista;
//   lista.addColumn("codramo", "Código", ListModel::Integer, 60);
//   lista.addColumn("ramo", "Ramo");
//   ListQuery q;
//   q.select = "select * from cadramos";
//   q.conditions << "ramo like ?" + Sql::likeEscape();
//   q.values << Sql::likePrefix(typed);
//   q.order = {"ramo", "codramo"};
//   lista.setQuery(q);
//   ListModel::setupView(grdLista, &lista);
//
// Two modes:
// - By key (setQuery(ListQuery)): each page continues after the last row read, in the list's order
//   ("... and (ramo > ? or (ramo = ? and codramo > ?)) order by ramo, codramo limit N"), and the page
//   before the first row held is read in the reversed order. A page deep in the list costs what the
//   first one costs, rows inserted or deleted between two reads are neither repeated nor skipped, and
//   NULLs in an ordering column take the server's place for them (first ascending, last descending).
//   At most windowRows() rows are held: reading a page at one end drops rows at the other. The row
//   count is the rows held; the grid's scroll bar spans them, reaching either end of it reads the next
//   or the previous page, and Home/End (with or without Ctrl) in the grid jump to the list's first or
//   last rows (the last page is read in the reversed order; no count of the whole list is needed).
// - Plain (setQuery(QString, QVariantList)): for a statement that cannot be read by key (grouped,
//   with a limit of its own), small by nature. " LIMIT ? OFFSET ?" is appended with bound numbers, so
//   it must have no LIMIT of its own and should be ordered; its rows are appended page after page and
//   kept.
//
// Every field of the statement is kept for each row (record(), value()), not only the shown columns.
// Without columns the model shows every field, titled with its name. Rows are numbered within what is
// held: record(), value() and findRow() see the rows held.
//
// DisplayRole is the formatted text; RawRole the value as read. A failing statement throws DbError
// from setQuery()/refresh()/toStart()/toEnd(); a failure while reading a further page is shown in the
// error box and ends the list there.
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

    // Reads the list by key from its first page.
    void setQuery(const ListQuery &query);
    // Plain mode: runs the statement (values bound to its "?") and loads its first page.
    void setQuery(const QString &sql, const QVariantList &values = {});
    // Reads the rows held again from the first of them (from the list's start when it is held), so
    // that changed rows show their new values, deleted ones go and new ones within them appear.
    void refresh();
    // No statement, no rows.
    void clear();
    // The whole statement (without a limit) and its values; the parts when read by key.
    QString query() const;
    QVariantList queryValues() const;
    ListQuery listQuery() const { return m_keyset; }
    bool isKeyset() const { return m_mode == Keyset; }
    // The page statement last run and its values, as sent to the server.
    QString lastPageStatement() const { return m_lastSql; }
    QVariantList lastPageValues() const { return m_lastValues; }

    void setPageSize(int rows) { m_pageSize = qMax(1, rows); }
    int pageSize() const { return m_pageSize; }
    // How many pages are held at most when reading by key (at least 2; 5 by default).
    void setWindowPages(int pages) { m_windowPages = qMax(2, pages); }
    int windowRows() const { return m_pageSize * m_windowPages; }

    // Whether rows come before the first one held, and reading the page before it.
    bool canFetchPrevious() const { return m_mode == Keyset && m_before; }
    void fetchPrevious();
    // The list's first page (Home), and its last rows (End). Throw DbError.
    void toStart();
    void toEnd();
    // Whether the first and the last rows of the list are held.
    bool atStart() const { return !m_before; }
    bool atEnd() const { return !m_more; }

    // A whole-result list (the report windows): the statement runs once, without LIMIT, and every row is
    // loaded, so that totals walk the list and a printout takes the same rows (rows()) without running
    // the statement again. Set before setQuery().
    void setWholeResult(bool whole) { m_whole = whole; }
    bool wholeResult() const { return m_whole; }
    // The loaded rows' values in the statement's field order (shared with the list, not copied), and the
    // field names.
    QList<QVariantList> rows() const;
    QStringList fieldNames() const;

    // A held row with every field of the statement.
    QSqlRecord record(int row) const;
    // One field of a held row as read (field names without regard to case; unknown: std::logic_error).
    QVariant value(int row, const QString &field) const;
    // The first held row whose field equals `value`, or -1.
    int findRow(const QString &field, const QVariant &value) const;

    // Colours per row, computed once for each row as it is read.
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
    // Whole-row single selection, read-only, the model's titles and widths, no vertical header, the
    // view's objectName as accessible name when no caption label names it, and the moves through a
    // list read by key: the scroll bar's ends and the arrow and page keys read further pages, Home and
    // End (Ctrl or not) jump to the list's first and last rows, and the rows shown stay in place when
    // the window of held rows moves.
    static void setupView(QTableView *view, ListModel *model);

signals:
    // `rows` rows were put before the first held row (positive) or dropped from the top (negative),
    // so that a view can keep the rows it shows in place.
    void topMoved(int rows);

private:
    enum Mode { NoStatement, Plain, Keyset };
    // Where a read by key starts.
    enum class From { Start, After, AtOrAfter, Before, End };
    struct Row {
        QVariantList values;
        Colours colours;
    };
    // Plain mode: reads `count` rows from `offset` into *rows; true when the statement has more.
    bool readPage(int offset, int count, QSqlRecord *header, QList<Row> *rows);
    // By key: reads `count` rows from `from` (the anchor is a held row's values) into *rows in the
    // list's order; true when more rows follow in the direction read.
    bool readKeyset(const ListQuery &q, From from, const QVariantList &anchor, int count, QSqlRecord *header,
                    QList<Row> *rows);
    QList<Row> readRows(const QString &sql, const QVariantList &values, int count, QSqlRecord *header, bool *more);
    QVariantList anchorOf(int row) const;
    // Checks the fields the columns and the order need; replaces what is held.
    void install(Mode mode, const QSqlRecord &header, const QList<Row> &rows, bool before, bool more);
    void dropFromTop(int count);
    void dropFromBottom(int count);
    void showLater(const std::exception_ptr &error);
    int fieldIndex(const QString &field) const;
    const QList<Column> &shownColumns() const;

    Mode m_mode = NoStatement;
    QString m_sql;          // plain
    QVariantList m_values;  // plain
    ListQuery m_keyset;
    QList<int> m_orderFields; // the order columns' field indexes
    QString m_lastSql;
    QVariantList m_lastValues;
    QSqlRecord m_header;
    QList<Column> m_columns;
    QList<Column> m_autoColumns;
    QList<Row> m_rows;
    bool m_more = false;   // rows after the last held
    bool m_before = false; // rows before the first held
    int m_pageSize = 200;
    int m_windowPages = 5;
    bool m_whole = false;
    ColourFunction m_colours;
    std::function<Colours(int row)> m_numberColours;
};
