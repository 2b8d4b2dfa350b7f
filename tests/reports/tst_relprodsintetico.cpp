// The synthetic production report: its statements against the literal ones on small data, the window's
// search, filters, totals and date kind, and the printed layouts read back from the PDF.
#include "referencestatements.h"
#include "modal.h"
#include "pdftext.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "reportdata.h"
#include "reports/productionstatements.h"
#include "reports/tfrmrelprodsintetico.h"
#include "forms/lookupcombo.h"
#include "shell/windowtable.h"
#include "testdb.h"
#include "testsession.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QtTest>

namespace {

using RD = ReportData::Apolice;

// Every row of a statement, its values as text (numbers rounded to cents), in order.
QList<QStringList> rows(const QString &sql, const QVariantList &values = {})
{
    // Reads every row in the order the statement returns it, with no sorting, so row order is part
    // of the comparison. Each value that converts to a double is written with four decimals. Float
    // sums from two statements then compare as text.
    QSqlQuery q = Sql::exec(sql, values);
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i) {
            const QVariant v = q.value(i);
            bool number = false;
            const double d = v.toDouble(&number);
            // The null test comes first, so a NULL always prints as "<null>" and never goes
            // through the number branch.
            row << (v.isNull() ? QStringLiteral("<null>") : number ? QString::number(d, 'f', 4) : v.toString());
        }
        out << row;
    }
    return out;
}

// mayTotal and mayCount hold the sum and count that the window should show for the five policies
// counted in May.
struct Brokerage {
    int joao = 0, maria = 0;             // brokers
    int alfa = 0, beta = 0;              // insurers
    int auto_ = 0, vida = 0;             // lines
    int ana = 0, bruno = 0;              // producers
    double mayTotal = 0;
    int mayCount = 0;
};

// May 2024: five counted policies over two brokers, two insurers and two lines; one whose broker row is
// missing, one deleted (client 0), one in June; start of cover in April for two of them.
Brokerage fill()
{
    TestDb::reset();
    // The admin login's name is what the printed layout shows as "Usuário: ADMIN".
    TestSession::logIn(1, QStringLiteral("ADMIN"));
    Brokerage b;
    b.joao = ReportData::corretor(QStringLiteral("JOÃO CORRETOR"));
    b.maria = ReportData::corretor(QStringLiteral("MARIA CORRETORA"));
    b.alfa = ReportData::seguradora(QStringLiteral("ALFA SEGUROS"));
    b.beta = ReportData::seguradora(QStringLiteral("BETA SEGURADORA"));
    b.auto_ = ReportData::ramo(QStringLiteral("AUTOMÓVEL"));
    b.vida = ReportData::ramo(QStringLiteral("VIDA"));
    b.ana = ReportData::funcionario(QStringLiteral("ANA PRODUTORA"));
    b.bruno = ReportData::funcionario(QStringLiteral("BRUNO PRODUTOR"));
    const int c1 = ReportData::cliente(QStringLiteral("CLIENTE UM")), c2 = ReportData::cliente(QStringLiteral("CLIENTE DOIS"));
    // The producer slots default to an empty QVariant, so a policy given no producer leaves those
    // slots empty. add never sets the second and fourth slots.
    auto add = [&](int cli, int seg, int ramo, int cor, double premio, QDate remessa, QDate vigencia, QVariant p1 = {},
                   QVariant p3 = {}) {
        RD a;
        a.cliente = cli;
        a.seguradora = seg;
        a.ramo = ramo;
        a.corretor = cor;
        a.premio = premio;
        a.remessa = remessa;
        a.vigencia = vigencia;
        a.produtor1 = p1;
        a.produtor3 = p3;
        return ReportData::apolice(a);
    };
    // Per broker: JOÃO has 1000.10 + 2000.20 + 300.30 = 3300.60 and MARIA has 4000.40 + 50.05 =
    // 4050.45. Together they make mayTotal, 7350.85. JOÃO's two ALFA AUTOMÓVEL policies add up to
    // 3000.30.
    add(c1, b.alfa, b.auto_, b.joao, 1000.10, QDate(2024, 5, 2), QDate(2024, 5, 2), b.ana);
    // ANA fills this policy's third slot and BRUNO its first, so the producer filter counts it for
    // both of them.
    add(c2, b.alfa, b.auto_, b.joao, 2000.20, QDate(2024, 5, 31), QDate(2024, 4, 30), b.bruno, b.ana);
    add(c1, b.beta, b.vida, b.joao, 300.30, QDate(2024, 5, 15), QDate(2024, 5, 15));
    add(c2, b.alfa, b.vida, b.maria, 4000.40, QDate(2024, 5, 1), QDate(2024, 4, 1), b.bruno);
    add(c1, b.beta, b.auto_, b.maria, 50.05, QDate(2024, 5, 20), QDate(2024, 5, 20));
    b.mayTotal = 1000.10 + 2000.20 + 300.30 + 4000.40 + 50.05;
    b.mayCount = 5;
    add(c1, b.alfa, b.auto_, 999, 777.77, QDate(2024, 5, 10), QDate(2024, 5, 10));   // broker row missing
    add(0, b.alfa, b.auto_, b.joao, 888.88, QDate(2024, 5, 11), QDate(2024, 5, 11)); // deleted policy
    // Remitted in June but with cover starting on 25/05, so only the start-of-cover search counts
    // it.
    add(c1, b.alfa, b.auto_, b.joao, 666.66, QDate(2024, 6, 1), QDate(2024, 5, 25));  // June remittance
    return b;
}

