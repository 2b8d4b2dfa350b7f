// Amount, percentage and date formats, and the one rule for reading amounts.
#include "platform/appversion.h"
#include "platform/formats.h"
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// Checks Fmt's Brazilian formats for amounts, rates and dates, and the single rule by which typed
// amounts are read or refused. It also checks AppVersion's text and the Portuguese labels on
// standard message box buttons.
class TstFormats : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other slot, so all the checks below see what Fmt::installLocale sets
    // up on the application.
    void initTestCase() { Fmt::installLocale(QCoreApplication::instance()); }

    void amountShown_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Amounts show a point between thousands, a comma before exactly two decimals, and a
        // leading minus when negative.
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("cents") << 0.5 << "0,50";
        QTest::newRow("thousands") << 1234.56 << "1.234,56";
        // 1234567,891 is rounded to two decimals, giving 89.
        QTest::newRow("millions") << 1234567.891 << "1.234.567,89";
        QTest::newRow("negative") << -12.5 << "-12,50";
        // -0,001 rounds to 0,00 and is shown without a minus sign.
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
        // The accepted forms are: a comma as the decimal mark, points only between groups of three
        // digits, an optional leading sign, blanks around the text, and no text at all, which
        // reads as zero.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("shown form") << "1.234,56" << 1234.56;
        QTest::newRow("millions") << "1.234.567,89" << 1234567.89;
        QTest::newRow("ten thousands") << "87.777,77" << 87777.77;
        QTest::newRow("hundreds of millions") << "999.999.999,99" << 999999999.99;
        QTest::newRow("no thousands point") << "1234,5" << 1234.5;
        QTest::newRow("comma decimal") << "12,5" << 12.5;
        QTest::newRow("plain") << "1500" << 1500.0;
        // A point followed by exactly three digits is a thousands mark. So "1.500" is 1500, while
        // "1.5" in amountRefused_data is refused.
        QTest::newRow("thousands point, no decimals") << "1.500" << 1500.0;
        QTest::newRow("blanks around") << "  7,00 " << 7.0;
        // Empty and blank text read as zero and still set ok to true.
        QTest::newRow("empty is zero") << "" << 0.0;
        QTest::newRow("blank is zero") << "   " << 0.0;
        QTest::newRow("negative") << "-3,25" << -3.25;
        QTest::newRow("negative with thousands") << "-1.234,50" << -1234.5;
        QTest::newRow("plus sign") << "+2,5" << 2.5;
        QTest::newRow("comma first") << ",5" << 0.5;
        QTest::newRow("comma last") << "12," << 12.0;
        // Decimals beyond two are kept; reading does not round to centavos.
        QTest::newRow("more decimals kept") << "0,125" << 0.125;
        QTest::newRow("leading zeros") << "007,10" << 7.1;
    }
    void amountRead()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        bool ok = false;
        // parseAmount and amountOrThrow must agree on every accepted text.
        QCOMPARE(Fmt::parseAmount(text, &ok), value);
        QVERIFY(ok);
        QCOMPARE(Fmt::amountOrThrow(text), value);
    }

    // Texts that are not amounts get the conversion message, never a guess.
    void amountRefused_data()
    {
        // The refused texts include a point anywhere but between groups of three digits, the words
        // inf and nan, exponents, hexadecimal, signs and blanks out of place, letters, a currency
        // sign and non-ASCII digits.
        QTest::addColumn<QString>("text");
        QTest::newRow("points in no thousands place") << "1.2.3";
        QTest::newRow("point as decimal mark") << "1.5";
        QTest::newRow("point among the decimals") << "12,3.4";
        // Each group after a point must have exactly three digits, and the group before the first
        // point at most three, so both "12.34,5" and "1234.567,00" fail.
        QTest::newRow("two-digit group") << "12.34,5";
        QTest::newRow("four-digit group") << "1.2345,00";
        QTest::newRow("first group of four") << "1234.567,00";
        QTest::newRow("point first") << ".5";
        QTest::newRow("point last") << "1.";
        QTest::newRow("two points") << "1..234";
        QTest::newRow("point before the comma") << "1.,50";
        QTest::newRow("inf") << "inf";
        QTest::newRow("infinity, signed") << "-infinity";
        QTest::newRow("nan") << "nan";
        QTest::newRow("NaN") << "NaN";
        QTest::newRow("exponent") << "1e5";
        QTest::newRow("exponent with decimals") << "1,5E3";
        QTest::newRow("exponent, negative") << "2e-3";
        QTest::newRow("hexadecimal") << "0x10";
        // 400 nines exceed the largest double, about 1,8e308, so the text has no finite value.
        QTest::newRow("beyond a double") << QString(400, '9');
        QTest::newRow("letters") << "abc";
        QTest::newRow("two commas") << "1,2,3";
        QTest::newRow("currency sign") << "R$ 10,00";
        QTest::newRow("inner blank") << "1 234,00";
        QTest::newRow("blank after the sign") << "- 5";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("comma alone") << ",";
        QTest::newRow("two signs") << "--5";
        QTest::newRow("sign at the end") << "5-";
        QTest::newRow("other digits") << QStringLiteral("١٢");
    }
    void amountRefused()
    {
        QFETCH(QString, text);
        // ok starts as true, so the check below proves that parseAmount sets it to false.
        bool ok = true;
        // A refused text gives 0,0 as well as setting ok to false.
        QCOMPARE(Fmt::parseAmount(text, &ok), 0.0);
        QVERIFY(!ok);
        try {
            Fmt::amountOrThrow(text);
            QFAIL("read as an amount");
        } catch (const ConversionError &e) {
            // The message quotes the input with its outer blanks trimmed.
            QCOMPARE(e.message(), QStringLiteral("'%1' não é um valor numérico válido").arg(text.trimmed()));
        }
    }

    void dates()
    {
        // Dates show as dd/MM/yyyy with the day and month zero-padded; a null QDate shows as an
        // empty string.
        QCOMPARE(Fmt::date(QDate(2009, 1, 5)), QString("05/01/2009"));
        QCOMPARE(Fmt::date(QDate()), QString());
        QCOMPARE(Fmt::parseDate("05/01/2009"), QDate(2009, 1, 5));
        // 31/02 does not exist, so parseDate gives an invalid date rather than rolling over into
        // March.
        QVERIFY(!Fmt::parseDate("31/02/2009").isValid());
        QVERIFY(Fmt::isBlankMasked("  /  /    "));
        // A date field left as its blank mask reads as no date: an invalid QDate, with no
        // exception. A filled-in but impossible date throws instead.
        QVERIFY(!Fmt::dateOrThrow("  /  /    ").isValid());
        QVERIFY_THROWS_EXCEPTION(ConversionError, Fmt::dateOrThrow("31/02/2009"));
        // Rates show four decimals after a comma, rounded, so 0,12345 gives 0,1235.
        QCOMPARE(Fmt::rate(0.12345), QString("0,1235"));
    }

    void versionText_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("text");
        // Each of the four numbers is padded to two digits and joined by points, so 7, 10, 1 and 9
        // give 07.10.01.09.
        QTest::newRow("7.10.1.9") << 7 << 10 << 1 << 9 << "07.10.01.09";
        QTest::newRow("1.0.12.3") << 1 << 0 << 12 << 3 << "01.00.12.03";
    }
    void versionText()
    {
        QFETCH(int, a); QFETCH(int, b); QFETCH(int, c); QFETCH(int, d); QFETCH(QString, text);
        QCOMPARE(AppVersion::text({a, b, c, d}), text);
        // Called without arguments, it still gives four parts.
        QCOMPARE(AppVersion::text().count('.'), 3);
    }

    void standardButtonsSpeakPortuguese()
    {
        // The box is never shown; its buttons already exist once the constructor has been given
        // the standard buttons.
        QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The '&' that marks a keyboard shortcut is removed before comparing, so only the words
        // are checked.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QString("Sim"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QString("Não"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove('&'), QString("Cancelar"));
    }
};

QTEST_MAIN(TstFormats)
#include "tst_formats.moc"
