// The analyses: their statements against the literal ones on small data, the three windows' searches,
// filters and charts (series, labels and marks read from the chart objects), an empty period, the share
// chart following the period only after "Pesquisar", and the chart saved and printed.
#include "referencestatements.h"
#include "modal.h"
#include "pdftext.h"
#include "forms/lookupcombo.h"
#include "platform/chart/chartpanel.h"
#include "platform/chart/datachart.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "reportdata.h"
#include "reports/analysisstatements.h"
#include "reports/desempenholistagem.h"
#include "reports/evolucaopagina.h"
#include "reports/tfrmreldesempenho.h"
#include "reports/tfrmrelevolramo.h"
#include "reports/tfrmrelevolseguradora.h"
#include "shell/windowtable.h"
#include "testdb.h"
#include "testsession.h"
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QImage>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using ReportData::rows;

struct Brokerage {
    int alfa = 0, beta = 0;  // insurers
    int auto_ = 0, vida = 0; // lines
};

const QDate kMaio1(2024, 5, 1), kMaio31(2024, 5, 31);

// May 2024: five policies with their insurer and line, two on the same day; one whose insurer row is
// missing, one whose line row is missing; one in June. The premium parts follow the net premium:
// total = net + 100, auto = net, 24hs 1, acess 2, APP 3, DMH 4.
Brokerage fill()
{
    TestDb::reset();
    TestSession::logIn(1, QStringLiteral("ADMIN"));
    Brokerage b;
    b.alfa = ReportData::seguradora(QStringLiteral("ALFA SEGUROS"));
    b.beta = ReportData::seguradora(QStringLiteral("BETA SEGURADORA"));
    b.auto_ = ReportData::ramo(QStringLiteral("AUTOMÓVEL"));
    b.vida = ReportData::ramo(QStringLiteral("VIDA"));
    const int cli = ReportData::cliente(QStringLiteral("CLIENTE UM"));
    auto add = [&](int seg, int ramo, double premio, QDate remessa) {
        ReportData::Apolice a;
        a.cliente = cli;
        a.seguradora = seg;
        a.ramo = ramo;
        a.corretor = 1;
        a.premio = premio;
        a.remessa = remessa;
        return ReportData::apolice(a);
    };
    add(b.alfa, b.auto_, 1000.10, QDate(2024, 5, 2));
    add(b.alfa, b.auto_, 2000.20, QDate(2024, 5, 31));
    add(b.beta, b.vida, 300.30, QDate(2024, 5, 15));
    add(b.alfa, b.vida, 4000.40, QDate(2024, 5, 2));
    add(b.beta, b.auto_, 50.05, QDate(2024, 5, 20));
    add(999, b.auto_, 777.77, QDate(2024, 5, 10));  // insurer row missing
    add(b.alfa, 999, 888.88, QDate(2024, 5, 11));   // line row missing
    add(b.alfa, b.auto_, 666.66, QDate(2024, 6, 1)); // June
    Sql::exec(QStringLiteral("update cadseguros set premio_total=premio_liq_total+100, premio_auto=premio_liq_total, "
                             "premio_24hs=1, premio_acess=2, premio_app=3, premio_DMH=4"));
    return b;
}

double sqlSum(const QString &expression, const QString &where)
{
    return Sql::scalar(QStringLiteral("select sum(%1) from cadseguros where dtremessa between ? and ? and %2")
                           .arg(expression, where),
                       {kMaio1, kMaio31})
        .toDouble();
}

const QString kComSeguradora = QStringLiteral("codseguradora in (select codseguradora from cadseguradora)");
const QString kComAmbos = kComSeguradora + QStringLiteral(" and codramo in (select codramo from cadramos)");

void setPeriod(ReportFilterWindow &w, const QString &inicio, const QString &fim)
{
    w.d1->setText(inicio);
    w.d2->setText(fim);
}

