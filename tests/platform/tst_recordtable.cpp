// The table component and its binder against the private server.
#include "modal.h"
#include "secondconnection.h"
#include "testdb.h"
#include "platform/dberror.h"
#include "platform/formats.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/textlimit.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// Runs a count(*) on the named table through Sql::scalar. The table name is pasted into the
// statement text, and the tests here pass only their own fixed table names.
int count(const QString &table)
{
    return Sql::scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt();
}

// Reads one column of the row whose keyCol equals key. Column and table names go into the
// statement text, while the key is bound as a parameter. When no row matches, it returns the
// string "<no row>" rather than a null QVariant, so a toString() comparison fails visibly and
// isNull() still means a real NULL column.
QVariant column(const QString &table, const QString &col, const QString &keyCol, const QVariant &key)
{
    QSqlQuery q = Sql::exec(QStringLiteral("select %1 from %2 where %3 = ?").arg(col, table, keyCol), {key});
    return q.next() ? q.value(0) : QVariant(QStringLiteral("<no row>"));
}

// Replaces a line edit's whole text as a user would: select all, type.
void retype(QLineEdit *edit, const QString &text)
{
    // Focus comes first so the key events reach this edit. Selecting all and pressing Backspace
    // then clears the text with keystrokes, as a user would, rather than with setText.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // After clearing, the cursor goes back to position 0 so the typed characters start at the
    // beginning of the edit.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, text);
}

// The policy-shaped form used by the binder tests: one widget of each kind on cadseguros.
struct PolicyForm {
    // The table is declared first so it exists before the constructor builds the binder on it.
    // Members are destroyed in reverse order, so binder, the last member, goes before the widgets
    // and the table it refers to.
    RecordTable tbl{"cadseguros", "codseguros"};
    QLineEdit proposta;
    QLineEdit numitem;
    QLineEdit premio;
    QLineEdit taxa;
    DateEdit remessa;
    QPlainTextEdit obs;
    // The three buttons are added to one QButtonGroup in the constructor, in the same order as the
    // values given to bindRadio.
    QRadioButton veiculo{"Veículo"}, saude{"Saúde"}, vida{"Vida"};
    QButtonGroup especie;
    QCheckBox acessorio{"Acessório"};
    QComboBox cambio;
    QComboBox ramo;
    // The binder is held by pointer so it can be created in the constructor body, after the button
    // group has been filled.
    std::unique_ptr<RecordBinder> binder;

    // Each bind call ties one widget to one cadseguros column. The kind of call decides how the
    // tests below see the value: amounts and rates with decimal commas, integers as whole numbers,
    // and plain or date text.
    PolicyForm()
    {
        especie.addButton(&veiculo);
        especie.addButton(&saude);
        especie.addButton(&vida);
        binder = std::make_unique<RecordBinder>(&tbl);
        binder->bindText(&proposta, "proposta");
        binder->bindInteger(&numitem, "numitem");
        binder->bindAmount(&premio, "premio_auto");
        binder->bindRate(&taxa, "bonus_auto");
        binder->bindText(&remessa, "dtremessa");
        binder->bindText(&obs, "obs");
        // The list maps buttons to stored values by position: veiculo to VEICULOS, saude to SAUDE
        // and vida to VIDA.
        binder->bindRadio(&especie, "especie", {"VEICULOS", "SAUDE", "VIDA"});
        binder->bindCheck(&acessorio, "acessorio");
        binder->bindCombo(&cambio, "cambio", {"MECÂNICO", "AUTOMÁTICO"});
        // The combo is filled from cadramos sorted by ramo; it shows the ramo text and stores
        // codramo. For example, with rows VIDA (key 1) and AUTO (key 2), index 0 is AUTO and index
        // 1 is VIDA.
        binder->bindLookup(&ramo, "codramo", "select codramo, ramo from cadramos order by ramo", {}, "codramo", "ramo");
    }
};
}

