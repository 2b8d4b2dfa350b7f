/*
 * Backs a table view with rows read page by page from the database, either by key or with
 * LIMIT/OFFSET. keysetCondition builds the WHERE term that continues a keyed read from an anchor
 * row, and readKeyset or readPage wrap it into a page statement that readRows runs. The setQuery
 * overloads, refresh, toStart and toEnd replace the held rows through install, while fetchMore and
 * fetchPrevious add a page at one end and, when reading by key, drop rows at the other.
 * GridNavigation, installed by setupView, turns keys and scroll-bar ends into these calls and
 * listens to topMoved to keep the scroll position.
 */
#include "listmodel.h"
#include "dberror.h"
#include "formats.h"
#include "messages.h"
#include "sql.h"
#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QSqlField>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// Reports a field the list needs but the statement's record lacks; a std::logic_error rather than
// a DbError, since the statement ran.
[[noreturn]] void missingField(const QString &field)
{
    throw std::logic_error(QStringLiteral("A lista não tem o campo \"%1\".").arg(field).toStdString());
}

// The condition "the row comes after the anchor" in the order `columns` (each reversed when reading
// backwards), or at or after it when `inclusive`. An ascending column sorts NULL first and a
// descending one last, as the server does; the last column is the key, never null.
QString keysetCondition(const QList<ListQuery::OrderColumn> &columns, const QVariantList &anchor, bool backward,
                        bool inclusive, QVariantList *values)
{
    // Builds one OR-term per column i, namely equality on every earlier column and "after" on
    // column i. Example: order (ramo asc, codramo asc), anchor ("B", 7), forward and exclusive
    // gives "ramo > ? or (ramo = ? and codramo > ?)" with values "B", "B", 7.
    QStringList terms;
    for (int i = 0; i < columns.size(); ++i) {
        QStringList parts;
        QVariantList partValues;
        for (int j = 0; j < i; ++j) {
            // A NULL anchor cannot be matched with "= ?", so equality on it is written as "is
            // null".
            if (anchor.at(j).isNull()) {
                parts << columns.at(j).expression + QStringLiteral(" is null");
            } else {
                parts << columns.at(j).expression + QStringLiteral(" = ?");
                partValues << anchor.at(j);
            }
        }
        const QString &e = columns.at(i).expression;
        // Reading backwards flips every column's direction, so the same rules pick the rows before
        // the anchor.
        const bool descending = columns.at(i).descending != backward;
        const QVariant &v = anchor.at(i);
        // Only the key column takes the inclusive comparison, so the anchor row itself is read
        // again when it still exists.
        if (i == columns.size() - 1 && inclusive) {
            parts << e + (descending ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?"));
            partValues << v;
        } else if (!v.isNull()) {
            // In a descending column NULLs sort last, so they too come after a non-null anchor.
            parts << (descending ? QStringLiteral("(%1 < ? or %1 is null)").arg(e) : e + QStringLiteral(" > ?"));
            partValues << v;
        } else if (!descending) {
            // In an ascending column NULLs sort first, so every non-null value comes after a NULL
            // anchor.
            parts << e + QStringLiteral(" is not null");
        } else {
            continue; // nothing comes after NULL in a descending column
        }
        terms << (parts.size() == 1 ? parts.first() : QLatin1Char('(') + parts.join(QStringLiteral(" and ")) + QLatin1Char(')'));
        *values += partValues;
    }
    // When every term was skipped no row can follow, and "1 = 0" yields an empty page instead of
    // an empty condition.
    return terms.isEmpty() ? QStringLiteral("1 = 0") : terms.join(QStringLiteral(" or "));
}

}

ListModel::ListModel(QObject *parent) : QAbstractTableModel(parent) {}

