// The premium computation alone: which amounts make the net total, the total to pay, nothing rounded.
#include "policies/calculatotais.h"
#include <QtTest>

// Checks CalculaTotais as a pure function of a PremiumAmounts value: each row fills the six net
// premiums, the coverage total and the four charges, then compares both returned totals exactly.
// The rows expect the net total to be the six net premiums summed for a vehicle and the coverage
// total otherwise, and the total to pay to be that net minus the discount plus the fractioning
// surcharge, policy cost and IOF. A separate slot shows that no rounding is applied.
class TstCalculaTotais : public QObject
{
    Q_OBJECT

private slots:
    void totals_data()
    {
        QTest::addColumn<bool>("vehicle");
        QTest::addColumn<QList<double>>("net");   // auto, acess, rcf, app, 24hs, DMH
        QTest::addColumn<double>("coverages");    // tot_premio
        QTest::addColumn<QList<double>>("charges"); // desconto, adic_fracionamento, custo_apolice, iof
        QTest::addColumn<double>("liquido");
        QTest::addColumn<double>("total");

        // 1000 + 0 + 250 + 0 + 0 + 30 = 1280 net; 1280 − 100 + 0 + 60 + 99.76 = 1339.76 to pay.
        QTest::newRow("vehicle worked example")
            << true << QList<double>{1000, 0, 250, 0, 0, 30} << 0.0 << QList<double>{100, 0, 60, 99.76} << 1280.0
            << 1339.76;
        QTest::newRow("vehicle with accessories")
            << true << QList<double>{1000, 50, 250, 0, 0, 30} << 0.0 << QList<double>{100, 0, 60, 99.76} << 1330.0
            << 1389.76;
        // The six net premiums sum to 210 and the coverage total of 999 is left out; the surcharge
        // of 5 brings the total to 215.
        QTest::newRow("vehicle ignores the coverage items")
            << true << QList<double>{10, 20, 30, 40, 50, 60} << 999.0 << QList<double>{0, 5, 0, 0} << 210.0 << 215.0;
        QTest::newRow("health takes the coverage total")
            << false << QList<double>{1000, 0, 0, 0, 0, 0} << 200.0 << QList<double>{0, 0, 10, 0} << 200.0 << 210.0;
        QTest::newRow("no items, only the charges")
            << false << QList<double>{0, 0, 0, 0, 0, 0} << 0.0 << QList<double>{20, 15, 60, 4.5} << 0.0 << 59.5;
        // 50 − 80 = −30: a negative total to pay is expected, not clamped to zero.
        QTest::newRow("discount above the premium")
            << false << QList<double>{0, 0, 0, 0, 0, 0} << 50.0 << QList<double>{80, 0, 0, 0} << 50.0 << -30.0;
    }
    void totals()
    {
        QFETCH(bool, vehicle);
        QFETCH(QList<double>, net);
        QFETCH(double, coverages);
        QFETCH(QList<double>, charges);
        QFETCH(double, liquido);
        QFETCH(double, total);
        PremiumAmounts a;
        a.vehicle = vehicle;
        a.premio_liq_auto = net[0];
        a.premio_liq_acess = net[1];
        a.premio_liq_rcf = net[2];
        a.premio_liq_app = net[3];
        a.premio_liq_24hs = net[4];
        a.premio_DMH = net[5];
        a.tot_premio = coverages;
        a.desconto = charges[0];
        a.adic_fracionamento = charges[1];
        a.custo_apolice = charges[2];
        a.iof = charges[3];
        const PremiumTotals t = CalculaTotais(a);
        QCOMPARE(t.premio_liq_total, liquido);
        QCOMPARE(t.premio_total, total);
    }

    void nothingIsRounded()
    {
        PremiumAmounts a;
        a.vehicle = true;
        a.premio_liq_auto = 100.005;
        a.premio_liq_rcf = 0.0025;
        a.iof = 0.001;
        const PremiumTotals t = CalculaTotais(a);
        // 100.005 + 0.0025 = 100.0075; a result rounded to cents would be 100.01 and fail the 1e-9
        // tolerance.
        QVERIFY(qAbs(t.premio_liq_total - 100.0075) < 1e-9);
        QVERIFY(qAbs(t.premio_total - 100.0085) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(TstCalculaTotais)
#include "tst_calculatotais.moc"
