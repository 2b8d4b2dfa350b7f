// Settlement of producer commissions: the producer page, the details page's lists, filters and totals,
// and paying entries one at a time.
#include "settlementfixture.h"
#include "modal.h"
#include "registrytest.h"
#include "testdb.h"
#include "testsession.h"
#include "commissions/commissiondetailspage.h"
#include "commissions/producerlistpage.h"
#include "commissions/tfrmbaixacomissao.h"
#include "platform/listmodel.h"
#include "platform/formats.h"
#include "platform/widgets.h"
#include "receipts/tfrmrecibocomissao.h"
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace Fixture;

namespace {

// The statements of the settlement as first written, values spliced in, for comparison.
const QString kRefFrom = QStringLiteral(
    " from comissao_produtor,cadfunc,cadseguros,cadseguradora,cadcliente where dtpagamento is null and   "
    "comissao_produtor.codfunc=cadfunc.codfunc and   cadseguros.codseguros=comissao_produtor.codseguros and   "
    "cadseguradora.codseguradora=cadseguros.codseguradora and   cadcliente.codcli=cadseguros.codcli");
// Reference list statement: kRefFrom keeps only unpaid entries (dtpagamento is null) joined to
// producer, policy, insurer and client. The comparison test appends its conditions and an order by
// to it.
const QString kRefList = QStringLiteral(
    " select comissao_produtor.vlcomissao,comissao_produtor.vlbasecomissao, comissao_produtor.codfunc,"
    "comissao_produtor.percomiss, comissao_produtor.perrcf,comissao_produtor.perapp, comissao_produtor.per24hs,"
    "comissao_produtor.dtvencimento,cadfunc.nome,comissao_produtor.codcomiss, cadseguros.apolice,cadcliente.codcli,"
    "cadcliente.cliente,cadseguros.codseguros, cadseguros.iniciovigencia,cadseguros.dtremessa ") + kRefFrom;
// Reference total over the same joins; ifnull turns the sum of no rows into 0 instead of null.
const QString kRefTotal = QStringLiteral("select ifnull(sum(comissao_produtor.vlcomissao),0)") + kRefFrom;

// Finds the column whose header title matches and returns that cell's displayed text, so the check
// covers formatting as well as value. An unknown title yields a marker text that makes the
// comparison fail visibly.
QString cell(const ListModel *m, int row, const QString &title)
{
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == title)
            return m->index(row, c).data().toString();
    return QStringLiteral("<no column %1>").arg(title);
}

}

// Each test starts from a reset database with five producers, two insurers, two clients, four
// policies and seven commission entries (six pending), with the machine's date fixed at
// 20/03/2024.
class TstBaixaComissao : public QObject
{
    Q_OBJECT

    FixedToday m_today;
    // Producer codes filled by init(); carla is inactive and davi does not receive commission.
    int ana = 0, bruno = 0, carla = 0, davi = 0;
    // Insurer codes; beta is inserted first, so code order and name order differ.
    qint64 alfa = 0, beta = 0;
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0;

