// The premium pages in the policy window: the mirrored premiums, the blank rules, the copies of RCF
// and APP, and the totals as CalculaTotais leaves them in the fields and in the stored row.
#include "policyfixture.h"
#include "policies/coverageitems.h"
#include "policies/financialpage.h"
#include "policies/kindpage.h"
#include "policies/summarypage.h"
#include "platform/formats.h"

using namespace PolicyFixture;

// Each test opens a fresh policy window over the seeded data and checks the premium fields on
// screen and, after Salvar, in the cadseguros row.
class TstSeguroPremio : public QObject
{
    Q_OBJECT

    Clock m_clock;


    // The worked vehicle example: automobile 1.000,00, RCF 250,00, DMH 30,00, policy cost 60,00,
    // IOF 99,76, discount 100,00.
    static void workedExample(TfrmSeguro &w)
    {
        // Starts a new vehicle policy. The amounts below give a net total of 1000 + 250 + 30 =
        // 1280 and a total of 1280 + 60 + 99,76 − 100 = 1339,76, the figures every test built on
        // it starts from.
        novo(w);
        type(w, ctl(w, "edtPremioAuto"), "1.000,00");
        type(w, ctl(w, "edtPremioRCF"), "250,00");
        type(w, ctl(w, "edtPremioDMH"), "30,00");
        type(w, ctl(w, "edtCustoApolice"), "60,00");
        type(w, ctl(w, "edtIOF"), "99,76");
        type(w, ctl(w, "edtDesconto"), "100,00");
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        // The test object's clock is installed as the system services for the whole run and
        // removed in cleanupTestCase, so the registry isn't left pointing at m_clock.
        SystemServices::setInstance(&m_clock);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    // Reseeds before every test, so rows saved by one test never reach the next.
    void init() { seed(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void vehicleWorkedExample()
    {
        auto w = open();
        workedExample(*w);
        // The net premiums on the summary page mirror the premiums typed on the earlier page, and
        // DMH shows there as typed.
        QCOMPARE(ctl(*w, "edtPremioLiqAuto")->text(), QString("1.000,00"));
        QCOMPARE(ctl(*w, "edtPremioLiqRCF")->text(), QString("250,00"));
        QCOMPARE(ctl(*w, "edtResumoDMH")->text(), QString("30,00"));
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("1.280,00"));
        QCOMPARE(ctl(*w, "edtPremioTotal")->text(), QString("1.339,76"));

        // After Salvar the same figures must be in the stored row, not only in the fields.
        w->btnSalvar->click();
        const int cod = w->tblSeguro->key().toInt();
        QCOMPARE(stored(cod, "premio_auto").toDouble(), 1000.0);
        QCOMPARE(stored(cod, "premio_liq_auto").toDouble(), 1000.0);
        QCOMPARE(stored(cod, "premio_liq_rcf").toDouble(), 250.0);
        QCOMPARE(stored(cod, "premio_liq_total").toDouble(), 1280.0);
        QCOMPARE(stored(cod, "premio_total").toDouble(), 1339.76);
    }

    void typedNetTotalIsPutBack()
    {
        auto w = open();
        workedExample(*w);
        // The totals are computed fields: whatever is typed into them is replaced by the
        // recomputed value, here 1.280,00 and 1.339,76 again.
        type(*w, ctl(*w, "edtPremioLiqTotal"), "900,00");
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("1.280,00"));
        QCOMPARE(ctl(*w, "edtPremioTotal")->text(), QString("1.339,76"));
        type(*w, ctl(*w, "edtPremioTotal"), "5,00");
        QCOMPARE(ctl(*w, "edtPremioTotal")->text(), QString("1.339,76"));
    }

    void netPremiumMirrorsTheFinancialPage()
    {
        auto w = open();
        workedExample(*w);
        // An accessory net premium of 50 raises the net total from 1280 to 1330; the plain "20"
        // typed for 24hs below comes back as "20,00" and raises it to 1350.
        type(*w, ctl(*w, "edtPremioLiqAcess"), "50,00");
        QCOMPARE(ctl(*w, "edtPremioAcess")->text(), QString("50,00"));
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("1.330,00"));
        // And back: the financial page's premium goes to the summary.
        type(*w, ctl(*w, "edtPremio24hs"), "20");
        QCOMPARE(ctl(*w, "edtPremioLiq24hs")->text(), QString("20,00"));
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("1.350,00"));
    }

    void blankAmountsBecomeZero_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("total");
        // Each expected total is 1339,76 with the blanked amount taken out: IOF gives 1339,76 −
        // 99,76 = 1240; the discount gives 1339,76 + 100 = 1439,76; DMH takes off 30; the
        // automobile premium takes off 1000; RCF DP doesn't enter the total at all.
        QTest::newRow("IOF") << "edtIOF" << "1.240,00";
        QTest::newRow("discount") << "edtDesconto" << "1.439,76";
        QTest::newRow("DMH on the summary") << "edtResumoDMH" << "1.309,76";
        QTest::newRow("automobile premium") << "edtPremioAuto" << "339,76";
        QTest::newRow("RCF (DP), no total") << "edtRcfDP" << "1.339,76";
    }
    void blankAmountsBecomeZero()
    {
        QFETCH(QString, field);
        QFETCH(QString, total);
        auto w = open();
        workedExample(*w);
        auto *edit = w->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        // An emptied amount reads back as 0,00 and the total is recomputed with zero in its place.
        type(*w, edit, "");
        QCOMPARE(edit->text(), QString("0,00"));
        QCOMPARE(ctl(*w, "edtPremioTotal")->text(), total);
    }

    void rcfAndAppCopies_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("targetBefore");
        QTest::addColumn<QString>("expected");
        QTest::newRow("RCF into an empty DP") << "edtRcfDM" << "edtRcfDP" << "" << "50.000,00";
        QTest::newRow("RCF into a DP of 0") << "edtRcfDM" << "edtRcfDP" << "0" << "50.000,00";
        QTest::newRow("RCF leaves a DP typed") << "edtRcfDM" << "edtRcfDP" << "30.000,00" << "30.000,00";
        QTest::newRow("APP into an empty INV") << "edtAppMorte" << "edtAppInv" << "" << "50.000,00";
        QTest::newRow("APP leaves an INV typed") << "edtAppMorte" << "edtAppInv" << "30.000,00" << "30.000,00";
    }
    void rcfAndAppCopies()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, targetBefore);
        QFETCH(QString, expected);
        auto w = open();
        novo(*w);
        auto *from = w->findChild<QLineEdit *>(source);
        auto *to = w->findChild<QLineEdit *>(target);
        if (!targetBefore.isEmpty())
            type(*w, to, targetBefore);
        type(*w, from, "50.000,00");
        QCOMPARE(to->text(), expected);
        w->btnSalvar->click();
        QCOMPARE(Fmt::amount(stored(w->tblSeguro->key().toInt(), source == "edtRcfDM" ? "rcf_dp" : "app_inv").toDouble()),
                 expected);
    }

    void moreThanTwoDecimalsAreKept()
    {
        auto w = open();
        novo(*w);
        // 100,005 + 0,0025 = 100,0075: the field shows it rounded to 100,01 while the stored row
        // keeps every decimal.
        type(*w, ctl(*w, "edtPremioAuto"), "100,005");
        type(*w, ctl(*w, "edtPremioRCF"), "0,0025");
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("100,01"));
        w->btnSalvar->click();
        const int cod = w->tblSeguro->key().toInt();
        QVERIFY(qAbs(stored(cod, "premio_liq_total").toDouble() - 100.0075) < 1e-9);
        // 160,0075 is the net total plus the policy cost of 60 that Novo leaves in place; the
        // tolerance allows for binary rounding of the doubles.
        QVERIFY(qAbs(stored(cod, "premio_total").toDouble() - 160.0075) < 1e-9);
        QVERIFY(qAbs(stored(cod, "premio_auto").toDouble() - 100.005) < 1e-9);
    }

    void healthTakesTheCoverageTotal()
    {
        auto w = open();
        // A health policy takes its net premium from its coverage list instead of the vehicle
        // premiums.
        novo(*w, "SAUDE");
        CoverageItems *c = w->tipo->coberturas;
        const auto insert = [&](const QString &code, const QString &premio) {
            type(*w, c->edtCodCobertura, code);
            type(*w, c->edtPremio, premio);
            type(*w, c->edtTaxa, "1");
            c->btnInserir->click();
        };
        // Two coverages of 120 and 80 make the coverage total 200; adding the policy cost of 10
        // gives the total of 210.
        insert("1", "120");
        insert("2", "80");
        type(*w, ctl(*w, "edtCustoApolice"), "10,00");
        QCOMPARE(c->edtTotPremio->text(), QString("200,00"));
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("200,00"));
        QCOMPARE(ctl(*w, "edtPremioTotal")->text(), QString("210,00"));
        // A typed net total is undone here too; it comes back as the coverage total.
        type(*w, ctl(*w, "edtPremioLiqTotal"), "999,00");
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("200,00"));
        w->btnSalvar->click();
        const int cod = w->tblSeguro->key().toInt();
        QCOMPARE(stored(cod, "premio_liq_total").toDouble(), 200.0);
        QCOMPARE(stored(cod, "premio_total").toDouble(), 210.0);
    }

    void notANumberStopsTheComputation()
    {
        auto w = open();
        workedExample(*w);
        // Answers the error box with Ok; it must be raised as a Critical message.
        ModalAnswer error(QMessageBox::Ok);
        type(*w, ctl(*w, "edtIOF"), "12X");
        QVERIFY(error.answered());
        QCOMPARE(error.icon(), QMessageBox::Critical);
        // The invalid amount stops the computation, so the total keeps the earlier 1339,76.
        QCOMPARE(ctl(*w, "edtPremioTotal")->text(), QString("1.339,76"));
    }
};

QTEST_MAIN(TstSeguroPremio)
#include "tst_seguropremio.moc"
