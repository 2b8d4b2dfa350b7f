// Settlement of brokerage commissions: the policy list and its filters, the receipt at once or with
// further instalments, and the receipt of those instalments one by one until the policy is settled.
#include "settlementfixture.h"
#include "modal.h"
#include "registrytest.h"
#include "testdb.h"
#include "testsession.h"
#include "commissions/brokeragesettlementpanel.h"
#include "commissions/pointamountedit.h"
#include "commissions/tfrmbaixacomissaocorretor2.h"
#include "commissions/tfrmbaixacomisscorretor.h"
#include "platform/listmodel.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace Fixture;

namespace {

// The list's statement as first written (grouped), values spliced in, for comparison.
QString reference(const QString &column, const QString &typed, const QString &type, const QString &order)
{
    // Joins policies, receivables, clients, insurers and brokers, keeps only receivable rows with
    // commission above zero, sums that commission per policy and filters with a prefix match on
    // `column`. `type` is spliced in verbatim right after the like clause, so it must bring its
    // own leading " and". For example, column "cadseguros.apolice", typed "5" and type "  " give
    // "cadseguros.apolice like '5%'   group by cadseguros.codseguros" followed by the order
    // clause.
    return " select cadseguros.codseguros,cadseguros.apolice,cadcliente.cliente, cadcliente.codcli,"
           "cadseguradora.seguradora,cadseguros.dtremessa, sum(contasreceber.vlcomissao),cadseguros.codcorretor1,"
           "cadseguros.parcelado ,cadcorretor.corretor,cadseguros.iniciovigencia  from cadseguros,contasreceber,"
           "cadcliente,cadseguradora,cadcorretor where contasreceber.codseguros=cadseguros.codseguros and "
           "cadcliente.codcli=cadseguros.codcli and cadcorretor.codcorretor=cadseguros.codcorretor1 and "
           "cadseguros.codseguradora=cadseguradora.codseguradora and contasreceber.vlcomissao>0 and "
           + column + " like '" + typed + "%'" + type + " group by cadseguros.codseguros" + order;
}

// Types into a field and leaves it for the next control, as a user does.
void typeAndLeave(QLineEdit *field, const QString &text, QWidget *next)
{
    // Tab-reason focus makes the field behave as if the user tabbed into it. selectAll lets the
    // key clicks replace the old text rather than append to it.
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
    // Moving focus away runs the field's leave handling, which the tests rely on: "," becomes "."
    // and empty becomes "0" or "1". The one-millisecond wait lets queued events run before the
    // caller asserts.
    next->setFocus(Qt::TabFocusReason);
    QTest::qWait(1);
}

}

// Each test function starts from the rows written by init(). The int fields keep the codes those
// rows got, so that helpers and assertions can find them.
class TstBaixaComissCorretor : public QObject
{
    Q_OBJECT

    FixedToday m_today;
    // Code that corretor() returned in init(). Every listed policy and every receipt built by
    // receiptWithInstalments uses it.
    int broker = 0;
    // Policy codes as returned by seguro(). They are handed out in creation order, so p6 gets code
    // 5 and p7 gets code 6, which is why the expected code lists show 5 and 6 for them.
    int p1 = 0, p2 = 0, p3 = 0, p4 = 0, p6 = 0, p7 = 0;

