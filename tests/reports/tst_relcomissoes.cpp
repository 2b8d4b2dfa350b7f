// The producer commission reports: the analytic, the pending/paid/general and the paid windows, their
// statements against the literal ones on small data, their totals and printouts.
#include "referencestatements.h"
#include "modal.h"
#include "pdftext.h"
#include "forms/lookupcombo.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "reportdata.h"
#include "reports/commissionstatements.h"
#include "reports/tfrmrelcomissaoanalitica.h"
#include "reports/tfrmrelcomissaogeral.h"
#include "reports/tfrmrelcomissoespagas.h"
#include "shell/windowtable.h"
#include "testdb.h"
#include "testsession.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QtTest>
#include <algorithm>

namespace {

// Every row of a statement as text (numbers with four decimals), in order or sorted; columns named in
// `skip` left out (a column the statement leaves to the server's choice).
QList<QStringList> rows(const QString &sql, const QVariantList &values = {}, bool sorted = false,
                        const QStringList &skip = {})
{
    QSqlQuery q = Sql::exec(sql, values);
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i) {
            // A skipped column is compared by name, ignoring case, so a differently cased column
            // name is still left out.
            if (skip.contains(q.record().fieldName(i), Qt::CaseInsensitive))
                continue;
            const QVariant v = q.value(i);
            bool number = false;
            // Any value that converts to a number is printed with four decimals, so 600 from one
            // statement and 600.0 from the other both read "600.0000". Null is tested first, so a
            // null never reads as "0.0000".
            const double d = v.toDouble(&number);
            row << (v.isNull() ? QStringLiteral("<null>") : number ? QString::number(d, 'f', 4) : v.toString());
        }
        out << row;
    }
    // Whole rows are sorted as lists of strings. Both sides of a comparison are sorted the same
    // way, which removes any dependence on the order the server returns rows in.
    if (sorted)
        std::sort(out.begin(), out.end());
    return out;
}

// Keys returned by ReportData, kept so tests can set filters by key and add rows to existing
// policies.
struct Dados {
    int ana = 0, bruno = 0, joao = 0, maria = 0, auto_ = 0, vida = 0;
    // paidWindowAtOpening adds four more commission rows to this policy.
    int tres = 0; // ANA's policy with three commission rows
};