// Dates are typed as dd/MM/yyyy text, as a user would enter them. Clicking the search button makes
// the window parse and run them.
void search(TfrmRelProdSintetico &w, const QString &inicio, const QString &fim)
{
    w.d1->setText(inicio);
    w.d2->setText(fim);
    w.btnPesquisar->click();
}

// For each row, finds the column index whose field matches and falls back to column 0 if none
// does. It reads the model's data with the default role, so amounts come back formatted, such as
// "3.000,30".
QStringList column(ListModel *m, const QString &field)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->data(m->index(r, [&] {
                   for (int c = 0; c < m->columns().size(); ++c)
                       if (m->columns().at(c).field == field)
                           return c;
                   return 0;
               }())).toString();
    return out;
}

}

class TstRelProdSintetico : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fmt::installLocale(QCoreApplication::instance());
        TESTDB_INIT();
        TestSession::logIn(1, QStringLiteral("ADMIN"));
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // The window's statements return the reference rows and sums, filter by filter.
    void sameRowsAsTheReferenceStatements_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<bool>("vigencia");
        QTest::newRow("no filter") << "" << false;
        QTest::newRow("start of cover") << "" << true;
        QTest::newRow("broker") << "corretor" << false;
        QTest::newRow("insurer") << "seguradora" << false;
        QTest::newRow("line, start of cover") << "ramo" << true;
        QTest::newRow("all three") << "todos" << false;
    }
    void sameRowsAsTheReferenceStatements()
    {
        QFETCH(QString, filtro);
        QFETCH(bool, vigencia);
        const Brokerage b = fill();
        ProductionFilter f;
        f.d1 = QDate(2024, 5, 1);
        f.d2 = QDate(2024, 5, 31);
        f.inicioVigencia = vigencia;
        if (filtro == "corretor" || filtro == "todos")
            f.corretor = b.joao;
        if (filtro == "seguradora" || filtro == "todos")
            f.seguradora = b.alfa;
        if (filtro == "ramo" || filtro == "todos")
            f.ramo = b.auto_;
        const Sql::Statement total = ProductionStatements::total(f), porCorretor = ProductionStatements::totCorretor(f);
        // lista takes the total's value as an argument, so the total statement runs first through
        // Sql::scalar.
        const Sql::Statement lista = ProductionStatements::lista(f, Sql::scalar(total.sql, total.values));
        QCOMPARE(rows(lista.sql, lista.values), rows(ReferenceStatements::productionLista(f)));
        QCOMPARE(rows(total.sql, total.values), rows(ReferenceStatements::productionTotal(f)));
        QCOMPARE(rows(porCorretor.sql, porCorretor.values), rows(ReferenceStatements::productionTotCorretor(f)));
        // Each data row keeps at least one reference row. For "all three", for example, JOÃO's
        // ALFA AUTOMÓVEL policies remain, totalling 3000.30.
        QVERIFY(!rows(ReferenceStatements::productionTotal(f)).isEmpty());
    }

    void opensFromItsActionOnTheMonthSoFar()
    {
        fill();
        const WindowRunner::Factory fabrica = WindowTable::factory(QStringLiteral("RelProdSintetico"));
        QVERIFY(fabrica);
        // The factory builds the dialog with no parent, so the unique_ptr is what deletes it when
        // the test ends.
        std::unique_ptr<QDialog> janela(fabrica(nullptr));
        auto *w = qobject_cast<TfrmRelProdSintetico *>(janela.get());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Relatório Sintético de Produção"));
        const QDate hoje = QDate::currentDate();
        // The default period runs from the first of the current month to today, both as dd/MM/yyyy
        // text.
        QCOMPARE(w->d1->text(), QStringLiteral("01/") + hoje.toString(QStringLiteral("MM/yyyy")));
        QCOMPARE(w->d2->text(), hoje.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(w->filtroCorretor->displayText(), QStringLiteral("TODOS OS CORRETORES"));
        QCOMPARE(w->filtroSeguradora->displayText(), QStringLiteral("TODAS AS SEGURADORAS"));
        QVERIFY(!w->filtroCorretor->list()->isEnabled());
        // The broker list is disabled until its box is ticked. It holds the two brokers fill
        // created, since broker 999 has no row.
        QCOMPARE(w->filtroCorretor->list()->count(), 2);
        QCOMPARE(w->dateKind(), 0);
    }

    // The grid and the totals are the sums of the counted policies; a policy whose broker row is
    // missing, a deleted one and one of another month are left out.
    void totalsAreTheSqlSums()
    {
        const Brokerage b = fill();
        TfrmRelProdSintetico w;
        search(w, "01/05/2024", "31/05/2024");
        QCOMPARE(w.lblQtde->text(), QString::number(b.mayCount));
        QCOMPARE(w.lblTotal->text(), Fmt::amount(b.mayTotal));
        keepSnapshot(w, QStringLiteral("producao"));
        // One row per line, insurer and broker: AUTOMÓVEL/ALFA/JOÃO 3000.30, AUTOMÓVEL/BETA/MARIA
        // 50.05, VIDA/ALFA/MARIA 4000.40 and VIDA/BETA/JOÃO 300.30. Together they cover the five
        // May policies.
        QCOMPARE(w.qryLista->rowCount(), 4); // line, insurer and broker: JOÃO's two ALFA AUTOMÓVEL policies are one row
        double soma = 0;
        int qtde = 0;
        for (int r = 0; r < w.qryLista->rowCount(); ++r) {
            // value() returns the raw numbers, unlike column, which reads display text. The count
            // field is named after its SQL expression.
            soma += w.qryLista->value(r, "premio_liq").toDouble();
            qtde += w.qryLista->value(r, "count(*)").toInt();
        }
        QCOMPARE(qtde, b.mayCount);
        // qFuzzyCompare allows for rounding in the sum of doubles.
        QVERIFY(qFuzzyCompare(soma, b.mayTotal));
        QCOMPARE(column(w.qryLista, "ramo"), (QStringList{"AUTOMÓVEL", "AUTOMÓVEL", "VIDA", "VIDA"}));
        QCOMPARE(column(w.qryLista, "seguradora"), (QStringList{"ALFA SEGUROS", "BETA SEGURADORA", "ALFA SEGUROS", "BETA SEGURADORA"}));
        QCOMPARE(column(w.qryLista, "premio_liq").first(), QStringLiteral("3.000,30"));
        // 3000.30 × 100 / 7350.85 ≈ 40.8157. With three decimals in the Brazilian locale this
        // reads "40,816 %".
        QCOMPARE(column(w.qryLista, "perc").first(),
                 QLocale(QLocale::Portuguese, QLocale::Brazil).toString(3000.30 * 100 / b.mayTotal, 'f', 3) + " %");
    }

    // Ticking and unticking each filter re-runs the search; the producer filter takes any of the four
    // producer slots.
    void filtersRerunTheSearch_data()
    {
        QTest::addColumn<QString>("filtro");
        // With linha 0 in the broker list, JOÃO is chosen: 3 policies and 3300.60. Row 1 of the
        // insurer list is BETA: 300.30 + 50.05 = 350.35. Row 1 of the line list is VIDA: 300.30 +
        // 4000.40 = 4300.70. For producers, ANA gets 1000.10 + 2000.20 and BRUNO gets 2000.20 +
        // 4000.40.
        QTest::addColumn<int>("linha"); // row of the list to choose
        QTest::addColumn<int>("qtde");
        QTest::addColumn<double>("total");
        QTest::newRow("broker JOÃO") << "Corretor" << 0 << 3 << 3300.60;
        QTest::newRow("insurer BETA") << "Seguradora" << 1 << 2 << 350.35;
        QTest::newRow("line VIDA") << "Ramo" << 1 << 2 << 4300.70;
        QTest::newRow("producer ANA, first and third slot") << "Produtor" << 0 << 2 << 3000.30;
        QTest::newRow("producer BRUNO") << "Produtor" << 1 << 2 << 6000.60;
    }
    void filtersRerunTheSearch()
    {
        QFETCH(QString, filtro);
        QFETCH(int, linha);
        QFETCH(int, qtde);
        QFETCH(double, total);
        const Brokerage b = fill();
        TfrmRelProdSintetico w;
        search(w, "01/05/2024", "31/05/2024");
        ReportFilterRow *f = w.filter(filtro);
        QVERIFY(f);
        f->check()->click();
        QVERIFY(f->list()->isEnabled());
        f->list()->setCurrentIndex(linha);
        f->list()->hidePopup();
        // Waits until the filter's display text matches the list's current entry, then reads the
        // new totals.
        QTRY_COMPARE(f->displayText(), f->list()->currentText());
        QCOMPARE(w.lblQtde->text(), QString::number(qtde));
        QCOMPARE(w.lblTotal->text(), Fmt::amount(total));
        f->check()->click();
        QCOMPARE(w.lblQtde->text(), QString::number(b.mayCount));
        QVERIFY(f->displayText().startsWith("TOD"));
    }

    void emptyPeriodRefusesToPrint()
    {
        fill();
        TfrmRelProdSintetico w;
        // January 2023 has no policies, so the list is empty and both labels are blank rather than
        // zero.
        search(w, "01/01/2023", "31/01/2023");
        QCOMPARE(w.qryLista->rowCount(), 0);
        QCOMPARE(w.lblQtde->text(), QString());
        QCOMPARE(w.lblTotal->text(), QString());
        // The ModalAnswer is created before the click. It answers the message box with Ok and
        // keeps its text and caption for the checks below.
        ModalAnswer ok(QMessageBox::Ok);
        w.btnImprimir->click();
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), QStringLiteral("Não informações para o período solicitado."));
        QCOMPARE(ok.caption(), QStringLiteral("Atenção"));
    }

    void invalidPeriodDateStopsTheSearch()
    {
        fill();
        TfrmRelProdSintetico w;
        search(w, "01/05/2024", "31/05/2024");
        QVERIFY(w.qryLista->rowCount() > 0);
        ModalAnswer ok(QMessageBox::Ok);
        // 31/02/2024 does not parse as a date. The message names the typed text, and May's rows
        // are cleared instead of being left in the list.
        search(w, "31/02/2024", "31/05/2024");
        QVERIFY(ok.answered());
        QVERIFY2(ok.text().contains("31/02/2024") && ok.text().contains("não é uma data válida"), qPrintable(ok.text()));
        QCOMPARE(w.qryLista->rowCount(), 0);
        QCOMPARE(w.lblTotal->text(), QString());
    }

    // The date kind moves the period to the start of cover, in the statement and in the printout.
    void dateKindSwitch()
    {
        fill();
        TfrmRelProdSintetico w;
        search(w, "01/05/2024", "31/05/2024");
        QCOMPARE(w.lblQtde->text(), QStringLiteral("5"));
        // Button 1 switches to start of cover. May then holds 1000.10 (02/05), 300.30 (15/05),
        // 50.05 (20/05) and the June-remitted 666.66 (25/05). The policies covered from 30/04 and
        // 01/04 drop out.
        w.dateKinds()->button(1)->click();
        // By start of cover: May holds three of May's policies and June's (25/05).
        QCOMPARE(w.lblQtde->text(), QStringLiteral("4"));
        QCOMPARE(w.lblTotal->text(), Fmt::amount(1000.10 + 300.30 + 50.05 + 666.66));
        const QStringList pages = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("producao-vigencia.pdf"));
        // The \s+ accepts any spacing or line break that the PDF text puts between "Período de"
        // and the date kind.
        QVERIFY2(pages.value(0).contains(QRegularExpression("Período de\\s+Início de Vigência: 01/05/2024 a 31/05/2024")),
                 qPrintable(pages.value(0)));
        // Button 0 switches back to remittance, and the printed period caption changes to
        // "Remessa".
        w.dateKinds()->button(0)->click();
        QVERIFY(pdfPages(w.criarRelatorio()->layout()).value(0).contains(QRegularExpression("Período de\\s+Remessa: 01/05/2024 a 31/05/2024")));
    }

    // Broker filter ticked: the single-broker layout naming the broker; unticked: grouped by broker with
    // each broker's share of the whole period; the printed totals are the window's.
    void brokerFilterChoosesTheLayout()
    {
        const Brokerage b = fill();
        TfrmRelProdSintetico w;
        search(w, "01/05/2024", "31/05/2024");
        // Grouped: no broker line in the header, one group per broker.
        QString all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("producao-todos.pdf")).join('\n');
        QVERIFY2(!all.contains("Corretor(a):"), qPrintable(all));
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        // Each broker's share is taken against the whole period's total: 3300.60 × 100 / 7350.85 ≈
        // 44,901 and 4050.45 × 100 / 7350.85 ≈ 55,099.
        const QString joao = br.toString(3300.60 * 100 / b.mayTotal, 'f', 3), maria = br.toString(4050.45 * 100 / b.mayTotal, 'f', 3);
        QVERIFY2(all.contains(QRegularExpression("Corretor:\\s+JOÃO CORRETOR\\s+% Tot.:\\s+" + joao + " %\\s+Total:\\s+3.300,60")),
                 qPrintable(all));
        QVERIFY(all.contains(QRegularExpression("Corretor:\\s+MARIA CORRETORA\\s+% Tot.:\\s+" + maria + " %\\s+Total:\\s+4.050,45")));
        // The groups come in broker order, JOÃO before MARIA.
        QVERIFY(all.indexOf("JOÃO CORRETOR") < all.indexOf("MARIA CORRETORA"));
        QVERIFY(all.contains(QRegularExpression("Qtde de Seguros:\\s+5")));
        // The window's total contains ".", so it is escaped before going into the pattern.
        QVERIFY(all.contains(QRegularExpression("Valor Total do Prêmio:\\s+" + QRegularExpression::escape(w.lblTotal->text()))));
        QVERIFY(all.contains("Usuário: ADMIN"));

        // One broker.
        w.filtroCorretor->check()->click();
        // selectKey picks MARIA by her id. Only her 4000.40 and 50.05 remain, giving a count of 2.
        w.filtroCorretor->list()->selectKey(b.maria);
        w.filtroCorretor->list()->hidePopup();
        QTRY_COMPARE(w.filtroCorretor->displayText(), QStringLiteral("MARIA CORRETORA"));
        QCOMPARE(w.lblQtde->text(), QStringLiteral("2"));
        all = pdfPages(w.criarRelatorio()->layout(), QStringLiteral("producao-um.pdf")).join('\n');
        QVERIFY2(all.contains("Corretor(a): MARIA CORRETORA"), qPrintable(all));
        // In the single-broker layout, no other broker's name appears anywhere in the printout.
        QVERIFY(!all.contains("JOÃO"));
        QVERIFY(all.contains(QRegularExpression("Qtde de Seguros:\\s+2")));
        QVERIFY(all.contains(QRegularExpression("Valor Total do Prêmio:\\s+4.050,45")));
    }
};

QTEST_MAIN(TstRelProdSintetico)
#include "tst_relprodsintetico.moc"
