// The two search dialogs of the policy window: the prefix search by name, the choice handed to the
// current policy, "Sair", and a choice made on an empty list.
#include "modal.h"
#include "testdb.h"
#include "data/currentpolicy.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "registries/tfrmproccliente.h"
#include "registries/tfrmproccobertura.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// The policy window as the dialogs see it: it records the codes handed back.
class Policy : public QWidget, public CurrentPolicy
{
public:
    // The codes each dialog handed back, in the order they were chosen.
    QStringList clients, coverages;
    // Every other member returns a fixed or empty value; only chooseClient and chooseCoverage
    // record anything.
    QVariant policyCode() const override { return 1; }
    QVariant clientCode() const override { return {}; }
    QString kind() const override { return {}; }
    double netPremium() const override { return 0; }
    QVariant value(const QString &) const override { return {}; }
    Party party(Slot) const override { return {}; }
    QString commissionFlag(Slot) const override { return {}; }
    void setCommissionFlag(Slot, const QString &) override {}
    void setSlotLocked(Slot, bool) override {}
    void edit() override {}
    bool storeAndEdit() override { return true; }
    void reloadInstalments() override {}
    void reloadList() override {}
    void chooseClient(const QString &code) override { clients << code; }
    void chooseCoverage(const QString &code) override { coverages << code; }
};

// Reads one named column from every row the dialog's list holds, in list order.
QStringList listed(SearchDialog &d, const char *column)
{
    QStringList out;
    for (int r = 0; r < d.qryLista->rowCount(); ++r)
        out << d.qryLista->value(r, QLatin1String(column)).toString();
    return out;
}

}

class TstProcura : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TESTDB_INIT(); }
    // Five clients, two sharing a name (codes 1 and 4) and one with a literal underscore, plus
    // three coverages.
    void init()
    {
        TestDb::reset();
        Sql::exec("insert into cadcliente (codcli, cliente, cpf, cnpj) values (1, 'SILVIA', '111.444.777-35', null), "
                  "(2, 'ANA', null, '11.222.333/0001-81'), (3, 'SILAS', null, null), (4, 'SILVIA', null, null), "
                  "(5, 'SIL_VA', null, null)");
        Sql::exec("insert into cadcoberturas (codcobertura, cobertura) values (1, 'ROUBO'), (2, 'INCENDIO'), "
                  "(3, 'RAIO')");
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void clientDialog()
    {
        Policy policy;
        TfrmProcCliente d(&policy, &policy);
        // Keeps closing the dialog, as choosing and Sair do, from deleting this stack object.
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(d.windowTitle(), QString("Procura de Clientes"));
        QCOMPARE(d.lblPrompt->text(), QString("Digite o nome do cliente desejado:"));
        QStringList titles;
        for (int c = 0; c < d.qryLista->columnCount(); ++c)
            titles << d.qryLista->headerData(c, Qt::Horizontal).toString();
        // In the unfiltered list, equal names fall back to the key, so the shared name gives codes
        // 1 then 4. The underscore name comes last because 'V' sorts before '_'.
        QCOMPARE(titles, QStringList({"Código", "Cliente", "CPF", "CNPJ"}));
        // Every client by name, then key.
        QCOMPARE(listed(d, "codcli"), QStringList({"2", "3", "1", "4", "5"}));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.Edit1->setFocus();
        // Upper-cased as typed; the prefix keeps codes 1 and 4 and drops the underscore name.
        QTest::keyClicks(d.Edit1, "silv");
        QCOMPARE(d.Edit1->text(), QString("SILV"));
        QCOMPARE(listed(d, "codcli"), QStringList({"1", "4"}));
        // "_" is no wildcard.
        d.Edit1->setText("SIL_");
        QCOMPARE(listed(d, "cliente"), QStringList({"SIL_VA"}));
        d.Edit1->setText("SILV");
        // Enter in the search box chooses the highlighted row.
        d.DBGrid1->setCurrentIndex(d.qryLista->index(1, 1));
        d.Edit1->setFocus();
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        QCOMPARE(policy.clients, QStringList({"4"}));
        QVERIFY(!d.isVisible());
    }

    // Sair hands back nothing, while a choice made on an empty list hands back one empty code.
    void clientDialogSairAndEmptyList()
    {
        Policy policy;
        {
            TfrmProcCliente d(&policy, &policy);
            d.setAttribute(Qt::WA_DeleteOnClose, false);
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            d.btnSair->click();
            QVERIFY(!d.isVisible());
            QVERIFY(policy.clients.isEmpty());
        }
        TfrmProcCliente d(&policy, &policy);
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.Edit1->setText("ZZZ");
        QCOMPARE(d.qryLista->rowCount(), 0);
        // Double-clicks the content panel while no row is listed.
        QTest::mouseDClick(d.pnlConteudo(), Qt::LeftButton, {}, QPoint(2, 2));
        // One call with an empty string, not zero calls.
        QCOMPARE(policy.clients, QStringList({QString()}));
        QVERIFY(!d.isVisible());
    }

    // The coverage list is sorted by name and searched by prefix, but only the grid can choose.
    void coverageDialog()
    {
        Policy policy;
        TfrmProcCobertura d(&policy, &policy);
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(d.windowTitle(), QString("Procura de Cobertura"));
        QCOMPARE(d.lblPrompt->text(), QString("Digite o nome da cobertura desejada:"));
        QCOMPARE(listed(d, "cobertura"), QStringList({"INCENDIO", "RAIO", "ROUBO"}));
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.Edit1->setFocus();
        QTest::keyClicks(d.Edit1, "r");
        QCOMPARE(listed(d, "cobertura"), QStringList({"RAIO", "ROUBO"}));
        // Only the grid chooses here: Enter in the search box moves on.
        QTest::keyClick(d.Edit1, Qt::Key_Return);
        // Enter in the search box chose nothing, and the dialog stays open.
        QVERIFY(policy.coverages.isEmpty());
        QVERIFY(d.isVisible());
        // Row 1 of the filtered list RAIO, ROUBO is code 1.
        d.DBGrid1->setCurrentIndex(d.qryLista->index(1, 0));
        d.DBGrid1->setFocus();
        QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        QCOMPARE(policy.coverages, QStringList({"1"}));
        QVERIFY(!d.isVisible());
    }
};

QTEST_MAIN(TstProcura)
#include "tst_procura.moc"