    // Double-clicks the listed policy with this code.
    void open(TfrmBaixaComissCorretor &w, int codseguros)
    {
        // findRow gives a negative row when the policy is absent from the current list, for
        // example p4 while the list filters by policy number.
        const int row = w.qryLista->findRow("codseguros", codseguros);
        QVERIFY2(row >= 0, "policy not listed");
        // The double-click handler works on the grid's current index, so the row is selected first
        // and the handler is then called directly.
        w.grdLista->setCurrentIndex(w.qryLista->index(row, 0));
        w.grdListaDblClick();
    }
    void listByCode(TfrmBaixaComissCorretor &w)
    {
        // Switching the kind alone does not re-read the list. Setting "1" and then "" makes the
        // empty text a real change, so the list is read again by code, which is the only kind that
        // shows p4.
        w.filtros->button(BrokerageStatements::CodSeguro)->click();
        w.edtFiltro->setText("1");
        w.edtFiltro->setText("");
    }
    QString parcelado(int codseguros)
    {
        // Reads the state from the table rather than from the list, so it also sees changes the
        // list has not re-read yet. The tests use "N", "S" and "Q".
        return Sql::scalar("select parcelado from cadseguros where codseguros = ?", {codseguros}).toString();
    }
    // Policy p3's receipt of `paid` on `expected`, with `count` further instalments of 100 from 10/04/2024.
    BrokerageReceipt::Policy receiptWithInstalments(double expected, double paid, int count)
    {
        // The leading 2 is the code the second client gets in init(). p3 belongs to that client,
        // and 4003 is p3's policy number.
        BrokerageReceipt::Policy pol{2, p3, broker, 4003};
        BrokerageReceipt::Terms t;
        t.expected = expected;
        t.paid = paid;
        t.instalments = true;
        t.count = count;
        t.amount = 100;
        t.firstDue = d("10/04/2024");
        // Writes the receipt rows without any window. The instalments numbered 1 to `count` are
        // left pending, with a null vlrecebido, as answeringNoToBaixarClosesTheWindow counts.
        BrokerageReceipt::record(pol, t, nullptr);
        return pol;
    }
    int receiptRows(int codseguros)
    {
        // Counts the receipt row 0 and the instalment rows together.
        return Sql::scalar("select count(*) from comissao_corretor where codseguros = ?", {codseguros}).toInt();
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        // Installed once for the whole run. cleanupTestCase removes it before m_today is
        // destroyed.
        SystemServices::setInstance(&m_today);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void init()
    {
        // Runs before each test function and each data row, so writes made in one test never reach
        // another.
        TestDb::reset();
        // The user code 7 and its name are what the receipt rows record as codusuario/usuario and
        // codusuariorecebimento/usuariorecebimento.
        TestSession::logIn(7, QStringLiteral("MARTA"));
        broker = corretor(QStringLiteral("CORRETORA CENTRAL"));
        const qint64 ins = seguradora(QStringLiteral("ALFA SEGUROS"));
        const qint64 ana = cliente(QStringLiteral("ANA LIMA"));
        const qint64 bia = cliente(QStringLiteral("BEATRIZ COSTA"));
        // p1's commissions are 100, 50 and 0. The zero row fails vlcomissao>0, so the list total
        // is 150.
        p1 = seguro(ana, ins, 5001, broker, d("10/01/2024"));
        parcela(p1, "0", 100.0);
        parcela(p1, "1", 50.0);
        parcela(p1, "2", 0.0);
        // With only a zero commission, p2 is never listed under any filter.
        p2 = seguro(ana, ins, 5002, broker); // no commission on its instalments
        parcela(p2, "0", 0.0);
        p3 = seguro(bia, ins, 4003, broker, d("05/01/2024"));
        parcela(p3, "0", 300.0);
        // A null policy number does not match `like '%'`, so p4 appears only when listing by code.
        p4 = seguro(bia, ins, QVariant(), broker, d("07/01/2024")); // without a policy number
        parcela(p4, "0", 80.0);
        // "Q" is settled and "S" has instalments. The policies created without a state read "N",
        // as parcelado(p1) shows in refusalNoAndClosingWriteNothing.
        p6 = seguro(ana, ins, 7006, broker, d("10/01/2024"), "Q");
        parcela(p6, "0", 20.0);
        p7 = seguro(bia, ins, 6007, broker, d("10/01/2024"), "S");
        parcela(p7, "0", 40.0);
        // Client 0 has no matching client row and broker 0 no matching broker row. Both policies
        // carry commission, so only the joins keep them out of every list.
        const int deleted = seguro(0, ins, 8008, broker);
        parcela(deleted, "0", 10.0);
        const int noBroker = seguro(ana, ins, 8009, 0);
        parcela(noBroker, "0", 10.0);
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensWithEveryTypeByPolicyNumber()
    {
        TfrmBaixaComissCorretor w;
        QCOMPARE(w.windowTitle(), QString("Baixa de Comissão da Corretor"));
        // No type is checked at first, and no state condition applies: the list shows N, S and Q
        // policies, ordered by policy number.
        QCOMPARE(w.tipos->checkedId(), -1);
        QCOMPARE(w.filtros->checkedId(), int(BrokerageStatements::Apolice));
        QCOMPARE(w.lblFiltro->text(), QString("Digite Número da Apólice Desejada:"));
        // Only policies with commission, a client and a broker; without a number none matches "%".
        QCOMPARE(column(w.qryLista, "apolice"), QStringList({"4003", "5001", "6007", "7006"}));
        // Raw sums per policy: 300 for p3, 100+50 for p1, 40 for p7 and 20 for p6. Column 6 shows
        // the same value formatted with a decimal comma.
        QCOMPARE(column(w.qryLista, "totalcomiss"), QStringList({"300", "150", "40", "20"}));
        QCOMPARE(w.qryLista->index(1, 6).data().toString(), QString("150,00"));
        // "S" bold black on yellow, "Q" bold struck-out white on black.
        const QFont s = w.qryLista->index(2, 0).data(Qt::FontRole).value<QFont>();
        QVERIFY(s.bold() && !s.strikeOut());
        QCOMPARE(w.qryLista->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
        const QFont q = w.qryLista->index(3, 0).data(Qt::FontRole).value<QFont>();
        QVERIFY(q.bold() && q.strikeOut());
        QCOMPARE(w.qryLista->index(3, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::black));
        QCOMPARE(w.qryLista->index(3, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        QVERIFY(!w.qryLista->index(0, 0).data(Qt::BackgroundRole).isValid());
        QVERIFY(!w.pnlParcelamento->isVisible());
        QVERIFY(!w.memoComando->isVisible());
    }

    void filtersAndTypes_data()
    {
        // `kind` is the filtros id: 0 is code, 1 is policy number, 2 is insured, as the prompts
        // show. `type` is the tipos id: 0 is N, 1 is S, 2 is Q and 3 is all, matching the states
        // array below.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("expected"); // codseguros, in list order
        // Open ("N") policies with a number, ordered by policy number: 4003 (code 3) before 5001
        // (code 1). p4 is "N" too but has no number.
        QTest::newRow("open") << 1 << 0 << "" << "Digite Número da Apólice Desejada:" << QStringList({"3", "1"});
        QTest::newRow("instalments") << 1 << 1 << "" << "Digite Número da Apólice Desejada:" << QStringList({"6"});
        QTest::newRow("settled") << 1 << 2 << "" << "Digite Número da Apólice Desejada:" << QStringList({"5"});
        // The prefix "5" matches 5001 only. 7006 and the others begin with different digits.
        QTest::newRow("all") << 1 << 3 << "5" << "Digite Número da Apólice Desejada:" << QStringList({"1"});
        QTest::newRow("code: the one without number too")
            << 0 << 3 << "" << "Digite o Código do Seguro Desejado:" << QStringList({"1", "3", "4", "5", "6"});
        QTest::newRow("code") << 0 << 3 << "4" << "Digite o Código do Seguro Desejado:" << QStringList({"4"});
        QTest::newRow("policy number, four digits") << 1 << 3 << "6007" << "Digite Número da Apólice Desejada:"
                                                    << QStringList({"6"});
        QTest::newRow("policy number, a letter") << 1 << 3 << "A" << "Digite Número da Apólice Desejada:" << QStringList();
        // Every code is a single digit, so a raw "_%" pattern would match them all. The empty
        // expectation shows the typed "_" is not treated as a wildcard here.
        QTest::newRow("code, a wildcard") << 0 << 3 << "_" << "Digite o Código do Seguro Desejado:" << QStringList();
        // Clients starting "BEA", ordered by name and then dtremessa: p3 (05/01), p4 (07/01), p7
        // (10/01).
        QTest::newRow("insured") << 2 << 3 << "BEA" << "Digite o Nome do Segurado Desejado:"
                                 << QStringList({"3", "4", "6"});
        QTest::newRow("insured, open") << 2 << 0 << "" << "Digite o Nome do Segurado Desejado:"
                                       << QStringList({"1", "3", "4"});
    }
    void filtersAndTypes()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, prompt);
        QFETCH(QStringList, expected);
        TfrmBaixaComissCorretor w;
        // Captured so that the next comparison can show that a kind click alone leaves the rows
        // untouched.
        const QStringList before = rows(w.qryLista);
        w.filtros->button(kind)->click();
        QCOMPARE(w.lblFiltro->text(), prompt);
        // Choosing the kind only changes the prompt.
        QCOMPARE(rows(w.qryLista), before);
        w.tipos->button(type)->click();
        w.edtFiltro->setText(typed);
        QCOMPARE(column(w.qryLista, "codseguros"), expected);
    }

    void sameRowsOrderAndTotalsAsFirstWritten_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        // Type -1 clicks no tipos button, matching the initial unchecked state. reference() then
        // gets "  ", which adds no condition.
        QTest::newRow("policy number") << 1 << -1 << "";
        QTest::newRow("policy number, open") << 1 << 0 << "5";
        QTest::newRow("code") << 0 << 3 << "";
        QTest::newRow("insured") << 2 << -1 << "";
        QTest::newRow("insured, settled") << 2 << 2 << "A";
    }
    void sameRowsOrderAndTotalsAsFirstWritten()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, typed);
        // Ties: several policies of one client on one day, and namesakes.
        const qint64 ins = Sql::scalar("select min(codseguradora) from cadseguradora").toLongLong();
        // A second client with the same name as the first, so sorting by name produces ties
        // between different clients.
        const qint64 other = cliente(QStringLiteral("ANA LIMA"));
        for (int i = 0; i < 4; ++i) {
            // All four share one date. i=0 goes to client 1 as 9000 "Q", i=1 to the namesake as
            // 9001 "N", i=2 to client 1 as 9002 "N" and i=3 to the namesake as 9003 "Q".
            const int p = seguro(i % 2 ? other : 1, ins, 9000 + i, broker, d("10/01/2024"), i % 3 ? "N" : "Q");
            // Totals come to 10*i+1 plus 5, that is 6, 16, 26 and 36, so the sums per policy are
            // checked as well.
            parcela(p, "0", 10.0 * i + 1);
            parcela(p, "1", 5.0);
        }
        TfrmBaixaComissCorretor w;
        w.filtros->button(kind)->click();
        if (type >= 0)
            w.tipos->button(type)->click();
        // The kind alone reads nothing again: the text does.
        w.edtFiltro->setText("~");
        w.edtFiltro->setText(typed);
        static const char *const columns[] = {"cadseguros.codseguros", "cadseguros.apolice", "cadcliente.cliente"};
        static const char *const orders[] = {" order by cadseguros.codseguros,cadseguros.dtremessa",
                                             " order by cadseguros.apolice,cadseguros.dtremessa",
                                             " order by cadcliente.cliente,cadseguros.dtremessa"};
        static const char *const states[] = {" and cadseguros.parcelado='N'  ", " and cadseguros.parcelado='S'  ",
                                             " and cadseguros.parcelado='Q'  ", "  "};
        // For kind 2, type 2 and "A": cadcliente.cliente like 'A%' and cadseguros.parcelado='Q',
        // ordered by cliente and then dtremessa.
        const QString ref = reference(columns[kind], typed, type < 0 ? "  " : states[type], orders[kind]);
        QStringList expected = Fixture::rows(ref);
        // Without at least one row the comparisons below would pass on nothing.
        QVERIFY(!expected.isEmpty());
        // The same sequence of the order's columns, the same rows with the same totals.
        QStringList refOrder, gotOrder;
        QSqlQuery q = Sql::exec(ref);
        while (q.next())
            refOrder << q.value(kind == 0 ? "codseguros" : kind == 1 ? "apolice" : "cliente").toString() + " "
                            + q.value("dtremessa").toString();
        for (int r = 0; r < w.qryLista->rowCount(); ++r)
            gotOrder << w.qryLista->value(r, kind == 0 ? "codseguros" : kind == 1 ? "apolice" : "cliente").toString()
                            + " " + w.qryLista->value(r, "dtremessa").toString();
        QCOMPARE(gotOrder, refOrder);
        QStringList got;
        for (int r = 0; r < w.qryLista->rowCount(); ++r) {
            const QSqlRecord rec = w.qryLista->record(r);
            QStringList fields;
            for (const char *f : {"codseguros", "apolice", "cliente", "codcli", "seguradora", "dtremessa", "totalcomiss",
                                  "codcorretor1", "parcelado", "corretor", "iniciovigencia"})
                fields << (rec.isNull(f) ? QString() : rec.value(f).toString());
            got << fields                       .join(" | ");
        }
        expected.sort();
        got.sort();
        QCOMPARE(got, expected);
    }