void ListModel::setColumns(const QList<Column> &columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void ListModel::addColumn(const QString &field, const QString &title, Format format, int width, Qt::Alignment alignment)
{
    QList<Column> columns = m_columns;
    columns.append({field, title, format, width, alignment});
    setColumns(columns);
}

const QList<ListModel::Column> &ListModel::shownColumns() const
{
    return m_columns.isEmpty() ? m_autoColumns : m_columns;
}

QList<ListModel::Row> ListModel::readRows(const QString &sql, const QVariantList &values, int count,
                                          QSqlRecord *header, bool *more)
{
    // Kept for lastPageStatement() and lastPageValues().
    m_lastSql = sql;
    m_lastValues = values;
    QSqlQuery q = Sql::exec(sql, values, QStringLiteral("Lendo a lista"));
    *header = q.record();
    // The header is kept as an empty template whose values record() and the colour function fill
    // per row.
    for (int i = 0; i < header->count(); ++i)
        header->setNull(i);
    const int fields = header->count();
    QList<Row> rows;
    *more = false;
    while (q.next()) {
        // The page statements ask for count + 1 rows; the extra row is not kept, it only sets
        // *more.
        if (rows.size() == count) {
            *more = true; // one row more than asked tells that more follow
            break;
        }
        Row row;
        row.values.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row.values.append(q.value(i));
        // Row colours are computed once here, from a record filled with the row's values.
        if (m_colours) {
            QSqlRecord rec = *header;
            for (int i = 0; i < fields; ++i)
                rec.setValue(i, row.values.at(i));
            row.colours = m_colours(rec);
        }
        rows.append(row);
    }
    return rows;
}

bool ListModel::readPage(int offset, int count, QSqlRecord *header, QList<Row> *rows)
{
    // A copy, so that the LIMIT and OFFSET values are never added to m_values.
    QVariantList values = m_values;
    bool more = false;
    // A whole-result list runs the statement once without LIMIT and never has more.
    if (m_whole) {
        *rows = readRows(m_sql, values, std::numeric_limits<int>::max(), header, &more);
        return false;
    }
    // Example: page size 200 at offset 400 binds LIMIT 201 OFFSET 400.
    values << qlonglong(count) + 1 << qlonglong(offset); // one row more tells whether more follow
    *rows = readRows(m_sql + QStringLiteral(" LIMIT ? OFFSET ?"), values, count, header, &more);
    return more;
}

bool ListModel::readKeyset(const ListQuery &q, From from, const QVariantList &anchor, int count, QSqlRecord *header,
                           QList<Row> *rows)
{
    // Before and End read in reversed order, so the rows nearest the anchor or the list's end come
    // first under the limit.
    const bool backward = from == From::Before || from == From::End;
    QVariantList values = q.values;
    QString keyset;
    // Start and End have no anchor, so they read without a keyset condition.
    if (from == From::After || from == From::AtOrAfter || from == From::Before)
        keyset = keysetCondition(q.order, anchor, backward, from == From::AtOrAfter, &values);
    const QString sql = q.page(keyset, backward);
    values << qlonglong(count) + 1;
    bool more = false;
    *rows = readRows(sql, values, count, header, &more);
    if (backward)
        std::reverse(rows->begin(), rows->end());
    return more;
}

QVariantList ListModel::anchorOf(int row) const
{
    QVariantList anchor;
    // m_orderFields holds the record positions of the order columns, matching ListQuery::order one
    // for one.
    for (int i : m_orderFields)
        anchor << m_rows.at(row).values.at(i);
    return anchor;
}

void ListModel::install(Mode mode, const QSqlRecord &header, const QList<Row> &rows, bool before, bool more)
{
    beginResetModel();
    m_mode = mode;
    m_header = header;
    m_rows = rows;
    m_before = before;
    m_more = more;
    m_autoColumns.clear();
    // Without columns set, every field is shown under its own name, formatted as Date for dates,
    // Integer for integer types and Text otherwise.
    for (int i = 0; i < header.count(); ++i) {
        const QMetaType type = header.field(i).metaType();
        Format f = Text;
        if (type.id() == QMetaType::QDate)
            f = Date;
        else if (type.id() == QMetaType::Int || type.id() == QMetaType::LongLong || type.id() == QMetaType::UInt
                 || type.id() == QMetaType::ULongLong)
            f = Integer;
        m_autoColumns.append({header.fieldName(i), header.fieldName(i), f});
    }
    endResetModel();
}

void ListModel::setQuery(const ListQuery &query)
{
    if (query.order.isEmpty())
        throw std::logic_error("A lista lida por chave precisa da sua ordem, terminando na chave.");
    // Read first, so that a failing statement leaves the list as it was.
    QSqlRecord header;
    QList<Row> rows;
    // On failure the model still holds the previous statement and rows, since no member is changed
    // before this point.
    const bool more = readKeyset(query, From::Start, {}, m_pageSize, &header, &rows);
    for (const Column &c : std::as_const(m_columns))
        if (header.indexOf(c.field) < 0)
            missingField(c.field);
    // The record positions of the order columns, which anchorOf later reads from held rows.
    QList<int> orderFields;
    for (const ListQuery::OrderColumn &c : query.order) {
        const int i = header.indexOf(c.field);
        if (i < 0)
            missingField(c.field);
        orderFields << i;
    }
    m_keyset = query;
    m_orderFields = orderFields;
    // Drops the plain statement so that query() and refresh() follow the keyed one.
    m_sql.clear();
    m_values.clear();
    install(Keyset, header, rows, false, more);
}

void ListModel::setQuery(const QString &sql, const QVariantList &values)
{
    const QString oldSql = m_sql;
    const QVariantList oldValues = m_values;
    // readPage reads m_sql and m_values, so they are set first and put back if reading or the
    // column check throws.
    m_sql = sql;
    m_values = values;
    QSqlRecord header;
    QList<Row> rows;
    bool more = false;
    try {
        more = readPage(0, m_pageSize, &header, &rows);
        for (const Column &c : std::as_const(m_columns))
            if (header.indexOf(c.field) < 0)
                missingField(c.field);
    } catch (...) {
        m_sql = oldSql;
        m_values = oldValues;
        throw;
    }
    m_keyset = ListQuery();
    m_orderFields.clear();
    install(Plain, header, rows, false, more);
}

void ListModel::refresh()
{
    QSqlRecord header;
    QList<Row> rows;
    if (m_mode == Plain) {
        // Reads at least as many rows as are held so that a user deep in a plain list keeps them.
        // Example: 650 held with page size 200 gives LIMIT 651 OFFSET 0.
        const bool more = readPage(0, qMax<int>(m_pageSize, m_rows.size()), &header, &rows);
        install(Plain, header, rows, false, more);
    } else if (m_mode == Keyset) {
        const int count = qMax<int>(m_pageSize, m_rows.size());
        // With the list's start held, or nothing held, the read begins at the list's start.
        if (!m_before || m_rows.isEmpty()) {
            const bool more = readKeyset(m_keyset, From::Start, {}, count, &header, &rows);
            install(Keyset, header, rows, false, more);
            return;
        }
        // Re-reads from the first held row's key inclusive, so that row shows again if it still
        // exists and new rows after it appear.
        bool more = readKeyset(m_keyset, From::AtOrAfter, anchorOf(0), count, &header, &rows);
        if (rows.isEmpty()) { // every row held and after them is gone: show the list's end
            toEnd();
            return;
        }
        install(Keyset, header, rows, true, more);
    }
}

void ListModel::clear()
{
    beginResetModel();
    m_mode = NoStatement;
    m_sql.clear();
    m_values.clear();
    m_keyset = ListQuery();
    m_orderFields.clear();
    m_header.clear();
    m_rows.clear();
    m_autoColumns.clear();
    m_more = false;
    m_before = false;
    endResetModel();
}

QString ListModel::query() const
{
    return m_mode == Keyset ? m_keyset.sql() : m_sql;
}

QVariantList ListModel::queryValues() const
{
    return m_mode == Keyset ? m_keyset.values : m_values;
}

// Views ask only at the top level, and only while rows follow the last one held.
bool ListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_more;
}

