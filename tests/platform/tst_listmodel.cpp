// The list model behind the grids against the private server.
#include "modal.h"
#include "listwalk.h"
#include "testdb.h"
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// `n` lines named R0001.. in one multi-row INSERT.
void insertLines(int n)
{
    QStringList marks;
    QVariantList values;
    for (int i = 1; i <= n; ++i) {
        marks << "(?)";
        // Padding to four digits makes the names sort as text in key order; for example, 7 gives
        // R0007, which sorts before R0010. This holds up to 9999 lines.
        values << QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0'));
    }
    // n must be at least one: with none, the statement would end in "values " with no rows.
    Sql::exec("insert into cadramos (ramo) values " + marks.join(','), values);
}

// The list of lines read by key, in `order`.
ListQuery lines(const QList<ListQuery::OrderColumn> &order)
{
    // The order columns given here are what the model reads pages by. lines({}) gives none, which
    // setQuery refuses in keysetNeedsItsOrderFields.
    ListQuery q;
    q.select = "select * from cadramos";
    q.order = order;
    return q;
}

// Gives the keys of the rows the model holds right now, in held order; the window checks compare
// these.
QList<int> keysHeld(const ListModel &m)
{
    QList<int> keys;
    for (const QVariant &v : ListWalk::held(m, "codramo"))
        keys << v.toInt();
    return keys;
}

// Gives the display text of one column for every held row, so formatting is checked as a grid
// would show it.
QStringList column(const ListModel &m, int col)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, col).data().toString();
    return out;
}
}

