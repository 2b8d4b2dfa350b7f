// vendral_reportbench: the band report engine alone, without a database: generated rows laid out and
// written to PDF in a grouped A4 landscape layout like the commission reports. Prints pages per second
// for the layout, the PDF and both, and the growth of the process's peak memory, as a Markdown table.
#include "platform/formats.h"
#include "platform/report/report.h"
#include "platform/report/reportoutput.h"
#include "registries/relacaofuncionarios.h"
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using V = ReportValue;

// Reads one field of /proc/self/status: it finds the line that starts with `field`, drops that
// prefix, trims the rest and parses the first space-separated token. For example, "VmRSS:\t 20480
// kB" gives 20480, in kB. It returns 0 when the file cannot be opened or no line matches, so a
// missing field shows as zero growth instead of failing the run.
long long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Writing "5" to /proc/self/clear_refs resets the process's peak resident size (VmHWM) to its
// current size, so each run's peak excludes the runs before it. When the file cannot be opened
// nothing is reset, and the peak can then carry over from an earlier run.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The printed employee list's own layout (A4 landscape, a four-line block per employee), the layout of
// the program-side report figures in RESULTS.md.
void defineEmployees(Report &r, int rows)
{
    // The layout comes from RelacaoFuncionarios::define; only the rows are generated here.
    RelacaoFuncionarios::define(r);
    QList<QVariantList> data;
    data.reserve(rows);
    // Each row holds ten values in the order of the ten column names given to setRows below. tel3
    // is an empty QString, and the birth dates cycle through 9000 days.
    for (int i = 0; i < rows; ++i)
        data.append({QStringLiteral("FUNCIONÁRIA CONCEIÇÃO %1 DA SILVA").arg(i), QStringLiteral("RUA DAS ACÁCIAS, %1").arg(i),
                     QStringLiteral("CENTRO"), QStringLiteral("SÃO JOÃO DEL-REI"), QStringLiteral("123.456.789-09"),
                     QStringLiteral("MG-12.345.678"), QDate(1970, 1, 1).addDays(i % 9000), QStringLiteral("(31)3333-4444"),
                     QStringLiteral("(31)9888-7777"), QString()});
    r.setRows({QStringLiteral("nome"), QStringLiteral("endereco"), QStringLiteral("bairro"), QStringLiteral("cidade"),
               QStringLiteral("cpf"), QStringLiteral("identidade"), QStringLiteral("dtnascimento"), QStringLiteral("tel1"),
               QStringLiteral("tel2"), QStringLiteral("tel3")},
              data);
}

