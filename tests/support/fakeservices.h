#pragma once
#include "platform/systemservices.h"
#include <QDateTime>
#include <QList>
#include <QString>

// Host name, address, clock and folders under the test's control; the machine's clock is never set.
class FakeServices : public SystemServices
{
public:
    QString host = QStringLiteral("CAIXA1");
    QString ip = QStringLiteral("192.168.0.12");
    QDateTime clock = QDateTime(QDate(2009, 1, 5), QTime(17, 30, 5));
    QString prog, usr, etc, inst, bkp; // the configuration folders, in search order (empty: none)
    QList<QDateTime> clockSets; // every setClock() call
    int trims = 0;

    QString hostName() const override { return host; }
    QString ipv4Address() const override { return ip; }
    bool setClock(const QDateTime &when) override
    {
        clockSets << when;
        return false; // refused, as for an unprivileged user: must stay silent
    }
    void trimWorkingSet() override { ++trims; }
    QString programDir() const override { return prog; }
    QString userConfigDir() const override { return usr; }
    QString systemConfigDir() const override { return etc; }
    QString installDir() const override { return inst; }
    QString backupDir() const override { return bkp; }
    QDateTime now() const override { return clock; }
};
