/*
 * Turns Google Benchmark's callbacks into one progress line per run on stderr and, at Finalize, a
 * single Markdown table on stdout. The table is built from the shared measurements() list, not
 * from the runs themselves. Any run that reports an error sets m_failed, which the caller reads
 * through failed() after the benchmarks end.
 */
#include "markdownreporter.h"
#include "timedstatement.h"
#include <QLocale>
#include <cstdio>

MarkdownReporter::MarkdownReporter(QString header)
    : m_header(std::move(header))
{
}

bool MarkdownReporter::ReportContext(const Context &)
{
    // Returning true lets the benchmarks go ahead; the context itself is not printed.
    return true;
}

void MarkdownReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.error_occurred) {
            // Kept for failed(); Finalize still prints the table for the runs that did measure.
            m_failed = true;
            std::fprintf(stderr, "FAILED %s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        } else {
            // A run without the p50_ms or p95_ms counter shows 0.000 instead of throwing from
            // at().
            std::fprintf(stderr, "%-70s p50 %9.3f ms  p95 %9.3f ms\n", run.benchmark_name().c_str(),
                         run.counters.count("p50_ms") ? static_cast<double>(run.counters.at("p50_ms")) : 0.0,
                         run.counters.count("p95_ms") ? static_cast<double>(run.counters.at("p95_ms")) : 0.0);
        }
    }
}

void MarkdownReporter::Finalize()
{
    const QLocale english(QLocale::English);
    // Escapes '|' so SQL text, a typed value or a plan cannot split a Markdown cell.
    auto cell = [](QString text) { return text.replace(QLatin1Char('|'), QLatin1String("\\|")); };
    std::printf("%s\n\n", qPrintable(m_header));
    std::printf("| Statement | Typed | Rows read | Rows matching | p50 ms | p95 ms | Plan (EXPLAIN: key, access, estimated rows) |\n");
    std::printf("|---|---|--:|--:|--:|--:|---|\n");
    std::string group;
    for (const Measurement &m : measurements()) {
        const TimedStatement &s = *m.statement;
        const QString typed = s.typed.empty() ? QString() : QStringLiteral("`%1`").arg(QString::fromStdString(s.typed));
        // The group cell is left blank while it repeats the previous row's, so consecutive
        // statements of one group read as one block. Counts use English grouping, so 1234567
        // prints as 1,234,567, and a matching count of -1 prints as an empty cell.
        std::printf("| %s | %s | %s | %s | %.3f | %.3f | %s |\n",
                    s.group == group ? "" : qPrintable(cell(QString::fromStdString(s.group))), qPrintable(cell(typed)),
                    qPrintable(english.toString(m.rows)),
                    m.matching < 0 ? "" : qPrintable(english.toString(m.matching)), m.p50, m.p95, qPrintable(cell(m.plan)));
        group = s.group;
    }
    std::fflush(stdout);
}
