// vendral_generate: fills a database on the private server with a realistic brokerage of a chosen size,
// for the benchmarks. See --help.
#include "brokeragegenerator.h"
#include "brokeragesize.h"
#include "bulkloader.h"
#include "days.h"
#include "platform/appsettings.h"
#include "platform/dberror.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// Changes whenever the generator writes different data for the same seed and size, so that data made
// by an older generator is not taken for the current one.
constexpr int GeneratorVersion = 2;

// Every progress line goes to stdout with a [generate] prefix. The flush makes each line show at
// once even when stdout is a pipe or a file, where it would otherwise be fully buffered.
void say(const QString &text)
{
    std::printf("[generate] %s\n", qPrintable(text));
    std::fflush(stdout);
}

// A fixed English locale groups digits with commas whatever the machine's locale is, e.g. 6000000
// becomes 6,000,000.
QString thousands(long long n)
{
    return QLocale(QLocale::English).toString(n);
}

// Finished files travel from the generating thread to the loading one; at most a few wait on disk.
class FileQueue
{
public:
    // Blocks the generating thread while 12 finished files already wait, which caps the disk taken
    // by files not yet loaded; once stop has been called it never waits again. Each push wakes one
    // waiting pop.
    void push(const TableFile &file)
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_files.size() < 12 || m_stopped; });
        m_files.push_back(file);
        m_ready.notify_one();
    }
    // Hands the oldest file to the loader, waiting while the queue is empty and still open.
    // Returns false only after close and once every file pushed before it has been taken, so no
    // finished file is dropped.
    bool pop(TableFile *file)
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_files.empty() || m_done; });
        // Being woken with nothing queued means close was called and the stream has ended.
        if (m_files.empty())
            return false;
        *file = m_files.front();
        m_files.pop_front();
        m_room.notify_one();
        return true;
    }
    // Marks the end of the stream and wakes every waiting pop so the loading loop can leave.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_ready.notify_all();
    }
    // The loader gave up: let the generator run to its end without waiting for room.
    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_room.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready, m_room;
    std::deque<TableFile> m_files;
    // Set by close; pop still drains whatever is queued before it honours this.
    bool m_done = false;
    bool m_stopped = false;
};

}

