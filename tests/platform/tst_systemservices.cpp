// The clock setter: the system's tool by its absolute path, only when the program may set the clock,
// started without waiting for it. The tool is replaced by a stand-in: the machine's clock is never set.
#include "platform/systemservices.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The real services but for the tool and the privilege, which the test decides.
class ClockUnderTest : public SystemServices
{
public:
    QString tool;
    bool allowed = true;
    QString clockTool() const override { return tool; }
    bool maySetClock() const override { return allowed; }
};

class RealServices : public SystemServices
{
public:
    using SystemServices::clockTool;
};

QList<QProcess *> runningTools()
{
    return QCoreApplication::instance()->findChildren<QProcess *>();
}

}

class TstSystemServices : public QObject
{
    Q_OBJECT
private slots:
    void setsTheClockThroughTheToolWithoutWaiting()
    {
        QTemporaryDir dir;
        const QString go = dir.filePath("go");
        const QString out = dir.filePath("args");
        // A stand-in for date that holds on until the test lets it go, then writes what it was asked.
        QFile script(dir.filePath("date"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nn=0\n"
                                    "while [ ! -e '%1' ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n"
                                    "printf '%s\\n' \"$@\" > '%2'\n")
                         .arg(go, out).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));

        ClockUnderTest clock;
        clock.tool = script.fileName();
        QVERIFY(clock.setClock(QDateTime(QDate(2009, 1, 5), QTime(17, 30, 5))));
        // Back while the tool still waits.
        QVERIFY(!QFile::exists(out));
        QCOMPARE(runningTools().size(), 1);
        QFile(go).open(QIODevice::WriteOnly);
        QTRY_VERIFY(QFile::exists(out));
        QTRY_VERIFY(runningTools().isEmpty()); // the finished tool's process is let go
        QFile args(out);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), QByteArray("--set=2009-01-05 17:30:05\n"));
    }

    void refusesWithoutStartingAnything_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("validTime");
        QTest::newRow("no privilege") << false << "/bin/true" << true;
        QTest::newRow("no tool") << true << "" << true;
        QTest::newRow("no time") << true << "/bin/true" << false;
    }
    void refusesWithoutStartingAnything()
    {
        QFETCH(bool, allowed);
        QFETCH(QString, tool);
        QFETCH(bool, validTime);
        ClockUnderTest clock;
        clock.allowed = allowed;
        clock.tool = tool;
        QVERIFY(!clock.setClock(validTime ? QDateTime(QDate(2009, 1, 5), QTime(8, 0)) : QDateTime()));
        QVERIFY(runningTools().isEmpty());
    }

    // The real tool is named by its absolute path, never looked up through PATH.
    void realToolIsAnAbsolutePath()
    {
        const QString tool = RealServices().clockTool();
        QVERIFY(!tool.isEmpty());
        QVERIFY(QFileInfo(tool).isAbsolute());
        QVERIFY(QFileInfo(tool).isExecutable());
        QCOMPARE(QFileInfo(tool).fileName(), QString("date"));
    }
};

QTEST_GUILESS_MAIN(TstSystemServices)
#include "tst_systemservices.moc"
