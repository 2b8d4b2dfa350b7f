#include "windowrunner.h"
#include "platform/messages.h"
#include <QDialog>
#include <QPointer>
#include <exception>

int WindowRunner::run(QWidget *owner, const Factory &factory)
{
    if (!factory)
        return -1;
    QPointer<QDialog> window;
    int result = -1;
    try {
        window = factory(owner);
        if (window)
            result = window->exec();
    } catch (const std::exception &e) {
        Msg::exception(owner, e);
        result = -1;
    }
    // exec() already deleted a window that destroys itself on close; the others go here.
    delete window.data();
    return result;
}
