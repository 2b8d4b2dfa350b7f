// The commission receipt: the list of paid commission per producer and day, and the receipt page.
#include "amountboxcheck.h"
#include "modal.h"
#include "testdb.h"
#include "platform/listmodel.h"
#include "platform/extenso.h"
#include "platform/matrixpage.h"
#include "platform/matrixpreview.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include "receipts/tfrmrecibocomissao.h"
#include <QAction>
#include <QInputDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

// The machine's date is 20/03/2024 for these tests.
class FixedToday : public SystemServices
{
public:
    // The fixed clock makes the default period run from 01/03/2024 to today, 20/03/2024.
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 20), QTime(9, 30)); }
};

void pago(int codfunc, const char *dia, double valor)
{
    // A paid entry uses the same day as its due date and its payment date, with codseguros and
    // parcela both fixed at 1. The day is parsed as dd/MM/yyyy.
    Sql::exec("insert into comissao_produtor (codfunc, codseguros, parcela, dtvencimento, dtpagamento, vlcomissao) "
              "values (?, 1, 1, ?, ?, ?)",
              {codfunc, QDate::fromString(dia, "dd/MM/yyyy"), QDate::fromString(dia, "dd/MM/yyyy"), valor});
}

void pendente(int codfunc, double valor)
{
    // A pending entry has no payment date, so no period can select it.
    Sql::exec("insert into comissao_produtor (codfunc, codseguros, parcela, dtvencimento, dtpagamento, vlcomissao) "
              "values (?, 1, 1, '2024-03-10', null, ?)",
              {codfunc, valor});
}

// "dd/mm/yyyy NOME valor" for each listed line, in list order.
QStringList listed(TfrmReciboComissao &w)
{
    QStringList out;
    // Every column of each row is read and joined with " | ", in the list's current order.
    for (int r = 0; r < w.qryLista->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < w.qryLista->columnCount(); ++c)
            cells << w.qryLista->index(r, c).data().toString();
        out << cells.join(" | ");
    }
    return out;
}

QString repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

QString box(const QString &inner)
{
    return QStringLiteral("║") + inner.leftJustified(78) + QStringLiteral("║");
}

}

class TstReciboComissao : public QObject
{
    Q_OBJECT

