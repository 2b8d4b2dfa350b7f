/*
 * Binds form widgets to the columns of a RecordTable's current row. Each bind call records a
 * Binding (kind, widget, column, value list or lookup query), loads the widget from the table and
 * sets whether it is editable. The table's currentChanged, stateChanged and valueChanged signals
 * keep the widgets in step afterwards. After each load, a binding stores a text snapshot of what
 * its widget shows; comparing that with the live snapshot tells which widgets the user changed,
 * and commit() writes only those back through setValue(). Conversion errors thrown while reading
 * widgets stop a commit before anything is written.
 */
#include "recordbinder.h"
#include "formats.h"
#include "recordtable.h"
#include "sql.h"
#include "textlimit.h"
#include "widgets.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

namespace {
// Keys are compared as integers when both convert, so an item holding 7 matches a table value of
// "07"; otherwise they are compared as text, and a null matches only another null.
bool sameKey(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool okA = false, okB = false;
    const qlonglong na = a.toLongLong(&okA), nb = b.toLongLong(&okB);
    if (okA && okB)
        return na == nb;
    return a.toString() == b.toString();
}

QVariant textOrNull(const QString &text)
{
    // Empty text becomes null, so clearing a field writes NULL rather than an empty string.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Unchecks every button, also in an exclusive group.
void uncheckAll(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is switched
    // off while clearing and restored afterwards.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(exclusive);
}
}

RecordBinder::RecordBinder(RecordTable *table, QObject *parent) : QObject(parent), m_table(table)
{
    connect(table, &RecordTable::currentChanged, this, &RecordBinder::load);
    connect(table, &RecordTable::stateChanged, this, [this] { applyState(); });
    // Only the bindings of the changed column are reloaded, matched without case. While commit()
    // is writing, the signal is ignored so the user's own text is not reloaded and reformatted in
    // the middle of the write.
    connect(table, &RecordTable::valueChanged, this, [this](const QString &column) {
        if (m_committing)
            return;
        for (Binding &b : m_bindings)
            if (b.column.compare(column, Qt::CaseInsensitive) == 0)
                loadOne(b);
    });
}

RecordBinder::Binding &RecordBinder::add(Kind kind, QObject *widget, const QString &column)
{
    // An unknown column throws before anything is stored, naming the table, the column and the
    // widget.
    if (!m_table->hasColumn(column))
        throw std::logic_error(QStringLiteral("A tabela %1 não tem a coluna \"%2\" (%3).")
                                   .arg(m_table->table(), column, widget->objectName())
                                   .toStdString());
    Binding b;
    b.kind = kind;
    b.widget = widget;
    b.column = column;
    m_bindings.append(b);
    // The returned reference points into m_bindings and holds only until the next append; each
    // bind method uses it before another binding is added.
    return m_bindings.last();
}

void RecordBinder::bindText(QLineEdit *edit, const QString &column)
{
    // The kind decides how loadOne() formats the value and how widgetValue() parses it back.
    const Kind kind = qobject_cast<DateEdit *>(edit) ? Date : qobject_cast<MaskedEdit *>(edit) ? Masked : Text;
    Binding &b = add(kind, edit, column);
    // Typing stops at the column's width (a window's own smaller limit stays); a mask fixes its own.
    const int width = m_table->maxLength(column);
    // Example: a 40-character column lowers the default limit of 32767 to 40, but a window's own
    // limit of 10 stays 10; masked and date edits are left alone.
    if (kind == Text && width > 0 && edit->maxLength() > width)
        edit->setMaxLength(width);
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindAmount(QLineEdit *edit, const QString &column)
{
    Binding &b = add(Amount, edit, column);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindRate(QLineEdit *edit, const QString &column)
{
    Binding &b = add(Rate, edit, column);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindInteger(QLineEdit *edit, const QString &column)
{
    Binding &b = add(Integer, edit, column);
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindText(QPlainTextEdit *edit, const QString &column)
{
    Binding &b = add(PlainText, edit, column);
    const int width = m_table->maxLength(column);
    // A limit of zero or less counts as none and is replaced by the column width.
    if (width > 0 && (TextLimit::get(edit) <= 0 || TextLimit::get(edit) > width))
        TextLimit::set(edit, width);
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindRadio(QButtonGroup *group, const QString &column, const QStringList &values)
{
    Binding &b = add(Radio, group, column);
    // Values are matched to group->buttons() by position, so value i belongs to the group's i-th
    // button.
    b.values = values;
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindCheck(QCheckBox *box, const QString &column, const QString &checked, const QString &unchecked)
{
    Binding &b = add(Check, box, column);
    // values[0] is written for checked and values[1] for unchecked; a stored value that is null or
    // neither shows the box partially checked.
    b.values = {checked, unchecked};
    // Once the user decides, the box offers only the two stored values.
    connect(box, &QCheckBox::stateChanged, this, [box](int state) {
        if (state != Qt::PartiallyChecked)
            box->setTristate(false);
    });
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindCombo(QComboBox *combo, const QString &column, const QStringList &values)
{
    Binding &b = add(Combo, combo, column);
    b.values = values;
    // Items are added only to an empty combo; a pre-filled combo must list its entries in the
    // order of values, since selection goes by index.
    if (combo->count() == 0)
        combo->addItems(values);
    loadOne(b);
    applyState(b);
}

void RecordBinder::bindLookup(QComboBox *combo, const QString &column, const QString &sql, const QVariantList &values,
                              const QString &keyField, const QString &displayField)
{
    Binding &b = add(Lookup, combo, column);
    b.sql = sql;
    b.sqlValues = values;
    b.keyField = keyField;
    b.displayField = displayField;
    // If filling the list throws, the binding just appended is removed again, so no half-made
    // binding stays behind.
    try {
        fillLookup(b);
    } catch (...) {
        m_bindings.removeLast();
        throw;
    }
    loadOne(b);
    applyState(b);
}

void RecordBinder::fillLookup(Binding &b)
{
    auto *combo = qobject_cast<QComboBox *>(b.widget);
    if (!combo)
        return;
    QSqlQuery q = Sql::exec(b.sql, b.sqlValues, QStringLiteral("Lendo a lista de %1").arg(b.column));
    const QSqlRecord rec = q.record();
    const int keyAt = rec.indexOf(b.keyField), displayAt = rec.indexOf(b.displayField);
    if (keyAt < 0 || displayAt < 0)
        throw std::logic_error(QStringLiteral("A lista de \"%1\" não tem as colunas \"%2\" e \"%3\".")
                                   .arg(b.column, b.keyField, b.displayField)
                                   .toStdString());
    // This is measured before the refill, so a selection the user already changed still counts as
    // modified afterwards.
    const bool wasModified = shownState(b) != b.shown;
    const QVariant selected = combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    // Blocking signals keeps clearing and refilling from reporting the passing selections to
    // listeners.
    const QSignalBlocker block(combo);
    combo->clear();
    while (q.next())
        combo->addItem(q.value(displayAt).toString(), q.value(keyAt));
    int index = -1;
    for (int i = 0; i < combo->count() && !selected.isNull(); ++i)
        if (sameKey(combo->itemData(i), selected)) {
            index = i;
            break;
        }
    // If the old key is no longer in the list, index stays -1 and the combo shows no selection.
    combo->setCurrentIndex(index);
    // An unchanged binding takes the refilled state as its new baseline, so a vanished key does
    // not look like a user edit.
    if (!wasModified)
        b.shown = shownState(b);
}

void RecordBinder::reloadLookups(QComboBox *only)
{
    // With a null argument every lookup is refilled; otherwise only the binding whose widget is
    // that combo.
    for (Binding &b : m_bindings)
        if (b.kind == Lookup && (!only || b.widget == only))
            fillLookup(b);
}

void RecordBinder::load()
{
    for (Binding &b : m_bindings)
        loadOne(b);
}

void RecordBinder::loadOne(Binding &b)
{
    // Bindings whose widget pointer is null are skipped, here and in the other loops over
    // m_bindings.
    if (!b.widget)
        return;
    const QVariant v = m_table->value(b.column);
    switch (b.kind) {
    case Text:
        static_cast<QLineEdit *>(b.widget.data())->setText(v.isNull() ? QString() : v.toString());
        break;
    case Masked:
        static_cast<MaskedEdit *>(b.widget.data())->setValue(v.isNull() ? QString() : v.toString());
        break;
    case Date:
        static_cast<DateEdit *>(b.widget.data())->setDate(v.isNull() ? QDate() : v.toDate());
        break;
    case Amount:
        static_cast<QLineEdit *>(b.widget.data())->setText(v.isNull() ? QString() : Fmt::amount(v.toDouble()));
        break;
    case Rate:
        static_cast<QLineEdit *>(b.widget.data())->setText(v.isNull() ? QString() : Fmt::rate(v.toDouble()));
        break;
    case Integer:
        static_cast<QLineEdit *>(b.widget.data())->setText(v.isNull() ? QString() : QString::number(v.toLongLong()));
        break;
    case PlainText:
        static_cast<QPlainTextEdit *>(b.widget.data())->setPlainText(v.isNull() ? QString() : v.toString());
        break;
    case Radio: {
        auto *group = static_cast<QButtonGroup *>(b.widget.data());
        // A null or unknown value unchecks every button instead of leaving the previous record's
        // choice.
        const int index = v.isNull() ? -1 : b.values.indexOf(v.toString());
        const QList<QAbstractButton *> buttons = group->buttons();
        if (index >= 0 && index < buttons.size())
            buttons.at(index)->setChecked(true);
        else
            uncheckAll(group);
        break;
    }
    case Check: {
        auto *box = static_cast<QCheckBox *>(b.widget.data());
        const QString s = v.isNull() ? QString() : v.toString();
        const bool known = !v.isNull() && (s == b.values.at(0) || s == b.values.at(1));
        // Tristate is allowed only for an unknown value; the stateChanged handler from bindCheck()
        // turns it off again once the user picks.
        box->setTristate(!known);
        box->setCheckState(!known ? Qt::PartiallyChecked : s == b.values.at(0) ? Qt::Checked : Qt::Unchecked);
        break;
    }
    case Combo: {
        auto *combo = static_cast<QComboBox *>(b.widget.data());
        // indexOf() gives -1 for a value not in the list, which clears the selection.
        combo->setCurrentIndex(v.isNull() ? -1 : b.values.indexOf(v.toString()));
        break;
    }
    case Lookup: {
        auto *combo = static_cast<QComboBox *>(b.widget.data());
        int index = -1;
        for (int i = 0; i < combo->count() && !v.isNull(); ++i)
            if (sameKey(combo->itemData(i), v)) {
                index = i;
                break;
            }
        combo->setCurrentIndex(index);
        break;
    }
    }
    // This snapshot is the baseline that isModified(), commit() and valueOf() compare against.
    b.shown = shownState(b);
}

QString RecordBinder::shownState(const Binding &b) const
{
    QObject *w = b.widget.data();
    switch (b.kind) {
    // Line-edit kinds compare raw text, so retyping an amount in another format counts as a change
    // even when the number is equal.
    case Text: case Masked: case Date: case Amount: case Rate: case Integer:
        return static_cast<QLineEdit *>(w)->text();
    case PlainText:
        return static_cast<QPlainTextEdit *>(w)->toPlainText();
    case Radio: {
        auto *group = static_cast<QButtonGroup *>(w);
        return QString::number(group->buttons().indexOf(group->checkedButton()));
    }
    case Check:
        return QString::number(static_cast<QCheckBox *>(w)->checkState());
    case Combo:
        return QString::number(static_cast<QComboBox *>(w)->currentIndex());
    case Lookup: {
        auto *combo = static_cast<QComboBox *>(w);
        // The "#" prefix keeps a selected item whose key is empty text apart from no selection at
        // all.
        return combo->currentIndex() < 0 ? QString() : QLatin1Char('#') + combo->currentData().toString();
    }
    }
    return QString();
}

QVariant RecordBinder::widgetValue(const Binding &b) const
{
    QObject *w = b.widget.data();
    switch (b.kind) {
    case Text:
        return textOrNull(static_cast<QLineEdit *>(w)->text());
    case Masked:
        return textOrNull(static_cast<MaskedEdit *>(w)->value());
    case Date: {
        const QDate d = static_cast<DateEdit *>(w)->date(); // throws ConversionError
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Amount: case Rate: {
        const QString t = static_cast<QLineEdit *>(w)->text().trimmed();
        // Rate values go through the same parser as amounts.
        return t.isEmpty() ? QVariant() : QVariant(Fmt::amountOrThrow(t));
    }
    case Integer: {
        const QString t = static_cast<QLineEdit *>(w)->text().trimmed();
        if (t.isEmpty())
            return QVariant();
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        // Example: "12a" fails toLongLong() and throws; " 42 " is trimmed first and gives 42.
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' não é um número inteiro válido").arg(t));
        return n;
    }
    case PlainText:
        return textOrNull(static_cast<QPlainTextEdit *>(w)->toPlainText());
    case Radio: {
        auto *group = static_cast<QButtonGroup *>(w);
        const int index = group->buttons().indexOf(group->checkedButton());
        // No checked button, or one past the end of the values list, gives null.
        return index >= 0 && index < b.values.size() ? QVariant(b.values.at(index)) : QVariant();
    }
    case Check: {
        const Qt::CheckState s = static_cast<QCheckBox *>(w)->checkState();
        // A partially checked box writes null.
        return s == Qt::Checked ? QVariant(b.values.at(0)) : s == Qt::Unchecked ? QVariant(b.values.at(1)) : QVariant();
    }
    case Combo: {
        const int index = static_cast<QComboBox *>(w)->currentIndex();
        return index >= 0 && index < b.values.size() ? QVariant(b.values.at(index)) : QVariant();
    }
    case Lookup: {
        auto *combo = static_cast<QComboBox *>(w);
        return combo->currentIndex() < 0 ? QVariant() : combo->currentData();
    }
    }
    return QVariant();
}

void RecordBinder::commit()
{
    if (!m_table->isEditing())
        return;
    // Convert everything first: a bad text writes nothing.
    QList<QPair<int, QVariant>> changes;
    for (int i = 0; i < m_bindings.size(); ++i) {
        const Binding &b = m_bindings.at(i);
        // widgetValue() may throw here; nothing has been written yet, so the table is left
        // unchanged.
        if (b.widget && shownState(b) != b.shown)
            changes.append({i, widgetValue(b)});
    }
    m_committing = true;
    // The guard clears the flag even if setValue() throws, so later valueChanged signals are not
    // ignored for good.
    const auto done = qScopeGuard([this] { m_committing = false; });
    for (const auto &c : changes) {
        Binding &b = m_bindings[c.first];
        m_table->setValue(b.column, c.second);
        // The new baseline marks the widget unmodified after its value is written.
        b.shown = shownState(b);
    }
}

bool RecordBinder::isModified() const
{
    for (const Binding &b : m_bindings)
        if (b.widget && shownState(b) != b.shown)
            return true;
    return false;
}

int RecordBinder::indexOf(const QObject *widget) const
{
    for (int i = 0; i < m_bindings.size(); ++i)
        if (m_bindings.at(i).widget && m_bindings.at(i).widget == widget)
            return i;
    // A null widget, or one never bound, throws a logic_error naming it and the table.
    throw std::logic_error(QStringLiteral("\"%1\" não está ligado a uma coluna de %2.")
                               .arg(widget ? widget->objectName() : QString(), m_table->table())
                               .toStdString());
}

QVariant RecordBinder::valueOf(const QObject *widget) const
{
    const Binding &b = m_bindings.at(indexOf(widget));
    // An unchanged widget returns the table's own value without parsing formatted text; a changed
    // one is converted and may throw.
    return shownState(b) == b.shown ? m_table->value(b.column) : widgetValue(b);
}

void RecordBinder::reload(const QObject *widget)
{
    loadOne(m_bindings[indexOf(widget)]);
}

void RecordBinder::setAutoReadOnly(bool on)
{
    m_autoReadOnly = on;
    // Turning the mode on re-applies the editing state at once; turning it off leaves later
    // changes to the window, except the key column, which applyState() still locks.
    if (on) {
        applyState();
        return;
    }
    // From now on the window decides; the widgets start editable.
    for (Binding &b : m_bindings)
        if (b.widget)
            setEditable(b, true);
}

void RecordBinder::setAlwaysEditable(QObject *widgetOrGroup, bool on)
{
    for (Binding &b : m_bindings)
        if (b.widget == widgetOrGroup) {
            // Every binding of that widget or group is updated, and the new state is applied at
            // once.
            b.alwaysEditable = on;
            applyState(b);
        }
}

void RecordBinder::applyState()
{
    for (Binding &b : m_bindings)
        applyState(b);
}

void RecordBinder::applyState(Binding &b)
{
    if (!b.widget)
        return;
    // The key is filled by the server: its control shows it and is never typed into.
    if (b.column.compare(m_table->keyColumn(), Qt::CaseInsensitive) == 0) {
        setEditable(b, false);
        return;
    }
    if (m_autoReadOnly)
        setEditable(b, b.alwaysEditable || m_table->isEditing());
}

void RecordBinder::setEditable(Binding &b, bool editable)
{
    QObject *w = b.widget.data();
    switch (b.kind) {
    case Text: case Masked: case Date: case Amount: case Rate: case Integer:
        // Line edits become read-only rather than disabled, so their text can still be selected
        // and copied.
        static_cast<QLineEdit *>(w)->setReadOnly(!editable);
        break;
    case PlainText:
        static_cast<QPlainTextEdit *>(w)->setReadOnly(!editable);
        break;
    case Radio:
        // Each button is disabled on its own, since a QButtonGroup is not a widget.
        for (QAbstractButton *button : static_cast<QButtonGroup *>(w)->buttons())
            button->setEnabled(editable);
        break;
    case Check: case Combo: case Lookup:
        // Check boxes and combos are disabled as a whole.
        static_cast<QWidget *>(w)->setEnabled(editable);
        break;
    }
}
