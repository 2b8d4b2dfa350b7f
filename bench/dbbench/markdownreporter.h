#pragma once
#include <QString>
#include <benchmark/benchmark.h>

// Google Benchmark's display reporter for vendral_dbbench: progress on stderr, and at the end one
// Markdown table of the measurements on stdout.
class MarkdownReporter : public benchmark::BenchmarkReporter
{
public:
    explicit MarkdownReporter(QString header);

    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    bool failed() const { return m_failed; }

private:
    QString m_header;
    bool m_failed = false;
};
