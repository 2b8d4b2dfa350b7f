// The birthday list: the period by day and month (within a month, across a month end and the year end),
// blank and impossible days, the producer filter, the pages, and the printed list.
#include "modal.h"
#include "pdftext.h"
#include "forms/lookupcombo.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "reportdata.h"
#include "reports/birthdaystatements.h"
#include "reports/tfrmrelacaoaniversariantes.h"
#include "shell/windowtable.h"
#include "testdb.h"
#include "testsession.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

struct Dados {
    int ana = 0, bruno = 0;
};

// Clients named after their birthday; ANA looks after most of them, BRUNO after one, nobody after two.
Dados fill()
{
    // Every test calls this first, so each one starts from an emptied database and a session as
    // user 1, ADMIN. That login is the "Usuário: ADMIN" the printed list shows.
    TestDb::reset();
    TestSession::logIn(1, QStringLiteral("ADMIN"));
    Dados d;
    // ANA is the first entry of the producer list. producerFilter relies on that when the first
    // tick selects her.
    d.ana = ReportData::funcionario(QStringLiteral("ANA PRODUTORA"), true);
    d.bruno = ReportData::funcionario(QStringLiteral("BRUNO SECRETÁRIO"), false); // not a producer: listed too
    // Each name ends in the birthday's day and month, so the expected lists in periods_data can be
    // read off the names. Birth years are spread out so that only day and month can decide the
    // order. For example, A 2005 (1950) and Z 2005 (1990) share 20/05 and are ordered by name. C
    // 2902 has a leap-day birthday.
    const struct {
        const char *nome;
        QDate nascimento;
        int produtor; // 0 none, 1 ANA, 2 BRUNO
    } clientes[] = {
        {"C 0105", QDate(1970, 5, 1), 1},  {"B 0305", QDate(1980, 5, 3), 1},  {"A 2005", QDate(1950, 5, 20), 1},
        {"Z 2005", QDate(1990, 5, 20), 2}, {"C 2405", QDate(1985, 5, 24), 1}, {"C 2605", QDate(1986, 5, 26), 0},
        {"C 3105", QDate(1987, 5, 31), 1}, {"C 0206", QDate(1988, 6, 2), 1},  {"C 0506", QDate(1989, 6, 5), 1},
        {"C 0606", QDate(1991, 6, 6), 1},  {"C 1912", QDate(1960, 12, 19), 1}, {"C 2512", QDate(1961, 12, 25), 1},
        {"C 3112", QDate(1962, 12, 31), 1}, {"C 0101", QDate(1963, 1, 1), 1}, {"C 1001", QDate(1964, 1, 10), 1},
        {"C 1101", QDate(1965, 1, 11), 1}, {"C 2902", QDate(1984, 2, 29), 1},
    };
    // Producer 0 becomes a null key, so C 2605 has no producer. It appears in the May list only
    // while the producer filter is off.
    for (const auto &c : clientes)
        ReportData::cliente(QString::fromUtf8(c.nome), c.nascimento,
                            c.produtor == 1 ? QVariant(d.ana) : c.produtor == 2 ? QVariant(d.bruno) : QVariant());
    // A client without a birth date must never match a period. For example, the May period lists
    // exactly the seven "..05" names without it.
    ReportData::cliente(QStringLiteral("SEM NASCIMENTO"), QDate(), d.ana);
    return d;
}

// Reads the "cliente" column row by row in model order, so comparing the result with a QStringList
// checks order as well as membership.
QStringList listed(TfrmRelacaoAniversariantes &w)
{
    QStringList out;
    for (int r = 0; r < w.qryLista->rowCount(); ++r)
        out << w.qryLista->value(r, "cliente").toString();
    return out;
}

// Types both bounds as raw text, malformed ones included, and runs the search as a user would.
void search(TfrmRelacaoAniversariantes &w, const QString &a, const QString &b)
{
    w.d1->setText(a);
    w.d2->setText(b);
    w.btnPesquisar->click();
}

}