// May 2024. ANA: a policy with three rows (100 + 200 + 300, one paid on 10/05), a shared one with BRUNO
// (ANA 50 pending, BRUNO 70 paid on 20/05), one in June; a policy whose insurer row is missing.
Dados fill()
{
    TestDb::reset();
    TestSession::logIn(1, QStringLiteral("ADMIN"));
    Dados d;
    d.ana = ReportData::funcionario(QStringLiteral("ANA PRODUTORA"));
    d.bruno = ReportData::funcionario(QStringLiteral("BRUNO PRODUTOR"));
    d.joao = ReportData::corretor(QStringLiteral("JOÃO CORRETOR"));
    d.maria = ReportData::corretor(QStringLiteral("MARIA CORRETORA"));
    const int alfa = ReportData::seguradora(QStringLiteral("ALFA SEGUROS"));
    d.auto_ = ReportData::ramo(QStringLiteral("AUTOMÓVEL"));
    d.vida = ReportData::ramo(QStringLiteral("VIDA"));
    const int c1 = ReportData::cliente(QStringLiteral("CLIENTE UM")), c2 = ReportData::cliente(QStringLiteral("CLIENTE DOIS"));
    // The proposal number is derived from the policy number, for example 1001 gives "6001".
    auto policy = [&](int cli, int seg, int ramo, int cor, double premio, QDate remessa, int apolice) {
        ReportData::Apolice a;
        a.cliente = cli;
        a.seguradora = seg;
        a.ramo = ramo;
        a.corretor = cor;
        a.premio = premio;
        a.remessa = remessa;
        a.apolice = apolice;
        a.proposta = QString::number(apolice + 5000);
        return ReportData::apolice(a);
    };
    d.tres = policy(c1, alfa, d.auto_, d.joao, 3000, QDate(2024, 5, 3), 1001);
    // Of ANA's three rows on policy 1001, only the first is paid, on 10/05. In May this puts 100
    // among the paid rows and 200 + 300 among the pending ones.
    ReportData::comissaoProdutor(d.ana, d.tres, 1, 100, 1000, QDate(2024, 5, 10));
    ReportData::comissaoProdutor(d.ana, d.tres, 2, 200, 2000);
    ReportData::comissaoProdutor(d.ana, d.tres, 3, 300, 3000);
    // Remitted on 20/05. ANA's 50 stays pending, while BRUNO's 70 is paid. A single-producer
    // filter therefore splits this policy between them.
    const int dividida = policy(c2, alfa, d.vida, d.maria, 500, QDate(2024, 5, 20), 1002);
    ReportData::comissaoProdutor(d.ana, dividida, 1, 50, 500);
    ReportData::comissaoProdutor(d.bruno, dividida, 1, 70, 700, QDate(2024, 5, 20));
    // Paid on 31/05 but remitted on 02/06, so it counts in May by payment date and not by
    // remittance date.
    const int junho = policy(c1, alfa, d.auto_, d.joao, 900, QDate(2024, 6, 2), 1003);
    ReportData::comissaoProdutor(d.ana, junho, 1, 90, 900, QDate(2024, 5, 31));
    // Insurer code 999 has no insurer row. The window totals and the remittance-date paid total
    // leave out this policy's 800 premium and its 80 commission.
    const int semSeguradora = policy(c2, 999, d.auto_, d.joao, 800, QDate(2024, 5, 5), 1004);
    ReportData::comissaoProdutor(d.ana, semSeguradora, 1, 80, 800, QDate(2024, 5, 6));
    return d;
}

void period(ReportFilterWindow &w, const QString &a, const QString &b)
{
    w.d1->setText(a);
    w.d2->setText(b);
    w.btnPesquisar->click();
}

}

