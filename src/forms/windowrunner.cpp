/*
 * Runs modal windows built by factories, and keeps one process-wide name-to-factory table and an
 * optional permission test, both held in function-local statics.
 */
#include "windowrunner.h"
#include "platform/messages.h"
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <exception>

int WindowRunner::run(QWidget *owner, const Factory &factory)
{
    if (!factory)
        return -1;
    QPointer<QDialog> window;
    int result = -1;
    // A std::exception thrown by the factory or during exec() ends here: it is shown in the error
    // box and the result is -1.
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

namespace {
// Local statics, so the table exists before the first registration and every caller shares it.
QHash<QString, WindowRunner::Factory> &registry()
{
    static QHash<QString, WindowRunner::Factory> r;
    return r;
}
WindowRunner::Permission &permission()
{
    static WindowRunner::Permission p;
    return p;
}
}

void WindowRunner::setFactory(const QString &name, Factory factory)
{
    if (factory)
        registry().insert(name, std::move(factory));
    else
        registry().remove(name);
}

WindowRunner::Factory WindowRunner::factory(const QString &name)
{
    return registry().value(name);
}

void WindowRunner::setPermission(Permission p)
{
    permission() = std::move(p);
}

bool WindowRunner::allowed(const QString &name)
{
    return !permission() || permission()(name);
}
