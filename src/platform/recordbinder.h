#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class RecordTable;

// Connects columns of a RecordTable's current row to widgets, both ways.
//
//   RecordBinder binder(&tbl);
//   binder.bindText(edtNome, "nome");               // empty text <-> NULL
//   binder.bindText(edtCpf, "cpf");                 // a MaskedEdit: stored with punctuation, blank <-> NULL
//   binder.bindText(edtNascimento, "dtnascimento"); // a DateEdit: DATE column
//   binder.bindAmount(edtPremio, "premio_auto");    // "1.234,56" <-> 1234.56
//   binder.bindRadio(rgSexo, "sexo", {"M", "F"});
//   binder.bindCheck(chkAtivo, "ativo");            // "S"/"N"; NULL shows partially checked
//   binder.bindLookup(lcbRamo, "codramo", "select * from cadramos order by ramo", {}, "codramo", "ramo");
//   ...
//   binder.commit(); tbl.post();
//
// load() runs by itself whenever the table's row changes (and for one column when the window sets a
// value with RecordTable::setValue). commit() writes into the row only the widgets whose shown value
// was changed since they were loaded, so a value shown rounded (an amount) is never written back
// rounded unless the user changed it. commit() converts every changed widget first and throws
// ConversionError (formats.h) for a bad amount, integer or date, writing nothing.
//
// Text edits stop at their column's width (RecordTable::maxLength): a line edit's maxLength is lowered
// to it, a multi-line text gets the same limit (TextLimit); a masked edit keeps its mask's.
// A widget bound to the table's key column is always read-only (the server fills the key).
// Bound widgets are read-only (edits) or disabled (the others) while the table is not in Insert or
// Edit, unless setAlwaysEditable() for a widget. setAutoReadOnly(false) makes every bound widget
// editable once and leaves enabling to the window from then on.
// Binding a column the table does not have throws std::logic_error.
class RecordBinder : public QObject
{
    Q_OBJECT
public:
    explicit RecordBinder(RecordTable *table, QObject *parent = nullptr);

    RecordTable *table() const { return m_table; }

    // A line edit: plain text (empty <-> NULL). A MaskedEdit is stored through value() (with the
    // mask's punctuation; nothing typed <-> NULL); a DateEdit through date() (DATE column).
    void bindText(QLineEdit *edit, const QString &column);
    // Amount shown with Fmt::amount ("##,##0.00") and read with Fmt::parseAmount; blank <-> NULL.
    void bindAmount(QLineEdit *edit, const QString &column);
    // The same with four decimals (Fmt::rate).
    void bindRate(QLineEdit *edit, const QString &column);
    // Whole numbers; blank <-> NULL.
    void bindInteger(QLineEdit *edit, const QString &column);
    // Multi-line text; empty <-> NULL.
    void bindText(QPlainTextEdit *edit, const QString &column);
    // The group's buttons, in the order they were added, store values[0], values[1], ...
    // No button checked <-> NULL (or a value not in the list).
    void bindRadio(QButtonGroup *group, const QString &column, const QStringList &values);
    // Checked <-> `checked`, unchecked <-> `unchecked`. Any other value (NULL) shows partially
    // checked; a click then gives `checked` (and the box becomes two-state).
    void bindCheck(QCheckBox *box, const QString &column, const QString &checked = QStringLiteral("S"),
                   const QString &unchecked = QStringLiteral("N"));
    // Item i stores values[i]; an empty combo gets the values as its items. No item <-> NULL.
    void bindCombo(QComboBox *combo, const QString &column, const QStringList &values);
    // A look-up list filled from a query: shows `displayField`, stores `keyField`. No item <-> NULL.
    // Throws DbError when the query fails.
    void bindLookup(QComboBox *combo, const QString &column, const QString &sql, const QVariantList &values,
                    const QString &keyField, const QString &displayField);
    // Re-runs the look-up queries (all, or this combo's) keeping each selection.
    void reloadLookups(QComboBox *only = nullptr);

    // Fills every bound widget from the current row (empty widgets when there is none).
    void load();
    // Writes the changed widgets into the row (Insert or Edit only; nothing happens otherwise).
    void commit();
    // Whether any bound widget shows something other than what was loaded.
    bool isModified() const;
    // The value a bound widget stands for: the row's own value while the widget still shows what was
    // loaded (so an amount shown rounded is read whole), otherwise its text converted as commit() would
    // (throws ConversionError). An unbound widget throws std::logic_error.
    QVariant valueOf(const QObject *widget) const;
    // Shows the row's value again in a bound widget, dropping what was typed into it (setValue() with
    // the value the row already holds leaves the widget as it is). An unbound widget throws
    // std::logic_error.
    void reload(const QObject *widget);

    void setAutoReadOnly(bool on);
    bool autoReadOnly() const { return m_autoReadOnly; }
    void setAlwaysEditable(QObject *widgetOrGroup, bool on = true);

private:
    enum Kind { Text, Masked, Date, Amount, Rate, Integer, PlainText, Radio, Check, Combo, Lookup };
    struct Binding {
        Kind kind;
        QPointer<QObject> widget;
        QString column;
        QStringList values;  // radio/combo stored values; check: {checked, unchecked}
        QString sql;         // look-up
        QVariantList sqlValues;
        QString keyField, displayField;
        QString shown;       // the widget's state as loaded
        bool alwaysEditable = false;
    };
    Binding &add(Kind kind, QObject *widget, const QString &column);
    // The binding of a widget (throws std::logic_error for an unbound one).
    int indexOf(const QObject *widget) const;
    void loadOne(Binding &b);
    QString shownState(const Binding &b) const;
    QVariant widgetValue(const Binding &b) const; // throws ConversionError
    void fillLookup(Binding &b);
    void applyState();
    void applyState(Binding &b);
    void setEditable(Binding &b, bool editable);

    RecordTable *m_table;
    QList<Binding> m_bindings;
    bool m_autoReadOnly = true;
    bool m_committing = false;
};