void ListModel::showLater(const std::exception_ptr &error)
{
    // Called from inside the view's layout: the list ends here and the box comes afterwards.
    try {
        // Only DbError is caught; the callers pass only exceptions caught as DbError.
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        // The copy of e outlives this call; the box opens after the current fetch returns to the
        // event loop.
        QTimer::singleShot(0, [e] { Msg::dbError(nullptr, e); });
    }
}

void ListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_more || m_rows.isEmpty())
        return;
    QSqlRecord header;
    QList<Row> rows;
    bool more = false;
    try {
        // By key the page continues after the last held row's key; plain, the offset is the count
        // of rows held.
        more = m_mode == Keyset ? readKeyset(m_keyset, From::After, anchorOf(m_rows.size() - 1), m_pageSize, &header, &rows)
                                : readPage(m_rows.size(), m_pageSize, &header, &rows);
    } catch (const DbError &) {
        // Clearing m_more stops the view from asking again and repeating the failing read.
        m_more = false;
        showLater(std::current_exception());
        return;
    }
    m_more = more;
    if (rows.isEmpty())
        return;
    beginInsertRows({}, m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
    // Example: page size 200 and 5 pages give a window of 1000 rows; 1000 held plus 200 read drops
    // 200 from the top.
    if (m_mode == Keyset && m_rows.size() > windowRows())
        dropFromTop(m_rows.size() - windowRows());
}

