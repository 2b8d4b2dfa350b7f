#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class DateEdit;
class QAbstractButton;
class QButtonGroup;
class QEvent;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;
class RecordBinder;
class RecordTable;

// What the windows build alike: toolbar buttons and toolbars, pages, captions, rows of a record page,
// saving a bound row.
namespace Forms {

// A toolbar button: 80 wide at least, never default, reached by Tab but not focused by a click.
QPushButton *toolbarButton(QWidget *parent, const QString &text, const QString &name);
// Lays `buttons` left to right on a toolbar panel and `exit` (when given) at its right end.
QHBoxLayout *toolbar(QWidget *panel, const QList<QPushButton *> &buttons, QPushButton *exit);
// The window's pages ("PageControl1"), filling `panel` within a 4-pixel margin.
QTabWidget *pages(QWidget *panel);
// Runs `open` when Enter is pressed in `grid`; the key goes no further.
void enterOpens(QWidget *grid, std::function<void()> open);
// Passes every event of `target` to `filter` before `target` sees it; true from `filter` consumes the
// event. The filter lives as long as `target`.
void filterEvents(QObject *target, std::function<bool(QObject *, QEvent *)> filter);
// Writes the controls into the row and posts it; a failure is shown and gives false, the row still
// pending.
bool save(QWidget *window, RecordBinder *binder, RecordTable *table);

// Names a control and, with `width` > 0, fixes its width; returns the control.
template <class W>
W *named(W *w, const char *name, int width = 0)
{
    w->setObjectName(QLatin1String(name));
    if (width > 0)
        w->setFixedWidth(width);
    return w;
}
// A caption whose access letter reaches `field`.
QLabel *label(const QString &text, QWidget *field, QWidget *parent);
// A box that only shows a value (a code): read-only and never focused.
QLineEdit *readOnlyBox(QWidget *parent, const QString &name);
// An exclusive group of `buttons`, owned by `owner`.
QButtonGroup *buttonGroup(QObject *owner, const QString &name, const QList<QAbstractButton *> &buttons);
// Radio items side by side in `box`: item i gets id i and objectName `prefix` + its text.
QButtonGroup *radioItems(QGroupBox *box, const QString &prefix, const QStringList &items);

// One row of a record page: its caption in the first column, its controls left to right.
void row(QGridLayout *grid, QLabel *caption, const QList<QWidget *> &controls, bool stretch = false);
// A period field's date as typed: a blank or impossible date throws ConversionError ("A data inicial do
// período (30/02/2024) não é uma data válida.", `which` being "inicial" or "final").
QDate periodDate(const DateEdit *edit, const QString &which);

// Sets the tab order of a page's controls, the first one first on the page; unfocusable ones are left out.
void setTabOrder(QWidget *page, QList<QWidget *> order);

}
