/*
 * Builds one report filter's widgets from its Config and keeps the on/off state that decides its
 * value. All widgets are parented to the given widget so the window can lay them out. Ticking goes
 * through setOn() and closing the list refreshes the name display; both emit changed(). value()
 * gives the list's key only while on.
 */
#include "reportfilterrow.h"
#include "lookupcombo.h"
#include <QCheckBox>
#include <QLabel>

ReportFilterRow::ReportFilterRow(const Config &config, QWidget *parent) : QObject(parent), m_config(config)
{
    setObjectName(QStringLiteral("filtro") + config.name);
    if (!config.checkCaption.isEmpty()) {
        m_check = new QCheckBox(config.checkCaption, parent);
        m_check->setObjectName(QStringLiteral("chk") + config.name);
    }
    m_list = new LookupCombo(config.sql, config.keyField, config.nameField, parent);
    m_list->setObjectName(QStringLiteral("lcb") + config.name);
    m_list->setRereadOnMouse(config.rereadOnMouse);
    m_caption = new QLabel(config.choiceCaption, parent);
    m_caption->setObjectName(QStringLiteral("lblSelecione") + config.name);
    m_caption->setBuddy(m_list);
    m_display = new QLabel(parent);
    m_display->setObjectName(QStringLiteral("lbl") + config.name);
    QFont bold = m_display->font();
    bold.setBold(true);
    m_display->setFont(bold);

    // With no check box the filter starts on and stays on. With one, it starts off: the list is
    // disabled and allText is shown.
    m_on = m_check == nullptr;
    m_list->setEnabled(m_on);
    m_display->setText(m_on ? QString() : config.allText);
    if (m_check)
        connect(m_check, &QCheckBox::toggled, this, [this](bool on) {
            setOn(on);
            emit changed();
        });
    connect(m_list, &LookupCombo::closed, this, [this] {
        if (!m_on)
            return;
        showName();
        emit changed();
    });
}

void ReportFilterRow::load()
{
    m_list->reload();
    if (m_on)
        showName();
}

void ReportFilterRow::setOn(bool on)
{
    m_on = on;
    // Blocking the box keeps a call from elsewhere from re-entering the toggled handler, so
    // setOn() itself never emits changed().
    if (m_check && m_check->isChecked() != on) {
        const QSignalBlocker block(m_check);
        m_check->setChecked(on);
    }
    m_list->setEnabled(on);
    if (on)
        showName();
    else
        m_display->setText(m_config.allTextAfterUntick.isEmpty() ? m_config.allText : m_config.allTextAfterUntick);
}

void ReportFilterRow::showName()
{
    m_display->setText(m_list->currentName());
}

QVariant ReportFilterRow::value() const
{
    return m_on ? m_list->currentKey() : QVariant();
}

QString ReportFilterRow::currentName() const
{
    return m_list->currentName();
}

QString ReportFilterRow::displayText() const
{
    return m_display->text();
}
