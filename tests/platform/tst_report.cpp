// The band report engine: layout into pages (breaks, groups, sums, page numbering), formats, the PDF
// output read back with poppler, and the output dialog.
#include "modal.h"
#include "platform/database.h"
#include "platform/formats.h"
#include "platform/report/report.h"
#include "platform/report/reportcontext.h"
#include "platform/report/reportoutput.h"
#include "platform/report/reportoutputdialog.h"
#include "platform/sql.h"
#include "testdb.h"
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include "registries/relacaofuncionarios.h"
#include <QtTest>

// Registers ReportValue with Qt's meta-type system so that formats_data can store it in a QTest
// data column and formats can read it back with QFETCH.
Q_DECLARE_METATYPE(ReportValue)

namespace {

using V = ReportValue;

// Page arithmetic of the fixture: A4 portrait, 10 mm margins, so 277 mm between top and bottom margin;
// page header 20 mm and column titles 7 mm leave 250 mm, fifty details of 5 mm.
constexpr double kBodyTop = 10 + 20 + 7;
// 297 mm page height less the 10 mm bottom margin gives 287 mm. No element's rect or line may
// reach below this.
constexpr double kBottom = 297 - 10;

// Builds the numbered fixture with `rows` rows. Each row yields two detail texts, code and name,
// so a page of n rows has 2n body texts. Band heights are 20, 7 and 5 mm, which match kBodyTop.
// Their 5 mm details give 250 / 5 = 50 rows per page.
void defineNumbered(Report &r, int rows)
{
    r.setTitle(QStringLiteral("Relatório de Teste"));
    QList<QVariantList> data;
    for (int i = 1; i <= rows; ++i)
        data.append({i, QStringLiteral("Nome %1").arg(i)});
    r.setRows({QStringLiteral("codigo"), QStringLiteral("nome")}, data);
    // Band coordinates are relative to the band's top. The title and the page-of-pages text, both
    // at y 2, land at 10 + 2 = 12 mm on the page, which pageBreaks checks.
    r.pageHeader()
        .setHeight(20)
        .text(0, 2, 0, "Relatório de Teste", ReportStyle().center().bold().size(12))
        .text(0, 2, 0, "Página " + V::pageNumber() + " de " + V::pageCount(), ReportStyle().right());
    // Column-title texts at y 1 land at 10 + 20 + 1 = 31 mm. Below that line they are excluded
    // from pageBodyTexts, whose cut is at 37 mm.
    r.columnTitles().setHeight(7).text(0, 1, 20, "Código").text(25, 1, 80, "Nome").rule(6);
    // One 5 mm detail per row, right-aligned code and left-aligned name. This is the band that
    // bandsThatDoNotFitMoveWithTheHeader later replaces.
    r.detail().setHeight(5).text(0, 0, 20, V::field(QStringLiteral("codigo")), ReportStyle().right())
        .text(25, 0, 80, V::field(QStringLiteral("nome")));
}

// Texts below the page header and column titles, over all pages, in order.
QStringList pageBodyTexts(const ReportPage &page, double bodyTop = kBodyTop)
{
    // The 1e-6 tolerance keeps a detail placed exactly at the body top (37 mm) from being dropped
    // by floating-point rounding.
    QStringList out;
    for (const ReportElement &e : page.elements)
        if (e.kind == ReportElement::Text && e.rect.top() >= bodyTop - 1e-6)
            out << e.text;
    return out;
}

QStringList bodyTexts(const ReportDocument &doc, double bodyTop = kBodyTop)
{
    // Pages are visited in index order, so the result reads like the whole report from top to
    // bottom.
    QStringList out;
    for (int i = 0; i < doc.pageCount(); ++i)
        out << pageBodyTexts(doc.page(i), bodyTop);
    return out;
}

// Rows of a production listing, sorted by insurer and line.
void setProductionRows(Report &r)
{
    const QStringList columns{QStringLiteral("seguradora"), QStringLiteral("ramo"), QStringLiteral("premio")};
    // The rows are already ordered by insurer, then by line, which is what makes group runs form.
    // The last row's premium is a null Double QVariant. groupsFootersAndSummary expects it to
    // print as nothing and to add 0 to every sum.
    r.setRows(columns, {
                           {QStringLiteral("ALFA SEGUROS"), QStringLiteral("AUTO"), 100.0},
                           {QStringLiteral("ALFA SEGUROS"), QStringLiteral("AUTO"), 1234.56},
                           {QStringLiteral("ALFA SEGUROS"), QStringLiteral("VIDA"), 50.5},
                           {QStringLiteral("BETA"), QStringLiteral("VIDA"), 10.0},
                           {QStringLiteral("BETA"), QStringLiteral("VIDA"), QVariant(QMetaType(QMetaType::Double))},
                       });
}

// The printed employee list: A4 landscape, a block of four lines per employee.
void defineEmployeeList(Report &r)
{
    // Reuses RelacaoFuncionarios::define rather than a test-only layout, so the PDF checks
    // exercise that definition.
    RelacaoFuncionarios::define(r);
}

// The synthetic production report, grouped by insurer, with strips, a box and totals.
void defineProduction(Report &r)
{
    r.setTitle(QStringLiteral("Relatório de Produção Sintético"));
    // D1 carries a leading space. The production test's regex allows for it with \s+ after
    // "Período de".
    r.setParameter(QStringLiteral("D1"), QStringLiteral(" Remessa: 01/05/2024"));
    r.setParameter(QStringLiteral("D2"), QStringLiteral("31/05/2024"));
    r.setParameter(QStringLiteral("USUARIO"), QStringLiteral("ADMIN"));
    // A fixed printing moment makes the "Emitido em" line predictable: 03/06/2024 às 09:15:42.
    r.setPrintedAt(QDateTime(QDate(2024, 6, 3), QTime(9, 15, 42)));
    // The report's usable width. The shade, the group footer's line and the summary box all reach
    // to it.
    const double w = r.width();
    r.pageHeader()
        .picture(0, 0, 15, 0, Report::logo())
        .text(0, 2, 0, "Relatório de Produção Sintético", ReportStyle().center().bold().size(12))
        .text(0, 1, 0, "Página " + V::pageNumber() + " de " + V::pageCount(), ReportStyle().right())
        .text(0, 5, 0, "Emitido em: " + V::printDate() + " às " + V::printTime(), ReportStyle().right())
        .text(0, 9, 0, "Usuário: " + V::param(QStringLiteral("USUARIO")), ReportStyle().right())
        .text(0, 9, 0, "Período de " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2")),
              ReportStyle().center())
        .rule(18.5, 0.4);
    // t is const, so t.right() must return a new style. The bold base stays left-aligned for the
    // other titles.
    const ReportStyle t = ReportStyle().bold();
    r.columnTitles()
        .shade(0, 0.5, w, 5)
        .text(1, 1, 80, "Seguradora", t).text(85, 1, 40, "Ramo", t)
        .text(125, 1, 25, "Vl Prêmio", t.right()).text(150, 1, 15, "Qtde", t.right())
        .text(165, 1, 23, "% Total", t.right());
    // Group on insurer. Its footer's sum and count cover only that insurer's rows, as
    // groupsFootersAndSummary shows.
    ReportGroup &g = r.addGroup(QStringLiteral("seguradora"));
    g.header().text(1, 1, 0, "Seguradora: " + V::field(QStringLiteral("seguradora")), ReportStyle().bold());
    g.footer()
        .line(125, 0.3, w, 0.3)
        .text(85, 0.8, 40, "Total da seguradora:", ReportStyle().italic())
        .text(125, 0.8, 25, V::sum(QStringLiteral("premio")), ReportStyle().right().bold())
        .text(150, 0.8, 15, V::count(), ReportStyle().right().bold());
    // The detail reads qtde and perc. Only setProductionListRows supplies those columns, so
    // defineProduction must be paired with it; otherwise layout throws, as
    // unknownColumnStopsTheReport shows.
    r.detail()
        .text(1, 0, 80, V::field(QStringLiteral("seguradora")))
        .text(85, 0, 40, V::field(QStringLiteral("ramo")))
        .text(125, 0, 25, V::amount(QStringLiteral("premio")), ReportStyle().right())
        .text(150, 0, 15, V::field(QStringLiteral("qtde")), ReportStyle().right())
        .text(165, 0, 23, V::percent(QStringLiteral("perc"), 3), ReportStyle().right());
    // The summary sums qtde with 0 decimals and premio with the default two, inside a box from x
    // 90 to the right edge.
    r.summary()
        .rule(1)
        .box(90, 3, w - 90, 10)
        .text(92, 4, 50, "Qtde de Seguros:", ReportStyle().bold())
        .text(150, 4, 15, V::sum(QStringLiteral("qtde"), 0), ReportStyle().right())
        .text(92, 8.5, 50, "Valor Total do Prêmio:", ReportStyle().bold())
        .text(125, 8.5, 25, V::sum(QStringLiteral("premio")), ReportStyle().right());
}

void setProductionListRows(Report &r, int insurers)
{
    // Builds insurers × 4 rows. The two-digit insurer number keeps text order equal to numeric
    // order. For s = 0, k = 0 the row is premio 1234.5, qtde 1, perc 100 / 10 / 3 ≈ 3.333. For s =
    // 13, k = 3 it is 17938, 17 and 13.333. Fourteen insurers give the 56 detail lines counted
    // later.
    const QStringList ramos{QStringLiteral("AUTOMÓVEL"), QStringLiteral("RESIDENCIAL"), QStringLiteral("VIDA EM GRUPO"),
                            QStringLiteral("SAÚDE")};
    QList<QVariantList> rows;
    for (int s = 0; s < insurers; ++s)
        for (int k = 0; k < ramos.size(); ++k)
            rows.append({QStringLiteral("SEGURADORA SÃO JOÃO %1").arg(s + 1, 2, 10, QLatin1Char('0')), ramos.at(k),
                         1234.5 * (k + 1) + s * 1000.0, k + s + 1, 100.0 * (k + 1) / 10.0 / 3.0});
    r.setRows({QStringLiteral("seguradora"), QStringLiteral("ramo"), QStringLiteral("premio"), QStringLiteral("qtde"),
               QStringLiteral("perc")},
              rows);
}

QString run(const QString &program, const QStringList &args)
{
    // Runs an external tool for up to 30 s. On timeout or a non-zero exit it returns a marker that
    // holds stderr. The marker makes the caller's text checks or its empty-string comparison fail,
    // and it shows why.
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Where PDFs are written: a temporary folder, or REPORT_SAMPLE_DIR to keep them for looking at.
QString outputDir(QTemporaryDir &tmp)
{
    const QString keep = qEnvironmentVariable("REPORT_SAMPLE_DIR");
    if (!keep.isEmpty()) {
        // mkpath creates any missing parent folders. When the variable is set, the temporary
        // folder is still created but goes unused.
        QDir().mkpath(keep);
        return keep;
    }
    return tmp.path();
}

void insertEmployee(const QString &nome, const QString &cidade, const QDate &nascimento)
{
    // Every employee gets the same address, documents and phones; only the name, city and birth
    // date vary. tel3 is an empty QString.
    Sql::exec(QStringLiteral("insert into cadfunc (nome, endereco, bairro, cidade, cpf, identidade, dtnascimento, "
                             "tel1, tel2, tel3) values (?,?,?,?,?,?,?,?,?,?)"),
              {nome, QStringLiteral("RUA DAS ACÁCIAS, 120"), QStringLiteral("CENTRO"), cidade,
               QStringLiteral("123.456.789-09"), QStringLiteral("MG-12.345.678"), nascimento,
               QStringLiteral("(31) 3333-4444"), QStringLiteral("(31) 98888-7777"), QString()},
              QStringLiteral("funcionário de teste"));
}

}

// Qt Test runs these private slots in declaration order: initTestCase once first, then cleanup
// after each test function.
class TstReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs before any layout. Every expected number below uses '.' for thousands and ',' for
        // decimals, and every date uses day/month/year.
        Fmt::installLocale(QCoreApplication::instance());
        TESTDB_INIT();
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // Fifty 5 mm rows fill the 250 mm body. So 51 rows spill one row onto page 2, and 120 rows
    // split 50, 50, 20. Zero rows still produce one page holding only the headers.
    void pageBreaks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("perPage");
        QTest::newRow("no rows: one page of headers") << 0 << QList<int>{0};
        QTest::newRow("one row") << 1 << QList<int>{1};
        QTest::newRow("exactly one page") << 50 << QList<int>{50};
        QTest::newRow("one row over") << 51 << QList<int>{50, 1};
        QTest::newRow("three pages") << 120 << QList<int>{50, 50, 20};
    }
    void pageBreaks()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, perPage);
        Report r;
        defineNumbered(r, rows);
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.pageCount(), perPage.size());
        QStringList expected;
        for (int i = 1; i <= rows; ++i)
            expected << QString::number(i) << QStringLiteral("Nome %1").arg(i);
        // Checks that no row is lost or repeated at a break and that the order is kept.
        QCOMPARE(bodyTexts(doc), expected); // every row once, in order, across the breaks
        for (int p = 0; p < doc.pageCount(); ++p) {
            const ReportPage &page = doc.page(p);
            // Two body texts per row, so the count per page is twice that page's rows.
            QCOMPARE(pageBodyTexts(page).size(), perPage.at(p) * 2);
            // Each page starts with the page header and the column titles, at the same places.
            const QString pageText = QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.pageCount());
            // The first four texts on every page come from the header and title bands in the order
            // they were defined, before any detail.
            QCOMPARE(page.texts().mid(0, 4),
                     (QStringList{QStringLiteral("Relatório de Teste"), pageText, QStringLiteral("Código"),
                                  QStringLiteral("Nome")}));
            // Margin 10 + text y 2 = 12 mm.
            QCOMPARE(page.find(pageText)->rect.top(), 12.0);
            // Margin 10 + page header 20 + text y 1 = 31 mm.
            QCOMPARE(page.find(QStringLiteral("Código"))->rect.top(), 31.0);
            // Checks both the text rect and the rule's line end against the bottom margin, on
            // every page.
            for (const ReportElement &e : page.elements)
                QVERIFY2(e.rect.bottom() <= kBottom + 1e-6 && e.line.y2() <= kBottom + 1e-6,
                         qPrintable(QStringLiteral("below the margin on page %1: %2").arg(p + 1).arg(e.text)));
        }
        // With no rows there is no detail to find. find would return null and the dereference
        // would fail. For 120 rows, the last page's first row is 50 × 2 + 1 = 101, at 37 mm.
        if (rows > 0) {
            // The first detail of each page sits right under the column titles.
            QCOMPARE(doc.page(doc.pageCount() - 1).find(QString::number(50 * (doc.pageCount() - 1) + 1))->rect.top(), kBodyTop);
        }
    }

    void pageOfPagesOnEveryPage()
    {
        Report r;
        defineNumbered(r, 120);
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.pageCount(), 3);
        QVERIFY(doc.page(0).find(QStringLiteral("Página 1 de 3")));
        QVERIFY(doc.page(1).find(QStringLiteral("Página 2 de 3")));
        QVERIFY(doc.page(2).find(QStringLiteral("Página 3 de 3")));
        // Each page evaluates its own page number, so page 2 does not carry page 1's text.
        QVERIFY(!doc.page(1).find(QStringLiteral("Página 1 de 3")));
    }

    void groupsFootersAndSummary()
    {
        Report r;
        setProductionRows(r);
        ReportGroup &s = r.addGroup(QStringLiteral("seguradora"));
        s.header().text(0, 0, 0, "S:" + V::field(QStringLiteral("seguradora")));
        s.footer().text(0, 0, 0, "FS:" + V::field(QStringLiteral("seguradora")) + " " + V::count() + " " +
                                     V::sum(QStringLiteral("premio")));
        // Traces the expected output. ALFA's AUTO rows run 100,00 then 1.334,56 and its footer
        // counts 2. ALFA ends with 3 rows totalling 1.385,06. In BETA the null row prints an empty
        // amount (two spaces) but still counts, giving 2 rows and 10,00. The summary shows all 5
        // rows and 1.395,06.
        ReportGroup &g = r.addGroup(QStringLiteral("RAMO")); // columns are found without regard to case
        g.header().text(0, 0, 0, "R:" + V::field(QStringLiteral("ramo")));
        g.footer().text(0, 0, 0, "FR:" + V::field(QStringLiteral("ramo")) + " " + V::count() + " " +
                                     V::sum(QStringLiteral("premio")));
        r.detail().text(0, 0, 0, "D:" + V::field(QStringLiteral("ramo")) + " " + V::amount(QStringLiteral("premio")) +
                                     " " + V::sum(QStringLiteral("premio")));
        r.summary().text(0, 0, 0, "T:" + V::count() + " " + V::sum(QStringLiteral("premio")));
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.pageCount(), 1);
        // Details carry the running total of their group. An inner group ends when its outer group does,
        // even with the same key (VIDA of ALFA, then VIDA of BETA); a null amount prints nothing and adds 0.
        const QStringList expected{
            "S:ALFA SEGUROS",  "R:AUTO",     "D:AUTO 100,00 100,00", "D:AUTO 1.234,56 1.334,56",
            "FR:AUTO 2 1.334,56", "R:VIDA",  "D:VIDA 50,50 50,50",   "FR:VIDA 1 50,50",
            "FS:ALFA SEGUROS 3 1.385,06",    "S:BETA",   "R:VIDA",   "D:VIDA 10,00 10,00",
            "D:VIDA  10,00",   "FR:VIDA 2 10,00", "FS:BETA 2 10,00", "T:5 1.395,06"};
        // Headers, details, footers and the summary interleave in one text list, in exactly this
        // order.
        QCOMPARE(doc.page(0).texts(), expected);
    }

    void emptyReportPrintsHeadersAndSummary()
    {
        Report r;
        defineNumbered(r, 0);
        // The count of no rows prints 0, while the sum of no rows prints nothing. That is why the
        // expected text is "Total: " with nothing after it.
        r.summary().setHeight(5).text(0, 0, 40, "Qtde: " + V::count()).text(50, 0, 40,
                                                                              "Total: " + V::sum(QStringLiteral("codigo")));
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.pageCount(), 1);
        // With no rows, the body holds only the summary, and the page header still says page 1 of
        // 1.
        QCOMPARE(bodyTexts(doc), (QStringList{QStringLiteral("Qtde: 0"), QStringLiteral("Total: ")}));
        QVERIFY(doc.page(0).find(QStringLiteral("Página 1 de 1")));
    }

    void bandsThatDoNotFitMoveWithTheHeader_data()
    {
        // Groups of 5 mm headers and footers around the fixture's 5 mm details; a page has 250 mm.
        QTest::addColumn<QList<int>>("groupSizes");
        QTest::addColumn<bool>("repeatHeader");
        QTest::addColumn<bool>("withSummary");
        QTest::addColumn<QList<QStringList>>("pageBodyStarts"); // first two body texts of each page
        QTest::addColumn<QString>("lastText");
        // 47 rows + header + footer leave 5 mm: the next header would be alone there, so it moves on.
        QTest::newRow("group header stays with its first row")
            << QList<int>{47, 3} << false << false
            << QList<QStringList>{{"H:1", "1"}, {"H:2", "48"}} << "F:2 3 147,00";
        // 49 rows + header fill 250 mm: the footer goes to page 2, under the page header.
        QTest::newRow("footer moves to the next page")
            << QList<int>{49} << false << false << QList<QStringList>{{"H:1", "1"}, {"F:1 49 1.225,00"}}
            << "F:1 49 1.225,00";
        // A group over two pages sums all its rows; its header is printed again when asked.
        QTest::newRow("group over two pages, header repeated")
            << QList<int>{60} << true << false << QList<QStringList>{{"H:1", "1"}, {"H:1", "50"}}
            << "F:1 60 1.830,00";
        // Page 1 holds the header and rows 1–49, 5 + 245 = 250 mm. Without repetition, page 2
        // starts straight with rows 50 and 51. The footer sums 1 + … + 60 = 1830.
        QTest::newRow("group over two pages, header once")
            << QList<int>{60} << false << false << QList<QStringList>{{"H:1", "1"}, {"50", "51"}}
            << "F:1 60 1.830,00";
        // 5 + 50 + 5 + 5 = 65 mm, so everything stays on one page. The sum is 1 + … + 10 = 55.
        QTest::newRow("summary after the last row, on the same page")
            << QList<int>{10} << false << true << QList<QStringList>{{"H:1", "1"}} << "Total geral: 10 55,00";
        // Header 5 + 48 rows 240 + footer 5 fill exactly 250 mm. The summary has no room and opens
        // page 2. The sum is 1 + … + 48 = 1176.
        QTest::newRow("summary that does not fit goes to a new page")
            << QList<int>{48} << false << true << QList<QStringList>{{"H:1", "1"}, {"Total geral: 48 1.176,00"}}
            << "Total geral: 48 1.176,00";
    }
    void bandsThatDoNotFitMoveWithTheHeader()
    {
        QFETCH(QList<int>, groupSizes);
        QFETCH(bool, repeatHeader);
        QFETCH(bool, withSummary);
        QFETCH(QList<QStringList>, pageBodyStarts);
        QFETCH(QString, lastText);
        // Codes run on across groups and each value equals its code, so a footer's sum is the sum
        // of its codes. For example, group 2 of the first case is 48 + 49 + 50 = 147.
        QList<QVariantList> rows;
        int n = 0;
        for (int g = 0; g < groupSizes.size(); ++g)
            for (int i = 0; i < groupSizes.at(g); ++i) {
                ++n;
                rows.append({g + 1, n, double(n)});
            }
        Report r;
        // Reuses the fixture's page header and column titles. setRows then replaces the empty data
        // with the grouped rows.
        defineNumbered(r, 0);
        r.setRows({QStringLiteral("grupo"), QStringLiteral("codigo"), QStringLiteral("valor")}, rows);
        // Resets the detail to an empty band so each row yields a single body text, the code.
        r.detail() = ReportBand();
        r.detail().setHeight(5).text(0, 0, 20, V::field(QStringLiteral("codigo")));
        // setRepeatHeader returns the group itself, so it can be bound to the reference for the
        // band setup below.
        ReportGroup &g = r.addGroup(QStringLiteral("grupo")).setRepeatHeader(repeatHeader);
        g.header().setHeight(5).text(0, 0, 0, "H:" + V::field(QStringLiteral("grupo")));
        g.footer().setHeight(5).text(0, 0, 0, "F:" + V::field(QStringLiteral("grupo")) + " " + V::count() + " " +
                                                  V::sum(QStringLiteral("valor")));
        if (withSummary)
            r.summary().setHeight(5).text(0, 0, 0, "Total geral: " + V::count() + " " + V::sum(QStringLiteral("valor")));
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.pageCount(), pageBodyStarts.size());
        for (int p = 0; p < doc.pageCount(); ++p) {
            QVERIFY(doc.page(p).find(QStringLiteral("Página %1 de %2").arg(p + 1).arg(doc.pageCount())));
            QCOMPARE(pageBodyTexts(doc.page(p)).mid(0, pageBodyStarts.at(p).size()), pageBodyStarts.at(p));
            const ReportPage built = doc.page(p);
            // Checks the bottom-margin rule on every page, including pages that begin with a moved
            // header or footer.
            for (const ReportElement &e : built.elements)
                QVERIFY(e.rect.bottom() <= kBottom + 1e-6);
        }
        // The last body text of the whole document is the final footer, or the summary when there
        // is one.
        QCOMPARE(bodyTexts(doc).constLast(), lastText);
    }

    void formats_data()
    {
        // Each row pairs one value with the text it must produce against the single data row that
        // formats() sets up.
        QTest::addColumn<ReportValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << V::amount("premio") << "1.234.567,89";
        // -0.001 rounds to 0,00 and must not print as -0,00.
        QTest::newRow("amount rounding to zero has no sign") << V::amount("quase") << "0,00";
        QTest::newRow("empty amount prints nothing") << V::amount("nulo") << "";
        // The string "1234.5" is read as a number and then formatted like the others.
        QTest::newRow("amount the server sends as text") << V::amount("decimal") << "1.234,50";
        // 12.3456 rounds to 12,346 with three decimals and to 12,35 with the default two.
        QTest::newRow("percentage, three decimals") << V::percent("perc", 3) << "12,346 %";
        QTest::newRow("percentage, two decimals") << V::percent("perc") << "12,35 %";
        // The same qlonglong 1234 prints grouped as a number but as it comes when used as a plain
        // field.
        QTest::newRow("whole number grouped") << V::number("qtde", 0) << "1.234";
        QTest::newRow("count column as it comes") << V::field("qtde") << "1234";
        QTest::newRow("date") << V::date("dt") << "05/03/2024";
        QTest::newRow("date sent as text") << V::date("dttexto") << "05/03/2024";
        // An invalid QDate prints as nothing.
        QTest::newRow("zero date prints nothing") << V::date("dtzero") << "";
        QTest::newRow("date field as text") << V::field("dt") << "05/03/2024";
        QTest::newRow("accented text") << V::field("nome") << "São João";
        QTest::newRow("parameter") << "Usuário: " + V::param("USUARIO") << "Usuário: ADMIN";
        QTest::newRow("missing parameter is empty") << "[" + V::param("NADA") + "]" << "[]";
        QTest::newRow("moment of printing") << "Emitido em: " + V::printDate() + " às " + V::printTime()
                                             << "Emitido em: 05/03/2024 às 14:07:09";
        // The sum over the single row keeps three decimals: 1.234.567,891.
        QTest::newRow("sum with three decimals") << V::sum("premio", 3) << "1.234.567,891";
        // The lambda receives the ReportContext and reads the current row's column by name.
        QTest::newRow("computed")
            << V::computed([](const ReportContext &c) { return c.value(QStringLiteral("nome")).toString().toUpper(); })
            << "SÃO JOÃO";
    }
    void formats()
    {
        QFETCH(ReportValue, value);
        QFETCH(QString, text);
        Report r;
        // One row whose columns cover every case above. It mixes nulls, text that holds numbers
        // and dates, invalid dates and accents.
        r.setRows({"premio", "quase", "nulo", "decimal", "perc", "qtde", "dt", "dttexto", "dtzero", "nome"},
                  {{1234567.891, -0.001, QVariant(QMetaType(QMetaType::Double)), QStringLiteral("1234.5"), 12.3456,
                    qlonglong(1234), QDate(2024, 3, 5), QStringLiteral("2024-03-05"), QDate(), QStringLiteral("São João")}});
        r.setParameter(QStringLiteral("USUARIO"), QStringLiteral("ADMIN"));
        r.setPrintedAt(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        r.detail().text(0, 0, 0, value);
        // The one detail text must be the page's only text.
        QCOMPARE(r.layout().page(0).texts(), QStringList{text});
    }

    void longTextEndsInEllipsis()
    {
        Report r;
        // The second, short row shows that only text too wide for its column is shortened.
        r.setRows({QStringLiteral("nome")}, {{QStringLiteral("JOSÉ DA SILVA XAVIER DE ALBUQUERQUE MARANHÃO")},
                                             {QStringLiteral("ANA")}});
        r.detail().text(0, 0, 25, V::field(QStringLiteral("nome")));
        const ReportDocument doc = r.layout();
        const QStringList texts = doc.page(0).texts();
        // The text is cut at the end and closed with an ellipsis, keeping its start.
        QVERIFY2(texts.at(0).endsWith(QChar(0x2026)) && texts.at(0).startsWith(QStringLiteral("JOSÉ")),
                 qPrintable(texts.at(0)));
        QVERIFY(texts.at(0).size() < 30);
        QCOMPARE(texts.at(1), QStringLiteral("ANA"));
        // What is left fits its column on the page as painted.
        QImage probe(1, 1, QImage::Format_RGB32);
        // 1200 dpi expressed as dots per meter, 1200 / 0.0254 ≈ 47244. Metrics taken on this
        // device measure in its dots. The 25 mm column is 25 × 1200 / 25.4 ≈ 1181 dots; the + 1
        // absorbs rounding.
        probe.setDotsPerMeterX(qRound(1200 / 0.0254));
        probe.setDotsPerMeterY(qRound(1200 / 0.0254));
        QVERIFY(QFontMetricsF(doc.page(0).elements.at(0).font, &probe).horizontalAdvance(texts.at(0)) <=
                25 * 1200 / 25.4 + 1);
    }

    void unknownColumnStopsTheReport()
    {
        Report r;
        r.setRows({QStringLiteral("nome")}, {{QStringLiteral("ANA")}});
        // The missing column is only detected when layout runs, not when the value is defined. The
        // same holds for a group key in the second case.
        r.detail().text(0, 0, 0, V::amount(QStringLiteral("premio")));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, r.layout());
        Report g;
        g.setRows({QStringLiteral("nome")}, {{QStringLiteral("ANA")}});
        g.addGroup(QStringLiteral("ramo"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, g.layout());
    }

    void layoutAndPaintingCanBeCancelled()
    {
        Report r;
        defineNumbered(r, 120);
        int seen = 0;
        // The callback gets (done, total) and returns false to stop. Here total is the 120 rows.
        // Stopping makes layout return an empty optional, and seen staying at 10 shows the
        // callback is not called again.
        QVERIFY(!r.layout([&](int done, int total) {
                      seen = done;
                      return !(done == 10 && total == 120);
                  }).has_value());
        QCOMPARE(seen, 10);

        const ReportDocument doc = r.layout();
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("cancelado.pdf"));
        // A callback that returns false once done reaches 1 cancels writing. The check after it
        // expects no file left at the path.
        QCOMPARE(ReportOutput::writePdf(doc, path, nullptr, [](int done, int) { return done < 1; }),
                 ReportOutput::Result::Cancelled);
        QVERIFY(!QFile::exists(path));
        QString error;
        // A folder that does not exist makes writing fail. The error text must name the path.
        QCOMPARE(ReportOutput::writePdf(doc, tmp.filePath(QStringLiteral("nao/existe/x.pdf")), &error),
                 ReportOutput::Result::Failed);
        QVERIFY2(error.contains(QStringLiteral("nao/existe/x.pdf")), qPrintable(error));
    }

    // A group over a master query: the details gathered under the master rows in the master's order,
    // each group's header reading the master row of its key (its own figures first), a detail without a
    // master row at the end.
    void masterRowsGroupTheDetails()
    {
        // The detail rows are not ordered by codcorretor. Their order in the output comes from the
        // master's rows.
        Report r;
        r.setRows({"codcorretor", "seguradora", "premio"}, {{2, "ALFA", 10.0},
                                                            {1, "BETA", 20.0},
                                                            {2, "GAMA", 30.0},
                                                            {9, "SEM CORRETOR", 40.0},
                                                            {1, "DELTA", 50.0}});
        // Shared as const, so the same master table also serves the `bad` report below.
        auto master = std::make_shared<const ReportTable>(
            QStringList{"codcorretor", "corretor", "premio"},
            QList<QVariantList>{{1, "JOÃO", 70.0}, {2, "MARIA", 40.0}, {3, "SEM PRODUÇÃO", 0.0}});
        ReportGroup &g = r.addGroup("codcorretor");
        g.setMaster(master);
        g.header().text(0, 0, 0, "Corretor: " + V::field("corretor") + " total " + V::amount("premio") + " linhas "
                                     + V::count());
        r.detail().text(0, 0, 0, V::field("seguradora") + " " + V::amount("premio") + " de " + V::field("corretor"));
        const ReportDocument doc = r.layout();
        // The master row with key 3 has no details and prints nothing. In the header, premio comes
        // from the master (70,00 and 40,00) and the count from the group's rows. Details show
        // their own premio but take corretor from the master. Key 9, with no master row, comes
        // last with empty master fields and a count of 1.
        QCOMPARE(doc.page(0).texts(), (QStringList{"Corretor: JOÃO total 70,00 linhas 2", "BETA 20,00 de JOÃO",
                                                   "DELTA 50,00 de JOÃO", "Corretor: MARIA total 40,00 linhas 2",
                                                   "ALFA 10,00 de MARIA", "GAMA 30,00 de MARIA",
                                                   "Corretor:  total  linhas 1", "SEM CORRETOR 40,00 de "}));
        // Pages are built on demand, the same each time, from copies that share the layout.
        const ReportDocument copy = doc;
        // A copy of the document builds the same page as the original.
        QCOMPARE(copy.page(0).texts(), doc.page(0).texts());
        // Asking for a page beyond the last gives a page with no elements.
        QCOMPARE(doc.page(1).elements.size(), 0);

        Report bad;
        bad.setRows({"codcorretor"}, {{1}});
        bad.addGroup("codcorretor").setMaster(master);
        // A field found neither in the details nor in the master is rejected at layout time.
        bad.detail().text(0, 0, 0, V::field("nao_existe"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bad.layout());
        // A key column missing from the master is rejected by setMaster itself, before any layout.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, bad.addGroup("x").setMaster(master, "chave_que_nao_existe"));
    }

    void employeeListFromTheDatabaseAsPdf()
    {
        TestDb::reset();
        const QStringList cidades{QStringLiteral("SÃO JOÃO DEL-REI"), QStringLiteral("BELO HORIZONTE"),
                                  QStringLiteral("CONCEIÇÃO DO MATO DENTRO")};
        // Birth dates are QDate(1970 + i, i % 12 + 1, i). The month stays in 1–12 and the day
        // stays within 25, so every date is valid. For i = 1 this gives 1971-02-01, checked later
        // as 01/02/1971.
        for (int i = 1; i <= 25; ++i)
            insertEmployee(QStringLiteral("FUNCIONÁRIO %1 JOÃO").arg(i, 2, 10, QLatin1Char('0')), cidades.at(i % 3),
                           QDate(1970 + i, i % 12 + 1, i));
        // Ordered by name. The zero-padded numbers make this FUNCIONÁRIO 01 through 25.
        QSqlQuery query = Sql::exec(QStringLiteral("select * from cadfunc order by nome"));
        Report r;
        defineEmployeeList(r);
        // Rows taken straight from the QSqlQuery. The count check shows all 25 rows were read.
        r.setRows(query);
        QCOMPARE(r.rows().rowCount(), 25);
        const ReportDocument doc = r.layout();
        QCOMPARE(doc.pageCount(), 3);
        QCOMPARE(doc.orientation, QPageLayout::Landscape);

        // The list's model gives the same rows.
        QSqlQueryModel model;
        model.setQuery(QStringLiteral("select * from cadfunc order by nome"), Database::db());
        Report fromModel;
        defineEmployeeList(fromModel);
        // The same rows read through a QSqlQueryModel must lay out identically. Page 3 is compared
        // text for text.
        fromModel.setRows(&model);
        const ReportDocument doc2 = fromModel.layout();
        QCOMPARE(doc2.pageCount(), 3);
        QCOMPARE(doc2.page(2).texts(), doc.page(2).texts());

        QTemporaryDir tmp;
        const QString dir = outputDir(tmp);
        const QString pdf = dir + QStringLiteral("/funcionarios.pdf");
        QCOMPARE(ReportOutput::writePdf(doc, pdf), ReportOutput::Result::Done);

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
        // 842 × 595 points is A4 with the long side across.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts"))), qPrintable(info)); // A4 landscape
        QVERIFY2(info.contains(QStringLiteral("Relação de Funcionários")), qPrintable(info)); // title

        // pdftotext separates pages with form feeds. A final form feed leaves an extra piece,
        // hence the ≥ 3 check.
        const QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                      .split(QLatin1Char('\f'));
        QVERIFY2(pages.size() >= 3, qPrintable(pages.join("\n----\n")));
        for (int p = 0; p < 3; ++p) {
            QVERIFY2(pages.at(p).contains(QStringLiteral("Relação de Funcionários")), qPrintable(pages.at(p)));
            QVERIFY2(pages.at(p).contains(QStringLiteral("Página %1 de 3").arg(p + 1)), qPrintable(pages.at(p)));
        }
        const QString all = pages.join(QString());
        // The caption appears once per employee, so all 25 blocks reached the PDF.
        QCOMPARE(all.count(QStringLiteral("Nome:")), 25);
        QVERIFY(all.contains(QStringLiteral("FUNCIONÁRIO 01 JOÃO")));
        QVERIFY(all.contains(QStringLiteral("FUNCIONÁRIO 25 JOÃO")));
        QVERIFY(all.contains(QStringLiteral("SÃO JOÃO DEL-REI")));
        QVERIFY(all.contains(QStringLiteral("CONCEIÇÃO DO MATO DENTRO")));
        QVERIFY(all.contains(QStringLiteral("RUA DAS ACÁCIAS, 120")));
        QVERIFY(all.contains(QStringLiteral("Dt. Nascimento:")));
        QVERIFY(all.contains(QStringLiteral("01/02/1971"))); // employee 1: 1971, month 2, day 1
        // Caption and value on one line, in that order.
        QVERIFY(all.contains(QRegularExpression(QStringLiteral("Cidade:\\s+SÃO JOÃO DEL-REI"))));

        // The first page as a picture: landscape, with the logo's blue in the top-left corner.
        QCOMPARE(run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), pdf, dir + QStringLiteral("/funcionarios")}),
                 QString());
        // pdftoppm appends the page number to the given prefix.
        const QImage png(dir + QStringLiteral("/funcionarios-1.png"));
        QVERIFY(!png.isNull());
        QVERIFY(png.width() > png.height());
        int blue = 0;
        // At 80 dpi, px ≈ 3.15 pixels per mm. The scan covers 10–25 mm down and 10–24 mm across,
        // about 47 × 44 ≈ 2068 pixels. More than 500 must have blue exceeding red by over 40.
        const double px = 80 / 25.4;
        for (int y = int(10 * px); y < int(25 * px); ++y)
            for (int x = int(10 * px); x < int(24 * px); ++x) {
                const QColor c = png.pixelColor(x, y);
                if (c.blue() > c.red() + 40)
                    ++blue;
            }
        QVERIFY2(blue > 500, qPrintable(QString::number(blue)));
    }

    void groupedReportAlignsItsFigures()
    {
        Report r;
        defineProduction(r);
        // 14 insurers × 4 lines = 56 detail rows, enough for more than one page.
        setProductionListRows(r, 14);
        const ReportDocument doc = r.layout();
        QVERIFY(doc.pageCount() >= 2);
        QTemporaryDir tmp;
        const QString dir = outputDir(tmp);
        const QString pdf = dir + QStringLiteral("/producao.pdf");
        QCOMPARE(ReportOutput::writePdf(doc, pdf), ReportOutput::Result::Done);
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Emitido em: 03/06/2024 às 09:15:42")));
        // The \s+ absorbs D1's leading space and whatever spacing pdftotext inserts.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Período de\\s+Remessa: 01/05/2024 a 31/05/2024"))));
        QVERIFY(text.contains(QStringLiteral("Página 2 de %1").arg(doc.pageCount())));
        QCOMPARE(text.count(QStringLiteral("Vl Prêmio")), doc.pageCount()); // column titles on every page
        // One footer per insurer, so 14.
        QCOMPARE(text.count(QStringLiteral("Total da seguradora:")), 14);
        // Right-aligned amounts end in the same text column on every detail line.
        QSet<int> ends;
        // Matches an amount only when two or more spaces, a count and a three-decimal percent
        // follow it, such as "1.234,50   1   3,333 %". Footers, titles and the summary lack that
        // tail, so only details match.
        const QRegularExpression amount(QStringLiteral("\\d{1,3}(?:\\.\\d{3})*,\\d{2}(?=\\s{2,}\\d+\\s+\\d+,\\d{3} %)"));
        int details = 0;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = amount.match(line);
            // capturedEnd is the text column where the amount ends. Right alignment should keep it
            // the same on every detail line.
            if (m.hasMatch() && line.contains(QStringLiteral("SÃO JOÃO"))) {
                ends.insert(int(m.capturedEnd()));
                ++details;
            }
        }
        QCOMPARE(details, 56);
        QVERIFY2(ends.size() <= 2, qPrintable(QStringLiteral("%1 different ends").arg(ends.size()))); // text columns round
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Valor Total do Prêmio:\\s+[\\d.]+,\\d{2}"))));
    }

    void outputDialogWritesAPdf()
    {
        Report r;
        defineNumbered(r, 120);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("relatorio.pdf"));
        // Picks the PDF option by its object name, then accepts the output-choice dialog.
        ModalAnswer choose([](QWidget *w) {
            QVERIFY(qobject_cast<ReportOutputDialog *>(w));
            w->findChild<QRadioButton *>(QStringLiteral("pdfButton"))->click();
            static_cast<QDialog *>(w)->accept();
        });
        QString suggested;
        // Records the suggested file name first. It then points the file dialog at the temporary
        // folder and types the name. Both QTRY_COMPARE waits let the dialog catch up before
        // accepting.
        ModalAnswer save([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            suggested = d->selectedFiles().value(0);
            // As typed in the dialog's name box, once the dialog has read its folder.
            auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            d->setDirectory(QFileInfo(path).absolutePath());
            QTRY_COMPARE(d->directory().absolutePath(), QFileInfo(path).absolutePath());
            name->setText(QFileInfo(path).fileName());
            QTRY_COMPARE(d->selectedFiles().value(0), path);
            static_cast<QDialog *>(d)->accept();
        });
        // run returns true once output was produced. The PDF must then hold all three pages.
        QVERIFY(ReportOutputDialog::run(nullptr, r));
        QVERIFY(choose.answered());
        QCOMPARE(choose.caption(), QStringLiteral("Saída do Relatório"));
        QVERIFY(save.answered());
        QVERIFY2(suggested.endsWith(QStringLiteral("/Relatório de Teste.pdf")), qPrintable(suggested));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Página 3 de 3")), qPrintable(text.left(300)));

        // The next time the dialog offers the last choice.
        ReportOutputDialog again;
        // A newly built dialog starts on the destination chosen last time.
        QCOMPARE(again.destination(), ReportOutputDialog::PdfFile);
    }

    void outputDialogPreviewsAtFullSize()
    {
        Report r;
        defineNumbered(r, 120);
        ModalAnswer choose([](QWidget *w) {
            w->findChild<QRadioButton *>(QStringLiteral("previewButton"))->click();
            static_cast<QDialog *>(w)->accept();
        });
        int pages = -1;
        double zoom = 0;
        QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::FitInView;
        ModalAnswer look([&](QWidget *w) {
            // Gives the preview widget time to build its pages before pageCount is read.
            QTest::qWait(50);
            auto *view = w->findChild<QPrintPreviewWidget *>();
            QVERIFY(qobject_cast<QPrintPreviewDialog *>(w) && view);
            pages = view->pageCount();
            zoom = view->zoomFactor();
            mode = view->zoomMode();
            static_cast<QDialog *>(w)->reject();
        });
        QVERIFY(ReportOutputDialog::run(nullptr, r));
        QVERIFY(look.answered());
        QCOMPARE(look.caption(), QStringLiteral("Relatório de Teste"));
        QCOMPARE(pages, 3);
        // The preview must open at 100%, a custom zoom of 1.0, rather than fit-in-view.
        QCOMPARE(mode, QPrintPreviewWidget::CustomZoom);
        QCOMPARE(zoom, 1.0);
    }

    void outputDialogCancelled_data()
    {
        QTest::addColumn<QString>("button"); // empty: cancel the choice itself
        QTest::newRow("choice cancelled") << QString();
        QTest::newRow("print dialog cancelled") << QStringLiteral("printerButton");
        QTest::newRow("save dialog cancelled") << QStringLiteral("pdfButton");
    }
    void outputDialogCancelled()
    {
        QFETCH(QString, button);
        Report r;
        defineNumbered(r, 3);
        // An empty button cancels the choice dialog itself. Otherwise it picks that destination
        // and accepts.
        ModalAnswer choose([button](QWidget *w) {
            if (button.isEmpty()) {
                static_cast<QDialog *>(w)->reject();
                return;
            }
            w->findChild<QRadioButton *>(button)->click();
            static_cast<QDialog *>(w)->accept();
        });
        QString second;
        // Records the class of the dialog that follows the choice. It stays empty if none appears.
        ModalAnswer cancel([&](QWidget *w) {
            second = QString::fromLatin1(w->metaObject()->className());
            static_cast<QDialog *>(w)->reject();
        }, button.isEmpty() ? 300 : 5000);
        // Cancelling at any step makes run return false.
        QVERIFY(!ReportOutputDialog::run(nullptr, r));
        QVERIFY(choose.answered());
        if (button == QStringLiteral("printerButton"))
            QVERIFY2(second.contains(QStringLiteral("PrintDialog")), qPrintable(second));
        else if (button == QStringLiteral("pdfButton"))
            QCOMPARE(second, QStringLiteral("QFileDialog"));
        else
            QVERIFY(second.isEmpty());
    }

    void logo()
    {
        const QImage logo = Report::logo();
        // Pins the logo's pixel size. The production report's header draws it 15 mm wide.
        QCOMPARE(logo.size(), QSize(117, 133));
    }
};

// Builds the application object and runs the private slots. The .moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstReport)
#include "tst_report.moc"
