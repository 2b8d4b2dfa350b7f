// The paid and pending brokerage commission reports: statements against the literal ones, filters and
// their labels, the inclusive end date, missing rows left out, printing.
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
#include "reports/brokeragestatements.h"
#include "reports/tfrmrelcomissaopagacorretor.h"
#include "reports/tfrmrelcomissaopendentecorretor.h"
#include "shell/windowtable.h"
#include "testdb.h"
#include "testsession.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QtTest>
#include <algorithm>

namespace {

// Runs the statement with its bound values and turns each row into a list of strings, one per
// column. It then sorts the rows, so two statements that return the same rows in a different order
// still compare equal.
QList<QStringList> rows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q = Sql::exec(sql, values);
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << row;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Holds the ids that ReportData returned for the rows fill creates. The tests filter by these ids
// instead of relying on fixed key values.
struct Dados {
    int alfa = 0, beta = 0, auto_ = 0, vida = 0, joao = 0, maria = 0;
};

// Paid in May 2024: 100 on 01/05, 200 on 31/05 (the end date), 400 on 01/06; pending: 1.000 and 2.000;
// a paid row and a pending one whose policy's line row is missing.
Dados fill()
{
    // Every test calls fill, so each starts from an emptied database. The logged-in user's name,
    // OPERADOR, is the one the printout shows after "Usuário(a):".
    TestDb::reset();
    TestSession::logIn(3, QStringLiteral("OPERADOR"));
    Dados d;
    d.alfa = ReportData::seguradora(QStringLiteral("ALFA SEGUROS"));
    d.beta = ReportData::seguradora(QStringLiteral("BETA SEGURADORA"));
    d.auto_ = ReportData::ramo(QStringLiteral("AUTOMÓVEL"));
    d.vida = ReportData::ramo(QStringLiteral("VIDA"));
    d.joao = ReportData::corretor(QStringLiteral("JOÃO CORRETOR"));
    d.maria = ReportData::corretor(QStringLiteral("MARIA CORRETORA"));
    const int c1 = ReportData::cliente(QStringLiteral("CLIENTE UM"));
    // Every policy has the same client, a premium of 1000 and a remittance date of 02/04/2024.
    // Only the insurer, line, broker and policy number vary.
    auto policy = [&](int seg, int ramo, int cor, int apolice) {
        ReportData::Apolice a;
        a.cliente = c1;
        a.seguradora = seg;
        a.ramo = ramo;
        a.corretor = cor;
        a.premio = 1000;
        a.remessa = QDate(2024, 4, 2);
        a.apolice = apolice;
        return ReportData::apolice(a);
    };
    const int p1 = policy(d.alfa, d.auto_, d.joao, 11), p2 = policy(d.beta, d.vida, d.maria, 22),
              semRamo = policy(d.alfa, 999, d.joao, 33);
    // With 01/05–31/05 as the period, the paid rows counted are 100 and 200, a total of 300. The
    // row dated 01/06 and the 5000 on semRamo are left out. Pending: 1000 + 2000 = 3000, and the
    // 6000 on semRamo is left out.
    ReportData::comissaoCorretor(p1, 0, 100, QDate(2024, 5, 1));
    ReportData::comissaoCorretor(p2, 0, 200, QDate(2024, 5, 31));
    ReportData::comissaoCorretor(p1, 1, 400, QDate(2024, 6, 1));
    ReportData::comissaoCorretor(p1, 2, 1000);
    ReportData::comissaoCorretor(p2, 1, 2000);
    ReportData::comissaoCorretor(semRamo, 0, 5000, QDate(2024, 5, 15));
    ReportData::comissaoCorretor(semRamo, 1, 6000);
    return d;
}

}