    // Pays the current entry as a user does: "Baixar Comissão", the date typed, the box left and the
    // question answered. Returns the question's text.
    QString settle(TfrmBaixaComissao &w, const QString &date, QMessageBox::StandardButton answer)
    {
        CommissionDetailsPage *p = w.tsDetalhes;
        // Back from the last question's box.
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            return QStringLiteral("<window not active>");
        // Each early return gives a marker text, so the caller's comparison fails on the step that
        // went wrong instead of waiting for a question that never comes.
        p->mnuBaixarComissao->trigger();
        if (!p->pnlDataPagamento->isVisible())
            return QStringLiteral("<no panel>");
        if (!p->edtDataPagamento->hasFocus())
            return QStringLiteral("<date box not focused>");
        p->edtDataPagamento->selectAll();
        QTest::keyClicks(p->edtDataPagamento, date);
        // The answer is armed before the focus leaves the date box, because leaving it is what
        // raises the confirmation.
        ModalAnswer a(answer);
        p->grdComissoes->setFocus(Qt::TabFocusReason);
        a.wait();
        return a.text();
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        // The windows' dates, such as the period 01/03/2024 to 20/03/2024, come from this fixed
        // clock. cleanupTestCase removes it before m_today goes away with the test object.
        SystemServices::setInstance(&m_today);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void init()
    {
        // A fresh database per test: several tests pay entries, and later ones expect all six
        // pending again.
        TestDb::reset();
        ana = produtor(QStringLiteral("ANA PRODUTORA"));
        bruno = produtor(QStringLiteral("BRUNO VENDEDOR"));
        carla = produtor(QStringLiteral("CARLA INATIVA"), "N");
        davi = produtor(QStringLiteral("DAVI SEM COMISSAO"), "S", "N");
        // A name holding the LIKE wildcards _ and %, used to show that typed text is matched
        // literally.
        produtor(QStringLiteral("AN_A 100%"));
        beta = seguradora(QStringLiteral("BETA SEGUROS"));
        alfa = seguradora(QStringLiteral("ALFA SEGUROS"));
        const qint64 joao = cliente(QStringLiteral("JOAO DA SILVA"));
        const qint64 maria = cliente(QStringLiteral("MARIA SOUZA"));
        s1 = seguro(joao, beta, 3001);
        s2 = seguro(maria, alfa, 1002);
        s3 = seguro(maria, beta, 2003);
        s4 = seguro(joao, alfa, QVariant()); // without a policy number
        // Ana: two due this month (the same day), one last month, one paid, one next month.
        comissao(ana, s1, d("10/03/2024"), 100.0);
        comissao(ana, s2, d("10/03/2024"), 50.25);
        comissao(ana, s3, d("28/02/2024"), 30.0);
        // Already paid, so no list shows it; it is the one paid row counted later when an invalid
        // date must write nothing.
        comissao(ana, s1, d("05/03/2024"), 999.0, d("06/03/2024"));
        // Outside the period but still pending: the search and the insurer filter bring it in.
        comissao(ana, s4, d("25/04/2024"), 12.5);
        // Bruno and the inactive Carla.
        comissao(bruno, s3, d("15/03/2024"), 70.0);
        comissao(carla, s2, d("01/03/2024"), 5.0);
        TestSession::logIn(1, QStringLiteral("ADMIN"));
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensOnTheProducersWithEveryPendingEntryBehind()
    {
        TfrmBaixaComissao w;
        QCOMPARE(w.windowTitle(), QString("Baixa de Comissão dos Produtores"));
        QCOMPARE(w.PageControl1->count(), 2);
        QCOMPARE(w.PageControl1->tabText(0), QString("Listagem de Produtores"));
        QCOMPARE(w.PageControl1->tabText(1), QString("Detalhes da Comissão"));
        QCOMPARE(w.PageControl1->currentWidget(), w.tsProdutores);
        QVERIFY(w.tsProdutores->chkSomenteAtivos->isChecked());
        // Active producers who receive commission, by name.
        QCOMPARE(column(w.tsProdutores->qryProdutores, "nome"),
                 QStringList({"ANA PRODUTORA", "AN_A 100%", "BRUNO VENDEDOR"}));
        // The period runs from the first of the month to today by the fixed clock, 01/03 to
        // 20/03/2024.
        QCOMPARE(w.dataInicial(), d("01/03/2024"));
        QCOMPARE(w.dataFinal(), d("20/03/2024"));

        // Every producer's pending entries by due date, without a total.
        CommissionDetailsPage *p = w.tsDetalhes;
        // Everyone's six pending entries by due date: 30 (28/02), 5 (01/03), 100 and 50.25 (both
        // 10/03), 70 (15/03), 12.5 (25/04). Ana's paid 999 is absent.
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"30", "5", "100", "50.25", "70", "12.5"}));
        // No total while the list mixes producers.
        QCOMPARE(p->lblValorPendente->text(), QString());
        QCOMPARE(p->lblFiltro->text(), QString("Selecione um dos filtros ao lado >>>>>>>>>>>>>>>>>>>>>"));
        QCOMPARE(p->filtros->checkedId(), -1);
        QVERIFY(!p->lcbSeguradora->isEnabled());
        QVERIFY(!p->pnlDataPagamento->isVisible());
        QStringList titles;
        for (int c = 0; c < p->qryComissoes->columnCount(); ++c)
            titles << p->qryComissoes->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Vencimento", "Remessa", "Vigência", "Vl. Base Comissão", "% Comiss.", "% RCF",
                                      "% APP", "% 24hs", "Vl. Comissão", "Apólice", "Cliente", "Cód. Seguro"}));
        // Row 2 is Ana's 100 on policy s1. Its base is ten times the amount, 1000, shown as
        // 1.000,00, and perrcf 1 is shown as 1,00 %.
        QCOMPARE(cell(p->qryComissoes, 2, "Vencimento"), QString("10/03/2024"));
        QCOMPARE(cell(p->qryComissoes, 2, "% RCF"), QString("1,00 %"));
        QCOMPARE(cell(p->qryComissoes, 2, "Vl. Base Comissão"), QString("1.000,00"));
        QCOMPARE(cell(p->qryComissoes, 2, "Cliente"), QString("JOAO DA SILVA"));
        // Ana's 30, due 28/02, is row 0 of the list.
        QCOMPARE(p->lblProdutor->text(), QString("ANA PRODUTORA"));
    }

    void producerListNarrowsByNameAndActivity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("activeOnly");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("active") << "" << true << QStringList({"ANA PRODUTORA", "AN_A 100%", "BRUNO VENDEDOR"});
        // Davi never appears, even with inactive producers shown, because he does not receive
        // commission.
        QTest::newRow("inactive too") << "" << false
                                      << QStringList({"ANA PRODUTORA", "AN_A 100%", "BRUNO VENDEDOR", "CARLA INATIVA"});
        QTest::newRow("prefix") << "AN" << true << QStringList({"ANA PRODUTORA", "AN_A 100%"});
        // Typed AN_ is taken literally: as a LIKE pattern it would also match ANA PRODUTORA.
        QTest::newRow("underscore is a letter") << "AN_" << true << QStringList({"AN_A 100%"});
        QTest::newRow("percent is a letter") << "AN_A 100%" << true << QStringList({"AN_A 100%"});
        QTest::newRow("inactive by name") << "C" << false << QStringList({"CARLA INATIVA"});
        QTest::newRow("inactive hidden") << "C" << true << QStringList();
    }
    void producerListNarrowsByNameAndActivity()
    {
        QFETCH(QString, typed);
        QFETCH(bool, activeOnly);
        QFETCH(QStringList, expected);
        TfrmBaixaComissao w;
        if (!activeOnly)
            w.tsProdutores->chkSomenteAtivos->click();
        w.tsProdutores->edtNomeProdutor->setText(typed);
        QCOMPARE(column(w.tsProdutores->qryProdutores, "nome"), expected);
    }

    void doubleClickListsThePeriodAndPesquisarEverything()
    {
        TfrmBaixaComissao w;
        w.tsProdutores->edtNomeProdutor->setText("ANA");
        // Enter on the producer grid opens the details page with that producer's entries in the
        // period.
        QTest::keyClick(w.tsProdutores->grdProdutores, Qt::Key_Return);
        CommissionDetailsPage *p = w.tsDetalhes;
        QCOMPARE(w.PageControl1->currentWidget(), p);
        // Last month's entry and next month's stay out of the period.
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"100", "50.25"}));
        // 100 + 50.25 = 150,25 for Ana within 01/03 to 20/03.
        QCOMPARE(p->lblValorPendente->text(), QString("150,25"));
        // Pesquisar drops the period: Ana's four pending entries, 30 + 100 + 50.25 + 12.5 =
        // 192,75.
        w.btnPesquisar->click();
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"30", "100", "50.25", "12.5"}));
        QCOMPARE(p->lblValorPendente->text(), QString("192,75"));
    }

    void typingWithoutAFilterKindChangesNothing()
    {
        TfrmBaixaComissao w;
        w.tsProdutores->edtNomeProdutor->setText("ANA");
        // Emits the grid's doubleClicked signal directly for row 0, Ana being the only match of
        // ANA.
        w.tsProdutores->grdProdutores->doubleClicked(w.tsProdutores->qryProdutores->index(0, 0));
        CommissionDetailsPage *p = w.tsDetalhes;
        const QStringList before = rows(p->qryComissoes);
        // No filter kind is checked (checkedId -1), so typing into the filter box must leave the
        // rows and total as they were.
        QTest::keyClicks(p->edtFiltro, "MARIA");
        QCOMPARE(rows(p->qryComissoes), before);
        QCOMPARE(p->lblValorPendente->text(), QString("150,25"));
    }

    void textFilters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("total");
        // Kind 0 orders by policy number: 1002 (50.25), 2003 (30), 3001 (100). s4 has no number,
        // and a null never matches like '%', so its 12.5 is left out.
        QTest::newRow("policy number, all") << 0 << "" << "Digite o número da apólice desejada:"
                                            << QStringList({"50.25", "30", "100"}) << "180,25";
        // 20 matches the start of 2003 only.
        QTest::newRow("policy number") << 0 << "20" << "Digite o número da apólice desejada:" << QStringList({"30"})
                                       << "30,00";
        QTest::newRow("insured") << 1 << "MAR" << "Digite o nome do segurado desejado:" << QStringList({"50.25", "30"})
                                 << "80,25";
        // A quote is matched as a character without breaking the statement: nothing matches and
        // the total still reads 0,00.
        QTest::newRow("insured, a quote") << 1 << "MAR'" << "Digite o nome do segurado desejado:" << QStringList()
                                          << "0,00";
        // Kind 2 compares the policy's code; only the 100 entry's policy code begins with 1.
        QTest::newRow("policy code") << 2 << QString::number(1) << "Digite o código do seguro desejado:"
                                     << QStringList({"100"}) << "100,00";
        // % is taken literally, so no code matches.
        QTest::newRow("policy code, a wildcard") << 2 << "%" << "Digite o código do seguro desejado:" << QStringList()
                                                 << "0,00";
    }
    void textFilters()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, prompt);
        QFETCH(QStringList, expected);
        QFETCH(QString, total);
        TfrmBaixaComissao w;
        w.tsProdutores->edtNomeProdutor->setText("ANA");
        w.tsProdutores->grdProdutores->doubleClicked(w.tsProdutores->qryProdutores->index(0, 0));
        CommissionDetailsPage *p = w.tsDetalhes;
        p->filtros->button(kind)->click();
        QCOMPARE(p->lblFiltro->text(), prompt);
        p->edtFiltro->setText(typed);
        // The text filter ignores the period.
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), expected);
        QCOMPARE(p->lblValorPendente->text(), total);
    }

    void insurerFilterBeforeAChoiceTakesTheFirstByName()
    {
        TfrmBaixaComissao w;
        w.tsProdutores->edtNomeProdutor->setText("ANA");
        w.tsProdutores->grdProdutores->doubleClicked(w.tsProdutores->qryProdutores->index(0, 0));
        CommissionDetailsPage *p = w.tsDetalhes;
        // Two insurers are listed; ALFA comes first by name although it was inserted second.
        QCOMPARE(p->lcbSeguradora->count(), 2);
        p->chkSeguradora->click();
        QVERIFY(p->lcbSeguradora->isEnabled());
        // Checking the box without a choice filters by ALFA and ignores the period: Ana's 50.25
        // (s2) and 12.5 (s4, due 25/04) make 62,75.
        QCOMPARE(p->lcbSeguradora->currentText(), QString("ALFA SEGUROS"));
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"50.25", "12.5"}));
        QCOMPARE(p->lblValorPendente->text(), QString("62,75"));
        // Choosing the other insurer, then a text filter on top of it.
        p->lcbSeguradora->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is sent as a user's choice would
        // send it. BETA gives s3's 30 and s1's 100 by due date.
        emit p->lcbSeguradora->activated(1);
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"30", "100"}));
        p->filtros->button(1)->click();
        // The insured filter on top of BETA leaves Joao's s1 entry, 100.
        p->edtFiltro->setText("JOAO");
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"100"}));
        // Off again: the producer's entries of every insurer, still narrowed by the text.
        p->chkSeguradora->click();
        QVERIFY(!p->lcbSeguradora->isEnabled());
        // Unchecked, Joao's entries at both insurers remain: s1's 100 and s4's 12.5.
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"100", "12.5"}));
    }

    // The lists and totals give the rows, the order and the sums of the statements as first written.
    void sameRowsOrderAndTotalsAsFirstWritten_data()
    {
        QTest::addColumn<int>("producer"); // 0: everyone's
        QTest::addColumn<bool>("period");
        QTest::addColumn<bool>("insurer");
        // -1 means no text filter kind, ordering by due date.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("orderField");
        QTest::newRow("everyone") << 0 << false << false << -1 << "" << "" << "dtvencimento";
        QTest::newRow("period") << 1 << true << false << -1 << ""
                                << " and   comissao_produtor.dtvencimento between '20240301' and '20240320'"
                                << "dtvencimento";
        QTest::newRow("search") << 1 << false << false << -1 << "" << "" << "dtvencimento";
        QTest::newRow("insurer") << 1 << false << true << -1 << "" << " and   cadseguradora.codseguradora=%I"
                                 << "dtvencimento";
        QTest::newRow("policy number") << 1 << false << false << 0 << "" << " and   cadseguros.apolice like '%'"
                                       << "apolice";
        QTest::newRow("insured") << 1 << false << true << 1 << "M"
                                 << " and   cadseguradora.codseguradora=%I and   cadcliente.cliente like 'M%'" << "cliente";
        QTest::newRow("policy code") << 1 << false << false << 2 << "" << " and   cadseguros.codseguros like '%'"
                                     << "codseguros";
    }
    void sameRowsOrderAndTotalsAsFirstWritten()
    {
        QFETCH(int, producer);
        QFETCH(bool, period);
        QFETCH(bool, insurer);
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, tail);
        QFETCH(QString, orderField);
        // More entries, with ties in every order.
        for (int i = 0; i < 6; ++i) {
            // Twelve entries due on the same day, six for Ana alternating s2 and s3 and six for
            // Bruno on s1, so every order has ties.
            comissao(ana, i % 2 ? s2 : s3, d("12/03/2024"), 1.0 + i);
            comissao(bruno, s1, d("12/03/2024"), 2.0 + i);
        }
        TfrmBaixaComissao w;
        CommissionDetailsPage *p = w.tsDetalhes;
        QString refTail = tail;
        refTail.replace("%I", QString::number(alfa));
        if (producer) {
            w.tsProdutores->edtNomeProdutor->setText("ANA");
            if (period) {
                // The period case goes through the double-click; the others go through Pesquisar,
                // which drops the period.
                w.grdProdutoresDblClick();
            } else {
                if (insurer)
                    p->chkSeguradora->click();
                w.btnPesquisar->click();
                if (kind >= 0) {
                    p->filtros->button(kind)->click();
                    p->edtFiltro->setText(typed);
                }
            }
        }
        const QString ref = producer ? kRefList + " and   cadfunc.codfunc=" + QString::number(ana) + refTail
                                     : kRefList;
        // The text filter kinds order by policy number, client name and policy code; without one
        // the order is by due date.
        const QString order = kind < 0 ? "comissao_produtor.dtvencimento"
                                       : QStringList({"cadseguros.apolice", "cadcliente.cliente", "cadseguros.codseguros"})
                                             .at(kind);
        QStringList expected = Fixture::rows(ref + " order by " + order);
        QStringList got = rows(p->qryComissoes);
        // An empty list would make both comparisons pass trivially.
        QVERIFY(!got.isEmpty());
        // The same order of the ordering column, the same rows.
        QStringList expectedOrder;
        // Rows tying on the ordering column may come in any order, so the sequence is compared on
        // that column alone and the full rows as sorted sets.
        QSqlQuery q = Sql::exec(ref + " order by " + order);
        while (q.next())
            expectedOrder << q.value(orderField).toString();
        QCOMPARE(column(p->qryComissoes, orderField), expectedOrder);
        expected.sort();
        got.sort();
        QCOMPARE(got, expected);
        if (producer) {
            // The total is compared only for a chosen producer, formatted through Fmt::amount as
            // the label shows it.
            const double total = Sql::scalar(kRefTotal + " and   cadfunc.codfunc=" + QString::number(ana) + refTail).toDouble();
            QCOMPARE(p->lblValorPendente->text(), Fmt::amount(total));
        }
    }

    void entriesPaidOneByOneReachTheReceipt()
    {
        TfrmBaixaComissao w;
        QVERIFY(RegistryTest::showActive(w));
        w.tsProdutores->edtNomeProdutor->setText("ANA");
        w.grdProdutoresDblClick();
        CommissionDetailsPage *p = w.tsDetalhes;
        // Ana's two entries in the period, 100 and 50.25.
        QCOMPARE(p->qryComissoes->rowCount(), 2);
        // The first: today's date proposed, answered Yes.
        QCOMPARE(settle(w, "20032024", QMessageBox::Yes), QString("Deseja realmente baixar essa comissão?"));
        // Yes writes the date, hides the panel and refreshes list and total: 150,25 minus 100
        // leaves 50,25.
        QVERIFY(!p->pnlDataPagamento->isVisible());
        QCOMPARE(column(p->qryComissoes, "vlcomissao"), QStringList({"50.25"}));
        QCOMPARE(p->lblValorPendente->text(), QString("50,25"));
        // The only one left: the list empties and the total reads 0,00.
        QCOMPARE(settle(w, "20032024", QMessageBox::Yes), QString("Deseja realmente baixar essa comissão?"));
        QCOMPARE(p->qryComissoes->rowCount(), 0);
        QCOMPARE(p->lblValorPendente->text(), QString("0,00"));
        // Both entries now carry 20/03/2024; Ana's earlier payment on 06/03 is not counted.
        QCOMPARE(Sql::scalar("select count(*) from comissao_produtor where dtpagamento = '2024-03-20'").toInt(), 2);
        // "Baixar Comissão" on the empty list does nothing.
        p->mnuBaixarComissao->trigger();
        QVERIFY(!p->pnlDataPagamento->isVisible());

        // The commission receipt lists what was paid today, summed.
        TfrmReciboComissao recibo;
        // Row 1 holds Ana's payments of the day summed: 100 + 50.25 = 150.25.
        QCOMPARE(recibo.qryLista->rowCount(), 2);
        QCOMPARE(recibo.qryLista->value(1, "nome").toString(), QString("ANA PRODUTORA"));
        QCOMPARE(recibo.qryLista->value(1, "DTPAGAMENTO").toDate(), d("20/03/2024"));
        QCOMPARE(recibo.qryLista->value(1, "VLCOMISSAO").toDouble(), 150.25);
    }

    void noWritesNothingAndAnInvalidDateKeepsThePanel()
    {
        TfrmBaixaComissao w;
        QVERIFY(RegistryTest::showActive(w));
        w.tsProdutores->edtNomeProdutor->setText("BRUNO");
        w.grdProdutoresDblClick();
        CommissionDetailsPage *p = w.tsDetalhes;
        // No writes nothing: the panel closes and Bruno's single entry, 70, stays pending.
        QCOMPARE(settle(w, "20032024", QMessageBox::No), QString("Deseja realmente baixar essa comissão?"));
        QVERIFY(!p->pnlDataPagamento->isVisible());
        QCOMPARE(p->qryComissoes->rowCount(), 1);

        // An impossible date: Yes, then the conversion error; nothing written, the panel stays.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        p->mnuBaixarComissao->trigger();
        p->edtDataPagamento->selectAll();
        QTest::keyClicks(p->edtDataPagamento, "31022024");
        // Two answers are armed: Yes for the confirmation, then Ok for the error box that follows
        // it.
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer error(QMessageBox::Ok);
        p->grdComissoes->setFocus(Qt::TabFocusReason);
        QVERIFY(error.wait());
        QCOMPARE(error.icon(), QMessageBox::Critical);
        QVERIFY2(error.text().contains("31/02/2024"), qPrintable(error.text()));
        QVERIFY(p->pnlDataPagamento->isVisible());
        // Only Ana's entry paid on 06/03 has a date, so the impossible date wrote nothing.
        QCOMPARE(Sql::scalar("select count(*) from comissao_produtor where dtpagamento is not null").toInt(), 1);
        // Typed right, it goes through.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Armed before the focus leaves the date box, which is what brings up the confirmation
        // again.
        ModalAnswer again(QMessageBox::Yes);
        p->edtDataPagamento->setFocus();
        p->edtDataPagamento->selectAll();
        QTest::keyClicks(p->edtDataPagamento, "19032024");
        p->grdComissoes->setFocus(Qt::TabFocusReason);
        QVERIFY(again.wait());
        QTRY_VERIFY(!p->pnlDataPagamento->isVisible());
        QCOMPARE(Sql::scalar("select dtpagamento from comissao_produtor where codfunc = ?", {bruno}).toDate(),
                 d("19/03/2024"));
    }

    void settlingFromEveryonesList()
    {
        TfrmBaixaComissao w;
        QVERIFY(RegistryTest::showActive(w));
        w.PageControl1->setCurrentWidget(w.tsDetalhes);
        CommissionDetailsPage *p = w.tsDetalhes;
        // Everyone's list as the window opens: all six pending entries.
        QCOMPARE(p->qryComissoes->rowCount(), 6);
        // Row 1 is Carla's 5, due 01/03; the producer label follows the current row even for an
        // inactive producer.
        p->grdComissoes->setCurrentIndex(p->qryComissoes->index(1, 0));
        QCOMPARE(p->lblProdutor->text(), QString("CARLA INATIVA"));
        QCOMPARE(settle(w, "20032024", QMessageBox::Yes), QString("Deseja realmente baixar essa comissão?"));
        QCOMPARE(p->qryComissoes->rowCount(), 5);
        // No total is shown for everyone's list, even after a payment.
        QCOMPARE(p->lblValorPendente->text(), QString());
        QCOMPARE(Sql::scalar("select dtpagamento from comissao_produtor where codfunc = ?", {carla}).toDate(),
                 d("20/03/2024"));
    }
};

QTEST_MAIN(TstBaixaComissao)
#include "tst_baixacomissao.moc"
