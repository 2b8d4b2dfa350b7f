// The backup window: the host refusal, the day's folder and its question, the backup from the window
// with its progress and the date it records, a second backup the same day, failures and cancelling
// reported as such with nothing recorded and no table locked, and its place in the main menu.
#include "backupfixture.h"
#include "fakeservices.h"
#include "modal.h"
#include "shell/windowtable.h"
#include "utilities/tfrmbackup.h"
#include <QFrame>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

using namespace BackupFixture;

// Drives the backup window with a fixed clock from FakeServices and a backup root in a new
// temporary folder. init() reopens the shared connection on the test database, reloads the demo
// rows and sets UltBackup to antes, so each case can tell whether the window recorded a date.
class TstTfrmBackup : public QObject
{
    Q_OBJECT
    FakeServices services;
    std::unique_ptr<QTemporaryDir> tmp;
    AppSettings settings;
    QString root;
    QString db;
    // The fake clock's fixed time. The window is expected to name the copy from its hour, minute
    // and second, giving the suffix -101530, and to record this time in UltBackup.
    const QDateTime agora{QDate(2026, 12, 13), QTime(10, 15, 30)};
    // The UltBackup value before each case; finding it unchanged shows that the window recorded
    // nothing.
    const QDateTime antes{QDate(2009, 1, 4), QTime(22, 0)};

