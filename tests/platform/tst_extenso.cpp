// Amounts in Brazilian Portuguese words.
#include "platform/extenso.h"
#include "platform/formats.h"
#include <QtTest>

// Data-driven checks that Extenso turns amounts and whole numbers into Brazilian Portuguese words.
// QtTest feeds each row of a `_data` slot, one at a time, into the slot of the same name without
// the suffix.
class TstExtenso : public QObject
{
    Q_OBJECT
private slots:
    // The rows cover the singular and plural of real and centavo, the "e" that joins groups, "cem"
    // against "cento", "de reais" after whole millions and billions, rounding to the nearest
    // centavo, the "menos" prefix and the largest magnitudes just inside a trillion.
    void amount_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << 0.0 << "zero reais";
        QTest::newRow("0,01") << 0.01 << "um centavo";
        QTest::newRow("0,50") << 0.50 << "cinquenta centavos";
        QTest::newRow("1,00") << 1.00 << "um real";
        QTest::newRow("1,01") << 1.01 << "um real e um centavo";
        QTest::newRow("2,00") << 2.00 << "dois reais";
        QTest::newRow("2,50") << 2.50 << "dois reais e cinquenta centavos";
        QTest::newRow("12,50") << 12.50 << "doze reais e cinquenta centavos";
        QTest::newRow("14,16") << 14.16 << "quatorze reais e dezesseis centavos";
        QTest::newRow("17,19") << 17.19 << "dezessete reais e dezenove centavos";
        QTest::newRow("21") << 21.0 << "vinte e um reais";
        QTest::newRow("100") << 100.0 << "cem reais";
        QTest::newRow("101") << 101.0 << "cento e um reais";
        QTest::newRow("110") << 110.0 << "cento e dez reais";
        QTest::newRow("555,55") << 555.55 << "quinhentos e cinquenta e cinco reais e cinquenta e cinco centavos";
        QTest::newRow("1.000") << 1000.0 << "mil reais";
        QTest::newRow("1.001") << 1001.0 << "mil e um reais";
        QTest::newRow("1.020") << 1020.0 << "mil e vinte reais";
        QTest::newRow("1.100") << 1100.0 << "mil e cem reais";
        // 1.101 takes no "e" after "mil", while 1.001, 1.020, 1.100 and 1.500 do. The rows expect
        // the "e" only when the rest below a thousand is under a hundred or a whole hundred.
        QTest::newRow("1.101") << 1101.0 << "mil cento e um reais";
        QTest::newRow("1.234,56") << 1234.56 << "mil duzentos e trinta e quatro reais e cinquenta e seis centavos";
        QTest::newRow("1.500") << 1500.0 << "mil e quinhentos reais";
        QTest::newRow("2.000") << 2000.0 << "dois mil reais";
        QTest::newRow("21.300") << 21300.0 << "vinte e um mil e trezentos reais";
        QTest::newRow("100.000") << 100000.0 << "cem mil reais";
        QTest::newRow("101.000") << 101000.0 << "cento e um mil reais";
        // "de" comes only when the whole part ends in whole millions. 1.000.000 gives "um milhão
        // de reais", but 1.000.001 and 1.001.000 join with "e" and drop it. 2.000.000,01 keeps
        // "de" before the centavos.
        QTest::newRow("1.000.000") << 1000000.0 << "um milhão de reais";
        QTest::newRow("1.000.001") << 1000001.0 << "um milhão e um reais";
        QTest::newRow("1.001.000") << 1001000.0 << "um milhão e mil reais";
        QTest::newRow("1.200.000") << 1200000.0 << "um milhão e duzentos mil reais";
        QTest::newRow("1.234.567") << 1234567.0
            << "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais";
        QTest::newRow("2.000.000,01") << 2000000.01 << "dois milhões de reais e um centavo";
        QTest::newRow("2.000.100") << 2000100.0 << "dois milhões e cem reais";
        QTest::newRow("999.999.999,99") << 999999999.99
            << "novecentos e noventa e nove milhões novecentos e noventa e nove mil novecentos e noventa e nove "
               "reais e noventa e nove centavos";
        QTest::newRow("1.000.000.000") << 1000000000.0 << "um bilhão de reais";
        QTest::newRow("3.000.000.050") << 3000000050.0 << "três bilhões e cinquenta reais";
        // 0,996 is 99,6 centavos, which rounds to 100, so the amount reads as one whole real.
        // 0,994 is 99,4 centavos and rounds down to 99.
        QTest::newRow("rounds up to a real") << 0.996 << "um real";
        QTest::newRow("rounds down") << 0.994 << "noventa e nove centavos";
        QTest::newRow("half a centavo") << 0.005 << "um centavo";
        // 0,004 is 0,4 of a centavo and rounds to nothing, so the text is the same as for zero.
        QTest::newRow("below half a centavo") << 0.004 << "zero reais";
        QTest::newRow("negative") << -5.0 << "menos cinco reais";
        QTest::newRow("negative cents") << -1234.56
            << "menos mil duzentos e trinta e quatro reais e cinquenta e seis centavos";
        // The largest magnitude accepted sits one centavo under a trillion; the refused rows start
        // at exactly a trillion.
        QTest::newRow("largest") << 999999999999.99
            << "novecentos e noventa e nove bilhões novecentos e noventa e nove milhões novecentos e noventa "
               "e nove mil novecentos e noventa e nove reais e noventa e nove centavos";
        QTest::newRow("smallest") << -999999999999.99
            << "menos novecentos e noventa e nove bilhões novecentos e noventa e nove milhões novecentos e "
               "noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos";
    }
    // Each row is checked on two routes, the double and whole centavos, and both must give the
    // same words.
    void amount()
    {
        QFETCH(double, value);
        QFETCH(QString, words);
        QCOMPARE(Extenso::amount(value), words);
        // The centavos are rounded here with qRound64. A value such as 14,16, whose double times
        // 100 need not be exactly 1416, still reaches 1416.
        QCOMPARE(Extenso::amountInCents(qRound64(value * 100)), words);
    }

    // Values the words cannot stand for are refused with the conversion error, never converted to
    // whole centavos (undefined for NaN and for values beyond 64 bits).
    void amountRefused_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        // A trillion is the first whole amount refused, just above the "largest" row of
        // amount_data.
        QTest::newRow("a trillion") << 1e12;
        QTest::newRow("minus a trillion") << -1e12;
        // This value rounds to a trillion in centavos, so it is refused even though the raw value
        // is below 1e12.
        QTest::newRow("rounds up to a trillion") << 999999999999.996;
        // 1e17 reais is 1e19 centavos, which is beyond the qint64 maximum of about 9,22e18.
        QTest::newRow("beyond 64 bits of centavos") << 1e17;
        QTest::newRow("largest double") << std::numeric_limits<double>::max();
        QTest::newRow("lowest double") << std::numeric_limits<double>::lowest();
    }
    void amountRefused()
    {
        QFETCH(double, value);
        // QVERIFY_THROWS_EXCEPTION passes only if ConversionError, or a type derived from it, is
        // thrown; returning any text fails the row.
        QVERIFY_THROWS_EXCEPTION(ConversionError, Extenso::amount(value));
    }

    // number() takes whole qint64 values and gives words without currency, out to the 64-bit
    // limits in both directions.
    void number_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("0") << qint64(0) << "zero";
        QTest::newRow("15") << qint64(15) << "quinze";
        QTest::newRow("99") << qint64(99) << "noventa e nove";
        QTest::newRow("200") << qint64(200) << "duzentos";
        QTest::newRow("1.000.000") << qint64(1000000) << "um milhão";
        QTest::newRow("2.000.001") << qint64(2000001) << "dois milhões e um";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
            << "nove quintilhões duzentos e vinte e três quatrilhões trezentos e setenta e dois trilhões "
               "trinta e seis bilhões oitocentos e cinquenta e quatro milhões setecentos e setenta e cinco mil "
               "oitocentos e sete";
        // The lowest qint64 ends in "oito" where the largest ends in "sete". Its magnitude is one
        // more than any positive qint64 can hold, so it cannot be negated within qint64.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
            << "menos nove quintilhões duzentos e vinte e três quatrilhões trezentos e setenta e dois trilhões "
               "trinta e seis bilhões oitocentos e cinquenta e quatro milhões setecentos e setenta e cinco mil "
               "oitocentos e oito";
    }
    void number()
    {
        QFETCH(qint64, value);
        QFETCH(QString, words);
        QCOMPARE(Extenso::number(value), words);
    }
};

QTEST_GUILESS_MAIN(TstExtenso)
#include "tst_extenso.moc"
