#include "listmodel.h"
#include "dberror.h"
#include "formats.h"
#include "messages.h"
#include "sql.h"
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QSqlField>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <limits>
#include <stdexcept>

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

bool ListModel::readPage(int offset, int count, QSqlRecord *header, QList<Row> *rows) const
{
    QVariantList values = m_values;
    if (m_whole)
        count = std::numeric_limits<int>::max();
    else
        values << qlonglong(count) + 1 << qlonglong(offset); // one row more tells whether more follow
    QSqlQuery q = Sql::exec(m_whole ? m_sql : m_sql + QStringLiteral(" LIMIT ? OFFSET ?"), values,
                            QStringLiteral("Lendo a lista"));
    *header = q.record();
    for (int i = 0; i < header->count(); ++i)
        header->setNull(i);
    const int fields = header->count();
    while (q.next()) {
        if (rows->size() == count)
            return true;
        Row row;
        row.values.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row.values.append(q.value(i));
        if (m_colours) {
            QSqlRecord rec = *header;
            for (int i = 0; i < fields; ++i)
                rec.setValue(i, row.values.at(i));
            row.colours = m_colours(rec);
        }
        rows->append(row);
    }
    return false;
}

void ListModel::reset(const QString &sql, const QVariantList &values, int count)
{
    // Read first, so that a failing statement leaves the list as it was.
    const QString oldSql = m_sql;
    const QVariantList oldValues = m_values;
    m_sql = sql;
    m_values = values;
    QSqlRecord header;
    QList<Row> rows;
    bool more = false;
    try {
        more = readPage(0, count, &header, &rows);
        for (const Column &c : std::as_const(m_columns))
            if (header.indexOf(c.field) < 0)
                throw std::logic_error(QStringLiteral("A lista não tem o campo \"%1\".").arg(c.field).toStdString());
    } catch (...) {
        m_sql = oldSql;
        m_values = oldValues;
        throw;
    }

    beginResetModel();
    m_header = header;
    m_rows = rows;
    m_more = more;
    m_autoColumns.clear();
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

void ListModel::setQuery(const QString &sql, const QVariantList &values)
{
    reset(sql, values, m_pageSize);
}

void ListModel::refresh()
{
    if (m_sql.isEmpty())
        return;
    reset(m_sql, m_values, qMax<int>(m_pageSize, m_rows.size()));
}

void ListModel::clear()
{
    beginResetModel();
    m_sql.clear();
    m_values.clear();
    m_header.clear();
    m_rows.clear();
    m_autoColumns.clear();
    m_more = false;
    endResetModel();
}

bool ListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_more;
}

void ListModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || !m_more)
        return;
    QSqlRecord header;
    QList<Row> rows;
    bool more = false;
    try {
        more = readPage(m_rows.size(), m_pageSize, &header, &rows);
    } catch (const DbError &e) {
        // Called from inside the view's layout: the list ends here and the box comes afterwards.
        m_more = false;
        QTimer::singleShot(0, [e] { Msg::dbError(nullptr, e); });
        return;
    }
    m_more = more;
    if (rows.isEmpty())
        return;
    beginInsertRows({}, m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
}

QList<QVariantList> ListModel::rows() const
{
    QList<QVariantList> out;
    out.reserve(m_rows.size());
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
    const int i = m_header.indexOf(field);
    if (i < 0)
        throw std::logic_error(QStringLiteral("A lista não tem o campo \"%1\".").arg(field).toStdString());
    return i;
}

QSqlRecord ListModel::record(int row) const
{
    QSqlRecord rec = m_header;
    if (row < 0 || row >= m_rows.size())
        return rec;
    const QVariantList &values = m_rows.at(row).values;
    for (int i = 0; i < values.size(); ++i)
        rec.setValue(i, values.at(i));
    return rec;
}

QVariant ListModel::value(int row, const QString &field) const
{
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
        if (!v.isNull() && !value.isNull() && v == value)
            return row;
    }
    return -1;
}

void ListModel::setRowColours(ColourFunction colours)
{
    m_colours = std::move(colours);
    for (int row = 0; row < m_rows.size(); ++row)
        m_rows[row].colours = m_colours ? m_colours(record(row)) : Colours();
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows.size() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

void ListModel::setRowColoursByNumber(std::function<Colours(int row)> colours)
{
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
        return format(row.values.at(m_header.indexOf(c.field)), c.format);
    case RawRole:
        return row.values.at(m_header.indexOf(c.field));
    case Qt::TextAlignmentRole:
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

    if (view->accessibleName().isEmpty()) {
        bool captioned = false;
        for (const QLabel *label : view->window()->findChildren<QLabel *>())
            captioned = captioned || label->buddy() == view;
        if (!captioned)
            view->setAccessibleName(view->objectName());
    }
}
