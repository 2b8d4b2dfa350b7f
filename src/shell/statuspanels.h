#pragma once
#include <QFrame>
#include <QList>

class QLabel;
class QIcon;

// A status bar of fixed panels side by side, each with an optional icon and a text; a panel of width 0
// takes the remaining room.
class StatusPanels : public QFrame
{
    Q_OBJECT
public:
    explicit StatusPanels(QWidget *parent = nullptr);

    // Appends a panel and returns its index (0-based).
    int addPanel(int width, const QString &text = QString(), Qt::Alignment alignment = Qt::AlignLeft,
                 const QIcon *icon = nullptr);
    int panelCount() const { return m_texts.size(); }
    void setText(int panel, const QString &text);
    QString text(int panel) const;
    QWidget *panel(int panel) const;

private:
    QList<QFrame *> m_panels;
    QList<QLabel *> m_texts;
};
