#pragma once
#include <QObject>
#include <functional>

class QDialog;

// What the base window TfrmModelo and the company window do alike: the window is centred on the
// screen that holds it when first shown; Enter and Esc never press a default button nor close it (it
// has no close box: its own "Sair" closes it). Given `focusNext` (the window's own focusNextChild()),
// Enter anywhere in the window moves the focus to the next control in tab order (from the last back to
// the first) and is still delivered to the control that had the focus; in a multi-line text it starts
// a new line instead. Without it, Enter leaves the focus where it is.
class WindowBehaviour : public QObject
{
public:
    // Lives as long as `window`.
    explicit WindowBehaviour(QDialog *window, std::function<void()> focusNext = {});
    ~WindowBehaviour() override;

    // Centres a window on the screen that holds it (the primary screen when none does yet).
    static void centre(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *m_window;
    std::function<void()> m_focusNext;
    bool m_centred = false;
};