    void receivedAtOnceThenSettledOnTheNextDoubleClick()
    {
        TfrmBaixaComissCorretor w;
        // The window must be shown and active so that focus moves and the F5/F6 key presses reach
        // it.
        QVERIFY(RegistryTest::showActive(w));
        open(w, p1);
        BrokerageSettlementPanel *p = w.pnlParcelamento;
        QVERIFY(p->isVisible());
        QVERIFY(!w.grdLista->isEnabled());
        QCOMPARE(p->lblValorTotal->text(), QString("150"));
        QVERIFY(p->rbNao->isChecked());
        QVERIFY(!p->edtQtParcelas->isVisible());
        // "," is entered as ".".
        typeAndLeave(p->edtValorPago, "149,5", p->btnGerar);
        QCOMPARE(p->edtValorPago->text(), QString("149.5"));
        QCOMPARE(p->difference(), 0.5);
        // Both answers must exist before the click: one takes the Yes/No question and the other
        // the closing information box, and each records the text and caption it saw.
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer done(QMessageBox::Ok);
        p->btnGerar->click();
        QCOMPARE(yes.text(), QString("Deseja baixar / gerar essa comissão?"));
        QCOMPARE(yes.caption(), QString("Pergunta"));
        QCOMPARE(done.text(), QString("Comissionamento concluído com sucesso!!!"));
        QCOMPARE(done.caption(), QString("Informação"));
        QVERIFY(!p->isVisible());
        QVERIFY(w.grdLista->isEnabled());
        QCOMPARE(parcelado(p1), QString("S"));
        // Row 0 keeps the full 150 as vlcomissaoreal and 149.5 as both received and commission,
        // with all three dates today. Even though "Não" was chosen, the policy moves to "S", not
        // straight to "Q".
        QCOMPARE(Fixture::rows("select codcli, codusuario, usuario, codseguros, codcorretor, apolice, dtgeracao = curdate(), "
                               "dtpagamento = curdate(), dtvencimento = curdate(), parcela, vlcomissaoreal, vlrecebido, "
                               "codusuariorecebimento, usuariorecebimento, vlcomissao from comissao_corretor"),
                 QStringList({"1 | 7 | MARTA | 1 | 1 | 5001 | 1 | 1 | 1 | 0 | 150 | 149.5 | 7 | MARTA | 149.5"}));
        // The list was read again: the policy is yellow now.
        QCOMPARE(w.qryLista->value(w.qryLista->findRow("codseguros", p1), "parcelado").toString(), QString("S"));

        // F5 shows the last statement with its values and its step, F6 hides it.
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(w.memoComando->isVisible());
        const QString shown = w.memoComando->toPlainText();
        // The shown statement begins with a label for the step that ran it and has today's dates
        // written as current_date.
        QVERIFY2(shown.startsWith("qryGera com radiogroup2.button 1 ----\n insert into comissao_corretor"), qPrintable(shown));
        QVERIFY2(shown.contains("values  (1,7,'MARTA',1,1,'5001',current_date,current_date,current_date,0,150,149.5,7,'MARTA',149.5)"),
                 qPrintable(shown));
        QTest::keyClick(&w, Qt::Key_F6);
        QVERIFY(!w.memoComando->isVisible());

        // Nothing pending: the next double-click settles it.
        ModalAnswer settled(QMessageBox::Ok);
        // With no pending instalment rows, this double-click marks the policy "Q" instead of
        // opening the panel, and the list is read again.
        open(w, p1);
        QCOMPARE(settled.text(), QString("Esta comissão já está totalmente quitada!!!"));
        QCOMPARE(settled.caption(), QString("Informação"));
        QCOMPARE(parcelado(p1), QString("Q"));
        QCOMPARE(w.qryLista->value(w.qryLista->findRow("codseguros", p1), "parcelado").toString(), QString("Q"));
        // Settled: only the message.
        ModalAnswer again(QMessageBox::Ok);
        // Once settled, a double-click only repeats the message, and no further receipt row is
        // written.
        open(w, p1);
        QCOMPARE(again.text(), QString("Esta comissão já está totalmente quitada!!!"));
        QCOMPARE(receiptRows(p1), 1);
    }