    FixedToday m_today;

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        SystemServices::setInstance(&m_today);
    }
    void cleanupTestCase()
    {
        SystemServices::setInstance(nullptr);
        // Clears the raw printer sender installed in eachLinePrintsItsOwnReceipt, along with the
        // clock.
        RawPrinter::setSender({});
    }
    void init()
    {
        TestDb::reset();
        Sql::exec("insert into cadfunc (nome, cpf, recebecomissao) values "
                  "('ANA PRODUTORA', '111.111.111-11', 'S'), ('BRUNO VENDEDOR', '222.222.222-22', 'S'), "
                  "('CARLA SEM COMISSAO', '333.333.333-33', 'S')");
        // Two company rows are inserted. The receipt shows the first, "CORRETORA ÉXITO" printed as
        // "CORRETORA EXITO", and its city "SÃO PAULO".
        Sql::exec("insert into cadempresa (fantasia, cidade) values ('CORRETORA ÉXITO', 'SÃO PAULO'), "
                  "('FILIAL', 'CAMPINAS')");
        // Ana: two entries paid on the 5th, one on the 12th, one in February.
        pago(1, "05/03/2024", 100.00);
        pago(1, "05/03/2024", 50.25);
        pago(1, "12/03/2024", 80.00);
        pago(1, "28/02/2024", 500.00);
        // Bruno: one paid on the 5th, one paid after today, one pending.
        pago(2, "05/03/2024", 30.00);
        pago(2, "21/03/2024", 77.00);
        pendente(2, 999.00);
        // Carla: pending only.
        pendente(3, 40.00);
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensOnTheMonthSoFar()
    {
        TfrmReciboComissao w;
        QCOMPARE(w.windowTitle(), QString("Recibo de Pagamento de Comissão"));
        QCOMPARE(w.edtDataInicial->displayText(), QString("01/03/2024"));
        QCOMPARE(w.edtDataFinal->displayText(), QString("20/03/2024"));
        QCOMPARE(w.PageControl1->count(), 1);
        QCOMPARE(w.PageControl1->tabText(0),
                 QString("Listagem de Comissões Pagas no Período de: 01/03/2024 a 20/03/2024"));
        QStringList titles;
        for (int c = 0; c < w.qryLista->columnCount(); ++c)
            titles << w.qryLista->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Código", "Nome", "CPF", "Pagamento", "Comissão"}));
        // Two days of Ana's give two lines, her two entries of the 5th one summed line; February,
        // the 21st and the pending entries stay out.
        QCOMPARE(listed(w), QStringList({"1 | ANA PRODUTORA | 111.111.111-11 | 05/03/2024 | 150,25",
                                         "2 | BRUNO VENDEDOR | 222.222.222-22 | 05/03/2024 | 30,00",
                                         "1 | ANA PRODUTORA | 111.111.111-11 | 12/03/2024 | 80,00"}));
        // The first listed line is current at start, and the print action is on the grid's action
        // list.
        QCOMPARE(w.grdLista->currentIndex().row(), 0);
        QVERIFY(w.mnuImprimir->isEnabled());
        QVERIFY(w.grdLista->actions().contains(w.mnuImprimir));
        QCOMPARE(w.mnuImprimir->text(), QString("Imprimir"));
    }

    void periodSelectsPaymentDays_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("expected");
        // Both ends of the period are included. Lines are ordered by payment day, then by
        // producer: Bruno's 21/03 entry comes last from February to March.
        QTest::newRow("bounds included") << "05/03/2024" << "05/03/2024"
                                         << QStringList({"ANA PRODUTORA 150,25", "BRUNO VENDEDOR 30,00"});
        QTest::newRow("february and march")
            << "01/02/2024" << "31/03/2024"
            << QStringList({"ANA PRODUTORA 500,00", "ANA PRODUTORA 150,25", "BRUNO VENDEDOR 30,00",
                            "ANA PRODUTORA 80,00", "BRUNO VENDEDOR 77,00"});
        QTest::newRow("after the last day") << "13/03/2024" << "20/03/2024" << QStringList();
        // A reversed period selects nothing, and no message is shown for it.
        QTest::newRow("reversed period") << "31/03/2024" << "01/03/2024" << QStringList();
    }
    void periodSelectsPaymentDays()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, expected);
        TfrmReciboComissao w;
        w.edtDataInicial->setText(first);
        w.edtDataFinal->setText(last);
        w.btnPesquisar->click();
        QStringList got;
        for (int r = 0; r < w.qryLista->rowCount(); ++r)
            got << w.qryLista->value(r, "nome").toString() + " "
                       + w.qryLista->index(r, 4).data().toString();
        QCOMPARE(got, expected);
        QCOMPARE(w.PageControl1->tabText(0),
                 "Listagem de Comissões Pagas no Período de: " + first + " a " + last);
        // Printing is allowed only when the list has a line.
        QCOMPARE(w.mnuImprimir->isEnabled(), !expected.isEmpty());
    }

    void invalidPeriodDateEmptiesTheList_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("shown");
        // The message quotes the date as the masked field shows it. An incomplete date keeps its
        // blank places, as in "02/03/20  ", and an empty field shows "  /  /    ".
        QTest::newRow("impossible first") << "31/02/2024" << "20/03/2024" << "inicial do período (31/02/2024)";
        QTest::newRow("incomplete last") << "01/03/2024" << "02/03/20" << "final do período (02/03/20  )";
        QTest::newRow("blank first") << "" << "20/03/2024" << "inicial do período (  /  /    )";
    }
    void invalidPeriodDateEmptiesTheList()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, shown);
        TfrmReciboComissao w;
        // The default period lists three lines at first, and the invalid date must empty them.
        QCOMPARE(w.qryLista->rowCount(), 3);
        w.edtDataInicial->setText(first);
        w.edtDataFinal->setText(last);
        ModalAnswer ok(QMessageBox::Ok);
        w.btnPesquisar->click();
        QVERIFY(ok.answered());
        QCOMPARE(ok.icon(), QMessageBox::Critical);
        QVERIFY2(ok.text().contains(shown), qPrintable(ok.text()));
        QVERIFY(ok.text().contains("não é uma data válida"));
        QCOMPARE(w.qryLista->rowCount(), 0);
        QVERIFY(!w.mnuImprimir->isEnabled());
    }

    void receiptPageLineByLine()
    {
        TfrmReciboComissao w;
        w.show();
        ModalAnswer yes(QMessageBox::Yes);
        bool previewed = false;
        ModalAnswer preview([&](QWidget *d) {
            auto *p = qobject_cast<MatrixPreview *>(d);
            QVERIFY(p);
            previewed = true;
            QCOMPARE(p->windowTitle(), QString("Recibo"));
            p->btnCancelar->click();
        });
        // The print action works on the current line, here row 0: Ana, 05/03/2024, 150,25.
        w.mnuImprimir->trigger();
        QVERIFY(yes.answered());
        QCOMPARE(yes.text(), QString("Deseja imprimir o Recibo agora?"));
        QCOMPARE(yes.caption(), QString("Atenção"));
        QCOMPARE(yes.icon(), QMessageBox::Information);
        QVERIFY(previewed);

        const MatrixPage &page = w.receipt();
        QCOMPARE(page.lines(), 33);
        // The commission receipt is one page of 96 columns, unlike the 80 columns of the ad-hoc
        // receipt.
        QCOMPARE(page.columns(), 96);
        QCOMPARE(page.pageCount(), 1);
        const QString indent(29, ' ');
        // Any line not in this map must be empty. The frame is still 80 characters wide, and the
        // amount has no "R$". The producer's name and CPF are indented 29 spaces under the
        // signature line.
        const QMap<int, QString> expected = {
            {1, repeat('=', 96)},
            {8, repeat('=', 96)},
            {9, "EU, ANA PRODUTORA"},
            {10, "DECLARO TER RECEBIDO NO DIA 05/03/2024"},
            {15, QStringLiteral("╔") + QString(78, QChar(u'═')) + QStringLiteral("╗")},
            {16, box("A IMPORTANCIA DE: 150,25")},
            {17, box("(cento e cinquenta reais e vinte e cinco centavos)")},
            {18, QStringLiteral("╚") + QString(78, QChar(u'═')) + QStringLiteral("╝")},
            {21, "REFERENTE A:"},
            {22, "COMISSAO PAGA POR TRABALHOS PRESTADOS A EMPRESA:"},
            {23, "CORRETORA EXITO"},
            {25, "SAO PAULO, 20/03/2024"},
            {28, "ASSINATUTA DO PRODUTOR: _____________________________"},
            {29, indent + "ANA PRODUTORA"},
            {30, indent + "CPF: 111.111.111-11"},
            {33, repeat('-', 96)},
        };
        for (int line = 1; line <= 33; ++line) {
            if (line == 5)
                continue;
            QCOMPARE(page.lineText(0, line), expected.value(line));
        }

        // Styles and preview colours, line by line (the frame aside).
        QMap<int, QPair<MatrixPage::Style, QColor>> styles;
        for (const MatrixPage::Item &item : page.items(0))
            if (!item.text.startsWith(QStringLiteral("║")) && !item.text.startsWith(QStringLiteral("╔"))
                && !item.text.startsWith(QStringLiteral("╚")))
                styles.insert(item.line, {item.style, item.colour});
        const QColor blue(Qt::blue), red(Qt::red), black(Qt::black);
        const QMap<int, QPair<MatrixPage::Style, QColor>> wanted = {
            {1, {MatrixPage::Default, blue}},  {5, {MatrixPage::Title, red}},    {8, {MatrixPage::Default, blue}},
            {9, {MatrixPage::Normal, black}},  {10, {MatrixPage::Normal, black}}, {16, {MatrixPage::Bold, black}},
            {17, {MatrixPage::Bold, black}},   {21, {MatrixPage::Normal, black}}, {22, {MatrixPage::Normal, black}},
            {23, {MatrixPage::Bold, black}},   {25, {MatrixPage::Normal, black}}, {28, {MatrixPage::Normal, black}},
            {29, {MatrixPage::Bold, black}},   {30, {MatrixPage::Bold, black}},   {33, {MatrixPage::Bold, black}},
        };
        QCOMPARE(styles, wanted);

        // The title, expanded, centred on column 50.
        for (const MatrixPage::Item &item : page.items(0))
            if (item.line == 5) {
                QCOMPARE(item.text, QString("RECIBO DE PAGAMENTO DE COMISSAO"));
                const double centre = item.x + item.width() / 2.0;
                // The title must be centred within one unit of 49.5 columns' worth of units.
                QVERIFY2(qAbs(centre - 49.5 * MatrixPage::ColumnUnits) <= 1.0, qPrintable(QString::number(centre)));
            }
    }

    // A large commission's words print whole inside the frame, not through it; the frame takes a line
    // more for each further line of words, and what follows stays where it was.
    void longAmountsInWordsStayInsideTheFrame_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("wordLines");
        // The third column is the number of lines the words take inside the frame. A negative
        // commission is printed with its minus sign.
        QTest::newRow("87.777,77") << 87777.77 << "A IMPORTANCIA DE: 87.777,77" << 2;
        QTest::newRow("1.234.567,89") << 1234567.89 << "A IMPORTANCIA DE: 1.234.567,89" << 2;
        QTest::newRow("999.999.999,99") << 999999999.99 << "A IMPORTANCIA DE: 999.999.999,99" << 2;
        QTest::newRow("a reversal: menos 87.777,77") << -87777.77 << "A IMPORTANCIA DE: -87.777,77" << 2;
    }
    void longAmountsInWordsStayInsideTheFrame()
    {
        QFETCH(double, valor);
        QFETCH(QString, label);
        QFETCH(int, wordLines);
        // Only the one entry remains, so its line is the current row when the window opens.
        Sql::exec("delete from comissao_produtor");
        pago(1, "05/03/2024", valor);
        TfrmReciboComissao w;
        w.show();
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer cancel([](QWidget *d) { qobject_cast<MatrixPreview *>(d)->btnCancelar->click(); });
        w.mnuImprimir->trigger();
        QVERIFY(cancel.answered());
        const MatrixPage &page = w.receipt();
        const QString wrong = AmountBoxCheck::problem(page, 15, label, Extenso::amount(valor), wordLines);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(page.lineText(0, 21), QString("REFERENTE A:"));
        for (int line = 15 + 3 + wordLines; line <= 20; ++line)
            QCOMPARE(page.lineText(0, line), QString());
    }

    void eachLinePrintsItsOwnReceipt()
    {
        TfrmReciboComissao w;
        w.show();
        // Row 1 is Bruno's line of the 5th. Column 1 is chosen only to make the row current.
        w.grdLista->setCurrentIndex(w.qryLista->index(1, 1)); // Bruno, 05/03/2024
        QByteArray sent;
        // The installed sender stands in for the printer. It keeps the bytes it is given and
        // reports success.
        RawPrinter::setSender([&](const QString &, const QByteArray &data, QString *) {
            sent = data;
            return true;
        });
        ModalAnswer yes(QMessageBox::Yes);
        // Clicked once the answer has returned, so that the choice of queue is answered in turn.
        ModalAnswer preview([](QWidget *d) {
            QTimer::singleShot(0, qobject_cast<MatrixPreview *>(d)->btnImprimir, &QPushButton::click);
        });
        // The queue dialog is accepted with whatever it offers.
        ModalAnswer queue([](QWidget *d) { qobject_cast<QInputDialog *>(d)->accept(); });
        w.mnuImprimir->trigger();
        QVERIFY(queue.answered());
        QCOMPARE(w.receipt().lineText(0, 9), QString("EU, BRUNO VENDEDOR"));
        QCOMPARE(w.receipt().lineText(0, 16), box("A IMPORTANCIA DE: 30,00"));
        QCOMPARE(w.receipt().lineText(0, 17), box("(trinta reais)"));
        QCOMPARE(w.receipt().lineText(0, 30), QString(29, ' ') + "CPF: 222.222.222-22");
        // The bytes sent are exactly the page's ESC/P form.
        QCOMPARE(sent, w.receipt().escp());

        // Ana's line of the 12th, chosen afterwards, prints her own receipt.
        w.grdLista->setCurrentIndex(w.qryLista->index(2, 1));
        ModalAnswer yes2(QMessageBox::Yes);
        ModalAnswer cancel([](QWidget *d) { qobject_cast<MatrixPreview *>(d)->btnCancelar->click(); });
        w.mnuImprimir->trigger();
        QVERIFY(cancel.answered());
        QCOMPARE(w.receipt().lineText(0, 10), QString("DECLARO TER RECEBIDO NO DIA 12/03/2024"));
        QCOMPARE(w.receipt().lineText(0, 16), box("A IMPORTANCIA DE: 80,00"));
    }

    // With No, no page is built, so the receipt has no items.
    void answeringNoPrintsNothing()
    {
        TfrmReciboComissao w;
        w.show();
        ModalAnswer no(QMessageBox::No);
        w.mnuImprimir->trigger();
        QVERIFY(no.answered());
        QVERIFY(w.receipt().items(0).isEmpty());
    }
};

QTEST_MAIN(TstReciboComissao)
#include "tst_recibocomissao.moc"