void ListModel::fetchPrevious()
{
    if (!canFetchPrevious() || m_rows.isEmpty())
        return;
    QSqlRecord header;
    QList<Row> rows;
    bool more = false;
    try {
        more = readKeyset(m_keyset, From::Before, anchorOf(0), m_pageSize, &header, &rows);
    } catch (const DbError &) {
        m_before = false;
        showLater(std::current_exception());
        return;
    }
    // Here more means rows before the new first row.
    m_before = more;
    if (rows.isEmpty())
        return;
    beginInsertRows({}, 0, rows.size() - 1);
    m_rows = rows + m_rows;
    endInsertRows();
    // Emitted after the insertion so that the view moves its scroll bar down by the rows added
    // above.
    emit topMoved(rows.size());
    if (m_rows.size() > windowRows())
        dropFromBottom(m_rows.size() - windowRows());
}

void ListModel::dropFromTop(int count)
{
    beginRemoveRows({}, 0, count - 1);
    m_rows.remove(0, count);
    // The dropped rows now lie before the first row held, so they can be read again by
    // fetchPrevious.
    m_before = true;
    endRemoveRows();
    emit topMoved(-count);
}

void ListModel::dropFromBottom(int count)
{
    beginRemoveRows({}, m_rows.size() - count, m_rows.size() - 1);
    m_rows.remove(m_rows.size() - count, count);
    // The dropped rows now follow the last row held, so fetchMore can read them again.
    m_more = true;
    endRemoveRows();
}

void ListModel::toStart()
{
    // With the list's start already held there is nothing to read.
    if (m_mode != Keyset || !m_before)
        return;
    QSqlRecord header;
    QList<Row> rows;
    const bool more = readKeyset(m_keyset, From::Start, {}, m_pageSize, &header, &rows);
    install(Keyset, header, rows, false, more);
}

void ListModel::toEnd()
{
    if (m_mode == Plain) {
        // A plain list has no reversed read, so it loads every page; a failing page clears m_more
        // and ends the loop.
        while (m_more)
            fetchMore();
        return;
    }
    if (m_mode != Keyset || !m_more)
        return;
    QSqlRecord header;
    QList<Row> rows;
    // Read backwards from the list's end; the returned flag tells whether rows lie before the
    // page, and nothing follows it.
    const bool before = readKeyset(m_keyset, From::End, {}, m_pageSize, &header, &rows);
    install(Keyset, header, rows, before, false);
}

QList<QVariantList> ListModel::rows() const
{
    QList<QVariantList> out;
    out.reserve(m_rows.size());
    // Only the values are copied out; colours stay in the model.
    for (const Row &r : m_rows)
        out.append(r.values);
    return out;
}

QStringList ListModel::fieldNames() const
{
    QStringList names;
    for (int i = 0; i < m_header.count(); ++i)
        names << m_header.fieldName(i);
    return names;
}

