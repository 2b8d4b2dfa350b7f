// vendral_hashbench: what a login's password check costs. Times PasswordHash::verify() on hashes of the
// current form at today's iteration count (PasswordHash::Iterations) and at a few others, and gives the
// iteration count that would take 100 ms on this machine. Both the wall-clock time and the processor time
// of the checking thread are given: on a busy machine the first includes waiting for a processor, and the
// iteration count follows the second. No database is needed.
//
//   vendral_hashbench [--reps N]
#include "platform/passwordhash.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Figures
{
    double p50 = 0;
    double p95 = 0;
    double cpu50 = 0; // the thread's processor time
};

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

Figures timeVerify(int iterations, int reps)
{
    const QString stored = PasswordHash::make(QStringLiteral("senha12"), iterations);
    std::vector<double> ms, cpu;
    for (int i = 0; i < reps; ++i) {
        QElapsedTimer t;
        t.start();
        const double c = cpuMs();
        const bool ok = PasswordHash::verify(QStringLiteral("senha12"), stored);
        cpu.push_back(cpuMs() - c);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!ok)
            std::fprintf(stderr, "the hash did not verify\n");
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    auto at = [](const std::vector<double> &v, double q) { return v.at(std::min(v.size() - 1, size_t(q * double(v.size())))); };
    return {at(ms, 0.5), at(ms, 0.95), at(cpu, 0.5)};
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the login's password check."));
    parser.addHelpOption();
    const QCommandLineOption repsOption(QStringLiteral("reps"), QStringLiteral("Checks per figure [20]."),
                                        QStringLiteral("n"), QStringLiteral("20"));
    parser.addOption(repsOption);
    parser.process(app);
    const int reps = std::max(3, parser.value(repsOption).toInt());

    // The cost of one iteration, from a long run at a fixed count.
    const int probe = 50000;
    const Figures f = timeVerify(probe, reps);
    const double perIteration = f.cpu50 / probe;
    const int for100ms = int(100.0 / perIteration / 1000) * 1000;

    std::printf("## Password hash (`vendral_hashbench`, %d checks per figure)\n\n", reps);
    std::printf("%s, %s, %d logical CPUs.\n\n", qPrintable(QSysInfo::prettyProductName()),
                qPrintable(QSysInfo::currentCpuArchitecture()), QThread::idealThreadCount());
    std::printf("| PBKDF2-HMAC-SHA256 iterations | check p50 (ms) | check p95 (ms) | processor time p50 (ms) |\n"
                "|---:|---:|---:|---:|\n");
    std::vector<int> counts = {10000, probe, PasswordHash::Iterations, for100ms};
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    for (int n : counts) {
        const Figures g = n == probe ? f : timeVerify(n, reps);
        std::printf("| %d%s | %.1f | %.1f | %.1f |\n", n, n == PasswordHash::Iterations ? " (today's)" : "", g.p50,
                    g.p95, g.cpu50);
    }
    std::printf("\nOne iteration: %.3f µs of processor time; 100 ms per check: about %d iterations.\n",
                perIteration * 1000, for100ms);
    return 0;
}
