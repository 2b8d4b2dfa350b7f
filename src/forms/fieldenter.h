#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Runs an action when a field receives the focus from the user (the keyboard or a click; the window
// getting the activation back, after a message box, is not entering). The action runs once the focus
// change is complete, so that it may show a message or disable the field. Lives as long as the field.
class FieldEnter : public QObject
{
public:
    FieldEnter(QWidget *field, std::function<void()> action);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_action;
    bool m_pending = false;
};
