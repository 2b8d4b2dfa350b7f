#include "platform/formats.h"
#include "platform/messages.h"
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(Msg::appTitle());
    Fmt::installLocale(&app);
    QLabel w(QStringLiteral("Vendral"));
    w.show();
    return app.exec();
}