// QtTest runs each private slot as a test, calling init before and cleanup after every one,
// including every data row.
class TstRecordTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TESTDB_INIT(); }
    // Every test starts from a reset database. The tests rely on this when they expect the first
    // inserted row to get key 1.
    void init() { TestDb::reset(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // ---- RecordTable ----

    void insertReadsBackKeyAndServerDefaults_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("setColumn");
        QTest::addColumn<QVariant>("setValue");
        QTest::addColumn<QStringList>("defaultColumns");
        QTest::addColumn<QStringList>("defaults");
        QTest::newRow("cadseguros") << "cadseguros" << "codseguros" << "codcli" << QVariant(7)
                                    << QStringList{"parcelado", "status", "acessorio", "cambio", "cobertura"}
                                    << QStringList{"N", "P", "N", "MECÂNICO", "COMPREENSIVA"};
        QTest::newRow("cadfunc") << "cadfunc" << "codfunc" << "nome" << QVariant("ANA")
                                 << QStringList{"ativo", "recebecomissao", "comissaoespecial"}
                                 << QStringList{"S", "N", "0"};
    }
    // Checks that posting in Insert state stores the row, then reads back both the generated key
    // and each server default.
    void insertReadsBackKeyAndServerDefaults()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, setColumn);
        QFETCH(QVariant, setValue);
        QFETCH(QStringList, defaultColumns);
        QFETCH(QStringList, defaults);

        // Another row first, so the new key is not simply 1.
        Sql::exec(QStringLiteral("insert into %1 (%2) values (?)").arg(table, setColumn), {setValue});
        RecordTable tbl(table, key);
        // The spy starts counting here. Inactive to Insert and then Insert to Browse give exactly
        // the 2 signals expected after post.
        QSignalSpy states(&tbl, &RecordTable::stateChanged);
        QCOMPARE(tbl.state(), RecordTable::Inactive);
        tbl.insert();
        QCOMPARE(tbl.state(), RecordTable::Insert);
        // In Insert state there is no key and every column starts null, so a column the server
        // would default is sent only if it is set.
        QVERIFY(tbl.key().isNull());
        for (const QString &c : tbl.columns())
            QVERIFY2(tbl.isNull(c), qPrintable(c));
        tbl.setValue(setColumn, setValue);
        tbl.post();

        QCOMPARE(tbl.state(), RecordTable::Browse);
        QCOMPARE(states.size(), 2);
        // One row already exists, so the new key must be 2; the max(key) query confirms the server
        // holds that row.
        QCOMPARE(tbl.key().toInt(), 2);
        QCOMPARE(Sql::scalar(QStringLiteral("select max(%1) from %2").arg(key, table)).toInt(), 2);
        QCOMPARE(tbl.value(setColumn), setValue);
        // Each default is checked twice: in the table's buffer and straight from the server. A
        // buffer that merely kept its nulls would fail the first check.
        for (int i = 0; i < defaultColumns.size(); ++i) {
            QCOMPARE(tbl.value(defaultColumns[i]).toString(), defaults[i]);
            QCOMPARE(column(table, defaultColumns[i], key, 2).toString(), defaults[i]);
        }
    }

    // Setting a column to a null QVariant during insert does not send NULL. The server default "S"
    // for ativo survives, so null on insert means "not set".
    void nullSetOnInsertLeavesTheServerDefault()
    {
        RecordTable tbl("cadfunc", "codfunc");
        tbl.insert();
        tbl.setValue("ativo", QVariant());
        tbl.setValue("nome", "BIA");
        tbl.post();
        QCOMPARE(tbl.value("ativo").toString(), QString("S"));
        // A row with nothing set at all is still a row, with every default.
        tbl.insert();
        // An insert with no column set still creates a row. It gets key 2 because BIA took key 1.
        tbl.post();
        QCOMPARE(tbl.key().toInt(), 2);
        QCOMPARE(column("cadfunc", "ativo", "codfunc", 2).toString(), QString("S"));
        // The buffer now holds the new row, whose nome was never given, so it reads null.
        QVERIFY(tbl.isNull("nome"));
    }

    // The row is read, then another statement changes placa and premio_auto. The post must send
    // only obs, so that outside change is neither overwritten nor taken as a conflict, since it
    // touched other columns.
    void editWritesOnlyChangedColumns()
    {
        Sql::exec("insert into cadseguros (codcli, placa, obs, premio_auto) values (1, 'ABC1234', 'ANTES', 10.5)");
        RecordTable tbl("cadseguros", "codseguros");
        QVERIFY(tbl.locate(1));
        tbl.edit();
        // Someone else changes columns this window does not touch.
        Sql::exec("update cadseguros set placa = 'XYZ9999', premio_auto = 99 where codseguros = 1");
        tbl.setValue("obs", "DEPOIS");
        tbl.setValue("codcli", 1); // unchanged value: not written
        tbl.post();

        QCOMPARE(column("cadseguros", "obs", "codseguros", 1).toString(), QString("DEPOIS"));
        QCOMPARE(column("cadseguros", "placa", "codseguros", 1).toString(), QString("XYZ9999"));
        QCOMPARE(column("cadseguros", "premio_auto", "codseguros", 1).toDouble(), 99.0);
        // The row was read back.
        QCOMPARE(tbl.state(), RecordTable::Browse);
        // The buffer shows XYZ9999, a value this window never wrote. So post replaced the whole
        // buffer with the server's row, not just the columns it sent.
        QCOMPARE(tbl.value("placa").toString(), QString("XYZ9999"));
        QCOMPARE(tbl.value("obs").toString(), QString("DEPOIS"));
    }

    void cancel_data()
    {
        // The three cases are: insert started while a row is current, insert with no current row,
        // and edit of a current row.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("hadRow");
        QTest::newRow("insert over a row") << "insert" << true;
        QTest::newRow("insert without a row") << "insert" << false;
        QTest::newRow("edit") << "edit" << true;
    }
    // After cancel, the table returns to the row it had, or to Inactive when there was none. The
    // pending MUDOU never reaches the server, and the single AUTO row stays as it was.
    void cancel()
    {
        QFETCH(QString, mode);
        QFETCH(bool, hadRow);
        Sql::exec("insert into cadramos (ramo) values ('AUTO')");
        RecordTable tbl("cadramos", "codramo");
        if (hadRow)
            QVERIFY(tbl.first());
        QSignalSpy current(&tbl, &RecordTable::currentChanged);
        // A conditional expression used only to pick insert or edit according to the data row.
        mode == "insert" ? tbl.insert() : tbl.edit();
        tbl.setValue("ramo", "MUDOU");
        tbl.cancel();

        QCOMPARE(tbl.state(), hadRow ? RecordTable::Browse : RecordTable::Inactive);
        // Without a prior row, cancel leaves the table empty: the key is null (toInt gives 0) and
        // ramo reads as an empty string.
        QCOMPARE(tbl.isEmpty(), !hadRow);
        QCOMPARE(tbl.value("ramo").toString(), hadRow ? QString("AUTO") : QString());
        QCOMPARE(tbl.key().toInt(), hadRow ? 1 : 0);
        // The spy only requires at least one currentChanged across insert, setValue and cancel,
        // not an exact count.
        QVERIFY(!current.isEmpty());
        QCOMPARE(count("cadramos"), 1);
        QCOMPARE(Sql::scalar("select ramo from cadramos").toString(), QString("AUTO"));
    }

    void remove_data()
    {
        // remove is tried both while browsing and in the middle of an edit with a pending value.
        QTest::addColumn<bool>("editing");
        QTest::newRow("browsing") << false;
        QTest::newRow("editing") << true;
    }
    // remove deletes the current row (key 2, VIDA) and leaves the table Inactive with an empty
    // buffer. It does not move on to another row, and a pending edit is dropped rather than
    // written first.
    void remove()
    {
        QFETCH(bool, editing);
        Sql::exec("insert into cadramos (ramo) values ('AUTO'), ('VIDA')");
        RecordTable tbl("cadramos", "codramo");
        QVERIFY(tbl.locate(2));
        if (editing) {
            tbl.edit();
            tbl.setValue("ramo", "X");
        }
        tbl.remove();
        QCOMPARE(tbl.state(), RecordTable::Inactive);
        QVERIFY(tbl.value("ramo").isNull());
        QCOMPARE(count("cadramos"), 1);
        QCOMPARE(Sql::scalar("select ramo from cadramos").toString(), QString("AUTO"));
    }

    void locateAndFirst()
    {
        RecordTable tbl("cadramos", "codramo");
        // On an empty table, first returns false and the table reports itself empty.
        QVERIFY(!tbl.first()); // empty table
        QVERIFY(tbl.isEmpty());
        Sql::exec("insert into cadramos (ramo) values ('AUTO'), ('VIDA'), ('SAUDE')");
        Sql::exec("delete from cadramos where codramo = 1");
        // Key 1 has been deleted, so first lands on key 2 of the remaining rows 2 and 3.
        QVERIFY(tbl.first());
        QCOMPARE(tbl.key().toInt(), 2);
        QVERIFY(tbl.locate(3));
        QCOMPARE(tbl.value("RAMO").toString(), QString("SAUDE")); // names without regard to case

        // A failed locate must emit one stateChanged, Browse to Inactive, and clear the key and
        // every column.
        QSignalSpy states(&tbl, &RecordTable::stateChanged);
        QVERIFY(!tbl.locate(99));
        QCOMPARE(tbl.state(), RecordTable::Inactive);
        QCOMPARE(states.size(), 1);
        QVERIFY(tbl.key().isNull());
        QVERIFY(tbl.isNull("ramo"));

        // refresh sees what the server holds now, and notices a row that is gone
        QVERIFY(tbl.locate(2));
        Sql::exec("update cadramos set ramo = 'VIDA II' where codramo = 2");
        // refresh rereads the current key from the server, so the outside change to VIDA II shows.
        tbl.refresh();
        QCOMPARE(tbl.value("ramo").toString(), QString("VIDA II"));
        Sql::exec("delete from cadramos where codramo = 2");
        // The current key no longer exists, so refresh leaves the table empty instead of keeping
        // the old values.
        tbl.refresh();
        QVERIFY(tbl.isEmpty());
    }

    void valuesRoundTripLiterally_data()
    {
        // Each value contains characters that would change a statement's meaning if pasted into
        // SQL text: quotes, a backslash, LIKE wildcards, statement text and accented letters.
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << "D'AVILA \"X\"";
        QTest::newRow("backslash") << "C:\\PASTA\\";
        QTest::newRow("percent and underscore") << "100% _OK_";
        QTest::newRow("statement text") << "'); DELETE FROM cadcliente; --";
        QTest::newRow("accents") << "JOÃO ÇÉ";
    }
    // Each value passes through an insert and then an update and must come back unchanged.
    void valuesRoundTripLiterally()
    {
        QFETCH(QString, value);
        // Inserting OUTRO first makes the tested row key 2. Checking row 1 afterwards, and a count
        // of 2, shows that nothing else was touched or added.
        Sql::exec("insert into cadcliente (cliente) values ('OUTRO')");
        RecordTable tbl("cadcliente", "codcli");
        tbl.insert();
        tbl.setValue("cliente", value);
        tbl.post();
        QCOMPARE(tbl.value("cliente").toString(), value);
        tbl.edit();
        tbl.setValue("obs", value);
        tbl.post();
        QCOMPARE(column("cadcliente", "cliente", "codcli", 2).toString(), value);
        QCOMPARE(column("cadcliente", "obs", "codcli", 2).toString(), value);
        QCOMPARE(count("cadcliente"), 2);
        QCOMPARE(column("cadcliente", "cliente", "codcli", 1).toString(), QString("OUTRO"));
    }

    void failingPostKeepsTheRowAndItsValues()
    {
        // The server must refuse a second row with proposta 123 and numitem 1. This row makes the
        // first post below a duplicate.
        Sql::exec("insert into cadseguros (codcli, proposta, numitem) values (1, '123', 1)");
        RecordTable tbl("cadseguros", "codseguros");
        tbl.insert();
        tbl.setValue("codcli", 2);
        tbl.setValue("proposta", "123");
        tbl.setValue("numitem", 1);
        // A try/catch is used rather than QVERIFY_THROWS_EXCEPTION so the server's message can be
        // inspected.
        try {
            tbl.post();
            QFAIL("a duplicate proposta and numitem was posted");
        } catch (const DbError &e) {
            QVERIFY(e.serverMessage().contains("Duplicate", Qt::CaseInsensitive));
        }
        // After the refusal, the table is still in Insert with every pending value, and no row was
        // added.
        QCOMPARE(tbl.state(), RecordTable::Insert);
        QCOMPARE(tbl.value("proposta").toString(), QString("123"));
        QCOMPARE(tbl.value("codcli").toInt(), 2);
        QCOMPARE(count("cadseguros"), 1);

        // Corrected, the same row posts.
        tbl.setValue("numitem", 2);
        // The same Insert buffer posts once numitem is 2, with no new insert() call.
        tbl.post();
        QCOMPARE(tbl.state(), RecordTable::Browse);
        const QVariant key = tbl.key(); // the failed insert used up a number of its own
        // Because of the number used up by the failed insert, the key is compared with
        // max(codseguros) rather than a fixed value.
        QCOMPARE(key, Sql::scalar("select max(codseguros) from cadseguros"));
        QCOMPARE(column("cadseguros", "numitem", "codseguros", key).toInt(), 2);
        QCOMPARE(column("cadseguros", "codcli", "codseguros", key).toInt(), 2);

        // The same for an update.
        tbl.edit();
        tbl.setValue("numitem", 1);
        // The update hits the same duplicate and throws. The table stays in Edit holding the
        // pending 1, while the server keeps 2; cancel then restores the stored 2 in the buffer.
        QVERIFY_THROWS_EXCEPTION(DbError, tbl.post());
        QCOMPARE(tbl.state(), RecordTable::Edit);
        QCOMPARE(tbl.value("numitem").toInt(), 1);
        QCOMPARE(column("cadseguros", "numitem", "codseguros", key).toInt(), 2);
        tbl.cancel();
        QCOMPARE(tbl.value("numitem").toInt(), 2);
    }

    // Another workstation changes or deletes the row between reading and storing it. A change it made
    // to other columns stays; a change to the same columns, a deletion or a new key refuses the post:
    // nothing is stored, nothing is re-created, and the pending values stay for the user.
    void anotherConnectionBetweenReadingAndStoring_data()
    {
        QTest::addColumn<QString>("meanwhile"); // the other connection's statement
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("reason");
        // Here the other connection changes only obs, a column this window leaves alone, so the
        // post goes through and no reason is expected.
        QTest::newRow("another column changed") << "update cadseguros set obs = 'DELES' where codseguros = 1" << true << "";
        // For each refused row, the reason is the fragment the DbError message must contain.
        QTest::newRow("the same column changed") << "update cadseguros set proposta = 'DELES' where codseguros = 1"
                                                 << false << "outro usuário o alterou";
        QTest::newRow("deleted") << "delete from cadseguros where codseguros = 1" << false << "outro usuário o excluiu";
        // A changed key counts as a deletion: no row with key 1 remains for this window to update.
        QTest::newRow("its key changed") << "update cadseguros set codseguros = 9 where codseguros = 1" << false
                                         << "outro usuário o excluiu";
    }
    // The row is read and proposta set to NOSSA. Then a second connection runs the data row's
    // statement and is closed at the end of its block scope, before this window posts.
    void anotherConnectionBetweenReadingAndStoring()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, stored);
        QFETCH(QString, reason);
        Sql::exec("insert into cadseguros (codcli, proposta, numitem, obs) values (1, 'ANTES', 1, 'NOSSA')");
        // before and theirs capture the row as key|proposta|obs, so they can be compared as single
        // strings.
        const QString before = Sql::scalar("select concat_ws('|', codseguros, proposta, obs) from cadseguros").toString();
        RecordTable tbl("cadseguros", "codseguros");
        QVERIFY(tbl.locate(1));
        tbl.edit();
        tbl.setValue("proposta", "NOSSA");
        {
            SecondConnection other;
            other.exec(meanwhile);
        }
        const QString theirs = Sql::scalar("select concat_ws('|', codseguros, proposta, obs) from cadseguros").toString();
        if (stored) {
            tbl.post();
            QCOMPARE(tbl.state(), RecordTable::Browse);
            // Expected 1|NOSSA|DELES: this window's proposta and the other connection's obs both
            // stand.
            QCOMPARE(Sql::scalar("select concat_ws('|', codseguros, proposta, obs) from cadseguros").toString(),
                     QString("1|NOSSA|DELES"));
            QCOMPARE(tbl.value("obs").toString(), QString("DELES")); // read back
            return;
        }
        try {
            tbl.post();
            QFAIL("the post went through");
        } catch (const DbError &e) {
            // The message must hold both "não foi gravado" and this row's reason. QVERIFY2 prints
            // the whole message if either is missing.
            QVERIFY2(e.serverMessage().contains("não foi gravado") && e.serverMessage().contains(reason),
                     qPrintable(e.serverMessage()));
        }
        QCOMPARE(tbl.state(), RecordTable::Edit);
        QCOMPARE(tbl.value("proposta").toString(), QString("NOSSA"));
        // Confirms the other statement really changed the row; a deletion is accepted either way.
        QVERIFY(theirs != before || meanwhile.startsWith("delete"));
        // The other connection's work stands as it left it.
        QCOMPARE(Sql::scalar("select concat_ws('|', codseguros, proposta, obs) from cadseguros").toString(), theirs);
        QCOMPARE(count("cadseguros"), meanwhile.startsWith("delete") ? 0 : 1);
        // Posting again changes nothing of that.
        QVERIFY_THROWS_EXCEPTION(DbError, tbl.post());
        QCOMPARE(count("cadseguros"), meanwhile.startsWith("delete") ? 0 : 1);
    }

    // A column the server stores coarser than the value set (a time's milliseconds) is no conflict.
    void changeTheServerStoresAsItWasIsNoConflict()
    {
        // hrexclusao keeps whole seconds. The second post sends 10:00:00.4 and the server keeps
        // 10:00:00. The post must still end in Browse without a DbError, so that difference is not
        // taken as another user's change.
        Sql::exec("insert into cadseguros (codcli, proposta) values (1, 'A')");
        RecordTable tbl("cadseguros", "codseguros");
        QVERIFY(tbl.locate(1));
        tbl.edit();
        tbl.setValue("hrexclusao", "10:00:00");
        tbl.post();
        tbl.edit();
        tbl.setValue("hrexclusao", "10:00:00.4"); // the column keeps whole seconds
        tbl.post();
        QCOMPARE(tbl.value("hrexclusao").toString(), QString("10:00:00"));
        QCOMPARE(tbl.state(), RecordTable::Browse);
    }

    // Wrong calls raise std::logic_error: edit with no current row, an unknown column in value or
    // setValue, setValue while browsing, and a key column the table lacks. An unknown table raises
    // DbError instead.
    void misuseIsReported()
    {
        Sql::exec("insert into cadseguros (codcli) values (1)");
        RecordTable tbl("cadseguros", "codseguros");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, tbl.edit()); // no row yet
        QVERIFY(tbl.locate(1));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, tbl.value("nosuchcolumn"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, tbl.setValue("obs", "X")); // browsing
        tbl.edit();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, tbl.setValue("nosuchcolumn", 1));
        tbl.setValue("airbag_passageiro", "S"); // the server spells it AirBag_passageiro
        tbl.post();
        // The write lands under the server's own spelling, so setValue matches column names
        // without regard to case, as value does.
        QCOMPARE(column("cadseguros", "AirBag_passageiro", "codseguros", 1).toString(), QString("S"));
        QVERIFY_THROWS_EXCEPTION(DbError, RecordTable("nosuchtable", "id"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, RecordTable("cadramos", "nosuchkey"));
    }

    // ---- RecordBinder ----

    void binderWritesAndShowsEachWidgetKind()
    {
        Sql::exec("insert into cadramos (ramo) values ('VIDA'), ('AUTO')");
        PolicyForm f;
        // Right after construction, the combo holds both cadramos rows sorted by ramo, so AUTO
        // (key 2) comes first.
        QCOMPARE(f.ramo.count(), 2);
        QCOMPARE(f.ramo.itemText(0), QString("AUTO"));

        // Values set on the table reach bound widgets at once. The date shows as dd/MM/yyyy,
        // AUTOMÁTICO selects combo index 1, and the unset acessorio shows as partially checked.
        f.tbl.insert();
        // Defaults set by the window show at once.
        f.tbl.setValue("dtremessa", QDate(2024, 3, 1));
        f.tbl.setValue("cambio", "AUTOMÁTICO");
        QCOMPARE(f.remessa.text(), QString("01/03/2024"));
        QCOMPARE(f.cambio.currentIndex(), 1);
        QCOMPARE(f.acessorio.checkState(), Qt::PartiallyChecked);

        retype(&f.proposta, "P-77");
        retype(&f.numitem, "3");
        // Amounts and rates are typed with a dot for thousands and a comma for decimals. 1.234,56
        // is stored as 1234.56 and 12,3456 as 12.3456.
        retype(&f.premio, "1.234,56");
        retype(&f.taxa, "12,3456");
        f.obs.setPlainText("linha 1\nlinha 2");
        f.saude.click();
        // Index 1 is VIDA because the list is sorted by ramo; its key is 1 because VIDA was
        // inserted first.
        f.ramo.setCurrentIndex(1); // VIDA, key 1
        // commit comes before post; it moves the typed widget contents into the table's pending
        // values.
        f.binder->commit();
        f.tbl.post();

        const int key = f.tbl.key().toInt();
        QSqlQuery q = Sql::exec("select proposta, numitem, premio_auto, bonus_auto, dtremessa, obs, especie, acessorio, "
                                "cambio, codramo from cadseguros where codseguros = ?", {key});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("P-77"));
        QCOMPARE(q.value(1).toInt(), 3);
        QCOMPARE(q.value(2).toDouble(), 1234.56);
        QCOMPARE(q.value(3).toDouble(), 12.3456);
        QCOMPARE(q.value(4).toDate(), QDate(2024, 3, 1));
        QCOMPARE(q.value(5).toString(), QString("linha 1\nlinha 2"));
        QCOMPARE(q.value(6).toString(), QString("SAUDE"));
        QCOMPARE(q.value(7).toString(), QString("N")); // untouched: the server's default, now shown
        QCOMPARE(q.value(8).toString(), QString("AUTOMÁTICO"));
        QCOMPARE(q.value(9).toInt(), 1);

        // Loading the stored row into a fresh form shows it back.
        PolicyForm g;
        QVERIFY(g.tbl.locate(key));
        QCOMPARE(g.proposta.text(), QString("P-77"));
        QCOMPARE(g.numitem.text(), QString("3"));
        QCOMPARE(g.premio.text(), QString("1.234,56"));
        QCOMPARE(g.taxa.text(), QString("12,3456"));
        QCOMPARE(g.remessa.text(), QString("01/03/2024"));
        QCOMPARE(g.obs.toPlainText(), QString("linha 1\nlinha 2"));
        QVERIFY(g.saude.isChecked());
        QCOMPARE(g.acessorio.checkState(), Qt::Unchecked);
        QCOMPARE(g.cambio.currentText(), QString("AUTOMÁTICO"));
        QCOMPARE(g.ramo.currentText(), QString("VIDA"));
        QVERIFY(!g.binder->isModified());
    }

    void binderShowsNullAsEmptyAndTriStateBecomesSN()
    {
        Sql::exec("insert into cadramos (ramo) values ('AUTO')");
        Sql::exec("insert into cadseguros (codcli, proposta, especie, acessorio, cambio, codramo) "
                  "values (1, 'X', 'VIDA', NULL, NULL, NULL)");
        PolicyForm f;
        // A radio checked before loading must give way to the row's VIDA.
        f.veiculo.setChecked(true); // stale screen state is replaced by the row's
        QVERIFY(f.tbl.locate(1));
        // NULL columns show as empty text, as no selection (-1) in both combos, and as a partially
        // checked box.
        QCOMPARE(f.numitem.text(), QString());
        QCOMPARE(f.premio.text(), QString());
        QCOMPARE(f.remessa.value(), QString());
        QVERIFY(f.vida.isChecked());
        QCOMPARE(f.acessorio.checkState(), Qt::PartiallyChecked);
        QCOMPARE(f.cambio.currentIndex(), -1);
        QCOMPARE(f.ramo.currentIndex(), -1);

        f.tbl.edit();
        // One click moves a partially checked box to Checked, which is stored as S.
        f.acessorio.click();
        QCOMPARE(f.acessorio.checkState(), Qt::Checked);
        retype(&f.proposta, ""); // emptied text becomes NULL
        f.binder->commit();
        f.tbl.post();
        QCOMPARE(column("cadseguros", "acessorio", "codseguros", 1).toString(), QString("S"));
        QVERIFY(column("cadseguros", "proposta", "codseguros", 1).isNull());
        QVERIFY(column("cadseguros", "numitem", "codseguros", 1).isNull()); // untouched NULLs stay NULL
        QVERIFY(column("cadseguros", "premio_auto", "codseguros", 1).isNull());

        // Now two-state: a second click gives "N", never back to NULL.
        f.tbl.edit();
        // The next click moves Checked to Unchecked, which is stored as N.
        f.acessorio.click();
        QCOMPARE(f.acessorio.checkState(), Qt::Unchecked);
        f.binder->commit();
        f.tbl.post();
        QCOMPARE(column("cadseguros", "acessorio", "codseguros", 1).toString(), QString("N"));
    }

    void binderMaskedFields_data()
    {
        // Each row gives a mask, a column, the value already stored (null for none), the digits
        // typed and the value expected on the server. Masked text is stored with its punctuation,
        // and clearing stores NULL.
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("expected");
        // The digits 11144477735 typed into the CPF mask are stored as 111.444.777-35.
        QTest::newRow("cpf typed") << Masks::Cpf << "cpf" << QVariant() << "11144477735" << QVariant("111.444.777-35");
        QTest::newRow("cnpj cleared") << Masks::Cnpj << "cnpj" << QVariant("11.222.333/0001-81") << ""
                                      << QVariant();
        QTest::newRow("phone retyped") << Masks::Phone << "tel1" << QVariant("(16)1111-2222") << "1633334444"
                                       << QVariant("(16)3333-4444");
    }
    void binderMaskedFields()
    {
        QFETCH(QString, mask);
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        QFETCH(QString, typed);
        QFETCH(QVariant, expected);
        Sql::exec(QStringLiteral("insert into cadcliente (cliente, %1) values ('ANA', ?)").arg(column),
                  {stored.isNull() ? Sql::nullString() : stored});
        RecordTable tbl("cadcliente", "codcli");
        MaskedEdit edit(mask);
        RecordBinder binder(&tbl);
        binder.bindText(&edit, column);
        QVERIFY(tbl.locate(1));
        // After locate, the masked edit shows the stored value as is. For the cpf row, which has
        // none, stored.toString() is empty.
        QCOMPARE(edit.value(), stored.toString());
        tbl.edit();
        edit.setFocus();
        edit.selectAll();
        // After select all, Delete clears the text; the cursor then goes to 0 so the digits fill
        // the mask from its first slot.
        QTest::keyClick(&edit, Qt::Key_Delete);
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, typed);
        binder.commit();
        tbl.post();
        // The file-scope helper is called as ::column because the fetched QString named column
        // hides it.
        const QVariant actual = ::column("cadcliente", column, "codcli", 1);
        // Null-ness and text are compared separately, since a null and an empty string both
        // convert to an empty string.
        QCOMPARE(actual.isNull(), expected.isNull());
        QCOMPARE(actual.toString(), expected.toString());
    }

    void binderRejectsBadTextWritingNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // Each row types text its field cannot convert: letters or two commas in an amount,
        // letters in a rate, a comma in an integer, a 31 February, and a date of only four digits.
        QTest::newRow("amount with letters") << "premio" << "12a";
        QTest::newRow("amount with two commas") << "premio" << "1,2,3";
        QTest::newRow("rate with letters") << "taxa" << "x";
        QTest::newRow("integer with a comma") << "numitem" << "1,5";
        QTest::newRow("impossible date") << "remessa" << "31022024";
        QTest::newRow("half a date") << "remessa" << "1203";
    }
    // commit must throw ConversionError and apply no widget at all, not even the valid proposta
    // change. The post that follows therefore stores the row exactly as it was.
    void binderRejectsBadTextWritingNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        Sql::exec("insert into cadseguros (codcli, proposta, numitem, premio_auto, dtremessa) "
                  "values (1, 'ANTES', 1, 5, '2024-01-02')");
        PolicyForm f;
        QVERIFY(f.tbl.locate(1));
        f.tbl.edit();
        retype(&f.proposta, "DEPOIS"); // a good change that must not be written either
        // Picks the widget that gets the bad text by field name, falling back to remessa.
        QLineEdit *bad = field == "premio" ? &f.premio : field == "taxa" ? &f.taxa : field == "numitem" ? &f.numitem
                                                                                                         : &f.remessa;
        retype(bad, typed);
        QVERIFY_THROWS_EXCEPTION(ConversionError, f.binder->commit());
        // The unchanged proposta shows that commit checks every widget before it writes any of
        // them into the table.
        QVERIFY(!f.tbl.isModified("proposta"));
        QCOMPARE(f.tbl.value("proposta").toString(), QString("ANTES"));
        f.tbl.post();
        QSqlQuery q = Sql::exec("select proposta, numitem, premio_auto, dtremessa from cadseguros");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("ANTES"));
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toDouble(), 5.0);
        QCOMPARE(q.value(3).toDate(), QDate(2024, 1, 2));
    }

    void binderNeverWritesBackARoundedAmount()
    {
        Sql::exec("insert into cadseguros (codcli, premio_auto, obs) values (1, 1234.5678, 'A')");
        PolicyForm f;
        QVERIFY(f.tbl.locate(1));
        // The stored 1234.5678 shows rounded to two places as 1.234,57.
        QCOMPARE(f.premio.text(), QString("1.234,57"));
        f.tbl.edit();
        f.obs.setPlainText("B");
        // Only obs was typed in. commit must leave premio_auto alone rather than turn the shown
        // 1.234,57 back into 1234.57.
        f.binder->commit();
        f.tbl.post();
        QCOMPARE(column("cadseguros", "premio_auto", "codseguros", 1).toDouble(), 1234.5678);
        QCOMPARE(column("cadseguros", "obs", "codseguros", 1).toString(), QString("B"));
    }

    void binderReadOnlyOutsideEditing()
    {
        Sql::exec("insert into cadseguros (codcli, proposta) values (1, 'A')");
        PolicyForm f;
        // obs is exempted before loading, so it stays editable while the other widgets are locked.
        f.binder->setAlwaysEditable(&f.obs);
        QVERIFY(f.tbl.locate(1));
        // Outside editing, line edits are read-only, while the checkbox, radios and combo are
        // disabled.
        QVERIFY(f.proposta.isReadOnly());
        QVERIFY(!f.acessorio.isEnabled());
        QVERIFY(!f.saude.isEnabled());
        QVERIFY(!f.ramo.isEnabled());
        QVERIFY(!f.obs.isReadOnly());
        // Typing into the read-only proposta leaves its text as A.
        QTest::keyClicks(&f.proposta, "Z");
        QCOMPARE(f.proposta.text(), QString("A"));

        f.tbl.edit();
        QVERIFY(!f.proposta.isReadOnly());
        QVERIFY(f.acessorio.isEnabled());
        QVERIFY(f.saude.isEnabled());
        QVERIFY(f.ramo.isEnabled());
        f.tbl.cancel();
        QVERIFY(f.proposta.isReadOnly());

        // Handed to the window: editable, and no longer switched by the table's state.
        f.binder->setAutoReadOnly(false);
        QVERIFY(!f.proposta.isReadOnly());
        QVERIFY(f.acessorio.isEnabled());
        // With automatic switching off, the binder no longer sets enabled state. A checkbox the
        // window disables stays disabled through edit.
        f.acessorio.setEnabled(false);
        f.tbl.edit();
        QVERIFY(!f.acessorio.isEnabled());
        f.tbl.cancel();
        QVERIFY(!f.proposta.isReadOnly());
    }

    void binderLookupReloadKeepsTheChoice()
    {
        Sql::exec("insert into cadramos (ramo) values ('AUTO'), ('VIDA')");
        Sql::exec("insert into cadseguros (codcli, codramo) values (1, 2)");
        PolicyForm f;
        QVERIFY(f.tbl.locate(1));
        QCOMPARE(f.ramo.currentText(), QString("VIDA"));
        Sql::exec("insert into cadramos (ramo) values ('AERONAVE')");
        // reloadLookups refills the combo from its query and reselects by the stored key. VIDA
        // stays chosen even though AERONAVE now sorts first, and the binder still reports no
        // change.
        f.binder->reloadLookups();
        QCOMPARE(f.ramo.count(), 3);
        QCOMPARE(f.ramo.currentText(), QString("VIDA"));
        QVERIFY(!f.binder->isModified());

        f.tbl.edit();
        f.ramo.setCurrentIndex(0); // AERONAVE, key 3
        // Reloading just this combo during an edit keeps the user's pending AERONAVE pick rather
        // than the stored VIDA, so commit stores key 3.
        f.binder->reloadLookups(&f.ramo);
        QCOMPARE(f.ramo.currentText(), QString("AERONAVE"));
        f.binder->commit();
        f.tbl.post();
        QCOMPARE(column("cadseguros", "codramo", "codseguros", 1).toInt(), 3);
    }

    // Texts stop at their column's width on screen, so the server never refuses one as too long.
    void binderStopsTextsAtTheColumnWidth()
    {
        PolicyForm f;
        // Text columns report their width: 20 for proposta and 200 for obs. The numeric and date
        // columns report 0.
        QCOMPARE(f.tbl.maxLength("proposta"), 20);
        QCOMPARE(f.tbl.maxLength("obs"), 200);
        QCOMPARE(f.tbl.maxLength("numitem"), 0);
        QCOMPARE(f.tbl.maxLength("dtremessa"), 0);
        QCOMPARE(f.proposta.maxLength(), 20);
        // The plain-text edit has no maxLength of its own; its bound limit is read through
        // TextLimit.
        QCOMPARE(TextLimit::get(&f.obs), 200);
        // A window's own smaller limit stays; a mask keeps its own length.
        QLineEdit curto;
        curto.setMaxLength(7);
        MaskedEdit cpf(Masks::Cpf);
        const int mascara = cpf.maxLength();
        RecordTable clientes("cadcliente", "codcli");
        RecordBinder b(&clientes);
        b.bindText(&curto, "cliente");
        b.bindText(&cpf, "cpf");
        // Binding neither overrides a smaller limit the window already set nor changes the mask's
        // own length.
        QCOMPARE(curto.maxLength(), 7);
        QCOMPARE(cpf.maxLength(), mascara);

        f.tbl.insert();
        f.obs.show();
        f.obs.setFocus();
        // Typed past the width, then pasted into the middle: the text holds exactly the width, and what
        // was there before the paste is kept whole.
        QTest::keyClicks(&f.obs, QString(195, 'a'));
        QTest::keyClick(&f.obs, Qt::Key_Return);
        QTest::keyClicks(&f.obs, "bcdefghij");
        // The 195 a's plus the newline make 196 characters, so only 4 of the nine typed letters
        // fit: bcde, for 200 in all.
        QCOMPARE(f.obs.toPlainText(), QString(195, 'a') + "\nbcde");
        QTextCursor c = f.obs.textCursor();
        c.setPosition(10);
        f.obs.setTextCursor(c);
        f.obs.insertPlainText("XYZ");
        // The size stays at 200 because the three pasted characters cannot all fit.
        QCOMPARE(f.obs.toPlainText().size(), 200);
        // Deleting makes room again.
        QTest::keyClick(&f.obs, Qt::Key_Backspace);
        // Backspace frees one character, so Q fits and the size is 200 again.
        QTest::keyClicks(&f.obs, "Q");
        QCOMPARE(f.obs.toPlainText().size(), 200);
        retype(&f.proposta, QString(25, '9'));
        // 25 nines typed into a 20-wide edit keep only the first 20.
        QCOMPARE(f.proposta.text(), QString(20, '9'));
        f.binder->commit();
        // codcli is set on the table directly because no widget is bound to it.
        f.tbl.setValue("codcli", 1);
        f.tbl.post();
        // char_length counts characters rather than bytes, so it matches the 200 characters held
        // on screen.
        QCOMPARE(column("cadseguros", "char_length(obs)", "codseguros", f.tbl.key()).toInt(), 200);
        QCOMPARE(column("cadseguros", "proposta", "codseguros", f.tbl.key()).toString(), QString(20, '9'));
    }

    void bindingAnUnknownColumnIsReported()
    {
        RecordTable tbl("cadramos", "codramo");
        RecordBinder binder(&tbl);
        QLineEdit edit;
        // Binding checks the column name against the table at bind time and throws
        // std::logic_error for an unknown one.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, binder.bindText(&edit, "nosuchcolumn"));
    }
};

// QTEST_MAIN supplies main and runs every test slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TstRecordTable)
#include "tst_recordtable.moc"