    void furtherInstalmentsDueMonthly_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("due");
        // The first due date is typed as ddMMyyyy digits. Each following due keeps the first
        // date's day, clamped to the month's end: 31/01 gives 29/02 in 2024 and 28/02 in 2025,
        // then 31/03 again. So each date is derived from the first one, not from the one before
        // it.
        QTest::newRow("the 10th") << "10022024" << QStringList({"2024-02-10", "2024-03-10", "2024-04-10"});
        QTest::newRow("month ends") << "31012024" << QStringList({"2024-01-31", "2024-02-29", "2024-03-31"});
        QTest::newRow("month ends, not a leap year") << "31012025" << QStringList({"2025-01-31", "2025-02-28", "2025-03-31"});
    }
    void furtherInstalmentsDueMonthly()
    {
        QFETCH(QString, first);
        QFETCH(QStringList, due);
        TfrmBaixaComissCorretor w;
        QVERIFY(RegistryTest::showActive(w));
        open(w, p3);
        BrokerageSettlementPanel *p = w.pnlParcelamento;
        // Paying 100 of 300 leaves 200. Choosing "Sim" then proposes 200 per instalment and
        // 20/04/2024 as the next due date.
        typeAndLeave(p->edtValorPago, "100", p->btnGerar);
        p->rbSim->click();
        QVERIFY(p->edtQtParcelas->isVisible());
        QCOMPARE(p->edtValorProximas->text(), QString("200"));
        QCOMPARE(p->edtProximoVencimento->displayText(), QString("20/04/2024"));
        typeAndLeave(p->edtQtParcelas, "3", p->btnGerar);
        QCOMPARE(p->count(), 3);
        // Each instalment defaults to the whole difference, so 3 × 200 = 600. After the amount
        // becomes 66.67, 3 × 66.67 = 200.01.
        QCOMPARE(p->edtTotalParcelas->text(), QString("600"));
        typeAndLeave(p->edtProximoVencimento, first, p->btnGerar);
        typeAndLeave(p->edtValorProximas, "66.67", p->btnGerar);
        QCOMPARE(p->edtTotalParcelas->text(), QString("200.01"));
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer done(QMessageBox::Ok);
        p->btnGerar->click();
        QCOMPARE(done.text(), QString("Comissionamento concluído com sucesso!!!"));
        QCOMPARE(parcelado(p3), QString("S"));
        // Row 0 is the receipt itself, dated today. Rows 1 to 3 are pending, with null received
        // value and payment date, and each carries the policy total of 300 as vlcomissaoreal.
        QCOMPARE(Fixture::rows("select parcela, dtvencimento, vlcomissao, vlcomissaoreal, vlrecebido, dtpagamento, apolice "
                               "from comissao_corretor order by parcela"),
                 QStringList({"0 | " + QDate::currentDate().toString(Qt::ISODate) + " | 100 | 300 | 100 | "
                                  + QDate::currentDate().toString(Qt::ISODate) + " | 4003",
                              "1 | " + due[0] + " | 66.67 | 300 |  |  | 4003",
                              "2 | " + due[1] + " | 66.67 | 300 |  |  | 4003",
                              "3 | " + due[2] + " | 66.67 | 300 |  |  | 4003"}));
        QTest::keyClick(&w, Qt::Key_F5);
        QVERIFY(w.memoComando->toPlainText().startsWith(
            "qryGera no parcelamento dentro do while com radiogroup2.button 1 ----\n insert into comissao_corretor"));
        // remove('-') changes the local copy into yyyyMMdd, the form the statement shows. F5 shows
        // the last instalment's insert.
        QVERIFY(w.memoComando->toPlainText().contains(",current_date,'" + due[2].remove('-') + "',3,300,66.67)"));
    }

    void zeroInstalmentsKeepsThePreviousNumber()
    {
        TfrmBaixaComissCorretor w;
        QVERIFY(RegistryTest::showActive(w));
        open(w, p3);
        BrokerageSettlementPanel *p = w.pnlParcelamento;
        typeAndLeave(p->edtValorPago, "250", p->btnGerar);
        p->rbSim->click();
        typeAndLeave(p->edtQtParcelas, "2", p->btnGerar);
        // A count of 0 is rejected and 2 stays, so the total stays 2 × 50 = 100 (300 paid as 250).
        typeAndLeave(p->edtQtParcelas, "0", p->btnGerar);
        QCOMPARE(p->count(), 2);
        QCOMPARE(p->edtTotalParcelas->text(), QString("100"));
        // An overpayment gives a positive difference too; empty becomes 1.
        typeAndLeave(p->edtValorPago, "310", p->btnGerar);
        QCOMPARE(p->difference(), 10.0);
        p->edtQtParcelas->clear();
        typeAndLeave(p->edtQtParcelas, "", p->btnGerar);
        // Leaving the count empty turns it into 1, so one instalment row follows receipt row 0,
        // and the count comes to 2.
        QCOMPARE(p->edtQtParcelas->text(), QString("1"));
        QCOMPARE(p->count(), 1);
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer done(QMessageBox::Ok);
        p->btnGerar->click();
        QVERIFY(done.answered());
        QCOMPARE(receiptRows(p3), 2);
    }

    void refusalNoAndClosingWriteNothing()
    {
        TfrmBaixaComissCorretor w;
        QVERIFY(RegistryTest::showActive(w));
        open(w, p1);
        BrokerageSettlementPanel *p = w.pnlParcelamento;
        // An empty paid value becomes "0", and a payment of 0 is refused with a warning while the
        // panel stays open.
        typeAndLeave(p->edtValorPago, "", p->btnGerar);
        QCOMPARE(p->edtValorPago->text(), QString("0"));
        ModalAnswer refused(QMessageBox::Ok);
        p->btnGerar->click();
        QCOMPARE(refused.text(), QString("Por favor, informe um valor válido para o campo de valor recebido!"));
        QCOMPARE(refused.icon(), QMessageBox::Warning);
        QVERIFY(p->isVisible());
        // No: nothing written, the panel closed, the list back.
        typeAndLeave(p->edtValorPago, "10", p->btnGerar);
        ModalAnswer no(QMessageBox::No);
        p->btnGerar->click();
        QVERIFY(no.answered());
        QVERIFY(!p->isVisible());
        QVERIFY(w.grdLista->isEnabled());
        QCOMPARE(parcelado(p1), QString("N"));
        QCOMPARE(receiptRows(p1), 0);
        // "&X Fechar" too; the fields keep their values for the next policy.
        open(w, p3);
        QCOMPARE(p->edtValorPago->text(), QString("10"));
        QCOMPARE(p->lblValorTotal->text(), QString("300"));
        p->btnFechar->click();
        QVERIFY(!p->isVisible());
        QVERIFY(w.grdLista->isEnabled());
        QCOMPARE(Sql::scalar("select count(*) from comissao_corretor").toInt(), 0);
    }

    void aFailureInsideLeavesThePolicyOpenAndNoRows()
    {
        // The trigger rejects only instalment 2. The zero count below shows that rows 0 and 1,
        // written before it, did not stay either.
        Sql::exec("create trigger falha_parcela before insert on comissao_corretor for each row "
                  "begin if new.parcela = 2 then signal sqlstate '45000' set message_text = 'falha simulada'; end if; end");
        TfrmBaixaComissCorretor w;
        QVERIFY(RegistryTest::showActive(w));
        open(w, p3);
        BrokerageSettlementPanel *p = w.pnlParcelamento;
        typeAndLeave(p->edtValorPago, "100", p->btnGerar);
        p->rbSim->click();
        typeAndLeave(p->edtQtParcelas, "3", p->btnGerar);
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer error(QMessageBox::Ok);
        p->btnGerar->click();
        QVERIFY(error.answered());
        QVERIFY2(error.text().contains("falha simulada"), qPrintable(error.text()));
        // Dropped right after the click so no later write in this test meets the trigger.
        Sql::exec("drop trigger falha_parcela");
        QCOMPARE(parcelado(p3), QString("N"));
        QCOMPARE(receiptRows(p3), 0);
        // The panel stays for another try; F5 shows the statement that failed.
        QVERIFY(p->isVisible());
        QTest::keyClick(&w, Qt::Key_F5);
        // The failed insert was for instalment 2, with a total of 300 and the default amount of
        // 200 (300 paid as 100).
        QVERIFY(w.memoComando->toPlainText().contains(",2,300,200)"));
    }

    // A policy without a number: its rows are written with an empty number and found again; it is
    // settled only once its instalments are received.
    void aPolicyWithoutANumber()
    {
        TfrmBaixaComissCorretor w;
        QVERIFY(RegistryTest::showActive(w));
        // p4 has no policy number, so it can be double-clicked only after the list is read by
        // code.
        listByCode(w);
        open(w, p4);
        BrokerageSettlementPanel *p = w.pnlParcelamento;
        typeAndLeave(p->edtValorPago, "40", p->btnGerar);
        p->rbSim->click();
        typeAndLeave(p->edtQtParcelas, "1", p->btnGerar);
        {
            ModalAnswer yes(QMessageBox::Yes);
            ModalAnswer done(QMessageBox::Ok);
            p->btnGerar->click();
            QCOMPARE(done.text(), QString("Comissionamento concluído com sucesso!!!"));
        }
        QCOMPARE(Fixture::rows("select parcela, apolice is null, vlcomissao from comissao_corretor order by parcela"),
                 QStringList({"0 | 1 | 40", "1 | 1 | 40"}));
        // The next double-click finds the pending row: the receipt window, not the settlement.
        bool opened = false;
        // A callback answer receives the window the list opens modally. Leaving with Sair receives
        // nothing, so p4 stays "S".
        ModalAnswer receipt([&](QWidget *d) {
            auto *r = qobject_cast<TfrmBaixaComissaoCorretor2 *>(d);
            QVERIFY(r);
            opened = true;
            QCOMPARE(r->qryParcelas->rowCount(), 1);
            QCOMPARE(r->lblApolice->text(), QString());
            r->btnSair->click();
        });
        open(w, p4);
        QVERIFY(opened);
        QCOMPARE(parcelado(p4), QString("S"));
    }

    void furtherInstalmentsReceivedOneByOneUntilSettled()
    {
        // A receipt of 100 on 400 with three further instalments of 100.
        const BrokerageReceipt::Policy pol = receiptWithInstalments(400, 100, 3);

        TfrmBaixaComissCorretor list;
        TfrmBaixaComissaoCorretor2::Header h;
        h.policy = pol;
        h.cliente = "BEATRIZ COSTA";
        h.seguradora = "ALFA SEGUROS";
        h.corretor = "CORRETORA CENTRAL";
        // The window is built directly from the header, with the list as its parent. The labels
        // come from the header, and the code label from the policy.
        TfrmBaixaComissaoCorretor2 w(h, &list);
        QVERIFY(RegistryTest::showActive(w));
        QCOMPARE(w.windowTitle(), QString("Baixa de Comissão de Corretor"));
        QCOMPARE(w.lblCliente->text(), QString("BEATRIZ COSTA"));
        QCOMPARE(w.lblApolice->text(), QString("4003"));
        QCOMPARE(w.lblCodSeguro->text(), QString::number(p3));
        QCOMPARE(w.lblSeguradora->text(), QString("ALFA SEGUROS"));
        QCOMPARE(w.lblCorretor->text(), QString("CORRETORA CENTRAL"));
        QCOMPARE(column(w.qryParcelas, "parcela"), QStringList({"1", "2", "3"}));
        QVERIFY(!w.pnlBaixa->isVisible());

        // The first, received twice: the second write replaces the first.
        w.grdParcelas->setCurrentIndex(w.qryParcelas->index(0, 0));
        w.grdParcelasDblClick();
        QVERIFY(w.pnlBaixa->isVisible());
        QVERIFY(!w.grdParcelas->isEnabled());
        QCOMPARE(w.lblValorComissao->text(), QString("100"));
        // The payment date field starts at 20/03/2024.
        QCOMPARE(w.edtPagamento->displayText(), QString("20/03/2024"));
        typeAndLeave(w.edtValorPago, "90,5", w.btnBaixar);
        // The same instalment is received on two days. The panel stays open after each Baixar, and
        // only one row remains, holding the later date.
        for (const char *dia : {"20032024", "21032024"}) {
            typeAndLeave(w.edtPagamento, dia, w.btnBaixar);
            ModalAnswer yes(QMessageBox::Yes);
            w.btnBaixar->click();
            QCOMPARE(yes.text(), QString("Deseja baixar essa comissão?"));
            QCOMPARE(yes.caption(), QString("Atenção"));
            QVERIFY(w.pnlBaixa->isVisible());
        }
        QCOMPARE(Fixture::rows("select vlrecebido, dtpagamento, codusuariorecebimento, usuariorecebimento, vlcomissao "
                               "from comissao_corretor where parcela = 1"),
                 QStringList({"90.5 | 2024-03-21 | 7 | MARTA | 100"}));
        // Closing the panel re-reads the instalments, and the received one drops out of the list.
        w.btnFechar->click();
        QVERIFY(!w.pnlBaixa->isVisible());
        QVERIFY(w.grdParcelas->isEnabled());
        QCOMPARE(column(w.qryParcelas, "parcela"), QStringList({"2", "3"}));

        // The other two; the last, then "&X Fechar": settled.
        for (int i = 0; i < 2; ++i) {
            w.grdParcelas->setCurrentIndex(w.qryParcelas->index(0, 0));
            w.grdParcelasDblClick();
            // "Valor Pago:" keeps its last value.
            QCOMPARE(w.edtValorPago->text(), QString(i == 0 ? "90.5" : "100"));
            typeAndLeave(w.edtValorPago, "100", w.btnBaixar);
            ModalAnswer yes(QMessageBox::Yes);
            w.btnBaixar->click();
            QVERIFY(yes.answered());
            // After the last receipt the policy is still "S". Only Fechar with nothing pending
            // shows the settled message and sets "Q".
            if (i == 1) {
                QCOMPARE(parcelado(p3), QString("S"));
                ModalAnswer settled(QMessageBox::Ok);
                w.btnFechar->click();
                QCOMPARE(settled.text(), QString("Esta comissão já está totalmente quitada!!!"));
                QCOMPARE(settled.caption(), QString("Informação"));
            } else {
                w.btnFechar->click();
            }
        }
        QCOMPARE(w.qryParcelas->rowCount(), 0);
        QCOMPARE(parcelado(p3), QString("Q"));
        QCOMPARE(Sql::scalar("select count(*) from comissao_corretor where vlrecebido is null").toInt(), 0);
    }

    void lastRowThenSairLeavesTheReceiptToTheList()
    {
        // 200 paid of 300 leaves one pending instalment of 100.
        const BrokerageReceipt::Policy pol = receiptWithInstalments(300, 200, 1);
        TfrmBaixaComissCorretor list;
        QVERIFY(RegistryTest::showActive(list));
        // The list's double-click opens the receipt window; "Baixar" and "Sair" there (once the
        // window runs, so that the question can be answered).
        ModalAnswer receipt([&](QWidget *d) {
            auto *r = qobject_cast<TfrmBaixaComissaoCorretor2 *>(d);
            QVERIFY(r);
            // The callback runs as the dialog appears. The zero-delay timer defers the clicks
            // until its event loop runs, so the Yes question raised by Baixar can be answered by
            // `yes`, which is created before the list is opened.
            QTimer::singleShot(0, r, [r] {
                r->grdParcelasDblClick();
                r->btnBaixar->click();
                r->btnSair->click();
            });
        });
        ModalAnswer yes(QMessageBox::Yes);
        open(list, p3);
        QVERIFY(receipt.answered());
        QCOMPARE(yes.text(), QString("Deseja baixar essa comissão?"));
        // Leaving with Sair after the last receipt leaves p3 at "S". Settling happens at the
        // list's next double-click.
        QCOMPARE(parcelado(p3), QString("S"));
        // Opened again from the list: nothing pending, settled.
        ModalAnswer settled(QMessageBox::Ok);
        open(list, p3);
        QCOMPARE(settled.text(), QString("Esta comissão já está totalmente quitada!!!"));
        QCOMPARE(parcelado(p3), QString("Q"));
    }

    void answeringNoToBaixarClosesTheWindow()
    {
        const BrokerageReceipt::Policy pol = receiptWithInstalments(300, 100, 2);
        TfrmBaixaComissaoCorretor2::Header h;
        h.policy = pol;
        // Created without a parent and tracked by QPointer, because the window goes away by itself
        // once No is answered.
        QPointer<TfrmBaixaComissaoCorretor2> w = new TfrmBaixaComissaoCorretor2(h);
        QVERIFY(RegistryTest::showActive(*w));
        w->grdParcelasDblClick();
        ModalAnswer no(QMessageBox::No);
        w->btnBaixar->click();
        QVERIFY(no.answered());
        // QTRY_VERIFY keeps processing events until the deletion has happened. Both pending
        // instalments stay unreceived.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(Sql::scalar("select count(*) from comissao_corretor where vlrecebido is null").toInt(), 2);
    }
};

// The class is declared in this .cpp, so the moc output included below provides its meta-object
// for the private slots QTEST_MAIN runs.
QTEST_MAIN(TstBaixaComissCorretor)
#include "tst_baixacomisscorretor.moc"