class TstRelComissoes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fmt::installLocale(QCoreApplication::instance());
        TESTDB_INIT();
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void windowsOpenFromTheirActions_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("caption");
        QTest::newRow("analytic") << "RelComissAnalitico" << "Relação de Comissão Analítica - Por Ramo";
        QTest::newRow("pending") << "RelComissPendente" << "Relação de Comissão - Pendentes";
        QTest::newRow("paid") << "RelComissoesPagas" << "Relatório de Comissoes Pagas - Produtor";
    }
    // Each action name must resolve to a factory whose dialog is a ReportFilterWindow with the
    // expected caption.
    void windowsOpenFromTheirActions()
    {
        QFETCH(QString, acao);
        QFETCH(QString, caption);
        fill();
        const WindowRunner::Factory fabrica = WindowTable::factory(acao);
        QVERIFY(fabrica);
        // The dialog is built without a parent, so the unique_ptr is its only owner and deletes it
        // when the test ends.
        std::unique_ptr<QDialog> w(fabrica(nullptr));
        QVERIFY(qobject_cast<ReportFilterWindow *>(w.get()));
        QCOMPARE(w->windowTitle(), caption);
    }

    void analyticStatementsGiveTheReferenceRows_data()
    {
        QTest::addColumn<bool>("corretor");
        QTest::newRow("all brokers") << false;
        QTest::newRow("one broker") << true;
    }
    void analyticStatementsGiveTheReferenceRows()
    {
        QFETCH(bool, corretor);
        const Dados d = fill();
        // The reference premium total also adds policies whose insurer row is missing, which the list and
        // the count leave out; the window's total leaves them out as well (analyticThreeRowsOnePolicy).
        Sql::exec("delete from cadseguros where codseguradora = 999");
        CommissionFilter f;
        f.d1 = QDate(2024, 5, 1);
        f.d2 = QDate(2024, 5, 31);
        f.produtor = d.ana;
        if (corretor)
            f.corretor = d.joao;
        const Sql::Statement lista = CommissionStatements::analiticaLista(f), total = CommissionStatements::analiticaTotal(f),
                             ramos = CommissionStatements::analiticaRamos(f);
        // Only the window's list carries a codramo column, so it is dropped from that side alone.
        // Both sides are sorted before comparing.
        QCOMPARE(rows(lista.sql, lista.values, true, {"codramo"}), rows(ReferenceStatements::analiticaLista(f), {}, true));
        QCOMPARE(rows(total.sql, total.values), rows(ReferenceStatements::analiticaTotal(f)));
        QCOMPARE(rows(ramos.sql, ramos.values), rows(ReferenceStatements::analiticaRamos(f)));
        // With JOÃO only policy 1001 is left. MARIA's policy 1002 joins it for all brokers, and
        // the June policy never counts, so the counts are 1 and 2.
        QCOMPARE(rows(lista.sql, lista.values).size(), corretor ? 1 : 2);
    }

    // A policy with three commission rows is one line with their sum; the totals count three rows and
    // add its premium once; the printed totals are the window's.
    void analyticThreeRowsOnePolicy()
    {
        const Dados d = fill();
        TfrmRelComissaoAnalitica w;
        // The analytic window opens on the first producer rather than on all producers.
        QCOMPARE(w.filtroProdutor->currentName(), QStringLiteral("ANA PRODUTORA"));
        w.chkTodosCorretores->click();
        QCOMPARE(w.filtroCorretor->displayText(), QStringLiteral("TODOS OS CORRETORES"));
        QVERIFY(!w.filtroCorretor->list()->isEnabled());
        period(w, "01/05/2024", "31/05/2024");
        QCOMPARE(w.qryLista->rowCount(), 2);
        const int row = w.qryLista->findRow("apolice", 1001);
        QVERIFY(row >= 0);
        // The three rows of policy 1001 are summed into one line: 100 + 200 + 300 = 600.
        QCOMPARE(w.qryLista->value(row, "vlcomissao").toDouble(), 600.0);
        // The percentage is the line's commission over the policy premium: 600 / 3000 = 20.
        QCOMPARE(w.qryLista->value(row, "per_comiss").toDouble(), 20.0);
        QCOMPARE(w.lblQtde->text(), QStringLiteral("4"));           // 3 + 1 commission rows
        QCOMPARE(w.lblComissao->text(), QStringLiteral("650,00"));
        QCOMPARE(w.lblPremio->text(), QStringLiteral("3.500,00"));  // 3.000 once + 500; not the policy without insurer
        keepSnapshot(w, QStringLiteral("comissao-analitica"));

        const QString all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("comissao-analitica.pdf")).join('\n');
        QVERIFY2(all.contains("Relatório de Produção - Analítico"), qPrintable(all));
        QVERIFY(all.contains("Produtor:ANA PRODUTORA"));
        QVERIFY(all.contains("Corretor: TODOS OS CORRETORES"));
        // Each line's header with its own figures, the lines in name order.
        QVERIFY(all.contains(QRegularExpression("Ramo:\\s+AUTOMÓVEL\\s+Qtde:\\s+3\\s+Vl. Comis.:\\s+600,00\\s+Tot. Prêmio:\\s+6.000,00")));
        QVERIFY(all.contains(QRegularExpression("Ramo:\\s+VIDA\\s+Qtde:\\s+1\\s+Vl. Comis.:\\s+50,00\\s+Tot. Prêmio:\\s+500,00")));
        QVERIFY(all.indexOf("AUTOMÓVEL") < all.indexOf("VIDA"));
        // The printed grand totals are the same three figures the window's labels show.
        QVERIFY(all.contains(QRegularExpression("Total de Propóstas:\\s+4\\s+Total da Comissão:\\s+650,00\\s+Prêmio Total:\\s+3.500,00")));

        // One broker: the list's current broker is required.
        w.chkTodosCorretores->click();
        // Unticking "all brokers" enables the list. Choosing MARIA leaves only her policy 1002,
        // with ANA's 50.
        QVERIFY(w.filtroCorretor->list()->isEnabled());
        w.filtroCorretor->list()->selectKey(d.maria);
        w.filtroCorretor->list()->hidePopup();
        QTRY_COMPARE(w.filtroCorretor->displayText(), QStringLiteral("MARIA CORRETORA"));
        QCOMPARE(w.qryLista->rowCount(), 1);
        QCOMPARE(w.lblComissao->text(), QStringLiteral("50,00"));
    }

    void analyticEmptyPeriodRefusesToPrint()
    {
        fill();
        TfrmRelComissaoAnalitica w;
        period(w, "01/01/2023", "31/01/2023");
        QCOMPARE(w.qryLista->rowCount(), 0);
        QCOMPARE(w.lblQtde->text(), QStringLiteral("0"));
        ModalAnswer ok(QMessageBox::Ok);
        // With nothing listed, print is refused with a message and no report is built.
        w.btnImprimir->click();
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), QStringLiteral("Não há comissão nesse período escolhido."));
    }

    void generalStatementsGiveTheReferenceRows_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<bool>("vigencia");
        QTest::newRow("Pendente") << int(CommissionFilter::Pendente) << "" << false;
        QTest::newRow("Pagas") << int(CommissionFilter::Pagas) << "" << false;
        QTest::newRow("Geral") << int(CommissionFilter::Geral) << "" << false;
        QTest::newRow("Geral, start of cover") << int(CommissionFilter::Geral) << "" << true;
        QTest::newRow("Geral, producer BRUNO") << int(CommissionFilter::Geral) << "produtor" << false;
        QTest::newRow("Pagas, all four filters") << int(CommissionFilter::Pagas) << "todos" << false;
    }
    void generalStatementsGiveTheReferenceRows()
    {
        QFETCH(int, tipo);
        QFETCH(QString, filtro);
        QFETCH(bool, vigencia);
        const Dados d = fill();
        CommissionFilter f;
        f.d1 = QDate(2024, 5, 1);
        f.d2 = QDate(2024, 5, 31);
        f.tipo = CommissionFilter::Kind(tipo);
        f.inicioVigencia = vigencia;
        // "produtor" limits the statements to BRUNO, whose only row is the 70 paid on policy 1002.
        if (filtro == "produtor")
            f.produtor = d.bruno;
        if (filtro == "todos") {
            f.produtor = d.ana;
            f.corretor = d.joao;
            f.ramo = d.auto_;
            // cadseguradora holds only ALFA, since code 999 was never given a row, so the scalar
            // picks ALFA's code.
            f.seguradora = Sql::scalar("select codseguradora from cadseguradora");
        }
        const Sql::Statement lista = CommissionStatements::geralLista(f), ramos = CommissionStatements::geralRamos(f);
        // Which producer's name a policy of two producers shows is the server's choice.
        QCOMPARE(rows(lista.sql, lista.values, true, {"codramo", "codfunc", "nome"}),
                 rows(ReferenceStatements::geral(f, false), {}, true, {"codfunc", "nome"}));
        // Compared in server order, so both statements must sort their per-line rows the same way.
        QCOMPARE(rows(ramos.sql, ramos.values), rows(ReferenceStatements::geral(f, true)));
    }

    // "Pendente" at opening, "Pagas" and "Geral" re-run the search; the totals walk the list.
    void generalKinds_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("comissao");
        QTest::addColumn<QString>("premio");
        // For ANA and BRUNO together, policies 1001 and 1002 are listed. Pending = 200 + 300 + 50
        // = 550; paid = 100 + 70 = 170; general = 600 + 50 + 70 = 720. The premium counts each
        // listed policy once: 3.000 + 500.
        QTest::newRow("Pendente") << 0 << 2 << "550,00" << "3.500,00";
        QTest::newRow("Pagas") << 1 << 2 << "170,00" << "3.500,00";
        QTest::newRow("Geral") << 2 << 2 << "720,00" << "3.500,00";
    }
    void generalKinds()
    {
        QFETCH(int, tipo);
        QFETCH(int, linhas);
        QFETCH(QString, comissao);
        QFETCH(QString, premio);
        fill();
        TfrmRelComissaoGeral w;
        QCOMPARE(w.rgTipoRelatorio->checkedId(), int(TfrmRelComissaoGeral::Pendente));
        period(w, "01/05/2024", "31/05/2024");
        // Button ids 0, 1 and 2 match Pendente, Pagas and Geral, the order of the tipos list
        // below.
        w.rgTipoRelatorio->button(tipo)->click();
        QCOMPARE(w.qryLista->rowCount(), linhas);
        QCOMPARE(w.lblQtde->text(), QString::number(linhas));
        QCOMPARE(w.lblComissao->text(), comissao);
        QCOMPARE(w.lblPremio->text(), premio);
        const QString all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("comissao-geral-%1.pdf").arg(tipo)).join('\n');
        const QStringList tipos{"Pendentes", "Pagas", "Gerais"};
        QVERIFY2(all.contains("Relatório de Comissões " + tipos.at(tipo) + " - Analítico"), qPrintable(all));
        QVERIFY(all.contains(QRegularExpression("Total de Propóstas:\\s+" + QString::number(linhas)
                                                + "\\s+Total da Comissão:\\s+" + QRegularExpression::escape(comissao)
                                                + "\\s+Prêmio Total:\\s+" + QRegularExpression::escape(premio))));
        QVERIFY(all.contains(QRegularExpression("Ramo:\\s+AUTOMÓVEL")));
        if (tipo == 2)
            keepSnapshot(w, QStringLiteral("comissao-geral"));
    }

    void generalEmptyRefusesToPrint()
    {
        fill();
        TfrmRelComissaoGeral w;
        period(w, "01/01/2023", "31/01/2023");
        QCOMPARE(w.lblQtde->text(), QStringLiteral("0"));
        ModalAnswer ok(QMessageBox::Ok);
        w.btnImprimir->click();
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), QStringLiteral("Não há registros para o período e filtros desejados."));
    }

    // The statement memo is shown to the user of code 1 only, with the statement's values.
    void statementMemoOnlyForUserOne_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("user 1") << 1 << true;
        QTest::newRow("user 2") << 2 << false;
        QTest::newRow("user 10") << 10 << false;
    }
    void statementMemoOnlyForUserOne()
    {
        QFETCH(int, usuario);
        QFETCH(bool, visivel);
        fill();
        // fill logged in as user 1, so logging in again makes the window see this user's code.
        TestSession::logIn(usuario, QStringLiteral("USUARIO"));
        TfrmRelComissaoGeral w;
        // isVisible is false while the window itself is hidden, so without show() the user-1 row
        // would fail.
        w.show();
        period(w, "01/05/2024", "31/05/2024");
        QCOMPARE(w.memoComando->isVisible(), visivel);
        // The memo holds the statement with its values written in. For example, 01/05/2024 appears
        // as '20240501', and no '?' placeholder is left.
        QVERIFY2(w.memoComando->toPlainText().contains("between '20240501' and '20240531'"),
                 qPrintable(w.memoComando->toPlainText()));
        QVERIFY(!w.memoComando->toPlainText().contains('?'));
    }

    void paidStatementsGiveTheReferenceRows_data()
    {
        QTest::addColumn<bool>("produtor");
        QTest::addColumn<bool>("porPagamento");
        QTest::newRow("producer, payment") << true << true;
        QTest::newRow("producer, remittance") << true << false;
        QTest::newRow("all, payment") << false << true;
        QTest::newRow("all, remittance") << false << false;
    }
    void paidStatementsGiveTheReferenceRows()
    {
        QFETCH(bool, produtor);
        QFETCH(bool, porPagamento);
        const Dados d = fill();
        CommissionFilter f;
        f.d1 = QDate(2024, 5, 1);
        f.d2 = QDate(2024, 5, 31);
        f.porPagamento = porPagamento;
        if (produtor)
            f.produtor = d.ana;
        const Sql::Statement lista = CommissionStatements::pagasLista(f), total = CommissionStatements::pagasTotal(f);
        // The list is compared sorted. The total is a single row, so its order cannot differ.
        QCOMPARE(rows(lista.sql, lista.values, true), rows(ReferenceStatements::pagas(f, false), {}, true));
        QCOMPARE(rows(total.sql, total.values), rows(ReferenceStatements::pagas(f, true)));
    }

    // Opened untouched: the commissions paid from the first of the month to today, of every producer.
    void paidWindowAtOpening()
    {
        const Dados d = fill();
        const QDate hoje = QDate::currentDate();
        // BRUNO is paid today, ANA on the first of this month, ANA the day before it, and ANA is
        // left pending. All four rows are on policy 1001, which was remitted on 03/05/2024.
        ReportData::comissaoProdutor(d.bruno, d.tres, 9, 11.11, 100, hoje);
        ReportData::comissaoProdutor(d.ana, d.tres, 8, 22.22, 100, QDate(hoje.year(), hoje.month(), 1));
        ReportData::comissaoProdutor(d.ana, d.tres, 7, 33.33, 100, QDate(hoje.year(), hoje.month(), 1).addDays(-1));
        ReportData::comissaoProdutor(d.ana, d.tres, 6, 44.44, 100); // pending
        TfrmRelComissoesPagas w;
        QCOMPARE(w.dateKind(), int(TfrmRelComissoesPagas::DtPagamento));
        QCOMPARE(w.lblPeriodo->text(), QStringLiteral("Período de Pagamento:"));
        QCOMPARE(w.filtroProdutor->displayText(), QStringLiteral("TODOS OS PRODUTORES"));
        // At opening the period runs from the first of the month to today by payment date. Only
        // 11.11 and 22.22 fall inside, giving 33,33. The day-before row and the pending one fall
        // outside.
        QCOMPARE(w.qryLista->rowCount(), 2);
        QCOMPARE(w.lblTotal->text(), QStringLiteral("33,33"));
        keepSnapshot(w, QStringLiteral("comissoes-pagas"));

        // By remittance date: May's paid rows.
        period(w, "01/05/2024", "31/05/2024");
        // The label and total change right after the click, so switching the date kind re-runs the
        // search with the period already typed. By remittance every paid row of policy 1001 counts
        // whatever its payment date, plus BRUNO's 70. The June policy's 90 and the insurer-less
        // policy's 80 are left out.
        w.dateKinds()->button(TfrmRelComissoesPagas::DtRemessa)->click();
        QCOMPARE(w.lblPeriodo->text(), QStringLiteral("Período de Remessa:"));
        QCOMPARE(w.lblTotal->text(), Fmt::amount(100 + 70 + 11.11 + 22.22 + 33.33));
        // One producer.
        w.filtroProdutor->check()->click();
        QCOMPARE(w.filtroProdutor->displayText(), QStringLiteral("ANA PRODUTORA"));
        // ANA alone drops BRUNO's 70 and 11.11: 100 + 22.22 + 33.33 = 155,55.
        QCOMPARE(w.lblTotal->text(), Fmt::amount(100 + 22.22 + 33.33));
        const QString all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("comissoes-pagas.pdf")).join('\n');
        QVERIFY2(all.contains("Filtro: ANA PRODUTORA"), qPrintable(all));
        QVERIFY(all.contains(QRegularExpression("Total de Comissão:\\s+155,55")));
    }

    void paidWindowPrintsAnEmptyReport()
    {
        fill();
        TfrmRelComissoesPagas w;
        period(w, "01/01/2023", "31/01/2023");
        QCOMPARE(w.qryLista->rowCount(), 0);
        // Unlike the analytic and general windows, an empty period still prints: one page with a
        // zero total.
        const QStringList pages = pdfPages(w.criarRelatorio()->layout());
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.at(0).contains("Relação de Comissões Pagas"));
        QVERIFY(pages.at(0).contains(QRegularExpression("Total de Comissão:\\s+0,00")));
    }
};

QTEST_MAIN(TstRelComissoes)
#include "tst_relcomissoes.moc"
