// The RAII transaction on the shared connection: all or nothing.
#include "testdb.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/sql.h"
#include "platform/transaction.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <stdexcept>

// Each slot judges a Transaction by two counts of cadramos. ownRows, on the shared connection,
// sees uncommitted rows. committedRows, on a second connection, sees only committed ones.
class TstTransaction : public QObject
{
    Q_OBJECT

    // Rows of cadramos as another workstation sees them: only what was committed.
    static int committedRows()
    {
        // The second connection is looked up without opening it and cloned from the shared one on
        // first use. A -1 from any failure makes the caller's comparisons fail rather than pass.
        QSqlDatabase other = QSqlDatabase::database(QStringLiteral("other"), false);
        if (!other.isOpen()) {
            other = QSqlDatabase::cloneDatabase(Database::db(), QStringLiteral("other"));
            if (!other.open())
                return -1;
        }
        // The rollback first ends any read transaction kept from the previous count; without it,
        // rows committed since could stay hidden.
        QSqlQuery q(other);
        // A new snapshot for each count.
        q.exec(QStringLiteral("rollback"));
        if (!q.exec(QStringLiteral("select count(*) from cadramos")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    static void insertLine(const QString &ramo)
    {
        // The purpose text travels with any DbError the insert throws.
        Sql::exec(QStringLiteral("insert into cadramos (ramo) values (?)"), {ramo}, QStringLiteral("Gravando o ramo"));
    }
    static int ownRows() { return Sql::scalar(QStringLiteral("select count(*) from cadramos")).toInt(); }

private slots:
    void initTestCase() { TESTDB_INIT(); }
    void init()
    {
        // failuresThrowDbError closes the shared connection, so each slot reopens it if needed
        // before reset.
        if (!Database::isOpen())
            Database::open(QStringLiteral("localhost"), TestDb::databaseName(), TestDb::settings());
        TestDb::reset();
    }
    // Removing the clone at the end drops the named connection once every slot has run.
    void cleanupTestCase() { QSqlDatabase::removeDatabase(QStringLiteral("other")); }

    void commitKeepsTheRows()
    {
        {
            Transaction t(QStringLiteral("Gerando as parcelas"));
            QVERIFY(t.isActive());
            QVERIFY(Transaction::isOpen());
            insertLine("VIDA");
            insertLine("AUTO");
            // Inside the transaction, the shared connection already counts both rows.
            QCOMPARE(ownRows(), 2);
            QCOMPARE(committedRows(), 0); // nobody else sees them yet
            t.commit();
            QVERIFY(!t.isActive());
        }
        QVERIFY(!Transaction::isOpen());
        QCOMPARE(committedRows(), 2);
        // Autocommit again after the transaction.
        insertLine("RESIDENCIAL");
        // The third row is visible to the other connection at once, with no commit call.
        QCOMPARE(committedRows(), 3);
    }

    void anExceptionRollsBack_data()
    {
        QTest::addColumn<bool>("failingStatement"); // else an error of the command itself
        QTest::newRow("failing statement") << true;
        QTest::newRow("error of the command") << false;
    }
    void anExceptionRollsBack()
    {
        QFETCH(bool, failingStatement);
        // This row is autocommitted before the transaction begins, so it must survive the
        // rollback.
        insertLine("EXISTENTE");
        bool caught = false;
        try {
            Transaction t(QStringLiteral("Gerando as parcelas"));
            insertLine("VIDA");
            insertLine("AUTO");
            if (failingStatement)
                Sql::exec(QStringLiteral("insert into tabela_que_nao_existe values (1)"), {}, QStringLiteral("Gravando"));
            else
                throw std::runtime_error("valor inválido");
            t.commit();
        } catch (const std::exception &) {
            // By the time the handler runs, stack unwinding has already destroyed t. Its
            // destructor is what undid VIDA and AUTO.
            caught = true;
        }
        QVERIFY(caught);
        QVERIFY(!Transaction::isOpen());
        // Both connections see only EXISTENTE, so the undo reached the server and not just this
        // connection's view.
        QCOMPARE(ownRows(), 1);
        QCOMPARE(committedRows(), 1);
        QCOMPARE(Sql::scalar(QStringLiteral("select ramo from cadramos")).toString(), QString("EXISTENTE"));
    }

    void leavingWithoutCommitRollsBack()
    {
        const auto command = [](bool stopEarly) {
            Transaction t;
            insertLine("VIDA");
            if (stopEarly)
                return; // a command that returns before its commit leaves nothing behind
            insertLine("AUTO");
            t.commit();
        };
        command(true);
        // A count of 0 on the same connection shows VIDA was undone, not merely hidden from
        // others.
        QCOMPARE(ownRows(), 0);
        QCOMPARE(committedRows(), 0);
        command(false);
        QCOMPARE(committedRows(), 2);
    }

    void explicitRollback()
    {
        Transaction t;
        insertLine("VIDA");
        // After rollback the shared connection no longer holds VIDA.
        t.rollback();
        QVERIFY(!t.isActive());
        QCOMPARE(ownRows(), 0);
        // Over: neither a commit nor a second rollback applies any more.
        QVERIFY_THROWS_EXCEPTION(DbError, t.commit());
        QVERIFY_THROWS_EXCEPTION(DbError, t.rollback());
    }

    void failuresThrowDbError()
    {
        {
            Transaction outer(QStringLiteral("Baixa das comissões"));
            // One at a time on the shared connection.
            try {
                // A second transaction on the same connection throws with its own purpose and
                // leaves the outer one active.
                Transaction inner(QStringLiteral("Recibo"));
                QFAIL("a second transaction was begun");
            } catch (const DbError &e) {
                QCOMPARE(e.purpose(), QString("Recibo"));
            }
            QVERIFY(outer.isActive());
        }
        // The outer transaction ended by leaving its scope without a commit, which clears the open
        // state.
        QVERIFY(!Transaction::isOpen());
        // Without a connection nothing can begin.
        Database::close();
        try {
            // With the connection closed, the constructor throws with its purpose and a non-empty
            // server message. init reopens the connection for the next slot.
            Transaction t(QStringLiteral("Gerando as parcelas"));
            QFAIL("a transaction began without a connection");
        } catch (const DbError &e) {
            QCOMPARE(e.purpose(), QString("Gerando as parcelas"));
            QVERIFY(!e.serverMessage().isEmpty());
        }
        QVERIFY(!Transaction::isOpen());
    }
};

QTEST_MAIN(TstTransaction)
#include "tst_transaction.moc"
