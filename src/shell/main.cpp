#include "platform/formats.h"
#include "platform/messages.h"
#include "shell/tfrmprincipal.h"
#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Msg::appTitle());
    QApplication::setApplicationDisplayName(Msg::appTitle());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/vendral.png")));
    Fmt::installLocale(&app);

    TfrmPrincipal principal;
    QObject::connect(&principal, &TfrmPrincipal::programaEncerrado, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!principal.initialize())
        return 1;
    principal.show();
    return app.exec();
}