class TstRelacaoAniversariantes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Installs the application's locale before any window is built, so the typed dd/MM/yyyy
        // texts and the shown dates follow it.
        Fmt::installLocale(QCoreApplication::instance());
        TESTDB_INIT();
    }
    // Fails the test if a message box appeared that no ModalAnswer was set up to answer.
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void periods_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QStringList>("clientes");
        // Day comes before name: B 0305 follows C 0105. On the same day, A 2005 precedes Z 2005.
        QTest::newRow("within May, calendar order then name")
            << "01/05/2024" << "31/05/2024"
            << QStringList{"C 0105", "B 0305", "A 2005", "Z 2005", "C 2405", "C 2605", "C 3105"};
        // Both bounds are inclusive, so C 0506 is listed, while C 2405 and C 0606 fall just
        // outside. C 2605 is listed although it has no producer.
        QTest::newRow("across the month end") << "25/05/2024" << "05/06/2024"
                                              << QStringList{"C 2605", "C 3105", "C 0206", "C 0506"};
        // The period wraps from December into January. December birthdays come first, in period
        // order rather than calendar-month order. C 1912 and C 1101 lie just outside.
        QTest::newRow("across the year end") << "20/12/2024" << "10/01/2025"
                                             << QStringList{"C 2512", "C 3112", "C 0101", "C 1001"};
        // The typed year plays no part; only day and month are compared, so a year as far back as
        // 1900 still finds both 20/05 clients.
        QTest::newRow("one day") << "20/05/1900" << "20/05/1900" << QStringList{"A 2005", "Z 2005"};
        // 2023 has no 29/02, yet this day and month are accepted and match the client born on
        // 29/02/1984. 31/04, by contrast, is rejected in blankOrImpossibleDayOrMonth.
        QTest::newRow("29/02 typed in a year without it") << "29/02/2023" << "01/03/2023" << QStringList{"C 2902"};
        // An empty result shows no message; cleanup would catch one.
        QTest::newRow("nobody") << "12/03/2024" << "18/03/2024" << QStringList{};
    }
    void periods()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QStringList, clientes);
        // Refilled for every data row, so each row starts from the same clients.
        fill();
        TfrmRelacaoAniversariantes w;
        search(w, inicio, fim);
        QCOMPARE(listed(w), clientes);
    }

    void blankOrImpossibleDayOrMonth_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::newRow("blank day") << "  /05/2024" << "31/05/2024";
        QTest::newRow("blank field") << "" << "31/05/2024";
        QTest::newRow("31 April") << "01/04/2024" << "31/04/2024";
        QTest::newRow("month 13") << "01/13/2024" << "31/05/2024";
        QTest::newRow("day 0") << "00/05/2024" << "31/05/2024";
    }
    void blankOrImpossibleDayOrMonth()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        fill();
        TfrmRelacaoAniversariantes w;
        // A valid search first fills the list. The final row count then proves the rejected search
        // clears an earlier result, not merely that it found nothing.
        search(w, "01/05/2024", "31/05/2024");
        QVERIFY(w.qryLista->rowCount() > 0);
        // Set up before the click, so it answers the warning with Ok. answered() then confirms a
        // warning was shown at all.
        ModalAnswer ok(QMessageBox::Ok);
        search(w, inicio, fim);
        QVERIFY(ok.answered());
        QVERIFY2(ok.text().contains("não é válido"), qPrintable(ok.text()));
        QCOMPARE(ok.caption(), QStringLiteral("Atenção"));
        QCOMPARE(w.qryLista->rowCount(), 0);
    }

    // The producer list is read at opening, so the first tick filters by a real producer; a client
    // without a producer is listed only with the filter off.
    void producerFilter()
    {
        const Dados d = fill();
        // The "RelAniversariantes" action must resolve to a window factory.
        QVERIFY(WindowTable::factory(QStringLiteral("RelAniversariantes")));
        TfrmRelacaoAniversariantes w;
        QCOMPARE(w.PageControl1->currentWidget(), w.tsListagem);
        QCOMPARE(w.filtroProdutor->displayText(), QStringLiteral("TODOS OS PRODUTORES"));
        // Both employees are offered, BRUNO included although he was created as a non-producer.
        // The list stays disabled until the box is ticked.
        QCOMPARE(w.filtroProdutor->list()->count(), 2);
        QVERIFY(!w.filtroProdutor->list()->isEnabled());
        search(w, "01/05/2024", "31/05/2024");
        QCOMPARE(listed(w).size(), 7);
        // Ticking re-filters at once, without another click on search. Z 2005 (BRUNO) and C 2605
        // (no producer) drop out.
        w.filtroProdutor->check()->click();
        QCOMPARE(w.filtroProdutor->displayText(), QStringLiteral("ANA PRODUTORA"));
        QCOMPARE(listed(w), (QStringList{"C 0105", "B 0305", "A 2005", "C 2405", "C 3105"}));
        // Choosing from the list and closing it applies the choice. QTRY_COMPARE retries until the
        // display text catches up or the timeout passes.
        w.filtroProdutor->list()->selectKey(d.bruno);
        w.filtroProdutor->list()->hidePopup();
        QTRY_COMPARE(w.filtroProdutor->displayText(), QStringLiteral("BRUNO SECRETÁRIO"));
        QCOMPARE(listed(w), QStringList{"Z 2005"});
        // The printed header names the producer chosen in the filter.
        const QString all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("aniversariantes-bruno.pdf")).join('\n');
        QVERIFY2(all.contains("Produtor: BRUNO SECRETÁRIO"), qPrintable(all));
        w.filtroProdutor->check()->click();
        QCOMPARE(w.filtroProdutor->displayText(), QStringLiteral("TODOS OS PRODUTORES"));
        QVERIFY(listed(w).contains("C 2605"));
    }

    void pagesAndNavigation()
    {
        fill();
        TfrmRelacaoAniversariantes w;
        search(w, "01/05/2024", "31/05/2024");
        QCOMPARE(w.grdLista->currentIndex().row(), 0);
        QCOMPARE(w.detalhes.value("cliente")->text(), QStringLiteral("C 0105"));
        // Previous on the first row leaves the selection at row 0.
        w.btnAnterior->click();
        QCOMPARE(w.grdLista->currentIndex().row(), 0);
        w.btnProximo->click();
        QCOMPARE(w.detalhes.value("cliente")->text(), QStringLiteral("B 0305"));
        QCOMPARE(w.detalhes.value("dtnascimento")->text(), QStringLiteral("03/05/1980"));
        // The address fields come from ReportData::cliente, which fill gives only a name, a date
        // and a producer.
        QCOMPARE(w.detalhes.value("cidade")->text(), QStringLiteral("SÃO JOÃO DEL-REI"));
        // Ten clicks of Next from row 1 over seven rows stop at the last row, 6, without wrapping.
        for (int i = 0; i < 10; ++i)
            w.btnProximo->click();
        QCOMPARE(w.grdLista->currentIndex().row(), 6);
        // Alternating rows: the first in white on grey, the second in black on white.
        QCOMPARE(w.qryLista->data(w.qryLista->index(0, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::gray));
        QCOMPARE(w.qryLista->data(w.qryLista->index(0, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        QCOMPARE(w.qryLista->data(w.qryLista->index(1, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
        keepSnapshot(w, QStringLiteral("aniversariantes"));
        // A double-click on a grid row switches to the details tab.
        emit w.grdLista->doubleClicked(w.qryLista->index(2, 1));
        QCOMPARE(w.PageControl1->currentWidget(), w.tsDetalhes);
    }

    void printedList()
    {
        fill();
        TfrmRelacaoAniversariantes w;
        // The four clients of the month-end period fit on one page.
        search(w, "25/05/2024", "05/06/2024");
        const QStringList pages = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("aniversariantes.pdf"));
        QCOMPARE(pages.size(), 1);
        const QString &p = pages.at(0);
        QVERIFY2(p.contains("Relação de Aniversariantes") && p.contains("Período: 25/05/2024 a 05/06/2024")
                     && p.contains("Produtor: TODOS OS PRODUTORES") && p.contains("Usuário: ADMIN"),
                 qPrintable(p));
        // A printed row holds the name, address, district, city, two phones and birth date, in
        // that order, separated only by whitespace.
        QVERIFY(p.contains(QRegularExpression("C 2605\\s+RUA DAS ACÁCIAS, 12\\s+CENTRO\\s+SÃO JOÃO DEL-REI\\s+\\(32\\)3371-1234\\s+\\(32\\)9988-7766\\s+26/05/1986")));
        // The printout keeps the list's period order: May's 31st comes before June's 2nd.
        QVERIFY(p.indexOf("C 3105") < p.indexOf("C 0206"));
        // An empty list still prints.
        search(w, "12/03/2024", "18/03/2024");
        QCOMPARE(w.qryLista->rowCount(), 0);
        // value(0) gives an empty string if no page was produced, so this also checks that at
        // least one page exists. The column headers print even with no rows.
        QVERIFY(pdfPages(w.criarRelatorio()->layout()).value(0).contains("Dt. Nascimento"));
    }
};

QTEST_MAIN(TstRelacaoAniversariantes)
#include "tst_relacaoaniversariantes.moc"
