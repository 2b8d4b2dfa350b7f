/*
 * Line-edit behaviours used across the windows: case conversion of typed and composed text, masked
 * edits that report their stored value, and a date edit built on them. It also provides a
 * focus-colour filter and accessible names taken from remote captions. The case and mask classes
 * override QLineEdit handlers or read its text, display text and mask. FocusStyle marks each
 * widget with a dynamic property so its filter is installed once. nameUncaptioned walks the labels
 * under a root first and then its controls.
 */
#include "widgets.h"
#include "formats.h"
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QHash>
#include <QRegularExpression>
#include <QTextEdit>
#include <QAbstractItemView>

namespace {
QString toCase(const QString &text, CaseLineEdit::Case c)
{
    return c == CaseLineEdit::Upper ? text.toUpper() : text.toLower();
}
}

CaseLineEdit::CaseLineEdit(Case letterCase, int maxLength, QWidget *parent) : QLineEdit(parent), m_case(letterCase)
{
    setMaxLength(maxLength);
}

void CaseLineEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const QString converted = toCase(text, m_case);
    // Only events whose text the conversion changes are rebuilt; keys with no text (arrows,
    // Delete) and text already in the right case go through untouched. The copy keeps key,
    // modifiers, auto-repeat and count, and its acceptance is copied back so the caller sees the
    // same result.
    if (!text.isEmpty() && converted != text) {
        QKeyEvent changed(event->type(), event->key(), event->modifiers(), converted, event->isAutoRepeat(),
                          ushort(event->count()));
        QLineEdit::keyPressEvent(&changed);
        event->setAccepted(changed.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CaseLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = toCase(event->commitString(), m_case);
    if (commit != event->commitString()) {
        // Only the committed text is converted: the preedit shown during composition keeps its
        // case, and the replacement range is passed on unchanged.
        QInputMethodEvent changed(event->preeditString(), event->attributes());
        changed.setCommitString(commit, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&changed);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

MaskedEdit::MaskedEdit(const QString &mask, QWidget *parent) : QLineEdit(parent)
{
    setInputMask(mask);
}

bool MaskedEdit::isBlank() const
{
    // displayText() shows blanks as the mask's blank character; text() drops them.
    for (const QChar c : text())
        if (c.isLetterOrNumber())
            return false;
    return true;
}

bool MaskedEdit::isComplete() const
{
    return hasAcceptableInput();
}

QString MaskedEdit::value() const
{
    if (isBlank())
        return QString();
    // The stored form keeps the punctuation; unfilled positions stay blanks.
    QString shown = displayText();
    const QString mask = inputMask();
    // The blank character is the one after the last ";" of the mask. With "99/99/9999;_", a
    // half-typed "12/0_/____" is returned as "12/0 /    ". A mask without that part, or with a
    // blank of " ", is returned as displayed.
    const int semicolon = mask.lastIndexOf(QLatin1Char(';'));
    if (semicolon >= 0 && semicolon + 1 < mask.size()) {
        const QChar blank = mask.at(semicolon + 1);
        if (blank != QLatin1Char(' '))
            shown.replace(blank, QLatin1Char(' '));
    }
    return shown;
}

void MaskedEdit::setValue(const QString &value)
{
    setText(value);
}

DateEdit::DateEdit(QWidget *parent) : MaskedEdit(Masks::Date, parent) {}

QDate DateEdit::date() const
{
    return Fmt::dateOrThrow(displayText());
}

QDate DateEdit::requiredDate() const
{
    const QDate d = date();
    // A blank field gives an invalid date from date(), so it throws here too. The message shows
    // the typed text with the blanks turned to spaces.
    if (!d.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(displayText().replace(QLatin1Char('_'), QLatin1Char(' '))));
    return d;
}

void DateEdit::setDate(const QDate &date)
{
    if (date.isValid())
        setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    else
        clear();
}

namespace {
class FocusColour : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            auto *w = static_cast<QWidget *>(watched);
            QPalette p = w->palette();
            p.setColor(QPalette::Base, event->type() == QEvent::FocusIn ? QColor(Qt::yellow) : QColor(Qt::white));
            w->setPalette(p);
        }
        // Returning false lets the focus event reach the widget as usual.
        return false;
    }
};
}

void FocusStyle::highlight(QWidget *w)
{
    static const char *const kProperty = "vendralFocusColour";
    // The property marks a widget that is already handled, so calling highlight twice still
    // installs one filter. The filter is a child of the widget and is deleted with it.
    if (w->property(kProperty).toBool())
        return;
    w->setProperty(kProperty, true);
    w->installEventFilter(new FocusColour(w));
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}

void FocusStyle::highlightAll(QWidget *root)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // The line edit inside a spin box or an editable combo box is skipped, because its parent
        // is highlighted itself.
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
            highlight(w);
    }
}

void AccessibleNames::nameUncaptioned(QWidget *root)
{
    // The caption each control gets from a label pointing at it: screen readers take it from a label
    // under the control's own parent only.
    QHash<QWidget *, QString> captions;
    QSet<QWidget *> named;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        QWidget *buddy = label->buddy();
        QString text = label->text();
        // Removes each "&" not followed by another, so "&Nome" gives "Nome" and "A && B" gives "A
        // & B".
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        if (!buddy || text.trimmed().isEmpty())
            continue;
        // A label under the same parent already names its buddy, and that wins over any remote
        // caption. When several remote labels point at one control, the last one found is kept.
        if (label->parentWidget() == buddy->parentWidget())
            named.insert(buddy);
        else
            captions.insert(buddy, text.trimmed());
    }
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
                             || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w)
                             || qobject_cast<QTextEdit *>(w) || qobject_cast<QAbstractItemView *>(w);
        if (!control || named.contains(w) || !w->accessibleName().isEmpty())
            continue;
        // Editors inside combo and spin boxes take no name of their own.
        if (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        const QString caption = captions.value(w);
        if (!caption.isEmpty())
            w->setAccessibleName(caption);
        else if (!w->objectName().isEmpty())
            w->setAccessibleName(w->objectName());
    }
}