// Drives ListModel against the test database. It covers cell titles and formatting, reading by key
// in a window of pages, plain paged reading, refresh, row colours, LIKE prefix search, statement
// errors and the setup of QTableView grids.
class TstListModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TESTDB_INIT(); }
    // Every test starts from the reset database; the key lists asserted below, which start at 1,
    // rely on it.
    void init() { TestDb::reset(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void titlesAndFormattedCells()
    {
        // Row 0 has a value of every kind, including a commission of -0,001 that must show as
        // 0,00. Row 1 has NULLs, which show as empty text.
        Sql::exec("insert into contasreceber (codseguros, parcela, vlliq, dtvencimento, perccomiss, vlcomissao) values "
                  "(7, '0', 1234.5, '2024-03-05', 12.5, -0.001), (7, '1', NULL, NULL, NULL, 1000000)");
        ListModel m;
        m.addColumn("parcela", "Parcela");
        // The columns are only those added here, in this order. A field that is not added, such as
        // codseguros, can still be read by name through value().
        m.addColumn("vlliq", "Vl. Parcela", ListModel::Amount, 90);
        m.addColumn("dtvencimento", "Vencimento", ListModel::Date, -1, Qt::AlignHCenter);
        m.addColumn("perccomiss", "% Comissão", ListModel::Rate);
        m.addColumn("vlcomissao", "Comissão", ListModel::Amount);
        // codrec is not inserted, so its values come from the server's key: 1 and 2 after the
        // reset.
        m.addColumn("codrec", "Nº", ListModel::Integer);
        m.setQuery("select * from contasreceber where codseguros = ? order by parcela", {7});

        QCOMPARE(m.columnCount(), 6);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString("Vl. Parcela"));
        QCOMPARE(m.headerData(3, Qt::Horizontal).toString(), QString("% Comissão"));
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(column(m, 0), QStringList({"0", "1"}));
        // NULL amounts show as empty text, not 0,00.
        QCOMPARE(column(m, 1), QStringList({"1.234,50", ""}));
        QCOMPARE(column(m, 2), QStringList({"05/03/2024", ""}));
        // Rates show four decimals, as Fmt::rate does.
        QCOMPARE(column(m, 3), QStringList({"12,5000", ""}));
        QCOMPARE(column(m, 4), QStringList({"0,00", "1.000.000,00"}));
        QCOMPARE(column(m, 5), QStringList({"1", "2"}));

        // Amounts align right, the date takes the centring passed to addColumn, and text stays
        // left.
        QVERIFY(m.index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        QVERIFY(m.index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter);
        QVERIFY(m.index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);

        // Raw values of any selected field, shown or not, by name without regard to case.
        QCOMPARE(m.index(0, 1).data(ListModel::RawRole).toDouble(), 1234.5);
        // codseguros is in the statement's select * but is not a column, and the name is matched
        // even though it is given in capitals.
        QCOMPARE(m.value(0, "CODSEGUROS").toInt(), 7);
        QCOMPARE(m.value(1, "vlliq").isNull(), true);
        QCOMPARE(m.record(0).value("dtvencimento").toDate(), QDate(2024, 3, 5));
        // findRow gives the index of a row whose field matches; "1" is at row 1 here.
        QCOMPARE(m.findRow("parcela", "1"), 1);
        // An unknown field name throws std::logic_error rather than giving a null value.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, m.value(0, "nosuchfield"));
    }

    void withoutColumnsEveryFieldIsShown()
    {
        Sql::exec("insert into cadseguradora (seguradora) values ('PORTO')");
        ListModel m;
        // Without addColumn, each selected field becomes a column titled with its own name.
        m.setQuery("select codseguradora, seguradora from cadseguradora order by seguradora");
        QCOMPARE(m.columnCount(), 2);
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QString("codseguradora"));
        QCOMPARE(m.index(0, 1).data().toString(), QString("PORTO"));
    }

    // Read by key: pages follow the list's order whatever the ties and NULLs, forwards and backwards,
    // and no more than the window is ever held.
    void keysetPagesFollowTheOrder_data()
    {
        QTest::addColumn<QString>("order");      // the plain statement's order
        QTest::addColumn<bool>("descending");    // the name descending
        QTest::addColumn<int>("pageSize");
        // The rows are: ascending with the key as tie-break, descending names, a page of one row
        // so that every step is a page read, and a page larger than the table.
        QTest::newRow("equal names, the key breaks the tie") << "ramo, codramo" << false << 3;
        QTest::newRow("descending names") << "ramo desc, codramo" << true << 4;
        QTest::newRow("page of one") << "ramo, codramo" << false << 1;
        QTest::newRow("one page holds all") << "ramo, codramo" << false << 100;
    }
    void keysetPagesFollowTheOrder()
    {
        QFETCH(QString, order);
        QFETCH(bool, descending);
        QFETCH(int, pageSize);
        // Runs of equal names, NULL names (first ascending, last descending), a blank and case.
        QVariantList names;
        // These 15 names plus the 3 NULLs inserted below make 18 rows. The list holds runs of "B"
        // and "A", an empty name, and "b" beside "B".
        for (const char *n : {"B", "A", "B", "C", "B", "A", "", "b", "C", "B", "A", "D", "B", "B", "E"})
            names << QString::fromUtf8(n);
        // Each insert shifts the later entries, so the NULLs land at positions 3, 9 and 14 of the
        // final list.
        names.insert(3, Sql::nullString());
        names.insert(9, Sql::nullString());
        names.insert(14, Sql::nullString());
        for (const QVariant &n : names)
            Sql::exec("insert into cadramos (ramo) values (?)", {n});
        // The expected keys come from the server's own order by, so the model must match its
        // collation and NULL placement exactly.
        const QVariantList expected = ListWalk::firstColumn("select codramo from cadramos order by " + order);

        ListModel m;
        m.setPageSize(pageSize);
        // At most two pages are held; with a page of one row, the walk crosses all 18 rows holding
        // two at a time.
        m.setWindowPages(2);
        // codramo after ramo makes the order unique, which reading by key needs in order to resume
        // at an exact row.
        m.setQuery(lines({ListQuery::OrderColumn("ramo", {}, descending), "codramo"}));
        QVERIFY(m.isKeyset());
        // The walk goes forwards and then backwards, and both results are compared with the same
        // key list, so either way the keys come back in list order.
        QCOMPARE(ListWalk::forward(m, "codramo"), expected);
        QVERIFY(m.atEnd());
        QCOMPARE(ListWalk::backward(m, "codramo"), expected);
        QVERIFY(m.atStart());
    }

    // Rows inserted and deleted between two page reads: the next page continues after the last row
    // read, so nothing is repeated and nothing skipped, even when that row itself is gone.
    void keysetRowsChangedBetweenReads()
    {
        insertLines(20); // R0001..R0020, keys 1..20
        ListModel m;
        m.setPageSize(5);
        m.setQuery(lines({"ramo", "codramo"}));
        // With a page size of 5, only the first five keys are held after setQuery.
        QCOMPARE(keysHeld(m), QList<int>({1, 2, 3, 4, 5}));

        // Key 5, R0005, is where the next page must continue from, even though it no longer
        // exists.
        Sql::exec("delete from cadramos where codramo in (5, 7)"); // the last row read, and one to come
        // R0006A sorts between R0006 and R0008, so key 21 belongs to the coming page. R0000 sorts
        // before R0001, behind what was read, so it is not picked up.
        Sql::exec("insert into cadramos (ramo) values ('R0006A'), ('R0000')"); // keys 21 (to come), 22 (before)
        m.fetchMore();
        // The page after R0005 is R0006, R0006A, R0008, R0009 and R0010, which are keys 6, 21, 8,
        // 9 and 10. Key 5 stays held because held rows are not read again.
        QCOMPARE(keysHeld(m), QList<int>({1, 2, 3, 4, 5, 6, 21, 8, 9, 10}));

        // Backwards likewise: the page before the first row held, the first row held deleted.
        m.toEnd();
        // After toEnd, only the last page is held.
        QCOMPARE(keysHeld(m), QList<int>({16, 17, 18, 19, 20}));
        // Key 16 is the first row held; key 14 is in the page to come before it.
        Sql::exec("delete from cadramos where codramo in (16, 14)");
        Sql::exec("insert into cadramos (ramo) values ('R0015A')"); // key 23
        // Reading backwards from R0016, the five rows before it are R0015A, R0015, R0013, R0012
        // and R0011. They are held in list order as keys 11, 12, 13, 15 and 23.
        m.fetchPrevious();
        QCOMPARE(keysHeld(m), QList<int>({11, 12, 13, 15, 23, 16, 17, 18, 19, 20}));

        // refresh() reads the rows held again from the first of them.
        Sql::exec("update cadramos set ramo = 'R0017X' where codramo = 17");
        Sql::exec("delete from cadramos where codramo = 19");
        m.refresh();
        // The deleted keys 16 and 19 drop out, and the rest is read again from R0011. Nothing
        // after key 20 exists to take their place.
        QCOMPARE(keysHeld(m), QList<int>({11, 12, 13, 15, 23, 17, 18, 20}));
        // R0017X still sorts after R0015A and before R0018, so key 17 keeps its place and shows
        // the new name.
        QCOMPARE(m.value(m.findRow("codramo", 17), "ramo").toString(), QString("R0017X"));
    }

    // End and Home in the grid, and the window of rows held while the grid is scrolled through.
    void gridJumpsAndScrollsWithinTheWindow()
    {
        insertLines(1000);
        ListModel m;
        m.addColumn("ramo", "Ramo");
        m.setPageSize(50);
        // The window is three pages of 50 here; m.windowRows() is the bound checked while
        // scrolling.
        m.setWindowPages(3);
        m.setQuery(lines({"ramo", "codramo"}));
        QTableView view;
        view.resize(300, 300);
        ListModel::setupView(&view, &m);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
        view.setCurrentIndex(m.index(0, 0));

        // Ctrl+End reaches the last row without reading the pages in between, so only the last 50
        // rows are held afterwards.
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view.currentIndex().data().toString(), QString("R1000"));
        QVERIFY(m.atEnd());
        QVERIFY(m.canFetchPrevious());
        QCOMPARE(m.rowCount(), 50);
        // Home goes back to R0001 and leaves the model at the start of the list.
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.currentIndex().data().toString(), QString("R0001"));
        QVERIFY(m.atStart());
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(view.currentIndex().data().toString(), QString("R1000"));

        // Up from the end, one page at a time, past the window: the rows around the current one are
        // read as needed, the current row moves with them and the window never overflows.
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(&view, Qt::Key_PageUp);
            QVERIFY(m.rowCount() <= m.windowRows());
        }
        const QString current = view.currentIndex().data().toString();
        // The names are zero-padded, so comparing them as text compares positions. Being below
        // R0500 shows that the walk went well past a single window.
        QVERIFY2(current < QString("R0500"), qPrintable(current));
        // Either earlier rows remain to be read, or the walk has reached the very first row.
        QVERIFY(m.canFetchPrevious() || current == "R0001");
        // And down again to the end with the arrow key alone.
        for (int i = 0; i < 1100 && view.currentIndex().data().toString() != "R1000"; ++i) {
            QTest::keyClick(&view, Qt::Key_Down);
            QVERIFY(m.rowCount() <= m.windowRows());
        }
        QCOMPARE(view.currentIndex().data().toString(), QString("R1000"));

        // The scroll bar dragged to its ends reads the next or the previous pages; the rows shown stay.
        QTest::keyClick(&view, Qt::Key_Home);
        for (int i = 0; i < 30; ++i) {
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
            // processEvents lets the view handle the scroll and the model read the next page
            // before the bound is checked.
            QCoreApplication::processEvents();
            QVERIFY(m.rowCount() <= m.windowRows());
        }
        // Thirty drags to the bottom have moved the window off the start of the list.
        QVERIFY(!m.atStart());
        const QString firstHeld = m.index(0, 0).data().toString();
        view.verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        QVERIFY(m.rowCount() <= m.windowRows());
        // The page read above the first row held went above what is shown.
        QVERIFY(view.verticalScrollBar()->value() > 0);
        QCOMPARE(m.index(view.rowAt(0), 0).data().toString(), firstHeld);
    }

    // A list read by key needs its order to end in fields the statement gives.
    void keysetNeedsItsOrderFields()
    {
        ListModel m;
        // An empty order throws std::logic_error, and so does an order naming codramo when the
        // select gives only ramo. Either way, the model stays out of keyset mode.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, m.setQuery(lines({})));
        ListQuery q = lines({"ramo", "codramo"});
        q.select = "select ramo from cadramos";
        QVERIFY_THROWS_EXCEPTION(std::logic_error, m.setQuery(q));
        QVERIFY(!m.isKeyset());
    }

    // Plain mode, for statements that cannot be read by key.
    void pagesAreFetchedLazily_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pageSize");
        // The cases are page sizes that divide the total, that leave a remainder, that exceed it
        // and that equal it, plus an empty table.
        QTest::newRow("1000 in pages of 200") << 1000 << 200;
        QTest::newRow("1000 in pages of 300") << 1000 << 300;
        QTest::newRow("fewer than a page") << 5 << 200;
        QTest::newRow("exactly a page") << 200 << 200;
        QTest::newRow("none") << 0 << 200;
    }
    void pagesAreFetchedLazily()
    {
        QFETCH(int, total);
        QFETCH(int, pageSize);
        // insertLines needs at least one line, so the empty case inserts nothing.
        if (total)
            insertLines(total);
        ListModel m;
        m.addColumn("ramo", "Ramo");
        m.setPageSize(pageSize);
        m.setQuery("select * from cadramos order by codramo");
        // setQuery reads only the first page.
        QCOMPARE(m.rowCount(), qMin(total, pageSize));
        int fetches = 0;
        while (m.canFetchMore()) {
            const int before = m.rowCount();
            m.fetchMore();
            ++fetches;
            // Each fetchMore adds a whole page or, at the end, the remainder.
            QCOMPARE(m.rowCount(), qMin(total, before + pageSize));
        }
        QCOMPARE(m.rowCount(), total);
        // With 1000 rows in pages of 300, the first page holds 300 and three fetches add 300, 300
        // and 100; (1000 - 1) / 300 is 3. With exactly 200 rows in pages of 200, no fetch is
        // offered, so the model knows the end without reading an empty page.
        QCOMPARE(fetches, total ? (total - 1) / pageSize : 0); // no empty page at the end
        // fetchMore past the end leaves the rows as they are.
        m.fetchMore(); // nothing beyond the end
        QCOMPARE(m.rowCount(), total);
        // Every row once, in order.
        for (int r = 0; r < total; ++r)
            QCOMPARE(m.value(r, "codramo").toInt(), r + 1);
    }

    void viewScrollingFetchesPages()
    {
        insertLines(1000);
        ListModel m;
        m.addColumn("ramo", "Ramo");
        m.setQuery("select * from cadramos order by codramo");
        QTableView view;
        view.resize(300, 200);
        ListModel::setupView(&view, &m);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // No page size is set, and 200 rows are held before any scrolling.
        QCOMPARE(m.rowCount(), 200);
        view.scrollToBottom();
        // QTRY_VERIFY keeps running the event loop until the view's scroll has caused a further
        // read, or it times out.
        QTRY_VERIFY(m.rowCount() > 200);
        // Scrolling to the bottom reads more pages, but not the whole table.
        QVERIFY(m.rowCount() < 1000);
    }

    void refreshRereadsTheLoadedRows()
    {
        insertLines(450);
        ListModel m;
        m.addColumn("ramo", "Ramo");
        m.setQuery("select * from cadramos order by codramo");
        m.fetchMore();
        // With 200 rows held after setQuery, one fetchMore brings the held rows to 400 of the 450.
        QCOMPARE(m.rowCount(), 400);

        Sql::exec("update cadramos set ramo = 'MUDOU' where codramo = 1");
        Sql::exec("delete from cadramos where codramo = 2");
        Sql::exec("insert into cadramos (ramo) values ('NOVO')");
        // Changes on the server do not reach the held rows until refresh().
        QCOMPARE(m.rowCount(), 400);
        QCOMPARE(m.value(0, "ramo").toString(), QString("R0001"));
        m.refresh();
        // refresh keeps the count. With key 2 deleted, row 1 is now R0003, and the 400th row is
        // one further on than before.
        QCOMPARE(m.rowCount(), 400); // as many rows as were loaded, read again
        QCOMPARE(m.value(0, "ramo").toString(), QString("MUDOU"));
        QCOMPARE(m.value(1, "ramo").toString(), QString("R0003"));
        while (m.canFetchMore())
            m.fetchMore();
        QCOMPARE(m.rowCount(), 450);
        // NOVO, key 451, comes last in key order, so it ends at index 449 among 450 rows: the 449
        // originals plus itself.
        QCOMPARE(m.value(449, "ramo").toString(), QString("NOVO"));
    }

    void rowColours()
    {
        // A page size of 2 keeps X3 off the first page until fetchMore.
        Sql::exec("insert into cadramos (ramo) values ('P1'), ('E2'), ('X3')");
        ListModel m;
        m.addColumn("ramo", "Ramo");
        m.setPageSize(2);
        m.setQuery("select * from cadramos order by codramo");
        // With no colour function set, rows carry no background.
        QVERIFY(!m.index(0, 0).data(Qt::BackgroundRole).isValid());
        // The function gets each row's record and returns the colours for it; an empty Colours
        // leaves the row uncoloured. Setting the function also colours the rows already held, as
        // the checks just after show.
        m.setRowColours([](const QSqlRecord &row) {
            const QString s = row.value("ramo").toString().left(1);
            if (s == "P")
                return ListModel::Colours{Qt::yellow, Qt::black};
            if (s == "E")
                return ListModel::Colours{Qt::blue, Qt::white};
            return ListModel::Colours{};
        });
        QCOMPARE(m.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
        QCOMPARE(m.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
        QCOMPARE(m.index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::blue));
        QCOMPARE(m.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        // A later page is coloured as it arrives, and so is a refreshed row.
        Sql::exec("update cadramos set ramo = 'E3' where codramo = 3");
        m.fetchMore();
        QCOMPARE(m.index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::blue));
        Sql::exec("update cadramos set ramo = 'P2' where codramo = 2");
        m.refresh();
        // After refresh, the colour follows the new name of key 2.
        QCOMPARE(m.index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    }

    void likePrefixSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // The typed text must match literally as a prefix. "A_" finds the three names that start
        // with A_, and not AB% or AXY, which an unescaped underscore would also match.
        QTest::newRow("underscore is literal") << "A_" << QStringList{"A_%", "A_%B", "A_XX"};
        QTest::newRow("percent is literal") << "A%" << QStringList{"A%_"};
        QTest::newRow("backslash is literal") << "C:\\" << QStringList{"C:\\X"};
        // The quote is passed as a bound value.
        QTest::newRow("quote") << "D'A" << QStringList{"D'AVILA"};
        QTest::newRow("empty lists all") << ""
                                         << QStringList{"A%_", "A_%", "A_%B", "A_XX", "AB%", "AXY", "C:\\X", "D'AVILA"};
    }
    void likePrefixSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        for (const char *name : {"A_%B", "A_%", "AB%", "AXY", "A_XX", "A%_", "C:\\X", "D'AVILA"})
            Sql::exec("insert into cadramos (ramo) values (?)", {QString::fromUtf8(name)});
        ListModel m;
        m.addColumn("ramo", "Ramo");
        // The pattern from Sql::likePrefix is bound to the placeholder, and Sql::likeEscape()
        // follows the placeholder in the statement text.
        m.setQuery("select * from cadramos where ramo like ?" + Sql::likeEscape() + " order by ramo",
                   {Sql::likePrefix(typed)});
        QStringList got = column(m, 0);
        // Both sides are sorted, so the server's collation of symbols does not affect the
        // comparison.
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    void statementErrorsThrowAndKeepTheList()
    {
        Sql::exec("insert into cadramos (ramo) values ('AUTO')");
        ListModel m;
        m.addColumn("ramo", "Ramo");
        m.setQuery("select * from cadramos order by ramo");
        // A failing statement throws DbError and leaves the previous rows and statement in place.
        QVERIFY_THROWS_EXCEPTION(DbError, m.setQuery("select nosuchcolumn from cadramos"));
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.query(), QString("select * from cadramos order by ramo"));
        // A column the statement does not select is a programming fault, told at once.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, m.setQuery("select codramo from cadramos"));
        QCOMPARE(m.rowCount(), 1);
        Sql::exec("rename table cadramos to cadramos_fora");
        // The scope guard renames the table back even when a check below fails and returns early
        // from the slot.
        const auto back = qScopeGuard([] { Sql::exec("rename table cadramos_fora to cadramos"); });
        // A refresh on the missing table throws and keeps the rows already held.
        QVERIFY_THROWS_EXCEPTION(DbError, m.refresh());
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.value(0, "ramo").toString(), QString("AUTO"));
    }

    void viewSetup()
    {
        Sql::exec("insert into cadramos (ramo) values ('AUTO')");
        ListModel m;
        m.addColumn("codramo", "Código", ListModel::Integer, 55);
        m.addColumn("ramo", "Ramo", ListModel::Text, 240);
        m.setQuery("select * from cadramos order by ramo");

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *grid = new QTableView(&window);
        grid->setObjectName("DBGrid1");
        auto *captioned = new QTableView(&window);
        captioned->setObjectName("grdParcelas");
        auto *label = new QLabel("Parcelas:", &window);
        // This label is the buddy of the second grid.
        label->setBuddy(captioned);
        layout->addWidget(grid);
        layout->addWidget(label);
        layout->addWidget(captioned);
        ListModel::setupView(grid, &m);
        ListModel::setupView(captioned, &m);

        // setupView makes the grid read-only with single whole-row selection, hides the row
        // numbers and applies the column widths passed to addColumn.
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->columnWidth(0), 55);
        QCOMPARE(grid->columnWidth(1), 240);
        QCOMPARE(grid->accessibleName(), QString("DBGrid1"));
        // The grid that is a label's buddy gets no accessible name, while DBGrid1 gets its object
        // name.
        QCOMPARE(captioned->accessibleName(), QString());
        // refresh reruns the statement, and the widths set by setupView stay.
        m.refresh(); // widths survive a new statement
        QCOMPARE(grid->columnWidth(1), 240);
        // Items are not editable in the model's own flags, not only through the view's edit
        // triggers.
        QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
    }
};

QTEST_MAIN(TstListModel)
#include "tst_listmodel.moc"