// Parses the options into a BrokerageSize, skips all work under --reuse when the stored
// description matches, then recreates the database, generates and loads the rows at the same time,
// builds indexes and records a marker. Option errors, DbError and std::exception all end with exit
// code 2 through fail.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vendral_generate"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Fills a database on the private server with a realistic brokerage, for the benchmarks.\n"
        "The database is made anew from db/schema.sql. The same seed, size and end date give the same data."));
    parser.addHelpOption();
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Database to (re)create [vendral_bench]."), QStringLiteral("name"), QStringLiteral("vendral_bench"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the random data [1]."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("Size: 1.0 = 1,000,000 clients and policies, 6,000,000 instalments, 36 insurers, 200 producers [1.0]."), QStringLiteral("x"), QStringLiteral("1.0"));
    const QCommandLineOption until(QStringLiteral("until"), QStringLiteral("Last day of the ten years of business [2026-12-01]."), QStringLiteral("yyyy-mm-dd"), QStringLiteral("2026-12-01"));
    const QCommandLineOption settings(QStringLiteral("settings"), QStringLiteral("The connection settings [<build>/vendral.ini]."), QStringLiteral("file"), QStringLiteral(VENDRAL_BINARY_DIR "/vendral.ini"));
    const QCommandLineOption workdir(QStringLiteral("workdir"), QStringLiteral("Folder for the data files while they load [a temporary folder]."), QStringLiteral("dir"));
    const QCommandLineOption reuse(QStringLiteral("reuse"), QStringLiteral("Do nothing when the database already holds data generated with the same seed, size and end date."));
    parser.addOptions({database, seed, scale, until, settings, workdir, reuse});
    // Each row ties one count option to a BrokerageSize field through a pointer to member: big for
    // long long fields, small for int fields, the other left null.
    struct Count {
        QCommandLineOption option;
        long long BrokerageSize::*big;
        int BrokerageSize::*small;
    };
    const std::vector<Count> counts = {
        {{QStringLiteral("clients"), QStringLiteral("Clients (overrides the scale)."), QStringLiteral("n")}, &BrokerageSize::clients, nullptr},
        {{QStringLiteral("policies"), QStringLiteral("Policies."), QStringLiteral("n")}, &BrokerageSize::policies, nullptr},
        {{QStringLiteral("instalments"), QStringLiteral("Instalment rows (1 to 13 per policy)."), QStringLiteral("n")}, &BrokerageSize::instalments, nullptr},
        {{QStringLiteral("insurers"), QStringLiteral("Insurers."), QStringLiteral("n")}, nullptr, &BrokerageSize::insurers},
        {{QStringLiteral("lines"), QStringLiteral("Insurance lines."), QStringLiteral("n")}, nullptr, &BrokerageSize::lines},
        {{QStringLiteral("usages"), QStringLiteral("Vehicle usages."), QStringLiteral("n")}, nullptr, &BrokerageSize::usages},
        {{QStringLiteral("coverages"), QStringLiteral("Coverages."), QStringLiteral("n")}, nullptr, &BrokerageSize::coverages},
        {{QStringLiteral("producers"), QStringLiteral("Producers (employees receiving commission)."), QStringLiteral("n")}, nullptr, &BrokerageSize::producers},
        {{QStringLiteral("staff"), QStringLiteral("Other employees."), QStringLiteral("n")}, nullptr, &BrokerageSize::staff},
        {{QStringLiteral("brokers"), QStringLiteral("Broker registrations."), QStringLiteral("n")}, nullptr, &BrokerageSize::brokers},
    };
    for (const Count &c : counts)
        parser.addOption(c.option);
    parser.process(app);

    auto fail = [](const QString &why) {
        std::fprintf(stderr, "vendral_generate: %s\n", qPrintable(why));
        return 2;
    };
    bool ok = false;
    const double scaleValue = parser.value(scale).toDouble(&ok);
    if (!ok || scaleValue <= 0)
        return fail(QStringLiteral("--scale must be a positive number"));
    // The scale sets every count first; each count option given on the command line then overrides
    // just its own field.
    BrokerageSize size = BrokerageSize::scaled(scaleValue);
    for (const Count &c : counts) {
        if (!parser.isSet(c.option))
            continue;
        const long long n = parser.value(c.option).toLongLong(&ok);
        if (!ok)
            return fail(QStringLiteral("--%1 must be a whole number").arg(c.option.names().first()));
        if (c.big)
            size.*c.big = n;
        else
            size.*c.small = static_cast<int>(n);
    }
    // Giving --policies without --instalments keeps six instalment rows per policy, the ratio of
    // the scale: --policies 1000 gives 6000 instalments instead of the scaled value.
    if (!parser.isSet(QStringLiteral("instalments")) && (parser.isSet(QStringLiteral("policies"))))
        size.instalments = size.policies * 6;
    // An empty string from problem means the sizes are acceptable; any other text becomes the
    // error message.
    if (const std::string why = size.problem(); !why.empty())
        return fail(QString::fromStdString(why));
    const quint64 seedValue = parser.value(seed).toULongLong(&ok);
    if (!ok)
        return fail(QStringLiteral("--seed must be a whole number"));
    const QDate untilDate = QDate::fromString(parser.value(until), Qt::ISODate);
    if (!untilDate.isValid())
        return fail(QStringLiteral("--until must be a date yyyy-mm-dd"));
    const QString dbName = parser.value(database);
    // The name must be 1 to 64 letters, digits or underscores; anything else is refused before any
    // connection is made.
    if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_]{1,64}$")).match(dbName).hasMatch())
        return fail(QStringLiteral("--database: letters, digits and _ only"));
    const AppSettings base = AppSettings::load(parser.value(settings));
    AppSettings connection = base;
    connection.compression = false;   // gigabytes over the local socket: compressing them only costs time

    // This one line identifies the data: it is compared with the stored text for --reuse and
    // written as the marker at the end, so a change in generator version, seed, end date or any
    // size makes the two differ.
    const QString description = QStringLiteral("generator=%1 seed=%2 until=%3 %4")
                                    .arg(GeneratorVersion)
                                    .arg(seedValue)
                                    .arg(untilDate.toString(Qt::ISODate), QString::fromStdString(size.describe()));

    try {
        if (parser.isSet(reuse) && BulkLoader::storedDescription(dbName, connection) == description) {
            say(QStringLiteral("database %1 already holds %2; nothing to do").arg(dbName, description));
            return 0;
        }

        say(QStringLiteral("database %1: %2").arg(dbName, description));
        QElapsedTimer total;
        total.start();
        // The XXXXXX becomes a unique suffix; the folder and any files left in it are removed when
        // temporary goes out of scope.
        QTemporaryDir temporary(parser.isSet(workdir) ? parser.value(workdir) + QStringLiteral("/vendral_generate-XXXXXX")
                                                      : QDir::tempPath() + QStringLiteral("/vendral_generate-XXXXXX"));
        if (!temporary.isValid())
            return fail(QStringLiteral("cannot make a work folder: ") + temporary.errorString());

        BulkLoader loader(dbName, connection);
        // The database is created anew from the two scripts before any rows are loaded.
        loader.create(QStringLiteral(VENDRAL_SOURCE_DIR "/db/schema.sql"), QStringLiteral(VENDRAL_SOURCE_DIR "/db/demo.sql"));

        // One thread writes the files, this one loads them as they are finished.
        FileQueue queue;
        // Written only by the generating thread and read only after join, so it needs no lock.
        std::exception_ptr generatorFailure;
        std::thread generating([&] {
            try {
                BrokerageGenerator generator(size, seedValue,
                                             Days::fromYmd(untilDate.year(), untilDate.month(), untilDate.day()),
                                             temporary.path().toStdString(), [&](const TableFile &f) { queue.push(f); });
                generator.run();
            } catch (...) {
                generatorFailure = std::current_exception();
            }
            // Reached after success and after failure alike, so the pop loop below always ends.
            queue.close();
        });
        QMap<QString, double> loadSeconds;
        try {
            TableFile file;
            while (queue.pop(&file)) {
                QElapsedTimer t;
                t.start();
                loader.load(file);
                // Times add up per table name, so a table loaded from several files reports their
                // sum.
                loadSeconds[QString::fromStdString(file.table)] += t.elapsed() / 1000.0;
            }
        } catch (...) {
            // If loading throws, stop lets a generator blocked in push run to its end, and the
            // join has to come before the rethrow because destroying a still joinable std::thread
            // calls std::terminate.
            queue.stop();
            generating.join();
            throw;
        }
        generating.join();
        // A generator failure surfaces only after every file it had finished has been loaded.
        if (generatorFailure)
            std::rethrow_exception(generatorFailure);
        const double loaded = total.elapsed() / 1000.0;
        // QMap iterates in key order, so tables print alphabetically; tables under 1000 rows are
        // left out.
        for (auto it = loader.loadedRows().cbegin(); it != loader.loadedRows().cend(); ++it)
            if (it.value() >= 1000)
                say(QStringLiteral("%1: %2 rows (%3 s loading)").arg(it.key(), -22).arg(thousands(it.value()), 11)
                        .arg(loadSeconds.value(it.key()), 0, 'f', 1));
        say(QStringLiteral("rows generated and loaded in %1 s; building indexes").arg(loaded, 0, 'f', 1));
        loader.finish();
        const double seconds = total.elapsed() / 1000.0;
        // The marker is written only once finish has returned, so a run that throws earlier never
        // records its description.
        loader.writeMarker(description, seconds);
        say(QStringLiteral("done in %1 s").arg(seconds, 0, 'f', 1));
    } catch (const DbError &e) {
        return fail(e.displayText());
    } catch (const std::exception &e) {
        return fail(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
