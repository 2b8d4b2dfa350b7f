/*
 * Helpers the windows share. Widget factories set object names, widths and focus policies. Layout
 * builders make toolbars, tab pages and caption rows. Two small event filters are parented to the
 * object they watch, so they are deleted with it. save() and periodDate() turn a failure into a
 * shown message or a ConversionError.
 */
#include "forms.h"
#include "platform/formats.h"
#include "platform/widgets.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Consumes Return and keypad Enter key presses on the grid and runs the action instead; every
// other event passes on.
class EnterOpens : public QObject
{
public:
    EnterOpens(QWidget *grid, std::function<void()> open) : QObject(grid), m_open(std::move(open))
    {
        grid->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_open();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> m_open;
};

// Adapts a callable to QObject::eventFilter; it is owned by the filtered object.
class EventFilter : public QObject
{
public:
    EventFilter(std::function<bool(QObject *, QEvent *)> filter, QObject *parent)
        : QObject(parent), m_filter(std::move(filter))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override { return m_filter(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_filter;
};

}

QPushButton *Forms::toolbarButton(QWidget *parent, const QString &text, const QString &name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumWidth(80);
    // With autoDefault off, the button does not become a dialog's default when it gains focus.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QHBoxLayout *Forms::toolbar(QWidget *panel, const QList<QPushButton *> &buttons, QPushButton *exit)
{
    auto *bar = new QHBoxLayout(panel);
    bar->setContentsMargins(6, 4, 6, 4);
    for (QPushButton *b : buttons)
        bar->addWidget(b);
    bar->addStretch(1);
    if (exit)
        bar->addWidget(exit);
    return bar;
}

QTabWidget *Forms::pages(QWidget *panel)
{
    auto *content = new QVBoxLayout(panel);
    content->setContentsMargins(4, 4, 4, 4);
    auto *p = new QTabWidget(panel);
    p->setObjectName(QStringLiteral("PageControl1"));
    content->addWidget(p);
    return p;
}

void Forms::enterOpens(QWidget *grid, std::function<void()> open)
{
    // The filter is parented to the grid, which owns and deletes it, so the pointer need not be
    // kept.
    new EnterOpens(grid, std::move(open));
}

void Forms::filterEvents(QObject *target, std::function<bool(QObject *, QEvent *)> filter)
{
    target->installEventFilter(new EventFilter(std::move(filter), target));
}

bool Forms::save(QWidget *window, RecordBinder *binder, RecordTable *table)
{
    try {
        // The controls are written into the row first; if that throws, post() is never called.
        binder->commit();
        table->post();
    } catch (const std::exception &e) {
        Msg::exception(window, e);
        return false;
    }
    return true;
}

QLabel *Forms::label(const QString &text, QWidget *field, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(field);
    return l;
}

QLineEdit *Forms::readOnlyBox(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QButtonGroup *Forms::buttonGroup(QObject *owner, const QString &name, const QList<QAbstractButton *> &buttons)
{
    auto *g = new QButtonGroup(owner);
    g->setObjectName(name);
    for (QAbstractButton *b : buttons)
        g->addButton(b);
    return g;
}

QButtonGroup *Forms::radioItems(QGroupBox *box, const QString &prefix, const QStringList &items)
{
    auto *g = new QButtonGroup(box);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(8, 2, 8, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto *rb = new QRadioButton(items.at(i), box);
        rb->setObjectName(prefix + items.at(i));
        // Item i's id is its index, so checkedId() gives the chosen item's position, or -1 when
        // none is checked.
        g->addButton(rb, i);
        h->addWidget(rb);
    }
    return g;
}

void Forms::row(QGridLayout *grid, QLabel *caption, const QList<QWidget *> &controls, bool stretch)
{
    // Each call appends its row below the grid's current last row.
    const int r = grid->rowCount();
    grid->addWidget(caption, r, 0);
    auto *h = new QHBoxLayout;
    h->setSpacing(6);
    for (QWidget *w : controls)
        h->addWidget(w, stretch && controls.size() == 1 ? 1 : 0);
    // Without `stretch`, a trailing stretch keeps the controls packed at the left.
    if (!stretch)
        h->addStretch(1);
    grid->addLayout(h, r, 1);
}

void Forms::setTabOrder(QWidget *page, QList<QWidget *> order)
{
    // Unfocusable controls are dropped first, so no link is made to a control that Tab cannot
    // reach.
    order.removeIf([](QWidget *w) { return w->focusPolicy() == Qt::NoFocus; });
    if (order.isEmpty())
        return;
    // Walks the focus chain from the page to the first focusable control inside it; e.g. page → a
    // caption label (NoFocus) → edtCodigo gives first = edtCodigo. Returning to the page means
    // there is no such control.
    QWidget *first = page->nextInFocusChain();
    while (first != page && !(page->isAncestorOf(first) && first->focusPolicy() != Qt::NoFocus))
        first = first->nextInFocusChain();
    if (first != page && first != order.first())
        QWidget::setTabOrder(first, order.first());
    // Each control in `order` is then linked after the one before it.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

QDate Forms::periodDate(const DateEdit *edit, const QString &which)
{
    // The shown text is parsed rather than the widget's date, so what the user typed is what gets
    // checked; the message shows the mask's '_' placeholders as spaces.
    const QDate d = Fmt::parseDate(edit->displayText());
    if (!d.isValid())
        throw ConversionError(QStringLiteral("A data %1 do período (%2) não é uma data válida.")
                                  .arg(which, edit->displayText().replace(QLatin1Char('_'), QLatin1Char(' '))));
    return d;
}
