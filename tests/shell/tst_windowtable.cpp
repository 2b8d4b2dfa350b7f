// The shell's table of windows: the policy window behind "Cadastro de Seguros", the policy window's
// search dialogs by name, and the rights behind the windows other windows open by name.
#include "modal.h"
#include "testdb.h"
#include "testsession.h"
#include "forms/windowrunner.h"
#include "shell/windowtable.h"
#include <QDialog>
#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

class TstWindowTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TESTDB_INIT(); }
    void init() { TestDb::reset(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void policyWindowBehindItsAction()
    {
        const WindowRunner::Factory f = WindowTable::factory("OpSeguros");
        QVERIFY(f);
        std::unique_ptr<QDialog> w(f(nullptr));
        QCOMPARE(w->windowTitle(), QString("Propósta de Seguro"));
        QCOMPARE(QString(w->metaObject()->className()), QString("TfrmSeguro"));
    }

    void searchDialogsNeedThePolicyWindow()
    {
        WindowTable::factory("OpSeguros"); // the table is in place
        for (const char *name : {"TfrmProcCliente", "TfrmProcCobertura"}) {
            const WindowRunner::Factory f = WindowRunner::factory(name);
            QVERIFY2(f, name);
            QWidget notAPolicy;
            ModalAnswer error(QMessageBox::Ok);
            QCOMPARE(WindowRunner::run(&notAPolicy, f), -1);
            QVERIFY(error.answered());
            QCOMPARE(error.icon(), QMessageBox::Critical);
        }
    }

    void rightsOfWindowsOpenedByName()
    {
        WindowTable::factory("OpSeguros");
        QSqlRecord rights;
        for (const auto &[column, value] : {std::pair{"cadramos", "N"}, std::pair{"CadUso", "S"}}) {
            QSqlField f(QLatin1String(column), QMetaType::fromType<QString>());
            f.setValue(QLatin1String(value));
            rights.append(f);
        }
        TestSession::logIn(1, "ADMIN", rights);
        QVERIFY(!WindowRunner::allowed("CadRamos"));
        QVERIFY(WindowRunner::allowed("CadUso"));
        QVERIFY(!WindowRunner::allowed("CadCliente")); // no such right in the row
        QVERIFY(WindowRunner::allowed("TfrmProcCliente")); // not a menu action
    }
};

QTEST_MAIN(TstWindowTable)
#include "tst_windowtable.moc"
