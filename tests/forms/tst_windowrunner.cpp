// Windows opened by name through the window runner, and whether the user may open them.
#include "forms/windowrunner.h"
#include <QDialog>
#include <QTimer>
#include <QtTest>

class TstWindowRunner : public QObject
{
    Q_OBJECT

private slots:
    // Both settings are reset after each test, so the next test starts with no factory under
    // "Janela" and no permission function.
    void cleanup()
    {
        WindowRunner::setFactory("Janela", {});
        WindowRunner::setPermission({});
    }

    void registeredByName()
    {
        QVERIFY(!WindowRunner::factory("Janela"));
        int created = 0;
        WindowRunner::setFactory("Janela", [&created](QWidget *owner) {
            ++created;
            auto *d = new QDialog(owner);
            // The dialog ends itself with 7 as soon as its event loop runs, so run returns 7
            // without any user input.
            QTimer::singleShot(0, d, [d] { d->done(7); });
            return d;
        });
        const WindowRunner::Factory f = WindowRunner::factory("Janela");
        QVERIFY(f);
        QCOMPARE(WindowRunner::run(nullptr, f), 7);
        QCOMPARE(created, 1);
        // Registering an empty factory removes the name, and factory then returns an empty
        // function again.
        WindowRunner::setFactory("Janela", {});
        QVERIFY(!WindowRunner::factory("Janela"));
    }

    void permission()
    {
        // With no permission function set, every name is allowed.
        QVERIFY(WindowRunner::allowed("Janela"));
        WindowRunner::setPermission([](const QString &name) { return name != QLatin1String("Janela"); });
        QVERIFY(!WindowRunner::allowed("Janela"));
        QVERIFY(WindowRunner::allowed("Outra"));
    }
};

QTEST_MAIN(TstWindowRunner)
#include "tst_windowrunner.moc"
