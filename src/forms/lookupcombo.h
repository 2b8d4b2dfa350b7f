#pragma once
#include <QComboBox>
#include <QString>
#include <QVariant>

// A look-up list over a statement's rows: shows one field, is keyed by another, and tells when its list
// closes (closed(), after the choice has become the current row). It can re-read its statement each time
// the mouse opens it, so that rows added meanwhile appear; the current row stays where it was.
class LookupCombo : public QComboBox
{
    Q_OBJECT
public:
    LookupCombo(const QString &sql, const QString &keyField, const QString &nameField, QWidget *parent = nullptr);

    // Reads the rows again (throws DbError); keeps the current key when it is still there, else the first.
    void reload();
    void setRereadOnMouse(bool reread) { m_rereadOnMouse = reread; }
    bool rereadOnMouse() const { return m_rereadOnMouse; }
    // The current row's key (null when the list is empty) and shown name.
    QVariant currentKey() const;
    QString currentName() const;
    // Makes the row with this key current; false when there is none.
    bool selectKey(const QVariant &key);

    void hidePopup() override;

signals:
    // The list was closed, chosen or not.
    void closed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_sql, m_key, m_name;
    bool m_rereadOnMouse = false;
    bool m_closing = false;
};
