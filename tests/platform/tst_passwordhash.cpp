// Password hashes: the stored form names its algorithm and iteration count and fits the column; older
// hashes still verify and are marked for rewriting; damaged texts never verify; the server's test for a
// hash row selects exactly what the program takes for one.
#include "testdb.h"
#include "platform/passwordhash.h"
#include "platform/sql.h"
#include <QRegularExpression>
#include <QtTest>

class TstPasswordHash : public QObject
{
    Q_OBJECT

    // Made by an independent PBKDF2-HMAC-SHA256 (Python's hashlib): "SEGREDO", salt 01..09, 1000
    // iterations, 10-byte key.
    static constexpr const char *Independent = "pbkdf2_sha256$1000$AQIDBAUGBwgJ$69GSAUjfYEf0dQ";
    // The older form, as the demo brokerage stored ADMIN's password ("ADMIN", 10,000 iterations).
    static constexpr const char *Older = "pbk$WIkdZ3LxrxzV$1yZd5xelfXpd4ttrffNiQA0iVP2kwN4w";

private slots:
    void initTestCase() { TESTDB_INIT(); }

    void currentForm()
    {
        const QString h = PasswordHash::make("segredo");
        static const QRegularExpression form(QStringLiteral("^pbkdf2_sha256\\$(\\d+)\\$[A-Za-z0-9+/]{12}\\$[A-Za-z0-9+/]{14}$"));
        const QRegularExpressionMatch m = form.match(h);
        QVERIFY2(m.hasMatch(), qPrintable(h));
        QCOMPARE(m.captured(1).toInt(), PasswordHash::Iterations);
        QVERIFY(h.size() <= 50);
        // The largest iteration count the form can carry still fits the column.
        QVERIFY(QStringLiteral("pbkdf2_sha256$99999999$AQIDBAUGBwgJ$69GSAUjfYEf0dQ").size() <= 50);
        QVERIFY(PasswordHash::isHash(h));
        QVERIFY(PasswordHash::verify("SEGREDO", h));
        QVERIFY(PasswordHash::verify("segredo", h)); // upper-cased before hashing: typed case does not matter
        QVERIFY(!PasswordHash::verify("segred", h));
        QVERIFY(h != PasswordHash::make("segredo")); // salted
        QVERIFY(!PasswordHash::needsRehash(h));
    }

    void storedFormsAndRehash_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("verifies");
        QTest::addColumn<bool>("rehash");
        QTest::newRow("independent PBKDF2, its iteration count read from the text")
            << Independent << "segredo" << true << true;
        QTest::newRow("independent PBKDF2, wrong password") << Independent << "segred" << false << true;
        QTest::newRow("older form") << Older << "admin" << true << true;
        QTest::newRow("older form, wrong password") << Older << "admim" << false << true;
        QTest::newRow("fewer iterations than today's")
            << PasswordHash::make("x", PasswordHash::Iterations / 2) << "x" << true << true;
        QTest::newRow("clear text") << "SEGREDO" << "segredo" << false << true;
        QTest::newRow("clear text that looks like the older form") << "PBK$A$B" << "pbk$a$b" << false << true;
        QTest::newRow("iterations not a number") << "pbkdf2_sha256$x1000$AQIDBAUGBwgJ$69GSAUjfYEf0dQ" << "segredo"
                                                 << false << true;
        QTest::newRow("iterations below the floor") << "pbkdf2_sha256$999$AQIDBAUGBwgJ$69GSAUjfYEf0dQ" << "segredo"
                                                    << false << true;
        QTest::newRow("iterations with a leading zero") << "pbkdf2_sha256$01000$AQIDBAUGBwgJ$69GSAUjfYEf0dQ"
                                                        << "segredo" << false << true;
        QTest::newRow("key cut short") << "pbkdf2_sha256$1000$AQIDBAUGBwgJ$69GSAUjfYEf0" << "segredo" << false << true;
        QTest::newRow("salt not base64") << "pbkdf2_sha256$1000$AQIDBAU*BwgJ$69GSAUjfYEf0dQ" << "segredo" << false
                                         << true;
        QTest::newRow("a part too many") << "pbkdf2_sha256$1000$AQIDBAUGBwgJ$69GSAUjfYEf0dQ$" << "segredo" << false
                                         << true;
        QTest::newRow("empty") << "" << "" << false << true;
    }
    void storedFormsAndRehash()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QFETCH(bool, verifies);
        QFETCH(bool, rehash);
        QCOMPARE(PasswordHash::verify(password, stored), verifies);
        QCOMPARE(PasswordHash::needsRehash(stored), rehash);
    }

    // The login statements let the server pick the hash rows: its test and the program's must agree,
    // or a clear-text password shaped like a hash would be taken as matched without any check.
    void serverSelectsTheSameHashRows_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("current") << PasswordHash::make("a");
        QTest::newRow("older") << QString(Older);
        QTest::newRow("older, upper case") << QString(Older).toUpper();
        QTest::newRow("current, capitalised") << QStringLiteral("Pbkdf2_sha256$1000$AQIDBAUGBwgJ$69GSAUjfYEf0dQ");
        QTest::newRow("clear text") << QStringLiteral("PBK$A$B");
        QTest::newRow("prefix alone") << QStringLiteral("pbk");
        QTest::newRow("empty") << QString();
    }
    void serverSelectsTheSameHashRows()
    {
        QFETCH(QString, stored);
        const QVariant server = Sql::scalar(
            QStringLiteral("select %1 from (select cast(? as char(50)) as senha) as t").arg(PasswordHash::sqlIsHash("senha")),
            {stored});
        QCOMPARE(server.toInt() == 1, PasswordHash::isHash(stored));
    }
};

QTEST_GUILESS_MAIN(TstPasswordHash)
#include "tst_passwordhash.moc"
