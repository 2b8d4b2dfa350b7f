// The data model and the statement layer against the private server.
#include "modal.h"
#include "testdb.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/sql.h"
#include <QSqlRecord>
#include <QtTest>

// Every slot runs after TestDb::reset(), and counts such as one or two clients assume reset leaves
// the tables these slots count empty. Failing statements surface as a thrown DbError.
class TstSql : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TESTDB_INIT(); }
    void init() { TestDb::reset(); }

    void schemaHasEveryTable()
    {
        const QStringList expected = {
            "cadusuario", "cadperfil", "cadusurfilial", "cadempresa", "cadparametos", "login",
            "cadcliente", "cadseguradora", "cadcorretor", "cadfunc", "cadramos", "caduso",
            "cadcoberturas", "cadbanco", "cadseguros", "segurosistens", "cadsegurosdependentes",
            "contasreceber", "comissao_produtor", "comissao_corretor", "cadcliente_documento"};
        QStringList actual = TestDb::tables();
        // Names are lowered first because the server may report them in another case. The size
        // check below then rules out any table beyond the 21 expected.
        for (QString &t : actual)
            t = t.toLower();
        for (const QString &t : expected)
            QVERIFY2(actual.contains(t), qPrintable(t));
        QCOMPARE(actual.size(), expected.size());
        // Table names resolve without regard to case.
        QSqlQuery q = Sql::exec("select * from CADSEGUROS");
        // indexOf gives -1 for an absent field, so these checks show the upper-case name reached
        // the real table and its columns.
        QVERIFY(q.record().indexOf("premio_liq_total") >= 0);
        QVERIFY(q.record().indexOf("usurexclusao") >= 0);
    }

    void defaultsTheProgramReliesOn()
    {
        // Only codcli is given, so parcelado must come from the column default, which reads back
        // as the text N.
        Sql::exec("insert into cadseguros (codcli) values (?)", {7});
        QCOMPARE(Sql::scalar("select parcelado from cadseguros").toString(), QString("N"));

        Sql::exec("insert into contasreceber (codseguros, parcela) values (?, ?)", {1, "1"});
        QSqlQuery q = Sql::exec("select vlbasecomissao, perccomiss, perrcf, percapp, perc24hs, vlcomissao, dtquitacao from contasreceber");
        QVERIFY(q.next());
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!q.value(i).isNull());
            QCOMPARE(q.value(i).toDouble(), 0.0);
        }
        // dtquitacao, the seventh column, stays NULL when no value is given.
        QVERIFY(q.value(6).isNull());
    }

    void uniqueKeysAreEnforced()
    {
        // The first two rows share proposta but differ in numitem, and both are kept. The third
        // repeats the first's proposta and numitem under another codcli and is refused, so the key
        // covers proposta with numitem and ignores codcli.
        Sql::exec("insert into cadseguros (codcli, proposta, numitem) values (1, ?, 1)", {"123"});
        Sql::exec("insert into cadseguros (codcli, proposta, numitem) values (1, ?, 2)", {"123"});
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec("insert into cadseguros (codcli, proposta, numitem) values (2, ?, 1)", {"123"}));

        // The pair codseguros, codcobertura must be unique; a different premio does not make the
        // second line distinct.
        Sql::exec("insert into segurosistens (codseguros, codcobertura, premio) values (1, 5, 10)");
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::exec("insert into segurosistens (codseguros, codcobertura, premio) values (1, 5, 20)"));
    }

    // No two clients share a CPF, CNPJ or RG, compared as the window's check compares them; blank
    // documents (none, empty, or a mask's punctuation alone) never collide. The refusal names its key.
    void clientDocumentsAreUnique_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<bool>("refused");
        // A null QString variant, bound as SQL NULL, unlike the empty string of the next row.
        const QVariant none(QMetaType::fromType<QString>());
        for (const char *c : {"cpf", "cnpj", "rg"}) {
            QTest::addRow("%s: none twice", c) << c << none << none << false;
            QTest::addRow("%s: empty twice", c) << c << QVariant("") << QVariant("") << false;
            QTest::addRow("%s: blanks twice", c) << c << QVariant("   ") << QVariant(" ") << false;
        }
        QTest::newRow("cpf: the mask's punctuation twice") << "cpf" << QVariant("   .   .   -  ") << QVariant("   .   .   -  ") << false;
        // The two blank CNPJ renderings differ, spaces against underscores, yet both count as
        // blank and are stored side by side.
        QTest::newRow("cnpj: the mask's punctuation twice") << "cnpj" << QVariant("  .   .   /    -  ") << QVariant("__.___.___/____-__") << false;
        QTest::newRow("cpf: the same") << "cpf" << QVariant("111.444.777-35") << QVariant("111.444.777-35") << true;
        QTest::newRow("cpf: another") << "cpf" << QVariant("111.444.777-35") << QVariant("529.982.247-25") << false;
        // Partly typed documents that are equal do collide, so only a wholly blank mask is exempt.
        QTest::newRow("cpf: half typed, the same") << "cpf" << QVariant("111.4  .   -  ") << QVariant("111.4  .   -  ") << true;
        QTest::newRow("cnpj: the same") << "cnpj" << QVariant("11.222.333/0001-81") << QVariant("11.222.333/0001-81") << true;
        QTest::newRow("cnpj: letters, other case") << "cnpj" << QVariant("12.ABC.345/01DE-35") << QVariant("12.abc.345/01de-35") << true;
        QTest::newRow("rg: the same") << "rg" << QVariant("12345") << QVariant("12345") << true;
        // The comparison ignores letter case and a trailing blank. It does not ignore inner
        // punctuation, as the next row shows.
        QTest::newRow("rg: a trailing blank") << "rg" << QVariant("12345") << QVariant("12345 ") << true;
        QTest::newRow("rg: written otherwise") << "rg" << QVariant("12.345") << QVariant("12345") << false;
    }
    void clientDocumentsAreUnique()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(bool, refused);
        // The column name goes into the statement text, while the values are bound, so null and
        // blank values reach the server as given.
        const QString insert = QStringLiteral("insert into cadcliente (cliente, %1) values (?, ?)").arg(column);
        Sql::exec(insert, {"PRIMEIRO", first});
        // If the second insert succeeds, the row must expect no refusal. If it throws, the error
        // must carry server code 1062 and the name uq_cadcliente_ followed by the column.
        try {
            Sql::exec(insert, {"SEGUNDO", second});
            QVERIFY2(!refused, "the second client was stored");
        } catch (const DbError &e) {
            QVERIFY2(refused, qPrintable(e.serverMessage()));
            QCOMPARE(e.serverCode(), 1062);
            QCOMPARE(e.duplicateKey(), "uq_cadcliente_" + column);
        }
        // After a refusal only PRIMEIRO remains; otherwise both rows were stored.
        QCOMPARE(Sql::scalar("select count(*) from cadcliente").toInt(), refused ? 1 : 2);
        // The same through a change of an existing client.
        if (refused) {
            // SEGUNDO is stored with a NULL document, which never collides, so the update below
            // tests the check on a change rather than on an insert.
            Sql::exec(insert, {"SEGUNDO", QVariant(QMetaType::fromType<QString>())});
            try {
                Sql::exec(QStringLiteral("update cadcliente set %1 = ? where cliente = 'SEGUNDO'").arg(column), {second});
                QFAIL("the change was stored");
            } catch (const DbError &e) {
                QCOMPARE(e.duplicateKey(), "uq_cadcliente_" + column);
            }
        }
        // A deleted client's document is free again.
        if (refused) {
            // With PRIMEIRO gone, the same update succeeds, and exactly one row then holds the
            // value.
            Sql::exec("delete from cadcliente where cliente = 'PRIMEIRO'");
            Sql::exec(QStringLiteral("update cadcliente set %1 = ? where cliente = 'SEGUNDO'").arg(column), {second});
            QCOMPARE(Sql::scalar(QStringLiteral("select count(*) from cadcliente where %1 = ?").arg(column), {second}).toInt(), 1);
        }
    }

    void demoBrokerageLoads()
    {
        // The only check made on what loadDemo stored is a nonzero client count.
        TestDb::loadDemo();
        QVERIFY(Sql::scalar("select count(*) from cadcliente").toInt() > 0);
    }

    void boundValuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << "D'AVILA";
        QTest::newRow("backslash") << "C:\\PASTA\\";
        QTest::newRow("percent and underscore") << "100% _OK_";
        QTest::newRow("statement text") << "X'); DROP TABLE cadramos; --";
        QTest::newRow("accents") << "AÇÃO SÃO JOSÉ";
    }
    void boundValuesRoundTrip()
    {
        QFETCH(QString, value);
        Sql::exec("insert into cadramos (ramo) values (?)", {value});
        QCOMPARE(Sql::scalar("select ramo from cadramos where ramo = ?", {value}).toString(), value);
        // A count of one shows the bound text was stored as a single value and ran nothing else,
        // even for the row shaped like a statement.
        QCOMPARE(Sql::scalar("select count(*) from cadramos").toInt(), 1);
    }

    void likePrefixIsLiteral()
    {
        // Only A_% and A_%B begin with the literal characters A, _, %. If _ and % kept their
        // wildcard meaning, all six names would match.
        for (const char *name : {"A_%B", "A_%", "AB%", "AXY", "A_XX", "A%_"})
            Sql::exec("insert into cadramos (ramo) values (?)", {QString(name)});
        // likeEscape() follows the placeholder to give the escape clause that likePrefix's
        // backslashes depend on. The order by fixes the order of the expected list.
        QSqlQuery q = Sql::exec("select ramo from cadramos where ramo like ?" + Sql::likeEscape() + " order by ramo",
                                {Sql::likePrefix("A_%")});
        QStringList found;
        while (q.next())
            found << q.value(0).toString();
        QCOMPARE(found, QStringList({"A_%", "A_%B"}));

        Sql::exec("insert into cadramos (ramo) values (?)", {QString("C:\\X")});
        // A backslash in the prefix is also matched literally, against the stored text with one
        // backslash.
        QCOMPARE(Sql::scalar("select count(*) from cadramos where ramo like ?" + Sql::likeEscape(),
                             {Sql::likePrefix("C:\\")}).toInt(), 1);
    }

    // An existence check asks the server for one value, however many rows match.
    void existsReadsOneRowAtMost()
    {
        QStringList marks;
        QVariantList values;
        // 400 rows go in one multi-row insert, enough that reading them all would show plainly in
        // the counter.
        for (int i = 0; i < 400; ++i) {
            marks << "(?)";
            values << QString("RAMO %1").arg(i);
        }
        Sql::exec("insert into cadramos (ramo) values " + marks.join(','), values);
        // Rows_sent is the session's running count of rows the server has returned. -1 means the
        // status row could not be read.
        const auto rowsSent = [] {
            QSqlQuery q = Sql::exec("show session status like 'Rows_sent'");
            return q.next() ? q.value(1).toLongLong() : -1;
        };
        qint64 before = rowsSent();
        // All 400 rows match the prefix, yet exists must leave the counter almost unchanged.
        QVERIFY(Sql::exists("select * from cadramos where ramo like ?" + Sql::likeEscape(), {Sql::likePrefix("RAMO")}));
        QVERIFY(rowsSent() - before <= 2); // its one value and the status line itself
        QVERIFY(!Sql::exists("select * from cadramos where ramo = ?", {"NENHUM"}));
        // A statement with its own order by and limit is accepted as given, and one matching
        // nothing gives false.
        QVERIFY(Sql::exists("select * from cadramos order by codramo limit 5"));
        QVERIFY(!Sql::exists("select * from cadramos where 1=0"));
        // The whole statement, for comparison, sends every row.
        before = rowsSent();
        Sql::exec("select * from cadramos");
        // A plain exec reads all 400 rows, showing that the counter does move with the rows
        // returned.
        QVERIFY(rowsSent() - before >= 400);
    }

    void failuresCarryTheServerMessage()
    {
        try {
            // The third argument is the purpose; the error keeps it and puts it at the start of
            // its display text.
            Sql::exec("select nosuchcolumn from cadramos", {}, "Lendo os ramos");
            QFAIL("no error");
        } catch (const DbError &e) {
            QCOMPARE(e.purpose(), QString("Lendo os ramos"));
            QVERIFY2(e.serverMessage().contains("nosuchcolumn"), qPrintable(e.serverMessage()));
            QVERIFY(e.displayText().startsWith("Lendo os ramos"));
            QCOMPARE(e.serverCode(), 1054); // ER_BAD_FIELD_ERROR
            // Only a duplicate-key refusal yields a key name; other errors give an empty string.
            QCOMPARE(e.duplicateKey(), QString());
        }
    }

    void textForms()
    {
        // Dates go out as yyyyMMdd with no separators, and amounts with a point and no padded
        // decimals.
        QCOMPARE(Sql::dateText(QDate(2009, 1, 5)), QString("20090105"));
        QCOMPARE(Sql::amountText(1234.5), QString("1234.5"));
        // likePrefix doubles each backslash, puts a backslash before % and _, and appends one % to
        // match any rest.
        QCOMPARE(Sql::likePrefix("a\\b%c_"), QString("a\\\\b\\%c\\_%"));
    }

    void nullsBindAsNull()
    {
        // nullDate and nullInt are bound like any value and must arrive as SQL NULL, not as a zero
        // date or 0.
        Sql::exec("insert into cadcliente (cliente, dtnascimento, codfunc) values (?, ?, ?)",
                  {"FULANO", Sql::nullDate(), Sql::nullInt()});
        QSqlQuery q = Sql::exec("select dtnascimento, codfunc from cadcliente");
        QVERIFY(q.next());
        QVERIFY(q.value(0).isNull());
        QVERIFY(q.value(1).isNull());
    }
};

QTEST_MAIN(TstSql)
#include "tst_sql.moc"