int ListModel::fieldIndex(const QString &field) const
{
    // QSqlRecord::indexOf compares names without regard to case.
    const int i = m_header.indexOf(field);
    if (i < 0)
        missingField(field);
    return i;
}
QSqlRecord ListModel::record(int row) const
{
    QSqlRecord rec = m_header;
    // For a row out of range the header comes back with every field null.
    if (row < 0 || row >= m_rows.size())
        return rec;
    const QVariantList &values = m_rows.at(row).values;
    for (int i = 0; i < values.size(); ++i)
        rec.setValue(i, values.at(i));
    return rec;
}

QVariant ListModel::value(int row, const QString &field) const
{
    // The field is checked first, so an unknown name throws even for a row out of range.
    const int i = fieldIndex(field);
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows.at(row).values.at(i);
}

int ListModel::findRow(const QString &field, const QVariant &value) const
{
    const int i = fieldIndex(field);
    for (int row = 0; row < m_rows.size(); ++row) {
        const QVariant &v = m_rows.at(row).values.at(i);
        // NULLs never match, not even a NULL `value` against a NULL field.
        if (!v.isNull() && !value.isNull() && v == value)
            return row;
    }
    return -1;
}

void ListModel::setRowColours(ColourFunction colours)
{
    m_colours = std::move(colours);
    // Recomputes the colours of the held rows at once; rows read later get theirs in readRows.
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row].colours = m_colours ? m_colours(record(row)) : Colours();
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows.size() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

void ListModel::setRowColoursByNumber(std::function<Colours(int row)> colours)
{
    // Computed in data() at each request, by the row's position among the held rows, and taking
    // precedence over per-row colours.
    m_numberColours = std::move(colours);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows.size() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shownColumns().size();
}

QString ListModel::format(const QVariant &value, Format format)
{
    if (value.isNull())
        return QString();
    switch (format) {
    case Text: return value.toString();
    case Integer: return QString::number(value.toLongLong());
    case Amount: return Fmt::amount(value.toDouble());
    case Rate: return Fmt::rate(value.toDouble());
    case Date: return Fmt::date(value.toDate());
    case Percent: return Fmt::amount(value.toDouble()) + QStringLiteral(" %");
    case Percent3: {
        // Three decimals in pt_BR; small negatives round to "-0,000" (for instance -0.0004), and
        // the sign is dropped so zero reads alike.
        QString s = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(value.toDouble(), 'f', 3);
        if (s == QStringLiteral("-0,000"))
            s.remove(0, 1);
        return s + QStringLiteral(" %");
    }
    }
    return value.toString();
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= shownColumns().size())
        return QVariant();
    const Column &c = shownColumns().at(index.column());
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The field's position is looked up at each call; the columns were checked against the
        // record when the statement was set.
        return format(row.values.at(m_header.indexOf(c.field)), c.format);
    case RawRole:
        return row.values.at(m_header.indexOf(c.field));
    case Qt::TextAlignmentRole:
        // An explicit alignment keeps its horizontal part and is always centred vertically.
        if (c.alignment)
            return int(c.alignment | Qt::AlignVCenter);
        if (c.format == Amount || c.format == Rate || c.format == Percent || c.format == Percent3)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const QColor c = m_numberColours ? m_numberColours(index.row()).background : row.colours.background;
        return c.isValid() ? QVariant(QBrush(c)) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor c = m_numberColours ? m_numberColours(index.row()).foreground : row.colours.foreground;
        return c.isValid() ? QVariant(QBrush(c)) : QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= shownColumns().size())
        return QVariant();
    return shownColumns().at(section).title;
}

