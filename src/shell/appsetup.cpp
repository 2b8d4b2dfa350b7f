/*
 * Sets the application name, the window icon and the locale on the running QApplication, before
 * main builds any window.
 */
#include "appsetup.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include <QApplication>
#include <QIcon>

void AppSetup::apply(QApplication &app)
{
    QApplication::setApplicationName(Msg::appTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/vendral.png")));
    Fmt::installLocale(&app);
}