    // Reopens the shared connection with the given host name; the refusal cases pass names other
    // than "localhost".
    void open(const QString &host = QStringLiteral("localhost")) { Database::open(host, db, settings); }
    // The day folder the window is expected to use for agora's day.
    QString dated() const { return root + QStringLiteral("/13122026"); }
    static QDateTime ultBackup() { return Sql::scalar(QStringLiteral("select UltBackup from cadparametos")).toDateTime(); }
    // The live tables as a copy taken before `previous` was replaced in UltBackup holds them.
    QList<TableSum> sumsBefore(const QDateTime &previous) const
    {
        const QDateTime recorded = ultBackup();
        Sql::exec(QStringLiteral("update cadparametos set UltBackup = ?"), {previous});
        const QList<TableSum> sums = liveSums(db);
        Sql::exec(QStringLiteral("update cadparametos set UltBackup = ?"), {recorded});
        return sums;
    }
    QStringList copies() const
    {
        // Entries named as the database name, a dash and six digits: the copy folders, leaving out
        // FotosDocumentos and anything else in the day folder.
        return entries(dated()).filter(QRegularExpression(QStringLiteral("^") + db + QStringLiteral("-\\d{6}$")));
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        db = TestDb::databaseName();
    }
    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        root = tmp->filePath(QStringLiteral("bkp"));
        QDir().mkpath(root);
        const QString pictures = tmp->filePath(QStringLiteral("servidor"));
        QDir().mkpath(pictures);
        writeFile(pictures + QStringLiteral("/foto.jpg"), "jpg");
        writeFile(pictures + QStringLiteral("/contrato.pdf"), "pdf");
        QDir().mkpath(tmp->filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(tmp->filePath(QStringLiteral("tmp"))));
        settings = TestDb::settings();
        settings.backupRoot = root;
        settings.picturesDir = pictures;
        open();
        TestDb::reset();
        TestDb::loadDemo();
        Sql::exec(QStringLiteral("update cadparametos set UltBackup = ?"), {antes});
        services.clock = agora;
        services.bkp = tmp->filePath(QStringLiteral("padrao"));
        // From here on, the window reads the fake clock and the services set above.
        SystemServices::setInstance(&services);
    }
    void cleanup()
    {
        SystemServices::setInstance(nullptr);
        qunsetenv("TMPDIR");
        // Cases may have changed settings and reopened the connection, so the next case starts
        // again from the test database's own settings.
        settings = TestDb::settings();
        open();
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    void windowHasTheBackupButtonAndSair()
    {
        TfrmBackup w(nullptr);
        w.show();
        QCOMPARE(w.windowTitle(), QString("Backup do Sistema"));
        QCOMPARE(w.btnBackup->text(), QString("Backup"));
        QCOMPARE(w.btnBackup->font().family(), QString("Arial"));
        QCOMPARE(w.btnBackup->font().pixelSize(), 40);
        QCOMPARE(w.btnBackup->parentWidget(), w.pnlConteudo());
        QCOMPARE(w.btnSair->text(), QString("Sair"));
        QCOMPARE(w.btnSair->parentWidget(), w.pnlBotoes());
        // The Sair button sits in the right half of the button panel.
        QVERIFY(w.btnSair->geometry().right() > w.pnlBotoes()->width() / 2);
        w.btnSair->click();
        QVERIFY(!w.isVisible());
    }

    // Names for this same machine that are still not exactly "localhost", which the window must
    // refuse.
    void refusedUnlessTheHostIsExactlyLocalhost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("the address of this machine") << "127.0.0.1";
        QTest::newRow("localhost in capitals") << "LOCALHOST";
    }
    void refusedUnlessTheHostIsExactlyLocalhost()
    {
        QFETCH(QString, host);
        open(host);
        TfrmBackup w(nullptr);
        w.show();
        ModalAnswer ok(QMessageBox::Ok);
        w.btnBackup->click();
        QVERIFY(ok.answered());
        // The warning ends with the host exactly as it was given.
        QCOMPARE(ok.text(), "Não posso fazer o backup de seu banco de dados somente na máquina de IP " + host);
        QCOMPARE(ok.caption(), QString("Atenção"));
        QCOMPARE(ok.icon(), QMessageBox::Warning);
        QVERIFY(!w.isRunning());
        QCOMPARE(entries(root), QStringList());
        QCOMPARE(ultBackup(), antes);
        QCOMPARE(lockedTables(db), QString());
    }

    // Two message boxes are expected in turn: the question whether to create the missing day
    // folder, answered No, and then the cancellation warning.
    void decliningTheFolderCancels()
    {
        TfrmBackup w(nullptr);
        w.show();
        ModalAnswer no(QMessageBox::No);
        ModalAnswer cancelled(QMessageBox::No);
        w.btnBackup->click();
        QVERIFY(no.answered());
        QCOMPARE(no.text(), QString("Não existe o diretório deseja criar?"));
        QCOMPARE(no.caption(), QString("Atenção"));
        QCOMPARE(no.icon(), QMessageBox::Question);
        QVERIFY(cancelled.answered());
        QCOMPARE(cancelled.text(), QString("Processo de cópia cancelada."));
        QCOMPARE(cancelled.caption(), QString("Atenção"));
        QCOMPARE(cancelled.icon(), QMessageBox::Warning);
        QVERIFY(!w.isRunning());
        QCOMPARE(entries(root), QStringList());
        QCOMPARE(ultBackup(), antes);
    }

    void backupFromTheWindowThenAgainTheSameDay()
    {
        TfrmBackup w(nullptr);
        w.show();
        // Only the folder question is answered here; the copy then runs without further questions.
        ModalAnswer yes(QMessageBox::Yes);
        w.btnBackup->click();
        QVERIFY(yes.answered());
        QCOMPARE(yes.text(), QString("Não existe o diretório deseja criar?"));
        // Back at once: the copy runs in other processes while a progress dialog shows the step and
        // the window cannot be left.
        QVERIFY(w.isRunning());
        // The pictures folder already exists by the time the click returns.
        QVERIFY(QFileInfo(dated() + QStringLiteral("/FotosDocumentos")).isDir());
        QProgressDialog *progress = w.progressDialog();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QString("Backup do Sistema"));
        QVERIFY2(progress->labelText().startsWith(QStringLiteral("Copiando o banco de dados...\n")), qPrintable(progress->labelText()));
        QVERIFY(progress->labelText().endsWith(QStringLiteral("copiados")));
        QVERIFY(!w.btnBackup->isEnabled() && !w.btnSair->isEnabled());
        // Closing the window while a backup runs is ignored, and the window stays visible.
        w.reject();
        QVERIFY(w.isVisible());

        // Waits up to five minutes for the success message of the finished backup.
        ModalAnswer done(QMessageBox::Ok, 300000);
        QVERIFY(done.wait());
        QCOMPARE(done.text(), QString("Processo concluído com sucesso!"));
        QCOMPARE(done.caption(), QString("Informação"));
        QCOMPARE(done.icon(), QMessageBox::Information);
        QVERIFY(!w.isRunning());
        QVERIFY(!w.progressDialog());
        QVERIFY(w.btnBackup->isEnabled() && w.btnSair->isEnabled());
        // The proven copy of the database in use, the pictures, and the date that clears the warning.
        QCOMPARE(copies(), QStringList{db + "-101530"});
        QString error;
        const auto manifest = BackupManifest::read(dated() + "/" + copies().first(), &error);
        QVERIFY2(manifest, qPrintable(error));
        QCOMPARE(ultBackup(), agora);
        // Compared with the live sums as they stood before UltBackup changed from antes.
        QCOMPARE(manifest->tables, sumsBefore(antes));
        QCOMPARE(entries(dated() + QStringLiteral("/FotosDocumentos")), (QStringList{"contrato.pdf", "foto.jpg"}));

        // The same day again: into the same folder, without a question.
        services.clock = agora.addSecs(3600);
        Sql::exec(QStringLiteral("insert into cadramos (ramo) values ('OUTRO')"));
        ModalAnswer again(QMessageBox::Ok, 300000);
        w.btnBackup->click();
        QVERIFY(again.wait());
        QCOMPARE(again.text(), QString("Processo concluído com sucesso!"));
        QCOMPARE(copies(), (QStringList{db + "-101530", db + "-111530"}));
        QCOMPARE(ultBackup(), agora.addSecs(3600));
        // The second copy was taken while UltBackup still held agora from the first run.
        QCOMPARE(BackupManifest::read(dated() + "/" + db + "-111530", &error)->tables, sumsBefore(agora));
        QCOMPARE(lockedTables(db), QString());
    }

    // Each row names a problem to set up and a part of the text the error message must contain.
    void failureIsReportedAndRecordsNothing_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the copy tool fails") << "tool" << "mariadb-backup terminou com o código 1";
        QTest::newRow("the folder cannot be created") << "proc" << "Não foi possível criar a pasta /proc/13122026";
        QTest::newRow("the backup root is missing") << "missing" << "A pasta de cópias";
        QTest::newRow("the pictures folder is missing") << "pictures" << "A pasta das fotos e dos documentos";
    }
    void failureIsReportedAndRecordsNothing()
    {
        QFETCH(QString, problem);
        QFETCH(QString, reason);
        std::unique_ptr<ModalAnswer> question;
        // The day folder is made in advance here and in the pictures case, so no folder question
        // appears and the failure comes from the backup itself.
        if (problem == QLatin1String("tool")) {
            settings.toolsDir = toolsFolder(tmp->filePath(QStringLiteral("ferramentas")),
                                            {{BackupTools::Backup, QStringLiteral("echo '[00] FATAL ERROR: falha simulada' >&2; exit 1")}});
            QDir().mkpath(dated());
        } else if (problem == QLatin1String("pictures")) {
            settings.picturesDir = tmp->filePath(QStringLiteral("sem-fotos"));
            QDir().mkpath(dated());
        } else {
            // Otherwise the backup root is /proc, where the day folder cannot be created, or a
            // path that does not exist. The folder question is answered Yes in both cases.
            settings.backupRoot = problem == QLatin1String("proc") ? QStringLiteral("/proc") : tmp->filePath(QStringLiteral("nao-existe"));
            question = std::make_unique<ModalAnswer>(QMessageBox::Yes);
        }
        // Reopened so the changed settings take effect.
        open();
        TfrmBackup w(nullptr);
        w.show();
        ModalAnswer failed(QMessageBox::Ok, 300000);
        w.btnBackup->click();
        QVERIFY(failed.wait());
        QCOMPARE(failed.icon(), QMessageBox::Critical);
        QVERIFY2(failed.text().contains(reason), qPrintable(failed.text()));
        // Only a tool failure starts with the heading line, followed by a blank line and then the
        // tool's reason.
        if (problem == QLatin1String("tool"))
            QVERIFY2(failed.text().startsWith(QStringLiteral("O backup não foi feito.\n\n")), qPrintable(failed.text()));
        QVERIFY(!w.isRunning());
        QVERIFY(w.btnBackup->isEnabled());
        QCOMPARE(ultBackup(), antes);
        QCOMPARE(lockedTables(db), QString());
        // If a day folder exists, nothing unfinished may be left in it.
        if (QFileInfo(dated()).isDir())
            QVERIFY(entries(dated()).filter(QStringLiteral("incompleta")).isEmpty());
    }

    void cancelInTheProgressDialog()
    {
        // Made beforehand so the click goes straight to the copy without the folder question.
        QDir().mkpath(dated());
        TfrmBackup w(nullptr);
        w.show();
        w.btnBackup->click();
        QVERIFY(w.isRunning());
        QPushButton *cancel = nullptr;
        // The progress dialog's own cancel button, found by its text.
        for (QPushButton *b : w.progressDialog()->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Cancelar"))
                cancel = b;
        QVERIFY(cancel);
        ModalAnswer cancelled(QMessageBox::Yes, 60000);
        QTest::qWait(100); // the copy tool is at work
        cancel->click();
        QVERIFY(cancelled.wait());
        QCOMPARE(cancelled.text(), QString("Processo de cópia cancelada."));
        QVERIFY(!w.isRunning());
        // After cancelling, the day folder holds nothing at all.
        QCOMPARE(entries(dated()), QStringList());
        QCOMPARE(ultBackup(), antes);
        QCOMPARE(lockedTables(db), QString());
    }

    void mainMenuOpensTheBackupWindow()
    {
        const WindowRunner::Factory factory = WindowTable::factory(QStringLiteral("Backup"));
        QVERIFY(factory);
        QWidget owner;
        // w is declared after owner and so is destroyed first. Deleting it removes it from owner's
        // children, so owner does not delete it a second time.
        std::unique_ptr<QDialog> w(factory(&owner));
        QVERIFY(qobject_cast<TfrmBackup *>(w.get()));
        QCOMPARE(w->parentWidget(), &owner);
    }
};

QTEST_MAIN(TstTfrmBackup)
#include "tst_tfrmbackup.moc"
