// The common registry pattern, driven through the lines registry.
#include "modal.h"
#include "registrytest.h"
#include "testdb.h"
#include "forms/searchasyoutype.h"
#include "platform/listmodel.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "registries/tfrmcadastroramos.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

class TstRegistryWindow : public QObject
{
    Q_OBJECT

    static QStringList listed(RegistryWindow &w) { return RegistryTest::listed(w, "ramo"); }
    static QString buttons(RegistryWindow &w) { return RegistryTest::buttons(w); }
    // QVERIFY2 inside a helper returns only from the helper when it fails, so the calling test
    // goes on after the recorded failure.
    static void openRow(RegistryWindow &w, const QString &ramo)
    {
        QVERIFY2(RegistryTest::openRow(w, "ramo", ramo), qPrintable("row not listed: " + ramo));
    }

private slots:
    void initTestCase() { TESTDB_INIT(); }
    // Runs before every test, so each test starts from the same five rows whatever earlier tests
    // saved.
    void init()
    {
        TestDb::reset();
        // Insertion order matters: later tests expect VIDA at codramo 2 and the next insert at
        // codramo 6.
        for (const char *r : {"AUTOMÓVEL", "VIDA", "AUTO FROTA", "RESIDENCIAL", "AERONÁUTICO"})
            Sql::exec("insert into cadramos (ramo) values (?)", {QString(r)});
    }
    // Fails the test if any message box opened that no ModalAnswer expected.
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensBrowsingWithTheWholeList()
    {
        TfrmCadastroRamos w(nullptr);
        QCOMPARE(w.windowTitle(), QString("Cadastro de Ramos"));
        QCOMPARE(w.pages()->currentWidget(), w.detailsPage());
        // Browsing gives this button string; Inserting gives "001100" and an opened row "110001",
        // so these strings track the window's state.
        QCOMPARE(buttons(w), QString("100001"));
        // Sorted by the text, not by insertion: "AUTO FROTA" comes before "AUTOMÓVEL" because the
        // space sorts before "M".
        QCOMPARE(listed(w), QStringList({"AERONÁUTICO", "AUTO FROTA", "AUTOMÓVEL", "RESIDENCIAL", "VIDA"}));
        QCOMPARE(w.prompt()->text(), QString("Digite o nome do ramo desejado:"));
        QCOMPARE(w.grid()->model()->headerData(0, Qt::Horizontal).toString(), QString("Código"));
        QVERIFY(w.edtRamo->isReadOnly());
    }

