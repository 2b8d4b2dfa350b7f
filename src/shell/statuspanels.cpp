/*
 * Builds a horizontal strip of sunken panels, each with an optional 16x16 icon next to a label.
 * m_panels and m_texts grow together, so one index reaches both a panel's frame and its label.
 * Panels are inserted ahead of a trailing stretch, which keeps fixed-width ones packed at the
 * left.
 */
#include "statuspanels.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

StatusPanels::StatusPanels(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    // Fixed panels start at the left; a panel of width 0 takes what is left.
    layout->addStretch(0);
    setFixedHeight(24);
}

int StatusPanels::addPanel(int width, const QString &text, Qt::Alignment alignment, const QIcon *icon)
{
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    if (icon && !icon->isNull()) {
        auto *picture = new QLabel(panel);
        picture->setPixmap(icon->pixmap(16, 16));
        picture->setFixedSize(16, 16);
        layout->addWidget(picture);
    }
    auto *label = new QLabel(text, panel);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Label names count from 1 (painel1, painel2, ...), one above the index returned.
    label->setObjectName(QStringLiteral("painel%1").arg(m_texts.size() + 1));
    layout->addWidget(label, 1);
    auto *row = static_cast<QHBoxLayout *>(this->layout());
    if (width > 0)
        panel->setFixedWidth(width);
    // count() - 1 is where the trailing stretch sits, so each new panel goes just before it. A
    // width of 0 or less gets stretch factor 1 and takes the remaining room.
    row->insertWidget(row->count() - 1, panel, width > 0 ? 0 : 1);
    m_panels << panel;
    m_texts << label;
    return m_texts.size() - 1;
}

void StatusPanels::setText(int panel, const QString &text)
{
    // An index outside the list is ignored. text and panel return an empty string and nullptr for
    // it.
    if (panel >= 0 && panel < m_texts.size())
        m_texts.at(panel)->setText(text);
}

QString StatusPanels::text(int panel) const
{
    return panel >= 0 && panel < m_texts.size() ? m_texts.at(panel)->text() : QString();
}

QWidget *StatusPanels::panel(int panel) const
{
    return panel >= 0 && panel < m_panels.size() ? m_panels.at(panel) : nullptr;
}
