#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Runs an action when the mouse is pressed on a widget, before the widget reacts: a look-up list about
// to open reads its rows again, so that rows added meanwhile (in another window) can be chosen at once.
// Lives as long as the widget.
class ReloadOnClick : public QObject
{
public:
    ReloadOnClick(QWidget *widget, std::function<void()> reload);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_reload;
};
