/*
 * A combo filled from a SQL statement. reload() runs the statement and stores each row's name
 * field as the item text and its key field as the item data. currentKey(), currentName() and
 * selectKey() read these back. hidePopup() posts closed() once per close. mousePressEvent() may
 * reload the list before the popup opens.
 */
#include "lookupcombo.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include <QMouseEvent>
#include <QSqlRecord>

LookupCombo::LookupCombo(const QString &sql, const QString &keyField, const QString &nameField, QWidget *parent)
    : QComboBox(parent), m_sql(sql), m_key(keyField), m_name(nameField)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
}

void LookupCombo::reload()
{
    // The key is read before clear() so the same row can be selected again afterwards.
    const QVariant key = currentKey();
    QSqlQuery q = Sql::exec(m_sql, {}, QStringLiteral("Lendo a lista"));
    const QSqlRecord record = q.record();
    const int k = record.indexOf(m_key), n = record.indexOf(m_name);
    // Signals are blocked while the items are rebuilt, so listeners see no index changes caused by
    // the refill itself.
    const QSignalBlocker block(this);
    clear();
    while (q.next())
        addItem(q.value(n).toString(), q.value(k));
    if (key.isNull() || !selectKey(key))
        setCurrentIndex(count() > 0 ? 0 : -1);
}

QVariant LookupCombo::currentKey() const
{
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

QString LookupCombo::currentName() const
{
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

bool LookupCombo::selectKey(const QVariant &key)
{
    for (int i = 0; i < count(); ++i)
        if (itemData(i) == key) {
            setCurrentIndex(i);
            return true;
        }
    return false;
}

void LookupCombo::hidePopup()
{
    QComboBox::hidePopup();
    // Once, after the combo has made the chosen row current (closing may pass here more than once).
    if (m_closing)
        return;
    m_closing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_closing = false;
            emit closed();
        },
        Qt::QueuedConnection);
}

void LookupCombo::mousePressEvent(QMouseEvent *event)
{
    if (m_rereadOnMouse && isEnabled()) {
        try {
            reload();
        } catch (const DbError &e) {
            Msg::dbError(this, e);
        }
    }
    QComboBox::mousePressEvent(event);
}