class TstRelComissoesCorretor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Installs the locale once, so amounts use "." for thousands and "," for decimals, as in
        // "3.000,00".
        Fmt::installLocale(QCoreApplication::instance());
        TESTDB_INIT();
    }
    // Runs after each test and fails it if a modal dialog appeared that no ModalAnswer handled.
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void statementsGiveTheReferenceRows_data()
    {
        QTest::addColumn<bool>("pagas");
        QTest::addColumn<QString>("filtro");
        // Gives six rows: paid and pending, each with no filter, the insurer filter, and the line
        // and broker filters. The filtro tag is a space-separated word list read with contains.
        for (bool pagas : {true, false}) {
            const char *k = pagas ? "paid" : "pending";
            QTest::addRow("%s, no filter", k) << pagas << "";
            QTest::addRow("%s, insurer", k) << pagas << "seguradora";
            QTest::addRow("%s, line and broker", k) << pagas << "ramo corretor";
        }
    }
    void statementsGiveTheReferenceRows()
    {
        QFETCH(bool, pagas);
        QFETCH(QString, filtro);
        const Dados d = fill();
        BrokerageFilter f;
        f.d1 = QDate(2024, 5, 1);
        f.d2 = QDate(2024, 5, 31);
        // BETA holds only p2. AUTOMÓVEL with JOÃO holds only p1, so each filter narrows the rows
        // to one policy's commissions.
        if (filtro.contains("seguradora"))
            f.seguradora = d.beta;
        if (filtro.contains("ramo"))
            f.ramo = d.auto_;
        if (filtro.contains("corretor"))
            f.corretor = d.joao;
        const Sql::Statement lista = pagas ? BrokerageStatements::pagasLista(f) : BrokerageStatements::pendentesLista(f);
        const Sql::Statement total = pagas ? BrokerageStatements::pagasTotal(f) : BrokerageStatements::pendentesTotal(f);
        // The third argument picks the reference list or the reference total. The window's list
        // and total statements are each checked against the matching one.
        QCOMPARE(rows(lista.sql, lista.values), rows(ReferenceStatements::brokerage(f, pagas, false)));
        QCOMPARE(rows(total.sql, total.values), rows(ReferenceStatements::brokerage(f, pagas, true)));
        // Every data row keeps at least one reference row. For example, paid with BETA keeps 200
        // on 31/05, and pending with AUTOMÓVEL and JOÃO keeps 1000.
        QVERIFY(!rows(ReferenceStatements::brokerage(f, pagas, false)).isEmpty());
    }

    // The row paid on the end date counts; the one whose line row is missing does not; unticked filters
    // read "TODAS OS RAMOS" and "TODAS OS CORRETORES", while the window opens with "TODOS ...".
    void paidWindow()
    {
        const Dados d = fill();
        QVERIFY(WindowTable::factory(QStringLiteral("RelComissPagasCorretor")));
        TfrmRelComissaoPagaCorretor w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Relação de Comissões Pagas - Corretor"));
        QCOMPARE(w.filtroSeguradora->displayText(), QStringLiteral("TODAS AS SEGURADORAS"));
        QCOMPARE(w.filtroRamo->displayText(), QStringLiteral("TODOS OS RAMOS"));
        QCOMPARE(w.filtroCorretor->displayText(), QStringLiteral("TODOS OS CORRETORES"));
        w.d1->setText("01/05/2024");
        w.d2->setText("31/05/2024");
        // The search counts only the two May rows, 100 and 200, giving 300,00. The 01/06 row is
        // outside the period, and the missing-line row has no line to join.
        w.btnPesquisar->click();
        QCOMPARE(w.qryLista->rowCount(), 2);
        QCOMPARE(w.lblTotal->text(), QStringLiteral("300,00"));
        keepSnapshot(w, QStringLiteral("corretor-pagas"));

        // Ticking the line filter and picking VIDA leaves only p2's 200. QTRY_COMPARE keeps
        // checking until the display text changes after the popup closes.
        w.filtroRamo->check()->click();
        w.filtroRamo->list()->selectKey(d.vida);
        w.filtroRamo->list()->hidePopup();
        QTRY_COMPARE(w.filtroRamo->displayText(), QStringLiteral("VIDA"));
        QCOMPARE(w.lblTotal->text(), QStringLiteral("200,00"));
        // Ticking the broker filter shows JOÃO without a pick. VIDA and JOÃO share no paid row, so
        // the list is empty and the total label is blank rather than "0,00".
        w.filtroCorretor->check()->click();
        QCOMPARE(w.filtroCorretor->displayText(), QStringLiteral("JOÃO CORRETOR"));
        QCOMPARE(w.qryLista->rowCount(), 0);
        QCOMPARE(w.lblTotal->text(), QString());

        // Printing an empty list: headers and an empty total.
        QStringList pages = pdfPages(w.criarRelatorio()->layout());
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages.at(0).contains("Ramo: VIDA") && pages.at(0).contains("Corretor: JOÃO CORRETOR"), qPrintable(pages.at(0)));
        // With the multiline option, "$" matches at the end of each line. The check passes only if
        // nothing but whitespace follows the total's caption.
        QVERIFY(pages.at(0).contains(QRegularExpression("Total de Comissão:\\s*$", QRegularExpression::MultilineOption)));

        w.filtroRamo->check()->click();
        w.filtroCorretor->check()->click();
        QCOMPARE(w.filtroRamo->displayText(), QStringLiteral("TODAS OS RAMOS"));
        QCOMPARE(w.filtroCorretor->displayText(), QStringLiteral("TODAS OS CORRETORES"));
        // Unticking both filters runs the search again over the whole period, so the total returns
        // to 300,00.
        QCOMPARE(w.lblTotal->text(), QStringLiteral("300,00"));

        const QString all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("corretor-pagas.pdf")).join('\n');
        QVERIFY2(all.contains("Relação de Comissões Pagas - Corretores"), qPrintable(all));
        QVERIFY(all.contains("Ramo: TODAS OS RAMOS"));
        QVERIFY(all.contains("Período :01/05/2024 a 31/05/2024"));
        QVERIFY(all.contains("Usuário(a): OPERADOR"));
        QVERIFY(all.contains(QRegularExpression("Total de Comissão:\\s+300,00")));
        QVERIFY(all.contains("31/05/2024"));
    }

    void pendingWindow()
    {
        // The pending report has no period: d1 is hidden, and the window opens already listing
        // 1000 and 2000. The 6000 on the missing-line policy is not listed.
        fill();
        QVERIFY(WindowTable::factory(QStringLiteral("RelComissPendenteCorretor")));
        TfrmRelComissaoPendenteCorretor w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Relação de Comissões Pendentes - Corretor"));
        QVERIFY(w.d1->isHidden());
        QCOMPARE(w.qryLista->rowCount(), 2);
        QCOMPARE(w.lblTotal->text(), QStringLiteral("3.000,00"));
        // Ticking the insurer filter shows ALFA SEGUROS, which holds only p1. The total drops to
        // 1.000,00.
        w.filtroSeguradora->check()->click();
        QCOMPARE(w.filtroSeguradora->displayText(), QStringLiteral("ALFA SEGUROS"));
        QCOMPARE(w.lblTotal->text(), QStringLiteral("1.000,00"));
        const QString all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("corretor-pendentes.pdf")).join('\n');
        QVERIFY2(all.contains("Relação de Comissões Pendentes - Corretores"), qPrintable(all));
        QVERIFY(all.contains("Seguradora: ALFA SEGUROS"));
        // Without a period, the printout has no "Período :" line and shows the "Remessa" column
        // instead.
        QVERIFY(!all.contains("Período :"));
        QVERIFY(all.contains("Remessa"));
        QVERIFY(all.contains(QRegularExpression("Total de Comissão:\\s+1.000,00")));
        keepSnapshot(w, QStringLiteral("corretor-pendentes"));
    }
};

QTEST_MAIN(TstRelComissoesCorretor)
#include "tst_relcomissoescorretor.moc"