namespace {

// The moves through a list read by key in its grid (see ListModel::setupView).
class GridNavigation : public QObject
{
public:
    // Parented to the view, so the object is destroyed with it.
    GridNavigation(QTableView *view, ListModel *model) : QObject(view), m_view(view), m_model(model)
    {
        view->installEventFilter(this);
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            // The view reads the next page itself when its scroll bar reaches the end; this is the top.
            if (!m_jumping && value == m_view->verticalScrollBar()->minimum() && m_model->canFetchPrevious())
                m_model->fetchPrevious();
        });
        connect(model, &ListModel::topMoved, this, &GridNavigation::keepInPlace);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = m_view->currentIndex();
        const int row = current.isValid() ? current.row() : 0;
        // The rows that fit on screen, at least 1. Example: a 400-pixel viewport with 20-pixel
        // rows gives 20.
        const int screen = qMax(1, m_view->viewport()->height() / qMax(1, m_view->verticalHeader()->defaultSectionSize()));
        switch (key) {
        case Qt::Key_Home:
        case Qt::Key_End:
            // Home and End are consumed; the view never sees them.
            jump(key == Qt::Key_End);
            return true;
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            // Reads the page before while the current row is within a screen of the top; returning
            // false lets the view still move.
            if (m_model->canFetchPrevious() && row <= screen)
                m_model->fetchPrevious();
            return false;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            // Reads the next page while the current row is within a screen of the last held row.
            if (m_model->canFetchMore() && row >= m_model->rowCount() - screen - 1)
                m_model->fetchMore();
            return false;
        default:
            return false;
        }
    }

private:
    // Home and End: the list's first or last rows, the first or last of them current.
    void jump(bool toEnd)
    {
        // The reset during the read moves the scroll bar to its top, which must not trigger
        // fetchPrevious.
        m_jumping = true;
        try {
            if (toEnd)
                m_model->toEnd();
            else
                m_model->toStart();
        } catch (const std::exception &e) {
            m_jumping = false;
            Msg::exception(m_view, e);
            return;
        }
        // Lays out the reset rows before the current index is set and scrolled to, so the scroll
        // bar covers them.
        m_view->doItemsLayout();
        const int rows = m_model->rowCount();
        if (rows > 0) {
            // The current column is kept; row 0 or the last row becomes current.
            const QModelIndex target = m_model->index(toEnd ? rows - 1 : 0, qMax(0, m_view->currentIndex().column()));
            m_view->setCurrentIndex(target);
            m_view->scrollTo(target);
        }
        m_jumping = false;
    }

    // Rows were put before the shown ones or dropped above them: the same rows stay on screen.
    void keepInPlace(int rows)
    {
        // Lays out first so that the scroll bar's range already counts the inserted or removed
        // rows.
        m_view->doItemsLayout();
        QScrollBar *bar = m_view->verticalScrollBar();
        // The bar counts items in per-item mode and pixels otherwise. Example: 200 rows added of
        // 20 pixels each move it by 4000.
        const int step = m_view->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                             ? 1
                             : m_view->verticalHeader()->defaultSectionSize();
        // Restored afterwards rather than cleared, since this can run inside jump().
        const bool jumping = m_jumping;
        m_jumping = true;
        bar->setValue(bar->value() + rows * step);
        m_jumping = jumping;
    }

    QTableView *m_view;
    ListModel *m_model;
    bool m_jumping = false;
};

}

void ListModel::setupView(QTableView *view, ListModel *model)
{
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false); // Tab leaves the grid
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setHighlightSections(false);
    new GridNavigation(view, model);

    // Column widths are set after each model reset, when the column set may have changed; the
    // pointer guards against a view already destroyed.
    QPointer<QTableView> guarded(view);
    auto widths = [guarded, model] {
        if (!guarded)
            return;
        const QList<Column> &columns = model->shownColumns();
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i).width > 0)
                guarded->setColumnWidth(i, columns.at(i).width);
    };
    widths();
    connect(model, &QAbstractItemModel::modelReset, view, widths);

    // The object name is used only when no label in the window has the view as buddy and no
    // accessible name was set.
    if (view->accessibleName().isEmpty()) {
        bool captioned = false;
        for (const QLabel *label : view->window()->findChildren<QLabel *>())
            captioned = captioned || label->buddy() == view;
        if (!captioned)
            view->setAccessibleName(view->objectName());
    }
}