// Builds the grouped commission layout on generated rows: a page header, one group per "ramo" with
// its own count and sum, a detail line per row and a closing summary.
void define(Report &r, int rows)
{
    const QStringList ramos{QStringLiteral("AUTOMÓVEL"), QStringLiteral("RESIDENCIAL"), QStringLiteral("VIDA EM GRUPO"),
                            QStringLiteral("SAÚDE"), QStringLiteral("EMPRESARIAL")};
    QList<QVariantList> data;
    data.reserve(rows);
    // The ramo index i * 5 / rows puts the rows in five contiguous blocks, so each ramo's rows are
    // adjacent for the group. With 40000 rows, rows 0 to 7999 are "AUTOMÓVEL" and 8000 to 15999
    // are "RESIDENCIAL". With fewer than five rows some ramos are skipped: with 3 rows the indexes
    // are 0, 1 and 3. Insurers cycle over 37 names and start dates over 365 days.
    for (int i = 0; i < rows; ++i)
        data.append({ramos.at(i * ramos.size() / rows), QStringLiteral("SEGURADORA SÃO JOÃO %1").arg(i % 37),
                     qlonglong(1000000 + i), qlonglong(500000 + i * 7), QStringLiteral("CLIENTE CONCEIÇÃO %1 DA SILVA").arg(i),
                     QDate(2024, 1, 1).addDays(i % 365), 1234.56 + i, 123.45 + i % 100, 10.0 + (i % 7)});
    r.setRows({QStringLiteral("ramo"), QStringLiteral("seguradora"), QStringLiteral("apolice"), QStringLiteral("proposta"),
               QStringLiteral("cliente"), QStringLiteral("iniciovigencia"), QStringLiteral("premio_liq"),
               QStringLiteral("vlcomissao"), QStringLiteral("per_comiss")},
              data);
    // These three parameters are the ones read back by V::param in the page header.
    r.setParameter(QStringLiteral("D1"), QStringLiteral("01/01/2024"));
    r.setParameter(QStringLiteral("D2"), QStringLiteral("31/12/2024"));
    r.setParameter(QStringLiteral("USUARIO"), QStringLiteral("ADMIN"));
    const ReportStyle right = ReportStyle().right();
    // "Página N de M" needs the page count, which is only known once the whole layout is done.
    r.pageHeader()
        .picture(0, 0, 14, 0, Report::logo())
        .text(0, 2, 0, "Relatório de Comissões - Analítico", ReportStyle().center().bold().size(12))
        .text(0, 1, 0, "Página " + V::pageNumber() + " de " + V::pageCount(), right)
        .text(0, 5, 0, "Impresso em :" + V::printDate() + " ás " + V::printTime(), right)
        .text(0, 9, 0, "Usuário(a): " + V::param(QStringLiteral("USUARIO")), right)
        .text(0, 9, 0, "Período de " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2")),
              ReportStyle().center())
        .rule(18);
    // The group header shows the group's count and commission sum before its detail lines. Its
    // column captions use the same x positions and widths as the detail texts below.
    ReportGroup &g = r.addGroup(QStringLiteral("ramo"));
    g.header()
        .rule(0.5)
        .text(0, 1.5, 80, "Ramo: " + V::field(QStringLiteral("ramo")), ReportStyle().bold())
        .text(90, 1.5, 40, "Qtde: " + V::count())
        .text(140, 1.5, 60, "Vl. Comis.: " + V::sum(QStringLiteral("vlcomissao")))
        .rule(6)
        .text(0, 7, 60, "Seguradora", ReportStyle().bold()).text(62, 7, 25, "Apólice", ReportStyle().bold())
        .text(89, 7, 25, "Propósta", ReportStyle().bold()).text(116, 7, 70, "Segurado", ReportStyle().bold())
        .text(188, 7, 20, "Ini. Vigência", ReportStyle().bold().center())
        .text(210, 7, 22, "Prêmio", ReportStyle().bold().right()).text(234, 7, 20, "Comissão", ReportStyle().bold().right())
        .text(256, 7, 20, "% Comis.", ReportStyle().bold().right())
        .rule(11.5);
    r.detail()
        .text(0, 0, 60, V::field(QStringLiteral("seguradora")))
        .text(62, 0, 25, V::field(QStringLiteral("apolice")))
        .text(89, 0, 25, V::field(QStringLiteral("proposta")))
        .text(116, 0, 70, V::field(QStringLiteral("cliente")))
        .text(188, 0, 20, V::date(QStringLiteral("iniciovigencia")), ReportStyle().center())
        .text(210, 0, 22, V::amount(QStringLiteral("premio_liq")), right)
        .text(234, 0, 20, V::amount(QStringLiteral("vlcomissao")), right)
        .text(256, 0, 20, V::percent(QStringLiteral("per_comiss"), 3), right);
    // The summary's count and sum are taken over all rows, not per ramo.
    r.summary()
        .rule(0.5)
        .text(0, 1.5, 60, "Total de Propóstas: " + V::count(), ReportStyle().bold())
        .text(100, 1.5, 80, "Total da Comissão: " + V::sum(QStringLiteral("vlcomissao")), ReportStyle().bold());
}

}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    Fmt::installLocale(&app);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the band report engine alone on generated rows."));
    parser.addHelpOption();
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Rows of each run [40000]."),
                                        QStringLiteral("n"), QStringLiteral("40000"));
    const QCommandLineOption repsOption(QStringLiteral("reps"), QStringLiteral("Runs [3]."), QStringLiteral("n"),
                                        QStringLiteral("3"));
    const QCommandLineOption layoutOption(QStringLiteral("layout"),
                                          QStringLiteral("commissions (a grouped list) or employees [commissions]."),
                                          QStringLiteral("name"), QStringLiteral("commissions"));
    parser.addOptions({rowsOption, repsOption, layoutOption});
    parser.process(app);
    // Rows and runs are clamped to at least 1; a non-numeric value converts to 0 and so becomes 1.
    const int rows = std::max(1, parser.value(rowsOption).toInt());
    const int reps = std::max(1, parser.value(repsOption).toInt());
    // Any value other than "employees", including a misspelling, selects the commission layout.
    const bool employees = parser.value(layoutOption) == QLatin1String("employees");

    // The temporary directory and whatever is left in it are removed when `dir` goes out of scope
    // at the end of main.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    std::printf("### Report engine alone (generated rows, %s layout)\n\n"
                "| Run | Rows | Pages | Layout ms | PDF ms | Total ms | Pages/s layout | Pages/s PDF | Pages/s total | "
                "PDF MiB | Peak memory growth MiB |\n|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n",
                employees ? "employee list" : "grouped commission list");
    // Each run builds a new Report, so no laid-out state carries over between runs. The rows are
    // generated before the timer starts, so row generation is not timed.
    for (int i = 1; i <= reps; ++i) {
        Report r(QStringLiteral("Relatório de Comissões"), Report::Landscape);
        if (employees)
            defineEmployees(r, rows);
        else
            define(r, rows);
        // The peak is reset and the current size read right before the layout, so peak minus
        // before is the growth caused by layout plus PDF writing.
        resetPeak();
        const long long before = statusKb("VmRSS:");
        QElapsedTimer t;
        t.start();
        const ReportDocument document = r.layout();
        // Only the layout is timed here; the PDF time is derived below as total minus this value.
        const double laidOut = t.nsecsElapsed() / 1e6;
        QString error;
        // A failed write ends the whole benchmark with status 1, leaving the table cut short.
        if (ReportOutput::writePdf(document, pdf, &error) != ReportOutput::Result::Done) {
            std::fprintf(stderr, "PDF not written: %s\n", qPrintable(error));
            return 1;
        }
        const double total = t.nsecsElapsed() / 1e6;
        // VmHWM and VmRSS are in kB, so (peak - before) / 1024 is in MiB. For example, 200000 kB
        // before and 450000 kB peak print 244.1.
        const long long peak = statusKb("VmHWM:");
        const int pages = document.pageCount();
        // Pages per second is pages / (ms / 1000). For example, 1000 pages laid out in 2500 ms
        // print 400.
        std::printf("| %d | %d | %d | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %.1f | %.1f |\n", i, rows, pages, laidOut,
                    total - laidOut, total, pages / (laidOut / 1000.0), pages / ((total - laidOut) / 1000.0),
                    pages / (total / 1000.0), QFileInfo(pdf).size() / 1048576.0, (peak - before) / 1024.0);
        // The file is removed once its size has been read, so each run writes and measures its own
        // PDF.
        QFile::remove(pdf);
    }
    return 0;
}