QList<double> barValues(const ChartPanel *p)
{
    QList<double> out;
    if (const QBarSet *s = p->chart()->barSet())
        for (int i = 0; i < s->count(); ++i)
            out << s->at(i);
    return out;
}

QStringList barLabels(const ChartPanel *p)
{
    return p->chart()->categoryAxis() ? p->chart()->categoryAxis()->categories() : QStringList();
}

QStringList sliceLabels(const ChartPanel *p)
{
    QStringList out;
    if (const QPieSeries *s = p->chart()->pieSeries())
        for (const QPieSlice *slice : s->slices())
            out << slice->label();
    return out;
}

double pieTotal(const ChartPanel *p)
{
    return p->chart()->pieSeries() ? p->chart()->pieSeries()->sum() : 0;
}

bool chartIsEmpty(const ChartPanel *p)
{
    return p->isEmpty() && p->chart()->series().isEmpty() && p->chart()->marks().isEmpty();
}

QString pct(double part, double whole)
{
    return Fmt::amount(part * 100 / whole) + QStringLiteral(" %");
}

}

class TstAnalises : public QObject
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

    // The program's statements return the rows and sums of the literal ones, period by period and filter
    // by filter.
    void sameRowsAsTheReferenceStatements_data()
    {
        QTest::addColumn<QDate>("d1");
        QTest::addColumn<QDate>("d2");
        QTest::newRow("May") << kMaio1 << kMaio31;
        QTest::newRow("one day") << QDate(2024, 5, 2) << QDate(2024, 5, 2);
        QTest::newRow("May and June") << kMaio1 << QDate(2024, 6, 30);
        QTest::newRow("no policies") << QDate(2020, 1, 1) << QDate(2020, 1, 31);
    }
    void sameRowsAsTheReferenceStatements()
    {
        QFETCH(QDate, d1);
        QFETCH(QDate, d2);
        const Brokerage b = fill();
        // (rows grouped without an order in the reference form are compared sorted)
        auto same = [](const Sql::Statement &s, const QString &reference, bool sorted) {
            QCOMPARE(rows(s.sql, s.values, sorted), rows(reference, {}, sorted));
        };
        same(AnalysisStatements::desempenhoTotais(d1, d2), ReferenceStatements::desempenhoTotais(d1, d2), true);
        // (policies of the same day and insurer come in no given order)
        same(AnalysisStatements::desempenhoLista(d1, d2), ReferenceStatements::desempenhoLista(d1, d2), true);
        same(AnalysisStatements::desempenhoGrafico(d1, d2), ReferenceStatements::desempenhoGrafico(d1, d2), false);
        same(AnalysisStatements::participacaoRamo(d1, d2), ReferenceStatements::participacaoRamo(d1, d2), true);
        same(AnalysisStatements::participacaoSeguradora(d1, d2), ReferenceStatements::participacaoSeguradora(d1, d2), true);
        for (int ramo : {b.auto_, b.vida})
            for (int seg : {0, b.alfa, b.beta})
                same(AnalysisStatements::evolucaoRamo(d1, d2, ramo, seg ? QVariant(seg) : QVariant()),
                     ReferenceStatements::evolucaoRamo(d1, d2, ramo, seg), false);
        for (int seg : {0, b.alfa, b.beta})
            same(AnalysisStatements::evolucaoSeguradora(d1, d2, seg ? QVariant(seg) : QVariant()),
                 ReferenceStatements::evolucaoSeguradora(d1, d2, seg), false);
    }

    // Each window opens from its menu action on the month so far, with its caption and pages.
    void opensFromItsAction_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("paginas");
        QTest::newRow("RelDesempenho") << "RelDesempenho" << "Relatótio de Desempenho por Seguradora"
                                       << QStringList{"Listagem", "Gáfico de Desempenho"};
        QTest::newRow("RelEvolRamo") << "RelEvolRamo" << "Evolução de Vendas por Ramo"
                                     << QStringList{"Todos os Ramos", "Evolução por Ramo"};
        QTest::newRow("RelEvolSeguradora") << "RelEvolSeguradora" << "Evolução de Vendas por Seguradora"
                                           << QStringList{"Todas as Seguradoras", "Evolução por Seguradora"};
    }
    void opensFromItsAction()
    {
        QFETCH(QString, acao);
        QFETCH(QString, titulo);
        QFETCH(QStringList, paginas);
        TestDb::reset();
        TestDb::loadDemo();
        TestSession::logIn(1, QStringLiteral("ADMIN"));
        const WindowRunner::Factory fabrica = WindowTable::factory(acao);
        QVERIFY(fabrica);
        std::unique_ptr<QDialog> janela(fabrica(nullptr));
        auto *w = qobject_cast<AnalysisWindow *>(janela.get());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), titulo);
        const QDate hoje = QDate::currentDate();
        QCOMPARE(w->d1->text(), QStringLiteral("01/") + hoje.toString(QStringLiteral("MM/yyyy")));
        QCOMPARE(w->d2->text(), hoje.toString(QStringLiteral("dd/MM/yyyy")));
        QStringList tabs;
        for (int i = 0; i < w->pgcPaginas->count(); ++i)
            tabs << w->pgcPaginas->tabText(i);
        QCOMPARE(tabs, paginas);
        QCOMPARE(w->pgcPaginas->currentIndex(), 0);
        QCOMPARE(w->lblPeriodo->text(), acao == "RelDesempenho" ? QStringLiteral("Selecione o período das remessas desejadas:")
                                                               : QStringLiteral("Período Remessa:"));
        QVERIFY(w->btnSalvarGrafico->isVisible() || !w->isVisible());
    }

    // The performance window: the period's totals and each insurer's, the per-policy list and the
    // chart per day, every figure the SQL sum of the policies whose insurer exists, each counted once.
    void performanceFiguresAreTheSqlSums()
    {
        fill();
        TfrmRelDesempenho w;
        setPeriod(w, "01/05/2024", "31/05/2024");
        QVERIFY(w.btnPesquisarClick());
        DesempenhoListagem *l = w.tsListagem;
        QCOMPARE(l->lblPremioTotal->text(), Fmt::amount(sqlSum("premio_total", kComSeguradora)));
        QCOMPARE(l->lblPremioAuto->text(), Fmt::amount(sqlSum("premio_auto", kComSeguradora)));
        QCOMPARE(l->lblPremio24hs->text(), Fmt::amount(6));
        QCOMPARE(l->lblPremioAcess->text(), Fmt::amount(12));
        QCOMPARE(l->lblPremioAPP->text(), Fmt::amount(18));
        QCOMPARE(l->lblPremioDMH->text(), Fmt::amount(24));
        QCOMPARE(l->lblQuantidade->text(), QStringLiteral("6"));
        QCOMPARE(l->lblPremioTotal->text(), QStringLiteral("8.839,93")); // 8,239.93 net + 6 × 100
        QCOMPARE(l->lblPremioTotal->alignment() & Qt::AlignRight, Qt::AlignRight);
        // Each insurer's row beside the totals.
        QCOMPARE(l->qrySeguradoras->rowCount(), 2);
        QCOMPARE(l->qrySeguradoras->index(0, 0).data().toString(), QStringLiteral("ALFA SEGUROS"));
        QCOMPARE(l->qrySeguradoras->index(0, 1).data().toString(), QStringLiteral("4"));
        QCOMPARE(l->qrySeguradoras->index(0, 2).data().toString(), Fmt::amount(1100.10 + 2100.20 + 4100.40 + 988.88));
        QCOMPARE(l->qrySeguradoras->index(1, 2).data().toString(), Fmt::amount(400.30 + 150.05));
        // One row per policy, by date and insurer.
        QCOMPARE(w.qryLista->rowCount(), 6);
        QCOMPARE(w.qryLista->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Dt.Remessa"));
        QCOMPARE(w.qryLista->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Prêmio DMH"));
        QCOMPARE(w.qryLista->index(0, 0).data().toString(), QStringLiteral("02/05/2024"));
        QCOMPARE(w.qryLista->index(5, 0).data().toString(), QStringLiteral("31/05/2024"));
        // The chart: one red bar per remittance day, ascending, marked with its date and share.
        ChartPanel *g = w.grfDesempenho;
        QCOMPARE(barLabels(g), (QStringList{"02/05/2024", "11/05/2024", "15/05/2024", "20/05/2024", "31/05/2024"}));
        const QList<double> esperado{5200.50, 988.88, 400.30, 150.05, 2100.20};
        QCOMPARE(barValues(g).size(), esperado.size());
        for (int i = 0; i < esperado.size(); ++i)
            QVERIFY(qAbs(barValues(g).at(i) - esperado.at(i)) < 0.005);
        QCOMPARE(g->chart()->barSet()->color(), QColor(Qt::red));
        QCOMPARE(g->chart()->markTexts().constFirst(), QStringLiteral("02/05/2024 - ") + pct(5200.50, 8839.93));
        QVERIFY(!g->chart()->legend()->isVisible());
        QVERIFY(g->chart()->title().isEmpty());
        keepSnapshot(w, QStringLiteral("desempenho"));
        w.pgcPaginas->setCurrentIndex(1);
        keepSnapshot(w, QStringLiteral("desempenho-grafico"));
    }

    // A period without policies: every chart, list and total empty, in all three windows.
    void emptyPeriodGivesEmptyCharts()
    {
        fill();
        TfrmRelDesempenho d;
        setPeriod(d, "01/01/2020", "31/01/2020");
        QVERIFY(d.btnPesquisarClick());
        QVERIFY(chartIsEmpty(d.grfDesempenho));
        QCOMPARE(d.qryLista->rowCount(), 0);
        QCOMPARE(d.tsListagem->qrySeguradoras->rowCount(), 0);
        QVERIFY(d.tsListagem->lblPremioTotal->text().isEmpty());
        QVERIFY(d.tsListagem->lblQuantidade->text().isEmpty());

        TfrmRelEvolRamo r;
        setPeriod(r, "01/01/2020", "31/01/2020");
        QVERIFY(r.btnPesquisarClick());
        QVERIFY(r.executarEvolucao());
        QVERIFY(chartIsEmpty(r.grfRamos));
        QVERIFY(chartIsEmpty(r.tsEvolucao->grfEvolucao));

        TfrmRelEvolSeguradora s;
        setPeriod(s, "01/01/2020", "31/01/2020");
        QVERIFY(s.btnPesquisarClick());
        QVERIFY(chartIsEmpty(s.grfSeguradoras));
        QVERIFY(chartIsEmpty(s.tsEvolucao->grfEvolucao));

        // Printing an empty chart says so and prints nothing.
        ModalAnswer ok(QMessageBox::Ok);
        QVERIFY(!s.criarRelatorio());
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), QStringLiteral("Não há dados no gráfico para o período selecionado."));
    }

    // The line window's share: one slice per line, marked with label, share and total; its total the
    // net premiums of the period's policies whose insurer and line exist.
    void lineShareCountsEachPolicyOnce()
    {
        fill();
        TfrmRelEvolRamo w;
        setPeriod(w, "01/05/2024", "31/05/2024");
        QVERIFY(w.btnPesquisarClick());
        QCOMPARE(sliceLabels(w.grfRamos), (QStringList{"AUTOMÓVEL", "VIDA"}));
        const double total = sqlSum("premio_liq_total", kComAmbos);
        QVERIFY(qAbs(total - 7351.05) < 0.005);
        QVERIFY(qAbs(pieTotal(w.grfRamos) - total) < 0.005);
        QCOMPARE(w.grfRamos->chart()->markTexts(),
                 (QStringList{"AUTOMÓVEL - " + pct(3050.35, total) + " - 3.050,35", "VIDA - " + pct(4300.70, total) + " - 4.300,70"}));
        keepSnapshot(w, QStringLiteral("evolramo-pizza"));
    }

    // The line evolution: all insurers while "Usar o Filtro" is unticked, the chosen one while ticked.
    void lineEvolutionWithAndWithoutTheInsurerFilter_data()
    {
        QTest::addColumn<QString>("ramo");
        QTest::addColumn<QString>("seguradora"); // empty: the filter unticked
        QTest::addColumn<QString>("mostra");
        QTest::addColumn<QStringList>("dias");
        QTest::addColumn<QList<double>>("valores");
        QTest::newRow("AUTOMÓVEL, all") << "AUTOMÓVEL" << "" << "Todas as Seguradoras"
                                        << QStringList{"02/05/2024", "20/05/2024", "31/05/2024"}
                                        << QList<double>{1000.10, 50.05, 2000.20};
        QTest::newRow("AUTOMÓVEL, BETA") << "AUTOMÓVEL" << "BETA SEGURADORA" << "BETA SEGURADORA"
                                         << QStringList{"20/05/2024"} << QList<double>{50.05};
        QTest::newRow("VIDA, all") << "VIDA" << "" << "Todas as Seguradoras" << QStringList{"02/05/2024", "15/05/2024"}
                                   << QList<double>{4000.40, 300.30};
        QTest::newRow("VIDA, ALFA") << "VIDA" << "ALFA SEGUROS" << "ALFA SEGUROS" << QStringList{"02/05/2024"}
                                    << QList<double>{4000.40};
    }
    void lineEvolutionWithAndWithoutTheInsurerFilter()
    {
        QFETCH(QString, ramo);
        QFETCH(QString, seguradora);
        QFETCH(QString, mostra);
        QFETCH(QStringList, dias);
        QFETCH(QList<double>, valores);
        fill();
        TfrmRelEvolRamo w;
        setPeriod(w, "01/05/2024", "31/05/2024");
        // Opening chose the first line by name, for all insurers.
        QCOMPARE(w.filtroRamo->currentName(), QStringLiteral("AUTOMÓVEL"));
        QVERIFY(!w.filtroSeguradora->list()->isEnabled());
        QCOMPARE(w.filtroSeguradora->displayText(), QStringLiteral("Todas as Seguradoras"));
        w.filtroRamo->list()->setCurrentIndex(w.filtroRamo->list()->findText(ramo));
        emit w.filtroRamo->list()->closed();
        QCOMPARE(w.filtroRamo->displayText(), ramo);
        if (!seguradora.isEmpty()) {
            w.filtroSeguradora->check()->setChecked(true); // re-runs with the list's first insurer
            w.filtroSeguradora->list()->setCurrentIndex(w.filtroSeguradora->list()->findText(seguradora));
            emit w.filtroSeguradora->list()->closed();
        } else {
            // Ticked and unticked again: back to all insurers.
            w.filtroSeguradora->check()->setChecked(true);
            w.filtroSeguradora->check()->setChecked(false);
        }
        QCOMPARE(w.filtroSeguradora->displayText(), mostra);
        ChartPanel *g = w.tsEvolucao->grfEvolucao;
        QCOMPARE(barLabels(g), dias);
        QCOMPARE(barValues(g).size(), valores.size());
        double total = 0;
        for (int i = 0; i < valores.size(); ++i) {
            QVERIFY(qAbs(barValues(g).at(i) - valores.at(i)) < 0.005);
            total += valores.at(i);
        }
        // The marks: each bar's share of the whole.
        QCOMPARE(g->chart()->markTexts().constFirst(), pct(valores.constFirst(), total));
        QCOMPARE(g->chart()->barSet()->color(), QColor(Qt::red));
        // The share chart stays as it was.
        QCOMPARE(sliceLabels(w.grfRamos).size(), 0); // the month of today has no policies
    }

    // The share chart of the line window follows the period only after "Pesquisar"; the insurer window's
    // "Pesquisar" re-runs both of its charts.
    void shareFollowsThePeriodOnlyAfterPesquisar()
    {
        fill();
        TfrmRelEvolRamo r;
        QVERIFY(chartIsEmpty(r.grfRamos)); // the month of today
        setPeriod(r, "01/05/2024", "31/05/2024");
        QVERIFY(chartIsEmpty(r.grfRamos));
        r.btnPesquisar->click();
        QCOMPARE(sliceLabels(r.grfRamos).size(), 2);
        setPeriod(r, "01/06/2024", "30/06/2024");
        QCOMPARE(sliceLabels(r.grfRamos).size(), 2);
        QVERIFY(qAbs(pieTotal(r.grfRamos) - 7351.05) < 0.005);
        r.btnPesquisar->click();
        QCOMPARE(sliceLabels(r.grfRamos), QStringList{"AUTOMÓVEL"});
        QVERIFY(qAbs(pieTotal(r.grfRamos) - 666.66) < 0.005);

        TfrmRelEvolSeguradora s;
        setPeriod(s, "01/05/2024", "31/05/2024");
        QVERIFY(chartIsEmpty(s.grfSeguradoras));
        s.btnPesquisar->click();
        QCOMPARE(sliceLabels(s.grfSeguradoras), (QStringList{"ALFA SEGUROS", "BETA SEGURADORA"}));
        // The insurer's share joins no line: the policy whose line row is missing counts, the one whose
        // insurer row is missing does not.
        QVERIFY(qAbs(pieTotal(s.grfSeguradoras) - sqlSum("premio_liq_total", kComSeguradora)) < 0.005);
        QCOMPARE(barLabels(s.tsEvolucao->grfEvolucao),
                 (QStringList{"02/05/2024", "11/05/2024", "15/05/2024", "20/05/2024", "31/05/2024"}));
        QVERIFY(qAbs(barValues(s.tsEvolucao->grfEvolucao).constFirst() - 5000.50) < 0.005);
        keepSnapshot(s, QStringLiteral("evolseguradora-pizza"));
        // One insurer.
        s.filtroSeguradora->check()->setChecked(true);
        s.filtroSeguradora->list()->setCurrentIndex(s.filtroSeguradora->list()->findText("BETA SEGURADORA"));
        emit s.filtroSeguradora->list()->closed();
        QCOMPARE(s.filtroSeguradora->displayText(), QStringLiteral("BETA SEGURADORA"));
        QCOMPARE(barLabels(s.tsEvolucao->grfEvolucao), (QStringList{"15/05/2024", "20/05/2024"}));
        s.pgcPaginas->setCurrentWidget(s.tsEvolucao);
        keepSnapshot(s, QStringLiteral("evolseguradora-evolucao"));
    }

    // An invalid period stops the evolution with the conversion message and leaves its chart empty.
    void invalidPeriodStops()
    {
        fill();
        TfrmRelEvolRamo w;
        setPeriod(w, "01/05/2024", "31/05/2024");
        QVERIFY(w.executarEvolucao());
        QVERIFY(!w.tsEvolucao->grfEvolucao->isEmpty());
        setPeriod(w, "31/02/2024", "31/05/2024");
        ModalAnswer ok(QMessageBox::Ok);
        QVERIFY(!w.executarEvolucao());
        QVERIFY(ok.answered());
        QVERIFY(chartIsEmpty(w.tsEvolucao->grfEvolucao));
    }

    // The chart shown saved as PNG and PDF, and printed through a report (one page per part).
    void savesAndPrintsTheChartShown()
    {
        fill();
        QTemporaryDir dir;
        TfrmRelEvolRamo w;
        setPeriod(w, "01/05/2024", "31/05/2024");
        QVERIFY(w.btnPesquisarClick());
        QVERIFY(w.executarEvolucao());
        const QString png = dir.filePath("pizza.png"), pdf = dir.filePath("pizza.pdf");
        QVERIFY(w.salvarGrafico(png));
        QVERIFY(w.salvarGrafico(pdf));
        QImage image(png);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() >= 1100 && image.height() >= 620);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.size() > 1000);
        QVERIFY(f.read(5) == "%PDF-");
        if (const QString keep = qEnvironmentVariable("REPORT_SAMPLE_DIR"); !keep.isEmpty()) {
            QFile::copy(png, QDir(keep).filePath("grafico-salvo.png"));
            QFile::copy(pdf, QDir(keep).filePath("grafico-salvo.pdf"));
        }
        // A folder that does not exist: the error is shown, nothing claimed.
        ModalAnswer erro(QMessageBox::Ok);
        QVERIFY(!w.salvarGrafico(dir.filePath("nao/existe/grafico.png")));
        QVERIFY(erro.answered());

        // The printout of the chart shown: the evolution page's chart once it is in front.
        std::unique_ptr<Report> pizza = w.criarRelatorio();
        QVERIFY(pizza);
        const QStringList paginas = pdfPages(pizza->layout(), QStringLiteral("evolramo-pizza.pdf"));
        QCOMPARE(paginas.size(), 1);
        QVERIFY(paginas.at(0).contains(QStringLiteral("Evolução de Vendas por Ramo")));
        QVERIFY(paginas.at(0).contains(QStringLiteral("Prêmio líquido por ramo - Remessas de 01/05/2024 a 31/05/2024")));
        w.pgcPaginas->setCurrentWidget(w.tsEvolucao);
        std::unique_ptr<Report> barras = w.criarRelatorio();
        QVERIFY(barras);
        const QStringList paginasBarras = pdfPages(barras->layout(), QStringLiteral("evolramo-barras.pdf"));
        QCOMPARE(paginasBarras.size(), 1);
        QVERIFY(paginasBarras.at(0).contains(QStringLiteral("Ramo AUTOMÓVEL, Todas as Seguradoras")));
    }

    // A year of remittance days: every bar keeps a readable slot (the chart scrolls), and the printout
    // goes on over further pages.
    void aLongPeriodStaysReadable()
    {
        TestDb::reset();
        TestSession::logIn(1, QStringLiteral("ADMIN"));
        const int seg = ReportData::seguradora(QStringLiteral("ALFA SEGUROS"));
        const int ramo = ReportData::ramo(QStringLiteral("AUTOMÓVEL"));
        for (int i = 0; i < 366; ++i)
            Sql::exec(QStringLiteral("insert into cadseguros (codcli, codseguradora, codramo, premio_liq_total, premio_total, "
                                     "dtremessa, proposta, numitem) values (1, ?, ?, ?, ?, ?, ?, 1)"),
                      {seg, ramo, 100.0 + i, 110.0 + i, QDate(2024, 1, 1).addDays(i), QString::number(i)});
        TfrmRelDesempenho w;
        w.resize(1000, 650);
        w.show();
        setPeriod(w, "01/01/2024", "31/12/2024");
        QVERIFY(w.btnPesquisarClick());
        w.pgcPaginas->setCurrentIndex(1);
        QCoreApplication::processEvents();
        ChartPanel *g = w.grfDesempenho;
        QCOMPARE(barValues(g).size(), 366);
        QVERIFY(g->view()->width() >= 366 * g->chart()->barSlotWidth());
        // Neighbouring marks do not overlap.
        const auto &marks = g->chart()->marks();
        for (int i = 1; i < marks.size(); ++i)
            QVERIFY(!marks.at(i - 1)->sceneBoundingRect().intersects(marks.at(i)->sceneBoundingRect()));
        std::unique_ptr<Report> r = w.criarRelatorio();
        QVERIFY(r);
        const QStringList paginas = pdfPages(r->layout(), QStringLiteral("desempenho-ano.pdf"));
        QVERIFY(paginas.size() > 1);
        QVERIFY(paginas.constLast().contains(QStringLiteral("Página %1 de %1").arg(paginas.size())));
    }
};

QTEST_MAIN(TstAnalises)
#include "tst_analises.moc"
