#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Runs an action once the focus has left a field and settled on another control of its window (the
// window losing the focus to a message box or a popup opening is not leaving), unless `suspended`
// says so. The action runs after the focus change is complete, so that it may put the focus back.
// Lives as long as the field.
class FieldExit : public QObject
{
public:
    FieldExit(QWidget *field, std::function<void(Qt::FocusReason)> action, std::function<bool()> suspended = {});
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(Qt::FocusReason)> m_action;
    std::function<bool()> m_suspended;
    bool m_pending = false;
};
