// Large reports: the employee list's layout over many employees, and the same layout over many clients,
// laid out and written to PDF.
#include "benchkit.h"
#include "sections.h"
#include "platform/database.h"
#include "platform/dberror.h"
#include "platform/report/report.h"
#include "platform/report/reportoutput.h"
#include "platform/sql.h"
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>

#if __has_include("registries/tfrmcadastrodefuncionarios.h")
#include "registries/tfrmcadastrodefuncionarios.h"
// Defined only when the employees window's header exists. Without it, the employee report falls
// back to a plain statement over cadfunc.
#define HAVE_FUNCIONARIOS 1
#endif

namespace Bench {

namespace {

// The columns one block of the list prints.
struct BlockColumns {
    // Names of result-set columns: each one is looked up as a field of the report's rows, and
    // birth is printed as a date.
    QString name, address, district, city, cpf, rg, birth;
};

// The employee list's layout: A4 landscape; a page header with the centred title, "Página X de Y" at the
// right and a rule; one block of four lines per row and a rule under each block.
void defineBlockReport(Report &r, const BlockColumns &c)
{
    // Lines sit at 0, line, 2·line and 3·line, and the block's rule is at 4·line + 0.5. The x
    // positions are fixed numbers; only the address and city fields stretch to the report's width
    // minus 160.
    const double w = r.width();
    const double line = r.lineHeight() + 0.8;
    const ReportStyle bold = ReportStyle().bold();
    r.pageHeader()
        .text(0, 0, w, r.title(), ReportStyle().center().bold().size(12))
        .text(0, 1, w, "Página " + ReportValue::pageNumber() + " de " + ReportValue::pageCount(), ReportStyle().right())
        .rule(8);
    r.detail()
        .text(0, 0, 14, "Nome:", bold).text(14, 0, 120, ReportValue::field(c.name))
        .text(140, 0, 20, "Endereço:", bold).text(160, 0, w - 160, ReportValue::field(c.address))
        .text(0, line, 14, "Bairro:", bold).text(14, line, 120, ReportValue::field(c.district))
        .text(140, line, 20, "Cidade:", bold).text(160, line, w - 160, ReportValue::field(c.city))
        .text(0, 2 * line, 14, "CPF:", bold).text(14, 2 * line, 40, ReportValue::field(c.cpf))
        .text(60, 2 * line, 10, "RG:", bold).text(70, 2 * line, 50, ReportValue::field(c.rg))
        .text(140, 2 * line, 28, "Dt. Nascimento:", bold).text(168, 2 * line, 30, ReportValue::date(c.birth))
        .text(0, 3 * line, 14, "Fones:", bold).text(14, 3 * line, 40, ReportValue::field(QStringLiteral("tel1")))
        .text(60, 3 * line, 40, ReportValue::field(QStringLiteral("tel2")))
        .text(105, 3 * line, 40, ReportValue::field(QStringLiteral("tel3")))
        .rule(4 * line + 0.5);
}

// One table row. Each Samples field holds one value per successful run. Rows, pages and PDF size
// come from the last successful run, peakGrowthKb is the largest across runs, and a non-empty
// failure replaces the row's figures.
struct ReportFigures {
    QString name;
    long long rows = 0;
    int pages = 0;
    Samples fetch, layout, pdf, total, alone;
    long long pdfBytes = 0;
    long long peakGrowthKb = 0;
    QString failure;
};

ReportFigures measureReport(const QString &name, const QString &title, const QString &sql, const QVariantList &values,
                            const BlockColumns &columns, int reps, const QString &pdfPath)
{
    ReportFigures f;
    f.name = name;
    // The runs stop at the first failure, so later runs are never attempted after the PDF or the
    // statement has failed.
    for (int i = 0; i < reps && f.failure.isEmpty(); ++i) {
        progress(QStringLiteral("%1: run %2 of %3").arg(name).arg(i + 1).arg(reps));
        settle();
        const long long rssBefore = vmRssKb();
        // The resident size is read before the peak is reset, so vmPeakKb() − rssBefore is how far
        // memory rose during this run.
        resetPeak();
        try {
            QElapsedTimer t;
            t.start();
            // The timer is read three times without restarting, so the readings add up. For
            // example, fetched 400, laidOut 1500 and written 2300 give a layout time of 1100, a
            // PDF time of 800 and a total of 2300.
            Report r(title, Report::Landscape);
            {
                // The query lives only in this block and is destroyed once setRows has been given
                // it. The row count is later read back from r.rows(), not from the query.
                QSqlQuery q = Sql::exec(sql, values, title);
                r.setRows(q);
            }
            const double fetched = ms(t);
            defineBlockReport(r, columns);
            const ReportDocument document = r.layout();
            const double laidOut = ms(t);
            QString error;
            // A PDF not written records the error text and ends the runs; the break skips this
            // run's samples and its alone run.
            if (ReportOutput::writePdf(document, pdfPath, &error) != ReportOutput::Result::Done) {
                f.failure = QStringLiteral("the PDF was not written: ") + error;
                break;
            }
            const double written = ms(t);
            f.rows = r.rows().rowCount();
            f.pages = document.pageCount();
            f.fetch.add(fetched);
            f.layout.add(laidOut - fetched);
            f.pdf.add(written - laidOut);
            f.total.add(written);
            // The file's size is read before the PDF is removed at the end of the run.
            f.pdfBytes = QFileInfo(pdfPath).size();
            f.peakGrowthKb = std::max(f.peakGrowthKb, vmPeakKb() - rssBefore);
        } catch (const std::exception &e) {
            f.failure = QString::fromLocal8Bit(e.what());
            break;
        }
        // The PDF is deleted after each run. The statement is then run alone, outside the timer,
        // only after a successful run.
        QFile::remove(pdfPath);
        f.alone.add(runAlone(sql, values));
    }
    return f;
}

// Pages divided by seconds, rounded to a whole number, so 1200 pages in 3000 ms gives 400. A zero,
// negative or NaN time gives "–".
QString pagesPerSecond(int pages, double ms)
{
    if (ms <= 0 || std::isnan(ms))
        return QStringLiteral("–");
    return QString::number(pages / (ms / 1000.0), 'f', 0);
}

}

QString largeReports(const Options &options)
{
    QString text;
    QTextStream out(&text);
    ModalWatchdog watchdog;
    // The work folder is created, with any missing parent folders, before either PDF is written
    // into it.
    QDir().mkpath(options.workDir);
    std::vector<ReportFigures> figures;

    // The employees: made from the generated persons in a transaction that is rolled back, so the bench
    // database keeps its own few hundred employees for the other measurements and for vendral_dbbench.
    QSqlDatabase db = Database::db();
    // If no transaction can be started, the section ends here with a note, and neither report is
    // measured.
    if (!db.transaction()) {
        out << "### Large reports\n\nNot measured: no transaction could be started.\n\n";
        return text;
    }
    try {
        progress(QStringLiteral("adding %1 employees in a transaction").arg(options.reportEmployees));
        // Copies the first N natural persons by codcli into cadfunc, as active employees without
        // commission; fewer are added if fewer such clients exist. The limit is bound as a
        // parameter.
        Sql::exec(QStringLiteral(
                      "insert into cadfunc (nome, endereco, bairro, cidade, cep, cpf, identidade, dtnascimento, sexo, "
                      "dtcadastro, tel1, tel2, tel3, ativo, recebecomissao) "
                      "select cliente, endereco, bairro, cidade, cep, cpf, rg, dtnascimento, sexo, dtcadastro, tel1, tel2, "
                      "tel3, 'S', 'N' from cadcliente where tipofj = 'PESSOA FISICA' order by codcli limit ?"),
                  {options.reportEmployees}, QStringLiteral("Funcionários para o relatório"));
        // The fallback statement and its empty values are used only when the employees window is
        // not built in; otherwise both are replaced by the window's own.
        QString sql = QStringLiteral("select * from cadfunc where ativo = 'S' order by nome, codfunc");
        QVariantList values;
#ifdef HAVE_FUNCIONARIOS
        {
            // The statement the employees window's printed list runs: its list as it stands (Tipo "Ativo").
            auto *w = new TfrmCadastroDeFuncionarios(nullptr);
            // Only the statement and its values are taken from the window, which is closed and
            // deleted before any timing starts.
            sql = w->listStatement();
            values = w->listValues();
            closeAndDelete(w);
        }
#endif
        // Measured while the transaction is still open, so the inserted employees are visible to
        // the statement.
        figures.push_back(measureReport(QStringLiteral("Employee list (\"Relação de Funcionários\" layout)"),
                                        QStringLiteral("Relação de Funcionários"), sql, values,
                                        {QStringLiteral("nome"), QStringLiteral("endereco"), QStringLiteral("bairro"),
                                         QStringLiteral("cidade"), QStringLiteral("cpf"), QStringLiteral("identidade"),
                                         QStringLiteral("dtnascimento")},
                                        options.reportReps, QDir(options.workDir).filePath(QStringLiteral("funcionarios.pdf"))));
    } catch (const DbError &e) {
        // A database failure while inserting or measuring becomes a failed employee row.
        ReportFigures f;
        f.name = QStringLiteral("Employee list");
        f.failure = e.displayText();
        figures.push_back(f);
    }
    // Rolled back on both paths, before the client report, so the inserted employees are gone and
    // the client report runs outside the transaction.
    db.rollback();

    // The same block layout over clients; the client table's columns are named cliente and rg,
    // where the employee table uses nome and identidade.
    figures.push_back(measureReport(
        QStringLiteral("Client list, same layout"), QStringLiteral("Relação de Clientes"),
        QStringLiteral("select * from cadcliente order by cliente, codcli limit ?"), {options.reportClients},
        {QStringLiteral("cliente"), QStringLiteral("endereco"), QStringLiteral("bairro"), QStringLiteral("cidade"),
         QStringLiteral("cpf"), QStringLiteral("rg"), QStringLiteral("dtnascimento")},
        options.reportReps, QDir(options.workDir).filePath(QStringLiteral("clientes.pdf"))));

    out << "### Large reports to PDF\n\n"
        << "`Report` fed from the executed statement (`setRows(QSqlQuery&)`), laid out (`layout()`) and written with "
        << "`ReportOutput::writePdf`; the employee list's layout (A4 landscape, title and \"Página X de Y\", one "
        << "four-line block per row with a rule). Runs of each: " << options.reportReps << "; medians. The employees are "
        << thousands(options.reportEmployees) << " generated persons inserted into `cadfunc` in a transaction that is "
        << "rolled back afterwards. *Alone*: the report's statement run alone, every row read.\n\n"
        << "| Report | Rows | Pages | Statement + rows read ms | Layout ms | PDF ms | Total ms | Pages/s (total) | "
           "Pages/s (layout) | Pages/s (PDF) | Alone ms | Ratio | PDF MiB | Memory peak growth MiB |\n"
        << "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n";
    for (const ReportFigures &f : figures) {
        if (!f.failure.isEmpty()) {
            // A failed report writes its message in the Rows cell, and the bars close the other
            // thirteen empty columns.
            out << "| " << f.name << " | failed: " << f.failure << " |||||||||||||\n";
            continue;
        }
        // Every time is a median. The ratio compares the total with the alone time, and the PDF
        // size is turned from bytes to KiB before mib() is applied.
        out << "| " << f.name << " | " << thousands(f.rows) << " | " << thousands(f.pages) << " | " << fmtMs(f.fetch.p50())
            << " | " << fmtMs(f.layout.p50()) << " | " << fmtMs(f.pdf.p50()) << " | " << fmtMs(f.total.p50()) << " | "
            << pagesPerSecond(f.pages, f.total.p50()) << " | " << pagesPerSecond(f.pages, f.layout.p50()) << " | "
            << pagesPerSecond(f.pages, f.pdf.p50()) << " | " << fmtMs(f.alone.p50()) << " | "
            << fmtRatio(f.total.p50(), f.alone.p50()) << " | " << mib(f.pdfBytes / 1024) << " | " << mib(f.peakGrowthKb)
            << " |\n";
    }
    out << "\n";
    for (const QString &box : watchdog.takeClosed())
        out << "- message box closed: " << box << "\n";
    return text;
}

}
