// Amount, percentage and date formats, and the one rule for reading amounts.
#include "platform/appversion.h"
#include "platform/formats.h"
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TstFormats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Fmt::installLocale(QCoreApplication::instance()); }

    void amountShown_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("cents") << 0.5 << "0,50";
        QTest::newRow("thousands") << 1234.56 << "1.234,56";
        QTest::newRow("millions") << 1234567.891 << "1.234.567,89";
        QTest::newRow("negative") << -12.5 << "-12,50";
        QTest::newRow("negative rounding to zero") << -0.001 << "0,00";
    }
    void amountShown()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Fmt::amount(value), text);
    }

    void amountRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("shown form") << "1.234,56" << true << 1234.56;
        QTest::newRow("comma decimal") << "12,5" << true << 12.5;
        QTest::newRow("plain") << "1500" << true << 1500.0;
        QTest::newRow("points removed") << "1.500" << true << 1500.0;
        QTest::newRow("blanks") << "  7,00 " << true << 7.0;
        QTest::newRow("empty is zero") << "" << true << 0.0;
        QTest::newRow("negative") << "-3,25" << true << -3.25;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("currency sign") << "R$ 10,00" << false << 0.0;
    }
    void amountRead()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        bool good = !ok;
        QCOMPARE(Fmt::parseAmount(text, &good), value);
        QCOMPARE(good, ok);
        if (!ok)
            QVERIFY_THROWS_EXCEPTION(ConversionError, Fmt::amountOrThrow(text));
    }

    void dates()
    {
        QCOMPARE(Fmt::date(QDate(2009, 1, 5)), QString("05/01/2009"));
        QCOMPARE(Fmt::date(QDate()), QString());
        QCOMPARE(Fmt::parseDate("05/01/2009"), QDate(2009, 1, 5));
        QVERIFY(!Fmt::parseDate("31/02/2009").isValid());
        QVERIFY(Fmt::isBlankMasked("  /  /    "));
        QVERIFY(!Fmt::dateOrThrow("  /  /    ").isValid());
        QVERIFY_THROWS_EXCEPTION(ConversionError, Fmt::dateOrThrow("31/02/2009"));
        QCOMPARE(Fmt::rate(0.12345), QString("0,1235"));
    }

    void versionText_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("text");
        QTest::newRow("7.10.1.9") << 7 << 10 << 1 << 9 << "07.10.01.09";
        QTest::newRow("1.0.12.3") << 1 << 0 << 12 << 3 << "01.00.12.03";
    }
    void versionText()
    {
        QFETCH(int, a); QFETCH(int, b); QFETCH(int, c); QFETCH(int, d); QFETCH(QString, text);
        QCOMPARE(AppVersion::text({a, b, c, d}), text);
        QCOMPARE(AppVersion::text().count('.'), 3);
    }

    void standardButtonsSpeakPortuguese()
    {
        QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Sim"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Não"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove('&'), QString("Cancelar"));
    }
};

QTEST_MAIN(TstFormats)
#include "tst_formats.moc"
