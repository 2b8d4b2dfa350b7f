// CPF and CNPJ check digits, state codes and postal codes.
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The check digits written out position by position, weights as published, independent of the
// code under test: v = 11 - (sum mod 11), 10 and 11 giving 0.
int published(const QList<int> &digits, const QList<int> &weights)
{
    // Worked example: body 111444777 with weights 10..2 sums to 162, 162 mod 11 is 8, giving 3.
    // Adding that 3 with weights 11..2 sums to 204, mod 11 is 6, giving 5, hence 35.
    int s = 0;
    for (int i = 0; i < digits.size(); ++i)
        s += digits[i] * weights[i];
    // A remainder of 0 or 1 gives 11 or 10, both turned into 0. Body 123456789 sums to 210,
    // remainder 1, so its first check is 0.
    const int v = 11 - s % 11;
    return v >= 10 ? 0 : v;
}

// Characters by their value: 0..9 are the digits, 17..42 the capitals "A".."Z".
QString join(const QList<int> &digits)
{
    QString s;
    for (int d : digits)
        s += QChar('0' + d);
    return s;
}

}

class TstValidador : public QObject
{
    Q_OBJECT
private slots:
    void cpf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("masked, valid") << "111.444.777-35" << true;
        QTest::newRow("bare digits") << "11144477735" << true;
        QTest::newRow("first check digit 10 or 11 becomes 0") << "123.456.789-09" << true;
        QTest::newRow("surrounding blanks") << "  111.444.777-35 " << true;
        QTest::newRow("second digit wrong") << "111.444.777-36" << false;
        QTest::newRow("first digit wrong") << "111.444.777-25" << false;
        QTest::newRow("digits swapped") << "111.444.777-53" << false;
        QTest::newRow("transposed body") << "111.447.477-35" << false;
        // All ones pass the arithmetic: with weights 10..2 the sum is 54, giving 1, and with 11..2
        // it is 65, giving 1 again. Only a separate rule on repeated digits refuses it.
        QTest::newRow("repeated digit with matching checks") << "111.111.111-11" << false;
        QTest::newRow("all zeros") << "000.000.000-00" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank mask") << "   .   .   -  " << false;
        QTest::newRow("too short") << "111.444.777-3" << false;
        QTest::newRow("too long") << "111.444.777-350" << false;
        QTest::newRow("letter") << "111.444.77A-35" << false;
        QTest::newRow("inner blank") << "111.444. 77-35" << false;
        QTest::newRow("a CNPJ") << "11.222.333/0001-81" << false;
    }
    void cpf()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        const Validador::Result r = Validador::cpf(text);
        QCOMPARE(r.ok, ok);
        // The Result also converts to bool, with the same value as ok.
        QCOMPARE(bool(r), ok);
        QCOMPARE(r.message.isEmpty(), ok); // a failure says why
    }

    void cnpj_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("masked, valid") << "11.222.333/0001-81" << true;
        QTest::newRow("bare digits") << "11222333000181" << true;
        QTest::newRow("surrounding blanks") << " 11.222.333/0001-81  " << true;
        QTest::newRow("another valid") << "45.997.418/0001-53" << true;
        QTest::newRow("second digit wrong") << "11.222.333/0001-82" << false;
        QTest::newRow("first digit wrong") << "11.222.333/0001-71" << false;
        QTest::newRow("branch changed") << "11.222.333/0002-81" << false;
        QTest::newRow("all zeros") << "00.000.000/0000-00" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank mask") << "  .   .   /    -  " << false;
        QTest::newRow("too short") << "11.222.333/0001-8" << false;
        QTest::newRow("letter with the numeric digits") << "11.222.333/000A-81" << false;
        QTest::newRow("a CPF") << "111.444.777-35" << false;
        QTest::newRow("one digit fourteen times") << "11.111.111/1111-11" << false;
        // Alphanumeric: the published example, and bases whose digits were worked out by hand.
        QTest::newRow("alphanumeric, masked") << "12.ABC.345/01DE-35" << true;
        QTest::newRow("alphanumeric, bare") << "12ABC34501DE35" << true;
        QTest::newRow("letters only in the base") << "AB.CDE.FGH/0001-95" << true;
        // Z weighs its code 90 less 48, that is 42, in the sums.
        QTest::newRow("Z counts 42") << "Z0.Z0Z.0Z0/Z0Z0-99" << true;
        QTest::newRow("alphanumeric, second digit wrong") << "12.ABC.345/01DE-36" << false;
        QTest::newRow("alphanumeric, first digit wrong") << "12.ABC.345/01DE-25" << false;
        QTest::newRow("alphanumeric, letter changed") << "12.ABD.345/01DE-35" << false;
        QTest::newRow("letter in a check digit") << "12.ABC.345/01DE-3A" << false;
        QTest::newRow("letters as check digits") << "12.ABC.345/01DE-AB" << false;
        // Letters must be unaccented capitals; lower case, an accented capital and letters in the
        // check positions all fail.
        QTest::newRow("lower case") << "12.abc.345/01de-35" << false;
        QTest::newRow("accented capital") << QStringLiteral("12.ÁBC.345/01DE-35") << false;
        QTest::newRow("inner blank") << "12.AB .345/01DE-35" << false;
        QTest::newRow("fifteen characters") << "12.ABC.345/01DE-355" << false;
        // One character throughout, whatever the check digits computed for it.
        QTest::newRow("one letter twelve times") << "AA.AAA.AAA/AAAA-45" << false;
        // A character repeated through the whole base is refused whatever its checks, like a CPF
        // of one repeated digit. Zeros with one letter are not a repetition and pass.
        QTest::newRow("Z twelve times") << "ZZ.ZZZ.ZZZ/ZZZZ-62" << false;
        QTest::newRow("zeros and one letter") << "00.000.000/000A-04" << true;
    }
    void cnpj()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        const Validador::Result r = Validador::cnpj(text);
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.message.isEmpty(), ok);
    }

    void checkDigits()
    {
        // cpfCheckDigits needs exactly 9 digits and cnpjCheckDigits exactly 12 digits or capitals;
        // the cases below show any other length or character giving an empty string.
        QCOMPARE(Validador::cpfCheckDigits("111444777"), QString("35"));
        QCOMPARE(Validador::cpfCheckDigits("123456789"), QString("09"));
        QCOMPARE(Validador::cnpjCheckDigits("112223330001"), QString("81"));
        QCOMPARE(Validador::cnpjCheckDigits("12ABC34501DE"), QString("35"));
        QCOMPARE(Validador::cnpjCheckDigits("ABCDEFGH0001"), QString("95"));
        QCOMPARE(Validador::cpfCheckDigits("11144477"), QString());
        QCOMPARE(Validador::cpfCheckDigits("11144477A"), QString());
        QCOMPARE(Validador::cnpjCheckDigits("12abc34501de"), QString());
        QCOMPARE(Validador::cnpjCheckDigits("12ABC34501D"), QString());
        QCOMPARE(Validador::cnpjCheckDigits("12ABC3450-DE"), QString());
        // Whatever the base, its computed digits make a CNPJ that passes.
        for (const QString &base : {QStringLiteral("12ABC34501DE"), QStringLiteral("0000000000AB"),
                                    QStringLiteral("XYZ987654321")})
            QVERIFY2(Validador::cnpj(base + Validador::cnpjCheckDigits(base)).ok, qPrintable(base));
    }

    // The CNPJ field's mask: letters typed in either case are stored as capitals with the usual
    // punctuation; the check positions take digits only.
    void cnpjMask_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("complete");
        QTest::newRow("lower-case letters") << "abcdefgh000195" << "AB.CDE.FGH/0001-95" << true;
        QTest::newRow("mixed") << "12aBc34501De35" << "12.ABC.345/01DE-35" << true;
        QTest::newRow("numeric") << "11222333000181" << "11.222.333/0001-81" << true;
        QTest::newRow("letters refused in the check positions") << "12ABC34501DEXY" << "12.ABC.345/01DE-  " << false;
    }
    void cnpjMask()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, complete);
        QLineEdit edit;
        edit.setInputMask(Masks::Cnpj);
        edit.setFocus();
        // home puts the cursor at the first mask position, so keyClicks fills the field from the
        // start.
        edit.home(false);
        QTest::keyClicks(&edit, typed);
        // The mask's blank character is turned into a space so the expected text can use spaces.
        // Letters typed in the two check positions are dropped, leaving them blank.
        QCOMPARE(edit.displayText().replace('_', ' '), stored);
        QCOMPARE(edit.hasAcceptableInput(), complete);
        // text() is compared only for complete entries, where it and the display form hold the
        // same characters.
        if (complete)
            QCOMPARE(edit.text(), stored);
        // An incomplete entry must also fail validation.
        QCOMPARE(Validador::cnpj(edit.text()).ok, complete);
        // A stored value shows as it was stored.
        QLineEdit shown;
        // Setting the stored punctuated form must display it unchanged, so stored values
        // round-trip through the mask.
        shown.setInputMask(Masks::Cnpj);
        shown.setText(stored);
        QCOMPARE(shown.displayText().replace('_', ' '), stored);
    }

    // Many numbers against the published weights: every right pair passes, every other pair fails.
    void agreesWithPublishedWeights()
    {
        // A fixed seed makes the 400 draws the same on every run, so a failure can be repeated.
        QRandomGenerator rng(20240611);
        // The lists for the second check digit are one longer than those for the first, since the
        // first check digit is weighed in too.
        const QList<int> cpf1 = {10, 9, 8, 7, 6, 5, 4, 3, 2};
        const QList<int> cpf2 = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
        const QList<int> cnpj1 = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        const QList<int> cnpj2 = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        for (int n = 0; n < 400; ++n) {
            QList<int> c;
            for (int i = 0; i < 9; ++i)
                c << rng.bounded(10);
            const int v1 = published(c, cpf1);
            const int v2 = published(c + QList<int>{v1}, cpf2);
            const QString body = join(c);
            const QString good = body + QChar('0' + v1) + QChar('0' + v2);
            // The validator refuses one digit eleven times even when the arithmetic holds. Nine
            // ones give checks 1 and 1, making 11111111111, which cpf must reject.
            const bool repeated = body.count(body.at(0)) == 9 && v1 == c[0] && v2 == c[0];
            QCOMPARE(Validador::cpf(good).ok, !repeated);
            // Adding 1 to 9 to v2 modulo 10 never gives v2 back, so only the second check is
            // wrong.
            const QString bad = body + QChar('0' + v1) + QChar('0' + (v2 + 1 + rng.bounded(9)) % 10);
            QVERIFY2(!Validador::cpf(bad).ok, qPrintable(bad));

            QList<int> j;
            for (int i = 0; i < 12; ++i)
                j << rng.bounded(10);
            const int w1 = published(j, cnpj1);
            const int w2 = published(j + QList<int>{w1}, cnpj2);
            const QString jbody = join(j);
            // The first arg call fills %1 to %4 with the base's groups of 2, 3, 3 and 4
            // characters; the next two fill %5 and %6 with the checks.
            const QString masked = QStringLiteral("%1.%2.%3/%4-%5%6")
                                       .arg(jbody.mid(0, 2), jbody.mid(2, 3), jbody.mid(5, 3), jbody.mid(8, 4))
                                       .arg(w1).arg(w2);
            QVERIFY2(Validador::cnpj(masked).ok, qPrintable(masked));
            // Here the first check is altered the same way and the second kept.
            const QString jbad = jbody + QChar('0' + (w1 + 1 + rng.bounded(9)) % 10) + QChar('0' + w2);
            QVERIFY2(!Validador::cnpj(jbad).ok, qPrintable(jbad));

            // An alphanumeric base: each position a digit or a capital, counted as its code minus 48.
            QList<int> a;
            for (int i = 0; i < 12; ++i)
                a << (rng.bounded(2) ? rng.bounded(10) : 17 + rng.bounded(26));
            const int a1 = published(a, cnpj1);
            const int a2 = published(a + QList<int>{a1}, cnpj2);
            const QString abody = join(a);
            // QString::number gives a single character because each check is 0..9.
            QCOMPARE(Validador::cnpjCheckDigits(abody), QString::number(a1) + QString::number(a2));
            QVERIFY2(Validador::cnpj(abody + QString::number(a1) + QString::number(a2)).ok, qPrintable(abody));
            const QString abad = abody + QString::number(a1) + QChar('0' + (a2 + 1 + rng.bounded(9)) % 10);
            QVERIFY2(!Validador::cnpj(abad).ok, qPrintable(abad));
        }
    }

    void ufListIsTheStatesAndAbroad()
    {
        // The list is compared in this exact order, with EX last, and each entry must also pass
        // uf().
        const QStringList expected = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA",
                                      "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ", "RN",
                                      "RS", "RO", "RR", "SC", "SP", "SE", "TO", "EX"};
        QCOMPARE(Validador::ufList(), expected);
        for (const QString &uf : expected)
            QVERIFY2(Validador::uf(uf).ok, qPrintable(uf));
    }

    void uf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // Surrounding blanks and lower case are accepted, while BR, XX and any length other than
        // two fail.
        QTest::newRow("blanks around") << " RJ " << true;
        QTest::newRow("lower case") << "sp" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("unknown") << "XX" << false;
        QTest::newRow("country") << "BR" << false;
        QTest::newRow("one letter") << "S" << false;
        QTest::newRow("state and more") << "SPX" << false;
    }
    void uf()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        const Validador::Result r = Validador::uf(text);
        QCOMPARE(r.ok, ok);
        QCOMPARE(r.message.isEmpty(), ok);
    }

    // One postal code of each state's capital, and the range edges where states meet.
    void cepOfState_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("uf");
        // Each pair is a postal code and the state whose range holds it. The edges give the last
        // and first code on each side of a boundary, such as 72.799-999 for DF against 72.800-000
        // for GO.
        const QList<QPair<const char *, const char *>> rows = {
            {"01.001-000", "SP"}, {"20.010-000", "RJ"}, {"29.010-000", "ES"}, {"30.110-000", "MG"},
            {"40.010-000", "BA"}, {"49.010-000", "SE"}, {"50.010-000", "PE"}, {"57.020-000", "AL"},
            {"58.010-000", "PB"}, {"59.010-000", "RN"}, {"60.010-000", "CE"}, {"64.000-000", "PI"},
            {"65.010-000", "MA"}, {"66.010-000", "PA"}, {"68.900-000", "AP"}, {"69.005-000", "AM"},
            {"69.301-000", "RR"}, {"69.900-000", "AC"}, {"70.040-000", "DF"}, {"74.003-010", "GO"},
            {"76.801-000", "RO"}, {"77.001-000", "TO"}, {"78.005-000", "MT"}, {"79.002-000", "MS"},
            {"80.010-000", "PR"}, {"88.010-000", "SC"}, {"90.010-000", "RS"},
            // Rondônia's former range, still in older addresses, between Mato Grosso and Mato Grosso do Sul
            {"78.900-000", "RO"}, {"78.915-000", "RO"}, {"78.999-999", "RO"}, {"78.899-999", "MT"},
            {"79.000-000", "MS"},
            // edges
            {"01.000-000", "SP"}, {"19.999-999", "SP"}, {"68.899-999", "PA"}, {"69.299-999", "AM"},
            {"69.300-000", "RR"}, {"69.400-000", "AM"}, {"72.799-999", "DF"}, {"72.800-000", "GO"},
            {"73.000-000", "DF"}, {"73.699-999", "DF"}, {"73.700-000", "GO"}, {"76.799-999", "GO"},
            {"76.800-000", "RO"}, {"99.999-999", "RS"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.first, r.second) << QString(r.first) << QString(r.second);
    }
    void cepOfState()
    {
        QFETCH(QString, cep);
        QFETCH(QString, uf);
        // A code must pass alone, with its state, and again with punctuation stripped and the
        // state in lower case. ufOfCep must name that state, and every other ufList entry, EX
        // included, must refuse it.
        QVERIFY(Validador::cep(cep).ok);
        QVERIFY(Validador::cep(cep, uf).ok);
        QVERIFY(Validador::cep(Validador::stripPunctuation(cep), uf.toLower()).ok);
        QCOMPARE(Validador::ufOfCep(cep), uf);
        // Any other state refuses it.
        for (const QString &other : Validador::ufList())
            if (other != uf)
                QVERIFY2(!Validador::cep(cep, other).ok, qPrintable(other));
    }

    void cepRefused_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::newRow("empty") << "";
        QTest::newRow("blank mask") << "  .   -   ";
        // 00.999-999 falls below every state's range, so ufOfCep finds none and SP refuses it.
        QTest::newRow("below every state") << "00.999-999";
        QTest::newRow("zeros") << "00.000-000";
        QTest::newRow("seven digits") << "01.001-00";
        QTest::newRow("nine digits") << "01.001-0000";
        QTest::newRow("letter") << "01.0A1-000";
    }
    void cepRefused()
    {
        QFETCH(QString, cep);
        const Validador::Result any = Validador::cep(cep);
        QVERIFY(!any.ok);
        QVERIFY(!any.message.isEmpty());
        QVERIFY(!Validador::cep(cep, "SP").ok);
        QCOMPARE(Validador::ufOfCep(cep), QString());
    }

    void cepWithUnknownOrForeignState()
    {
        // EX, an unknown state and an empty one all refuse even a code valid for SP.
        QVERIFY(!Validador::cep("01.001-000", "EX").ok);
        QVERIFY(!Validador::cep("01.001-000", "XX").ok);
        QVERIFY(!Validador::cep("01.001-000", "").ok);
    }
};

QTEST_MAIN(TstValidador)
#include "tst_validador.moc"
