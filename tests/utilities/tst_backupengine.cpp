// The backup engine and the restore: a consistent copy proven by a restore, its manifest, the
// pictures and documents, failures that leave nothing half-done and no table locked, and the restore
// checked against the manifest.
#include "backupfixture.h"
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

using namespace BackupFixture;

// Backup and restore cases against the test program's own database. init() gives every case the
// demo rows, a new temporary folder holding a dated backup folder and a pictures folder, and
// TMPDIR pointed inside it. cleanup() drops the extra table and the scratch databases, and QtTest
// runs it after each case even when a check failed, so one case's leftovers never reach the next.
class TstBackupEngine : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> tmp;
    // The dated folder the engine writes into, rebuilt under a new temporary folder for each case.
    QString dated;
    QString pictures;
    AppSettings settings;
    // Name of the test database, set once in initTestCase(); the restore targets are this name
    // plus a suffix, as other() builds them.
    QString db;

    QString other(const QString &suffix) const { return db + suffix; }
    // Drops the restore targets "_r", "_um" and "_um2". Run from both init() and cleanup(), so a
    // target left by a failed case cannot make a later restore meet a database that already holds
    // tables.
    void dropOthers()
    {
        for (const char *suffix : {"_r", "_um", "_um2"})
            Sql::exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(other(QString::fromLatin1(suffix))));
    }
    // Entries whose name contains "incompleta", the marker these tests look for on an unfinished
    // copy; every case that checks it expects the list empty.
    static QStringList unfinished(const QString &folder)
    {
        return entries(folder).filter(QStringLiteral("incompleta"));
    }

