/*
 * Applies the application settings, builds the main window and runs the event loop. The program
 * returns 1 without showing anything if initialize() fails.
 */
#include "shell/appsetup.h"
#include "shell/tfrmprincipal.h"
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppSetup::apply(app);

    TfrmPrincipal principal;
    QObject::connect(&principal, &TfrmPrincipal::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!principal.initialize())
        return 1;
    principal.show();
    return app.exec();
}