    void searchIsALiteralPrefix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // Lower-case "au" finds upper-case rows, so the match ignores case.
        QTest::newRow("AU") << "au" << QStringList({"AUTO FROTA", "AUTOMÓVEL"});
        QTest::newRow("percent") << "100%" << QStringList({"100% CERTO"});
        // No row begins with "%", so "%" is matched literally and is not a wildcard that would
        // list all rows.
        QTest::newRow("percent alone") << "%" << QStringList();
        // "AXB" is also present and must not match, so "_" is not a one-character wildcard.
        QTest::newRow("underscore") << "A_" << QStringList({"A_B"});
        QTest::newRow("quote") << "D'" << QStringList({"D'ÁGUA"});
        QTest::newRow("backslash") << "C:\\" << QStringList({"C:\\X"});
        QTest::newRow("nothing") << "ZZ" << QStringList();
    }
    void searchIsALiteralPrefix()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        for (const char *r : {"100% CERTO", "A_B", "AXB", "D'ÁGUA", "C:\\X"})
            Sql::exec("insert into cadramos (ramo) values (?)", {QString(r)});
        TfrmCadastroRamos w(nullptr);
        w.pages()->setCurrentWidget(w.listPage());
        w.searchBox()->setText(typed);
        QCOMPARE(listed(w), expected);
        w.searchBox()->clear();
        // Five seeded rows plus five inserted here gives 10; clearing the box lists everything
        // again.
        QCOMPARE(listed(w).size(), 10);
    }

    void newRowIsSavedAndListed()
    {
        TfrmCadastroRamos w(nullptr);
        w.show();
        w.btnNovo()->click();
        QCOMPARE(w.state(), RegistryWindow::Inserting);
        QCOMPARE(buttons(w), QString("001100"));
        QVERIFY(!w.edtRamo->isReadOnly());
        QVERIFY(w.edtCodigo->isReadOnly());
        QTest::keyClicks(w.edtRamo, "fian\\ca 50% 'x'");
        w.btnSalvar()->click();
        QCOMPARE(w.state(), RegistryWindow::Browsing);
        QCOMPARE(buttons(w), QString("100001"));
        QCOMPARE(Sql::scalar("select ramo from cadramos where codramo = 6").toString(), QString("FIAN\\CA 50% 'X'"));
        // The code field shows the key the database gave the new row.
        QCOMPARE(w.edtCodigo->text(), QString("6"));
        QVERIFY(listed(w).contains("FIAN\\CA 50% 'X'"));
        // Found again by its own text.
        w.searchBox()->setText("FIAN\\CA 50%");
        QCOMPARE(listed(w), QStringList({"FIAN\\CA 50% 'X'"}));
    }

    void openedRowIsChanged()
    {
        TfrmCadastroRamos w(nullptr);
        w.show();
        w.pages()->setCurrentWidget(w.listPage());
        openRow(w, "VIDA");
        QCOMPARE(w.pages()->currentWidget(), w.detailsPage());
        QCOMPARE(w.state(), RegistryWindow::RowOpened);
        QCOMPARE(buttons(w), QString("110001"));
        QCOMPARE(w.edtRamo->text(), QString("VIDA"));
        w.btnAlterar()->click();
        QCOMPARE(buttons(w), QString("001100"));
        // Select the old text so the typed keys replace "VIDA" instead of appending to it.
        w.edtRamo->setFocus();
        w.edtRamo->selectAll();
        QTest::keyClicks(w.edtRamo, "vida em grupo");
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select ramo from cadramos where codramo = 2").toString(), QString("VIDA EM GRUPO"));
        // Still five rows: saving an opened row updates it and adds no new row.
        QCOMPARE(Sql::scalar("select count(*) from cadramos").toInt(), 5);
        QVERIFY(listed(w).contains("VIDA EM GRUPO"));
    }

    void cancelStoresNothing()
    {
        TfrmCadastroRamos w(nullptr);
        w.show();
        w.btnNovo()->click();
        QTest::keyClicks(w.edtRamo, "descartado");
        w.btnCancelar()->click();
        QCOMPARE(buttons(w), QString("100001"));
        QCOMPARE(Sql::scalar("select count(*) from cadramos").toInt(), 5);
        // Cancel also clears the typed text from the field.
        QCOMPARE(w.edtRamo->text(), QString());
    }

    void refusedSaveKeepsTheRowPending()
    {
        // A trigger that rejects every insert, so the save fails with the database's own message.
        Sql::exec("CREATE TRIGGER recusa_ramo BEFORE INSERT ON cadramos FOR EACH ROW "
                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ramo recusado'");
        TfrmCadastroRamos w(nullptr);
        w.show();
        w.btnNovo()->click();
        QTest::keyClicks(w.edtRamo, "TRANSPORTES");
        {
            // The block limits the expected answer to this one save; the later save must open no
            // message box.
            ModalAnswer ok(QMessageBox::Ok);
            w.btnSalvar()->click();
            QVERIFY(ok.answered());
            QVERIFY2(ok.text().contains("ramo recusado"), qPrintable(ok.text()));
        }
        // After the refusal the window stays in Inserting with the text kept, so saving again
        // after the trigger is dropped stores it.
        QCOMPARE(w.state(), RegistryWindow::Inserting);
        QCOMPARE(w.edtRamo->text(), QString("TRANSPORTES"));
        Sql::exec("DROP TRIGGER recusa_ramo");
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select count(*) from cadramos where ramo = 'TRANSPORTES'").toInt(), 1);
    }

    // Keys typed while a slow search ran waited in the queue: they are gathered into one search of
    // the last text instead of one slow search each. Text set by the program is searched at once.
    void keysWaitingBehindASlowSearchAreGathered()
    {
        QLineEdit box;
        QStringList searched;
        int delay = 0;
        // Records each text searched, then sleeps for the current delay to simulate a search of
        // that length.
        SearchAsYouType typing(&box, [&] {
            searched << box.text();
            QTest::qSleep(delay);
        });
        box.show();
        box.setFocus();
        QTest::keyClicks(&box, "AB");
        QCOMPARE(searched, QStringList({"A", "AB"})); // quick searches: one per key

        // 20 ms over the threshold, so the search for "ABC" counts as slow.
        delay = SearchAsYouType::SlowMs + 20;
        searched.clear();
        QTest::keyClick(&box, 'C'); // slow: the next keys wait behind it
        delay = 0;
        // Posted instead of sent, the keys sit in the event queue as if typed during the slow
        // search.
        for (const char c : {'D', 'E', 'F'})
            QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, c, Qt::NoModifier, QString(QChar(c))));
        QCoreApplication::sendPostedEvents(&box);
        // Delivering the queued keys starts no search yet; only "ABC" has run, and the gathered
        // search is left pending.
        QCOMPARE(searched, QStringList({"ABC"}));
        QVERIFY(typing.pending());
        // QTRY waits for the pending search, which runs once with the final text instead of once
        // per key.
        QTRY_COMPARE(searched, QStringList({"ABC", "ABCDEF"}));
        QVERIFY(!typing.pending());

        // The last search ran with a delay of 0, so it was quick and this program-set text is
        // searched at once.
        box.setText("X"); // by the program, after a quick search: at once
        QCOMPARE(searched.last(), QString("X"));
    }

    // The window's search box follows typed keys with its list.
    void typedKeysListAsTheyCome()
    {
        TfrmCadastroRamos w(nullptr);
        // The window must be shown and active before the search box can take focus for typed keys.
        QVERIFY(RegistryTest::showActive(w));
        w.pages()->setCurrentWidget(w.listPage());
        w.searchBox()->setFocus();
        QTest::keyClicks(w.searchBox(), "AU");
        QCOMPARE(listed(w), QStringList({"AUTO FROTA", "AUTOMÓVEL"}));
        QTest::keyClick(w.searchBox(), Qt::Key_Backspace);
        // Backspace leaves "A", and three seeded rows begin with it.
        QCOMPARE(listed(w), QStringList({"AERONÁUTICO", "AUTO FROTA", "AUTOMÓVEL"}));
    }

    void linesAreNeverDeleted()
    {
        TfrmCadastroRamos w(nullptr);
        w.show();
        // The delete button is checked while browsing, with a row opened, and while editing; it
        // stays disabled each time.
        QVERIFY(!w.btnExcluir()->isEnabled());
        openRow(w, "VIDA");
        QVERIFY(!w.btnExcluir()->isEnabled());
        w.btnAlterar()->click();
        QVERIFY(!w.btnExcluir()->isEnabled());
        w.btnCancelar()->click();
    }
};

QTEST_MAIN(TstRegistryWindow)
#include "tst_registrywindow.moc"