private slots:
    void initTestCase()
    {
        // Fails the whole program when the server is missing, so no case runs without a database.
        TESTDB_INIT();
        db = TestDb::databaseName();
    }
    void init()
    {
        // The order matters: loadDemo() loads into the emptied database.
        TestDb::reset();
        TestDb::loadDemo();
        dropOthers();
        // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and
        // everything the last case wrote there.
        tmp = std::make_unique<QTemporaryDir>();
        dated = tmp->filePath(QStringLiteral("bkp/13122026"));
        QDir().mkpath(dated);
        pictures = tmp->filePath(QStringLiteral("servidor"));
        // The subfolder holds a picture that must not be copied: the expected copy has only the
        // files at the top level.
        QDir().mkpath(pictures + QStringLiteral("/sub"));
        writeFile(pictures + QStringLiteral("/fachada.jpg"), "jpg");
        writeFile(pictures + QStringLiteral("/APOLICE.PDF"), "pdf");
        writeFile(pictures + QStringLiteral("/logo.bmp"), "bmp");
        // The text file must be left out of the copy.
        writeFile(pictures + QStringLiteral("/notas.txt"), "txt");
        writeFile(pictures + QStringLiteral("/sub/outra.jpg"), "jpg");
        settings = TestDb::settings();
        settings.picturesDir = pictures;
        // The scratch servers' private folders go here, where the test can see that none is left.
        QDir().mkpath(tmp->filePath(QStringLiteral("tmp")));
        // The scratch servers put their private folders under TMPDIR, and the failure case checks
        // that this folder ends empty.
        qputenv("TMPDIR", QFile::encodeName(tmp->filePath(QStringLiteral("tmp"))));
    }
    void cleanup()
    {
        qunsetenv("TMPDIR");
        // The table made by the first case would otherwise stay in the shared database and appear
        // in later cases' liveSums().
        Sql::exec(QStringLiteral("DROP TABLE IF EXISTS valores_extremos"));
        dropOthers();
    }

    void copyIsProvenAndRestoresWithEqualChecksums()
    {
        // Values a logical transfer could bend: doubles, floats, decimals, times, accents, bytes, nulls.
        Sql::exec(QStringLiteral("CREATE TABLE valores_extremos (id int PRIMARY KEY, d double, f float, n decimal(14,2), "
                                 "quando datetime(6), dia date, hora time, marca timestamp NULL, texto varchar(60), "
                                 "dados longblob) ENGINE=InnoDB"));
        // All 256 byte values, so the blob shows whether any byte is lost or changed through the
        // copy and the restore.
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes += char(i);
        // Row 1 holds ordinary awkward values, including the lowest TIME value MariaDB accepts.
        // Row 2 holds typed NULLs in every nullable column. Row 3 holds range ends, negative zero,
        // an empty string and a single zero byte, so empty must stay apart from NULL.
        const QVariantList rows[] = {
            {1, 0.1 + 0.2, 0.1, QStringLiteral("12345678.91"), QDateTime(QDate(2009, 1, 5), QTime(17, 30, 5, 123)),
             QDate(1900, 2, 28), QStringLiteral("-838:59:59"), QDateTime(QDate(2020, 3, 1), QTime(2, 30)),
             QStringLiteral("Ação ÇÃO 'aspas' \\barra\\ \t tab 😀"), bytes},
            {2, 1.0 / 3.0, 3.4e38, QStringLiteral("-0.01"), QVariant(QMetaType(QMetaType::QDateTime)), QVariant(QMetaType(QMetaType::QDate)),
             QVariant(QMetaType(QMetaType::QString)), QVariant(QMetaType(QMetaType::QDateTime)), QString(), QByteArray()},
            {3, 1e-300, -0.0, QStringLiteral("0"), QDateTime(QDate(1000, 1, 1), QTime(0, 0)), QDate(9999, 12, 31),
             QStringLiteral("00:00:01"), QVariant(QMetaType(QMetaType::QDateTime)), QStringLiteral(""), QByteArray(1, '\0')},
        };
        for (const QVariantList &r : rows)
            Sql::exec(QStringLiteral("INSERT INTO valores_extremos VALUES (?,?,?,?,?,?,?,?,?,?)"), r);

        BackupEngine engine;
        QList<BackupEngine::Step> steps;
        // Records each step the engine announces, so the whole sequence can be compared after the
        // run.
        connect(&engine, &BackupEngine::stepChanged, this, [&steps](BackupEngine::Step s) { steps << s; });
        QVERIFY(runEngine(engine, request(db, dated, settings)));
        QVERIFY2(engine.failure().isNone(), qPrintable(engine.failure().message()));
        // The exact order is expected: copy, prepare, prove, then the files. A missing or repeated
        // step fails the comparison.
        QCOMPARE(steps, (QList<BackupEngine::Step>{BackupEngine::Copying, BackupEngine::Preparing, BackupEngine::Proving,
                                                   BackupEngine::CopyingFiles}));

        // The copy, proven, with every table of the live database as it is.
        QVERIFY(QFileInfo(engine.copyDir()).isDir());
        // The copy sits directly in the dated folder, and its name starts with the database name
        // and a dash.
        QCOMPARE(QFileInfo(engine.copyDir()).dir().absolutePath(), QDir(dated).absolutePath());
        QVERIFY(QFileInfo(engine.copyDir()).fileName().startsWith(db + QLatin1Char('-')));
        QString error;
        const auto manifest = BackupManifest::read(engine.copyDir(), &error);
        QVERIFY2(manifest, qPrintable(error));
        QCOMPARE(manifest->database, db);
        // The manifest's per-table rows and checksums must equal what the live server reports now,
        // in the name order liveSums() uses.
        QCOMPARE(manifest->tables, liveSums(db));
        QCOMPARE(manifest->tables.size(), TestDb::tables().size());
        QVERIFY(unfinished(dated).isEmpty());
        // The pictures and documents of the folder itself, in any letter case, nothing else.
        QCOMPARE(entries(dated + QStringLiteral("/FotosDocumentos")),
                 (QStringList{"APOLICE.PDF", "fachada.jpg", "logo.bmp"}));
        QCOMPARE(readFile(dated + QStringLiteral("/FotosDocumentos/APOLICE.PDF")), QByteArray("pdf"));
        // After a successful run no table may still be locked, whether by the engine or by the
        // shared connection.
        QCOMPARE(lockedTables(db), QString());

        // Restored into another database: the same tables, rows and checksums.
        BackupRestore restore;
        // Settings, host, the proven copy, the target database, and replace set to false, so this
        // first restore needs an empty target.
        RestoreRequest r{settings, QStringLiteral("localhost"), engine.copyDir(), other("_r"), false};
        QVERIFY(runRestore(restore, r));
        QVERIFY2(restore.failure().isNone(), qPrintable(restore.failure().message()));
        // Both what the restore reports and what the target server now reports must equal the
        // manifest.
        QCOMPARE(restore.restored(), manifest->tables);
        QCOMPARE(liveSums(other("_r")), manifest->tables);
        // Beyond the checksums, the accented text and all 256 bytes are read back from the
        // restored table and compared with the inserted values.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT texto FROM `%1`.valores_extremos WHERE id = 1").arg(other("_r"))).toString(),
                 QStringLiteral("Ação ÇÃO 'aspas' \\barra\\ \t tab 😀"));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT dados FROM `%1`.valores_extremos WHERE id = 1").arg(other("_r"))).toByteArray(),
                 bytes);

        // A second restore into a database that now holds tables is refused, and allowed when asked.
        QVERIFY(runRestore(restore, r));
        // The target now holds the tables from the first restore, so without replace a
        // TargetNotEmpty refusal is expected.
        QCOMPARE(restore.failure().kind(), BackupFailure::TargetNotEmpty);
        r.replace = true;
        // An extra row makes the target differ from the copy. The sums below match the manifest
        // again only if the replacing restore overwrote cadramos.
        Sql::exec(QStringLiteral("INSERT INTO `%1`.cadramos (ramo) VALUES ('A MAIS')").arg(other("_r")));
        QVERIFY(runRestore(restore, r));
        QVERIFY2(restore.failure().isNone(), qPrintable(restore.failure().message()));
        QCOMPARE(liveSums(other("_r")), manifest->tables);
    }

    // Runs the built vendral-restore program as a separate process and checks its exit code and
    // its messages.
    void restoreCommandChecksAgainstTheManifest()
    {
        BackupEngine engine;
        QVERIFY(runEngine(engine, request(db, dated, settings)));
        QVERIFY2(engine.failure().isNone(), qPrintable(engine.failure().message()));
        const QString tool = QStringLiteral(VENDRAL_BINARY_DIR "/vendral-restore");
        const QString ini = QStringLiteral(VENDRAL_BINARY_DIR "/vendral.ini");

        // Given the dated folder, it takes the copy inside and restores it.
        QProcess run;
        // It is given the dated folder rather than the copy, and it finds the copy inside.
        run.start(tool, {QStringLiteral("--settings"), ini, dated, other("_r")});
        QVERIFY(run.waitForFinished(300000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        QVERIFY(run.readAllStandardOutput().contains("tabelas conferem com o manifesto"));
        QCOMPARE(liveSums(other("_r")), engine.manifest().tables);

        // A manifest that says otherwise is a failed restore, table by table.
        const QString path = QDir(engine.copyDir()).filePath(BackupManifest::fileName());
        QByteArray text = readFile(path);
        // The manifest entry of cadramos, found by its position in tableNames(), which follows the
        // order of tables.
        const TableSum ramos = engine.manifest().tables.at(engine.manifest().tableNames().indexOf("cadramos"));
        // Rewrites the tab-separated cadramos line of the manifest to claim one row more. With 5
        // rows the line says 6, so the restored 5 rows disagree with the manifest.
        text.replace(QStringLiteral("table\tcadramos\t%1\t").arg(ramos.rows).toUtf8(),
                     QStringLiteral("table\tcadramos\t%1\t").arg(ramos.rows + 1).toUtf8());
        writeFile(path, text);
        // --replace is needed because the first run already filled the target; the failure must
        // then come from the manifest check alone.
        run.start(tool, {QStringLiteral("--settings"), ini, QStringLiteral("--replace"), engine.copyDir(), other("_r")});
        QVERIFY(run.waitForFinished(300000));
        QCOMPARE(run.exitCode(), 1);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        // The error names the table and both counts, the live count first and the manifest's
        // second.
        QVERIFY2(err.contains(QStringLiteral("tabela cadramos: %1 linhas, o manifesto diz %2").arg(ramos.rows).arg(ramos.rows + 1)),
                 qPrintable(err));
    }

    // A database holding a single table, one of whose rows has a NULL column, copied and restored
    // end to end.
    void singleTableDatabase()
    {
        Sql::exec(QStringLiteral("CREATE DATABASE `%1`").arg(other("_um")));
        Sql::exec(QStringLiteral("CREATE TABLE `%1`.unica (id int PRIMARY KEY, nome varchar(20))").arg(other("_um")));
        Sql::exec(QStringLiteral("INSERT INTO `%1`.unica VALUES (1, 'UM'), (2, 'DOIS'), (3, NULL)").arg(other("_um")));
        BackupEngine engine;
        QVERIFY(runEngine(engine, request(other("_um"), dated, settings)));
        QVERIFY2(engine.failure().isNone(), qPrintable(engine.failure().message()));
        QCOMPARE(engine.manifest().tables.size(), 1);
        QCOMPARE(engine.manifest().tables.first().table, QString("unica"));
        // Three rows, with the NULL name counted like any other row.
        QCOMPARE(engine.manifest().tables.first().rows, 3);
        QCOMPARE(engine.manifest().tables, liveSums(other("_um")));
        BackupRestore restore;
        QVERIFY(runRestore(restore, {settings, QStringLiteral("localhost"), engine.copyDir(), other("_um2"), false}));
        QVERIFY2(restore.failure().isNone(), qPrintable(restore.failure().message()));
        QCOMPARE(liveSums(other("_um2")), engine.manifest().tables);
    }

    // Two backups on one day go to separate copy folders inside one dated folder, while the
    // pictures folder is shared and overwritten.
    void secondBackupOnTheSameDayGoesIntoTheSameFolder()
    {
        BackupEngine engine;
        QVERIFY(runEngine(engine, request(db, dated, settings)));
        QVERIFY2(engine.failure().isNone(), qPrintable(engine.failure().message()));
        const QString first = engine.copyDir();
        // Meanwhile a row and a picture change.
        Sql::exec(QStringLiteral("INSERT INTO cadramos (ramo) VALUES ('NOVO RAMO')"));
        writeFile(pictures + QStringLiteral("/fachada.jpg"), "jpg nova");
        BackupRequest again = request(db, dated, settings);
        QVERIFY(runEngine(engine, again));
        QVERIFY2(engine.failure().isNone(), qPrintable(engine.failure().message()));
        // A new copy folder, not an overwrite of the first one.
        QVERIFY(engine.copyDir() != first);
        QCOMPARE(QFileInfo(engine.copyDir()).dir().absolutePath(), QDir(dated).absolutePath());
        // Both copies stay, each proven with its own rows.
        QString error;
        const auto older = BackupManifest::read(first, &error);
        QVERIFY(older);
        const auto newer = BackupManifest::read(engine.copyDir(), &error);
        QVERIFY(newer);
        // The index found in the newer manifest is used on the older one too. Both list the same
        // tables in name order, so it points at cadramos in each.
        const int i = newer->tableNames().indexOf("cadramos");
        QCOMPARE(newer->tables[i].rows, older->tables[i].rows + 1);
        QCOMPARE(newer->tables, liveSums(db));
        // The second run rewrote the picture in place: the file has the changed content, and there
        // are still three files, not a second set.
        QCOMPARE(readFile(dated + QStringLiteral("/FotosDocumentos/fachada.jpg")), QByteArray("jpg nova"));
        QCOMPARE(entries(dated + QStringLiteral("/FotosDocumentos")).size(), 3);
    }

    // Each row names a failure to provoke. tool is the tool replaced by the row's script ("none"
    // empties the tools folder; empty keeps the real tools). folder is "missing", "file" or a
    // path. password replaces the account's password. kind is the expected failure, and copyKept
    // says whether a proven copy must stay.
    void failureLeavesNothingHalfDoneNorLocked_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("copyKept");
        const QString none;
        QTest::newRow("copy tool fails") << "backup" << "echo '[00] FATAL ERROR: falha simulada' >&2; exit 1" << none << none
                                         << int(BackupFailure::ToolFailed) << false;
        // Dies holding the server's commit block, as a tool killed in the middle of its copy would.
        QTest::newRow("copy tool dies holding the backup lock")
            << "backup"
            << "\"@CLIENT@\" \"$1\" -e 'BACKUP STAGE START; BACKUP STAGE BLOCK_COMMIT; DO SLEEP(1)'; kill -9 $$" << none << none
            << int(BackupFailure::ToolFailed) << false;
        // The script passes every call through to the real tool except the one whose arguments
        // contain --prepare, so the copy succeeds and only its preparation fails.
        QTest::newRow("preparation fails")
            << "backup" << "case \"$*\" in *--prepare*) echo 'error: falha simulada' >&2; exit 3;; esac; exec \"@TOOL@\" \"$@\""
            << none << none << int(BackupFailure::ToolFailed) << false;
        // A server that does not start is expected to surface as a failed proof, not as a tool
        // failure.
        QTest::newRow("scratch server does not start") << "server" << "echo '[ERROR] falha simulada' >&2; exit 1" << none << none
                                                       << int(BackupFailure::ProofFailed) << false;
        // The client fails only on statements containing CHECKSUM, so the scratch server starts
        // and only the table check of the proof fails.
        QTest::newRow("a table unreadable in the copy")
            << "client" << "case \"$*\" in *CHECKSUM*) echo \"ERROR 1812 (HY000): Tablespace is missing\" >&2; exit 1;; esac; "
                           "exec \"@TOOL@\" \"$@\""
            << none << none << int(BackupFailure::ProofFailed) << false;
        // An empty tools folder, so no tool can be found.
        QTest::newRow("tools missing") << "none" << none << none << none << int(BackupFailure::ToolMissing) << false;
        QTest::newRow("folder missing") << none << none << "missing" << none << int(BackupFailure::NotWritable) << false;
        QTest::newRow("folder not writable") << none << none << "/sys" << none << int(BackupFailure::NotWritable) << false;
        QTest::newRow("folder is a file") << none << none << "file" << none << int(BackupFailure::NotWritable) << false;
        QTest::newRow("server refuses the account") << none << none << none << "senha errada"
                                                    << int(BackupFailure::ServerRefused) << false;
        // The only row that keeps a copy: the database copy was proven before the files step
        // failed.
        QTest::newRow("pictures folder missing") << none << none << none << none << int(BackupFailure::FilesFailed) << true;
    }
    void failureLeavesNothingHalfDoneNorLocked()
    {
        QFETCH(QString, tool);
        QFETCH(QString, script);
        QFETCH(QString, folder);
        QFETCH(QString, password);
        QFETCH(int, kind);
        QFETCH(bool, copyKept);
        AppSettings s = settings;
        const QString tools = tmp->filePath(QStringLiteral("ferramentas"));
        // "none" sets toolsDir to an empty folder; any other non-empty name gets a folder where
        // only that tool is a script.
        if (tool == QLatin1String("none"))
            QDir().mkpath(s.toolsDir = tools);
        else if (!tool.isEmpty()) {
            // Any name other than "backup" or "server" maps to the client.
            const BackupTools::Tool t = tool == QLatin1String("backup")   ? BackupTools::Backup
                                        : tool == QLatin1String("server") ? BackupTools::Server
                                                                          : BackupTools::Client;
            s.toolsDir = toolsFolder(tools, {{t, script}});
        }
        if (!password.isEmpty())
            s.password = password;
        // Chosen by data tag because the row has no column for it: the pictures folder points at a
        // path that does not exist.
        if (QTest::currentDataTag() == QByteArray("pictures folder missing"))
            s.picturesDir = tmp->filePath(QStringLiteral("nao-existe"));
        QString target = dated;
        if (folder == QLatin1String("missing"))
            target = tmp->filePath(QStringLiteral("bkp/01012000"));
        else if (folder == QLatin1String("file"))
            writeFile(target = tmp->filePath(QStringLiteral("bkp/02012000")), "x");
        else if (!folder.isEmpty())
            target = folder;
        // The entries present before the run, kept to show that a failure left an existing folder
        // as it was.
        const QStringList before = QFileInfo(target).isDir() ? entries(target) : QStringList();

        BackupEngine engine;
        QVERIFY(runEngine(engine, request(db, target, s)));
        QCOMPARE(int(engine.failure().kind()), kind);
        QVERIFY(!engine.failure().message().isEmpty());
        // Nothing unfinished is left, and a copy only when it was proven before the failure.
        if (QFileInfo(target).isDir()) {
            QVERIFY(unfinished(target).isEmpty());
            const QStringList copies = entries(target).filter(QRegularExpression(QStringLiteral("^") + db + QStringLiteral("-\\d{6}$")));
            QCOMPARE(copies.size(), copyKept ? 1 : 0);
            // Checked only when the folder already had entries; a failure must leave them
            // untouched.
            if (!copyKept && !before.isEmpty())
                QCOMPARE(entries(target), before);
        }
        QCOMPARE(lockedTables(db), QString());
        // The engine's scratch servers are gone too.
        QCOMPARE(entries(tmp->filePath(QStringLiteral("tmp"))), QStringList());
    }

    void cancelDuringTheCopy()
    {
        BackupEngine engine;
        // Cancels 200 ms after the copy step starts, so the tool is already running. The timer is
        // parented to the engine and goes away with it.
        connect(&engine, &BackupEngine::stepChanged, &engine, [&engine](BackupEngine::Step s) {
            if (s == BackupEngine::Copying)
                QTimer::singleShot(200, &engine, &BackupEngine::cancel);
        });
        QVERIFY(runEngine(engine, request(db, dated, settings)));
        // Cancelling counts as a failure of kind Canceled, carrying the same message the window
        // shows.
        QCOMPARE(engine.failure().kind(), BackupFailure::Canceled);
        QCOMPARE(engine.failure().message(), QString("Processo de cópia cancelada."));
        // The dated folder must end completely empty: no copy and no unfinished one.
        QCOMPARE(entries(dated), QStringList());
        QCOMPARE(lockedTables(db), QString());
    }

    // Lines of tool output, each paired with the failure kind the classification should pick from
    // it.
    void toolOutputNamesTheCause_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("kind");
        QTest::newRow("access denied") << "[00] Failed to connect to MariaDB server: Access denied for user 'root'@'localhost'"
                                       << int(BackupFailure::ServerRefused);
        QTest::newRow("server down") << "Can't connect to local server through socket '/x.sock' (2)" << int(BackupFailure::ServerRefused);
        QTest::newRow("disk full") << "[01] xtrabackup: Error: write to output failed\n[01] error: errno 28 (No space left on device)"
                                   << int(BackupFailure::NoSpace);
        QTest::newRow("permission") << "Can't create/write to file '/bkp/x/ibdata1' (Errcode: 13 \"Permission denied\")"
                                    << int(BackupFailure::NoAccess);
        QTest::newRow("other") << "[00] FATAL ERROR: 2026-12-13 06:04:46 unsupported server version" << int(BackupFailure::ToolFailed);
    }
    void toolOutputNamesTheCause()
    {
        QFETCH(QString, output);
        QFETCH(int, kind);
        // The cause is wrapped between ordinary first and last lines, so the classification must
        // find it inside the whole output.
        const BackupFailure f = BackupFailure::fromToolOutput("mariadb-backup", 1, "[00] starting\n" + output + "\n[00] done\n");
        QCOMPARE(int(f.kind()), kind);
        QVERIFY2(f.message().contains("mariadb-backup"), qPrintable(f.message()));
        // The message must name the tool and quote the cause's last line, such as the no-space
        // line of the disk-full row.
        QVERIFY2(f.message().contains(output.section('\n', -1)), qPrintable(f.message()));
    }
};

QTEST_MAIN(TstBackupEngine)
#include "tst_backupengine.moc"
