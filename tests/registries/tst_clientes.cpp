// The clients registry: kinds of client, document checks, search, delete.
#include "listwalk.h"
#include "modal.h"
#include "secondconnection.h"
#include "registrytest.h"
#include "testdb.h"
#include "platform/listmodel.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include "registries/tfrmcadastroclientes.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QAbstractButton>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A fixed day, so that "today" is known to the test.
class Relogio : public SystemServices
{
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 3, 15), QTime(10, 0)); }
};
const QDate Hoje(2024, 3, 15);

void clienteFisica(const QString &nome, const QString &cpf, const QString &rg = QString())
{
    Sql::exec("insert into cadcliente (cliente, cpf, rg, tipofj) values (?, ?, ?, 'PESSOA FISICA')",
              {nome, cpf, rg.isEmpty() ? Sql::nullString() : QVariant(rg)});
}

void clienteJuridica(const QString &nome, const QString &cnpj, const QString &ie = QString())
{
    Sql::exec("insert into cadcliente (cliente, cnpj, ie, tipofj) values (?, ?, ?, 'PESSOA JURIDICA')",
              {nome, cnpj, ie.isEmpty() ? Sql::nullString() : QVariant(ie)});
}

}

class TstClientes : public QObject
{
    Q_OBJECT

    Relogio m_relogio;

    // The helpers below wrap RegistryTest; listed returns the "cliente" column of the rows the
    // window's list currently shows, in display order, so tests can compare it with a QStringList.
    static QStringList listed(TfrmCadastroClientes &w) { return RegistryTest::listed(w, "cliente"); }
    static QString buttons(RegistryWindow &w) { return RegistryTest::buttons(w); }
    static QStringList tabOrder(RegistryWindow &w) { return RegistryTest::tabOrder(w); }
    // Tests wrap this in QVERIFY, so a window that never becomes active fails early and no later
    // focus or key check runs against an inactive window.
    static bool show(QWidget &w) { return RegistryTest::showActive(w); }
    // After a message box the window gets the activation back (the window system gives it back
    // by itself on a desktop).
    static void activate(QWidget *w)
    {
        // The check works on the top-level window, because activation belongs to the window and
        // not to the child control passed in.
        QWidget *window = w->window();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            // Waiting for activation matters because Qt delivers focus to a widget only inside the
            // active window; without it the following setFocus calls would change nothing visible.
            QTest::qWaitForWindowActive(window);
        }
    }
    // Moves the focus from one control to another as a click would, and lets the window react to
    // the control left.
    static void leave(QWidget *from, QWidget *to)
    {
        // The window is made active first, so that the focus-out of from really reaches the
        // window's handlers, which run the field checks.
        activate(from);
        from->setFocus(Qt::MouseFocusReason);
        // Letting events run after each focus change makes the focus-out of from, and any message
        // box its check raises, happen inside this call. A ModalAnswer must therefore already
        // exist when leave is called.
        QCoreApplication::processEvents();
        to->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    // Clears the editor, then types key by key, so the editor's own key handling runs as it would
    // for a user: upper-casing, input masks and length limits.
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        activate(edit);
        edit->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        // Select-all plus Delete empties the text. Home then puts the cursor at the first mask
        // position, so digits typed into a masked field fill it from the start.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, text);
    }
    static void openRow(TfrmCadastroClientes &w, const QString &cliente)
    {
        // QVERIFY2 inside a void helper records the failure but returns only from this helper, so
        // the calling test goes on.
        QVERIFY2(RegistryTest::openRow(w, "cliente", cliente), qPrintable("client not listed: " + cliente));
    }
    // Opens a client and starts changing it.
    static void change(TfrmCadastroClientes &w, const QString &cliente)
    {
        // Opening a row shows it read-only. The Alterar click then puts the window in the Editing
        // state, which most change and delete tests need.
        openRow(w, cliente);
        w.btnAlterar()->click();
    }

private slots:
    void initTestCase()
    {
        // Runs once before the first test function.
        TESTDB_INIT();
        // Installs the fixed clock for the whole run, so registration dates and default issue
        // dates equal Hoje. cleanupTestCase clears it again before the member m_relogio is
        // destroyed.
        SystemServices::setInstance(&m_relogio);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void init()
    {
        // init runs before every test function and every data row, so each one starts from the
        // same rows. Through insertion order the seeded clients get codcli 1 (JOSE DA SILVA) and 2
        // (ACME LTDA), and a client saved by a test gets 3. The two producers are listed by name,
        // ANA CORRETORA first.
        TestDb::reset();
        Sql::exec("insert into cadfunc (nome) values ('MARIA PRODUTORA'), ('ANA CORRETORA')");
        clienteFisica("JOSE DA SILVA", "111.444.777-35", "12345");
        clienteJuridica("ACME LTDA", "11.222.333/0001-81", "IE-1");
    }
    // Runs after each test function and each data row.
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensBrowsingWithTheClientFilter()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        QCOMPARE(w.windowTitle(), QString("Cadastro de Clientes"));
        QCOMPARE(w.pages()->count(), 3);
        QCOMPARE(w.pages()->tabText(0), QString("Detalhes"));
        QCOMPARE(w.pages()->tabText(1), QString("Observações"));
        QCOMPARE(w.pages()->tabText(2), QString("Listagem"));
        QCOMPARE(w.pages()->currentWidget(), w.detailsPage());
        // The six-character pattern is the button state while browsing with no row open. Compare
        // "110001" once a row is opened, "001100" while inserting and "001110" while editing.
        QCOMPARE(buttons(w), QString("100001"));
        QCOMPARE(w.filter(), TfrmCadastroClientes::FilterName);
        QVERIFY(w.grpFiltros->button(TfrmCadastroClientes::FilterName)->isChecked());
        QCOMPARE(w.prompt()->text(), QString("Digite o nome do Cliente desejado:"));
        QCOMPARE(w.searchBox()->objectName(), QString("edtlocalizacliente"));
        QVERIFY(w.searchBox()->isEnabled());
        // While browsing, the record controls are read-only, whatever page is shown.
        for (QWidget *c : {static_cast<QWidget *>(w.edtCliente), static_cast<QWidget *>(w.edtCPF),
                           static_cast<QWidget *>(w.rbFisica), static_cast<QWidget *>(w.memObs)})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        // The producer look-up stays enabled while browsing.
        QVERIFY(w.lcbCodFunc->isEnabled());
        // The list is ordered by name, so ACME LTDA comes before JOSE DA SILVA.
        QCOMPARE(listed(w), QStringList({"ACME LTDA", "JOSE DA SILVA"}));
        QStringList titles;
        for (int c = 0; c < w.list()->columnCount(); ++c)
            titles << w.list()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Código", "Cliente", "CPF", "Endereço", "Bairro", "Cidade", "UF", "Cep",
                                      "Telefone1", "Telefone2", "Telefone3"}));
    }

    void recordPageTabOrder()
    {
        TfrmCadastroClientes w(nullptr);
        // Gives the focus chain of the record page. It holds the document fields of both kinds and
        // both radio pairs, whether or not they are shown at the moment.
        QCOMPARE(tabOrder(w), QStringList({"edtCliente", "edtEndereco", "edtBairro", "edtCidade", "edtUF",
                                           "edtComplemento", "edtCEP", "edtTel1", "edtTel2", "edtTel3", "edtCNPJ",
                                           "edtIE", "edtCPF", "edtDtNascimento", "edtOrgExp", "edtRG",
                                           "edtDtEmissaoRG", "rbJuridica", "rbFisica", "rbCasado", "rbSolteiro",
                                           "rbFeminino", "rbMasculino"}));
    }

    void newPersonIsSavedWithItsDefaults()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        // Novo switches to Inserting, checks the person kind, enables the record controls and the
        // producer look-up, and puts the focus on the name.
        w.btnNovo()->click();
        QCOMPARE(w.state(), RegistryWindow::Inserting);
        QCOMPARE(buttons(w), QString("001100"));
        QVERIFY(w.rbFisica->isChecked());
        QVERIFY(w.edtCliente->isEnabled() && w.memObs->isEnabled() && w.lcbCodFunc->isEnabled());
        QVERIFY(w.edtCliente->hasFocus());
        // The name is typed in lower case; the check at the read-back shows it is stored in
        // capitals.
        QTest::keyClicks(w.edtCliente, "maria souza");
        // The CPF is typed as bare digits, and the mask stores it with its punctuation:
        // 52998224725 becomes 529.982.247-25.
        typeInto(w.edtCPF, "52998224725");
        // The date digits are read as day, month and year, so 01022003 is stored as the second
        // month's first day.
        typeInto(w.edtDtEmissaoRG, "01022003");
        typeInto(w.edtTel1, "1133334444");
        // The first button of rgSexo is the one stored as "F".
        w.rgSexo->buttons().at(0)->click();
        w.btnSalvar()->click();
        QCOMPARE(w.state(), RegistryWindow::Browsing);
        QCOMPARE(buttons(w), QString("100001"));
        QVERIFY(!w.edtCliente->isEnabled() && !w.memObs->isEnabled());
        QVERIFY(w.lcbCodFunc->isEnabled()); // browsing again: the look-up stays enabled
        // codcli 3 is the first row after the two rows that init seeds.
        QSqlQuery q = Sql::exec("select cliente, cpf, tipofj, dtcadastro, dtemissaorg, tel1, sexo, cnpj "
                                "from cadcliente where codcli = 3");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("MARIA SOUZA"));
        QCOMPARE(q.value(1).toString(), QString("529.982.247-25"));
        QCOMPARE(q.value(2).toString(), QString("PESSOA FISICA"));
        // dtcadastro is not typed anywhere; it comes from the fixed clock.
        QCOMPARE(q.value(3).toDate(), Hoje);
        QCOMPARE(q.value(4).toDate(), QDate(2003, 2, 1));
        QCOMPARE(q.value(5).toString(), QString("(11)3333-4444"));
        QCOMPARE(q.value(6).toString(), QString("F"));
        // A person's row leaves the company document null.
        QVERIFY(q.value(7).isNull());
        QVERIFY(listed(w).contains("MARIA SOUZA"));
        QVERIFY(!w.edtCliente->isEnabled());
    }

    void kindSwitchClearsTheOtherKindsDocuments()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "TROCA");
        // setText fills the fields without key events, so no field check runs before the kind
        // switch.
        w.edtCPF->setText("529.982.247-25");
        w.edtRG->setText("998877");
        w.edtDtEmissaoRG->setText("01/02/2003");
        w.edtOrgExp->setText("SSP");
        QVERIFY(w.edtCPF->isVisible() && w.lblRG->isVisible() && !w.edtCNPJ->isVisible() && !w.lblIE->isVisible());

        // Switching to company empties the CPF, RG and issue date, hides every person field and
        // its label, and shows CNPJ and IE.
        w.rbJuridica->click();
        QCOMPARE(w.edtCPF->value(), QString());
        QCOMPARE(w.edtRG->text(), QString());
        QCOMPARE(w.edtDtEmissaoRG->value(), QString());
        for (QWidget *hidden : QList<QWidget *>{w.edtCPF, w.lblCPF, w.edtRG, w.lblRG, w.edtDtEmissaoRG,
                                                w.lblDtEmissaoRG, w.edtOrgExp, w.lblOrgExp, w.edtDtNascimento,
                                                w.lblDtNascimento})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName() + hidden->property("text").toString()));
        QVERIFY(w.edtCNPJ->isVisible() && w.lblCNPJ->isVisible() && w.edtIE->isVisible() && w.lblIE->isVisible());

        w.edtCNPJ->setText("11.444.777/0001-61");
        w.edtIE->setText("123.456");
        // The switch back clears the company documents in the same way and shows the person fields
        // again.
        w.rbFisica->click();
        QCOMPARE(w.edtCNPJ->value(), QString());
        QCOMPARE(w.edtIE->text(), QString());
        QVERIFY(!w.edtCNPJ->isVisible() && !w.lblCNPJ->isVisible() && w.edtCPF->isVisible());

        // Saved as a company: no person's documents, whatever was typed before.
        w.edtCPF->setText("529.982.247-25");
        w.edtRG->setText("998877");
        w.rbJuridica->click();
        w.edtCNPJ->setText("11.444.777/0001-61");
        w.btnSalvar()->click();
        QSqlQuery q = Sql::exec("select cpf, rg, cnpj, tipofj from cadcliente where cliente = 'TROCA'");
        QVERIFY(q.next());
        // CPF and RG are null rather than empty strings, because the switch to company emptied
        // them before saving.
        QVERIFY(q.value(0).isNull());
        QVERIFY(q.value(1).isNull());
        QCOMPARE(q.value(2).toString(), QString("11.444.777/0001-61"));
        QCOMPARE(q.value(3).toString(), QString("PESSOA JURIDICA"));
    }

    void detailsShowTheDocumentsOfTheOpenedKind()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        openRow(w, "ACME LTDA");
        QCOMPARE(w.pages()->currentWidget(), w.detailsPage());
        // After a row is opened, the pattern differs from plain browsing in the second flag.
        QCOMPARE(buttons(w), QString("110001"));
        QVERIFY(w.edtCNPJ->isVisible() && !w.edtCPF->isVisible() && !w.lblOrgExp->isVisible());
        QCOMPARE(w.edtCNPJ->value(), QString("11.222.333/0001-81"));
        openRow(w, "JOSE DA SILVA");
        QVERIFY(!w.edtCNPJ->isVisible() && w.edtCPF->isVisible() && w.edtRG->isVisible());
        QCOMPARE(w.edtCPF->value(), QString("111.444.777-35"));
        // An opened row is shown read-only until Alterar is clicked.
        QVERIFY(!w.edtCPF->isEnabled());
    }

    void nameIsRequired()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        {
            // The ModalAnswer is armed before the action that raises the box. It answers that box
            // with the given button and records its text, caption and icon for the checks that
            // follow.
            ModalAnswer ok(QMessageBox::Ok);
            leave(w.edtCliente, w.edtEndereco);
            QVERIFY(ok.answered());
            QCOMPARE(ok.text(), QString("Não posso salvar um cadastro sem conter o nome do cliente."));
            QCOMPARE(ok.caption(), QString("Atenção"));
            QCOMPARE(ok.icon(), QMessageBox::Warning);
        }
        // A failed name check disables Salvar.
        QVERIFY(!w.btnSalvar()->isEnabled());
        // A name made only of spaces counts as empty and gets the same warning.
        typeInto(w.edtCliente, "   ");
        {
            ModalAnswer ok(QMessageBox::Ok);
            leave(w.edtCliente, w.edtEndereco);
            QVERIFY(ok.answered());
        }
        QVERIFY(!w.btnSalvar()->isEnabled());
        typeInto(w.edtCliente, "PEDRO");
        leave(w.edtCliente, w.edtEndereco);
        // A valid name, left again, enables Salvar.
        QVERIFY(w.btnSalvar()->isEnabled());
    }

    void aLaterCheckEnablesSalvarButAnEmptyNameIsStillRefused()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        {
            ModalAnswer ok(QMessageBox::Ok);
            leave(w.edtCliente, w.edtEndereco);
            QVERIFY(ok.answered());
        }
        QVERIFY(!w.btnSalvar()->isEnabled());
        // The last check that ran decides the button: a CPF nobody has enables it again.
        typeInto(w.edtCPF, "52998224725");
        // Leaving a CPF that no client holds runs the CPF check. That check enables Salvar even
        // though the name check before it had disabled it, because the last check that ran decides
        // the button.
        leave(w.edtCPF, w.edtDtNascimento);
        QVERIFY(w.btnSalvar()->isEnabled());
        {
            ModalAnswer ok(QMessageBox::Ok);
            // Saving checks the name again, so an enabled Salvar still does not store a nameless
            // client.
            w.btnSalvar()->click();
            QVERIFY(ok.answered());
            QCOMPARE(ok.text(), QString("Não posso salvar um cadastro sem conter o nome do cliente."));
        }
        QCOMPARE(w.state(), RegistryWindow::Inserting);
        // The count is still the two seeded rows, and the window stays in Inserting with the CPF
        // kept.
        QCOMPARE(Sql::scalar("select count(*) from cadcliente").toInt(), 2);
        QCOMPARE(w.edtCPF->value(), QString("529.982.247-25"));
        typeInto(w.edtCliente, "COM NOME");
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select cpf from cadcliente where cliente = 'COM NOME'").toString(),
                 QString("529.982.247-25"));
    }

    // In each row, answer is the button that answers the "incorrect" question. valueAfter is both
    // the field's value after leaving it and the value stored on save. focusBack tells whether the
    // focus returns to the field.
    void documentValidity_data()
    {
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // QMessageBox::NoButton: no question expected
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("valueAfter");
        QTest::addColumn<bool>("focusBack");
        const QString cpfQ = "O CPF informado está incorreto. Deseja corrigí-lo agora?";
        const QString cnpjQ = "O CNPJ informado está incorreto. Deseja corrigí-lo agora?";
        // Valid documents raise no question and are stored with their mask punctuation.
        QTest::newRow("CPF valid") << false << "52998224725" << int(QMessageBox::NoButton) << QString()
                                   << "529.982.247-25" << false;
        QTest::newRow("CPF worked valid") << false << "11144477735" << int(QMessageBox::NoButton) << QString()
                                          << "111.444.777-35" << false;
        // Answering Yes keeps the wrong value and gives the focus back to the field, so the user
        // can correct it.
        QTest::newRow("CPF invalid, Yes") << false << "11144477736" << int(QMessageBox::Yes) << cpfQ
                                          << "111.444.777-36" << true;
        // Answering No empties the field, so the client is saved without that document.
        QTest::newRow("CPF invalid, No") << false << "11144477736" << int(QMessageBox::No) << cpfQ << QString()
                                         << false;
        // Eleven equal digits are treated as an incorrect CPF.
        QTest::newRow("CPF repeated digits") << false << "11111111111" << int(QMessageBox::No) << cpfQ << QString()
                                             << false;
        // Leaving the CPF empty for a person also raises the question.
        QTest::newRow("CPF empty") << false << QString() << int(QMessageBox::No) << cpfQ << QString() << false;
        QTest::newRow("CNPJ worked valid") << true << "11222333000181" << int(QMessageBox::NoButton) << QString()
                                           << "11.222.333/0001-81" << false;
        QTest::newRow("CNPJ invalid, Yes") << true << "11222333000182" << int(QMessageBox::Yes) << cnpjQ
                                           << "11.222.333/0001-82" << true;
        QTest::newRow("CNPJ invalid, No") << true << "11222333000182" << int(QMessageBox::No) << cnpjQ << QString()
                                          << false;
        QTest::newRow("CNPJ incomplete, No") << true << "1122233" << int(QMessageBox::No) << cnpjQ << QString()
                                             << false;
        // A CNPJ may hold letters; lower-case input is upper-cased and punctuated as
        // 12.ABC.345/01DE-35.
        QTest::newRow("CNPJ alphanumeric, typed in lower case") << true << "12abc34501de35" << int(QMessageBox::NoButton)
                                                                << QString() << "12.ABC.345/01DE-35" << false;
        QTest::newRow("CNPJ alphanumeric, wrong digit") << true << "12ABC34501DE36" << int(QMessageBox::No) << cnpjQ
                                                        << QString() << false;
    }
    void documentValidity()
    {
        QFETCH(bool, company);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QString, valueAfter);
        QFETCH(bool, focusBack);
        // Without this delete, the seeded rows would turn two rows into duplicates: JOSE DA SILVA
        // holds 111.444.777-35 and ACME LTDA holds 11.222.333/0001-81. The duplicate warning would
        // then come in place of the expected question.
        Sql::exec("delete from cadcliente"); // no duplicates here
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "NOVO");
        if (company)
            w.rbJuridica->click();
        // The next control is the one after the document in the tab order: edtIE after edtCNPJ,
        // and edtDtNascimento after edtCPF.
        MaskedEdit *field = company ? w.edtCNPJ : w.edtCPF;
        QWidget *next = company ? static_cast<QWidget *>(w.edtIE) : static_cast<QWidget *>(w.edtDtNascimento);
        typeInto(field, typed);
        // With no box expected, no ModalAnswer is armed.
        if (answer == QMessageBox::NoButton) {
            leave(field, next);
        } else {
            ModalAnswer a{QMessageBox::StandardButton(answer)};
            leave(field, next);
            QVERIFY(a.answered());
            QCOMPARE(a.text(), question);
            QCOMPARE(a.caption(), QString("Atenção"));
        }
        QCOMPARE(field->value(), valueAfter);
        // The window is made active again after the message box before hasFocus is read, since
        // focus is reported only for the active window.
        activate(field);
        QCOMPARE(field->hasFocus(), focusBack);
        // An invalid document does not block saving; it is stored as typed or emptied.
        QVERIFY(w.btnSalvar()->isEnabled());
        w.btnSalvar()->click();
        const QVariant stored = Sql::scalar(QString("select %1 from cadcliente where cliente = 'NOVO'")
                                                .arg(company ? "cnpj" : "cpf"));
        // A null column is compared as an empty string, so the No rows expect nothing stored.
        QCOMPARE(stored.isNull() ? QString() : stored.toString(), valueAfter);
    }

    // An alphanumeric CNPJ typed in lower case is stored in capitals with the usual punctuation, found by
    // the CNPJ search (typed in either case), and refused as a duplicate for another client.
    void alphanumericCnpjSavedAndFound()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "LETRAS SA");
        w.rbJuridica->click();
        // Typed with punctuation in lower case, the value is kept as AB.CDE.FGH/0001-95.
        typeInto(w.edtCNPJ, "ab.cde.fgh/0001-95");
        leave(w.edtCNPJ, w.edtIE);
        QCOMPARE(w.edtCNPJ->value(), QString("AB.CDE.FGH/0001-95"));
        QVERIFY(w.btnSalvar()->isEnabled());
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select cnpj from cadcliente where cliente = 'LETRAS SA'").toString(),
                 QString("AB.CDE.FGH/0001-95"));

        w.pages()->setCurrentWidget(w.listPage());
        // With the CNPJ filter, the search box upper-cases what is typed, and the prefix AB.CD
        // matches the stored capitals.
        w.grpFiltros->button(TfrmCadastroClientes::FilterCnpj)->click();
        w.searchBox()->clear();
        QTest::keyClicks(w.searchBox(), "ab.cd");
        QCOMPARE(w.searchBox()->text(), QString("AB.CD"));
        QCOMPARE(listed(w), QStringList({"LETRAS SA"}));

        w.pages()->setCurrentWidget(w.detailsPage());
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "COPIA");
        w.rbJuridica->click();
        // The same document typed in capitals without punctuation is still recognised as a
        // duplicate, because it is compared after the mask formats it.
        typeInto(w.edtCNPJ, "ABCDEFGH000195");
        ModalAnswer ok(QMessageBox::Ok);
        leave(w.edtCNPJ, w.edtIE);
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), QString("Já existe esse cliente cadastrado com esse CNPJ."));
        QVERIFY(!w.btnSalvar()->isEnabled());
    }

    // Each typed value equals a seeded document: the CPF and RG of JOSE DA SILVA, and the CNPJ of
    // ACME LTDA.
    void duplicateDocuments_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::newRow("CPF") << "cpf" << "11144477735" << "Já existe esse cliente cadastrado com esse CPF.";
        QTest::newRow("CNPJ") << "cnpj" << "11222333000181" << "Já existe esse cliente cadastrado com esse CNPJ.";
        QTest::newRow("RG") << "rg" << "12345" << "Já existe esse cliente cadastrado com esse RG.";
    }
    void duplicateDocuments()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));

        // The client's own document is no duplicate when the client is changed.
        const QString owner = column == "cnpj" ? "ACME LTDA" : "JOSE DA SILVA";
        QLineEdit *field = column == "cpf" ? w.edtCPF : column == "cnpj" ? static_cast<QLineEdit *>(w.edtCNPJ)
                                                                        : w.edtRG;
        change(w, owner);
        QCOMPARE(w.state(), RegistryWindow::Editing);
        // Leaving the client's own document while editing raises no warning, because the check
        // skips the row being changed.
        leave(field, w.edtCliente);
        QVERIFY(w.btnSalvar()->isEnabled());
        w.btnCancelar()->click();

        // Another client with the same document is.
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "COPIA");
        // For CNPJ the company kind is chosen before typing; the CNPJ field is hidden for a
        // person, and switching kinds clears documents.
        if (column == "cnpj")
            w.rbJuridica->click();
        typeInto(field, typed);
        {
            ModalAnswer ok(QMessageBox::Ok);
            leave(field, w.edtCliente);
            QVERIFY(ok.answered());
            QCOMPARE(ok.text(), warning);
            QCOMPARE(ok.caption(), QString("Atenção"));
        }
        // A duplicate disables Salvar.
        QVERIFY(!w.btnSalvar()->isEnabled());

        // Leaving the name enables Salvar again; saving still refuses the duplicate.
        leave(w.edtCliente, w.edtEndereco);
        QVERIFY(w.btnSalvar()->isEnabled());
        {
            ModalAnswer ok(QMessageBox::Ok);
            // Saving repeats the duplicate check and refuses with the same warning.
            w.btnSalvar()->click();
            QVERIFY(ok.answered());
            QCOMPARE(ok.text(), warning);
        }
        QCOMPARE(w.state(), RegistryWindow::Inserting);
        // No COPIA row exists, and the window stays in Inserting so the user can correct the
        // document.
        QCOMPARE(Sql::scalar("select count(*) from cadcliente where cliente = 'COPIA'").toInt(), 0);
        w.btnCancelar()->click();
    }

    // Two workstations save the same document at once: both windows' checks pass (the other's row is not
    // committed yet), the database takes the first and refuses the second, whose user reads the
    // window's own warning, not the server's; the row stays pending.
    void sameDocumentSavedAtOnceByTwoWorkstations_data() { duplicateDocuments_data(); }
    void sameDocumentSavedAtOnceByTwoWorkstations()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        // The reset removes the rows init seeded. They hold these very documents, so without it
        // the window's own check would warn before any concurrent insert.
        TestDb::reset();
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "NOSSO");
        if (column == "cnpj")
            w.rbJuridica->click();
        QLineEdit *field = column == "cpf" ? w.edtCPF : column == "cnpj" ? static_cast<QLineEdit *>(w.edtCNPJ) : w.edtRG;
        typeInto(field, typed);
        // The document is free at this point, so leaving it raises no warning.
        leave(field, w.edtCliente); // free so far: no warning
        QVERIFY(w.btnSalvar()->isEnabled());
        // The other connection stores the same text the window will save: RG as typed, and CPF or
        // CNPJ with the mask punctuation from value().
        const QString stored = column == "rg" ? typed : qobject_cast<MaskedEdit *>(field)->value();

        // The other workstation: its insert in an open transaction, committed once this window's insert
        // waits for it.
        std::atomic<bool> ready{false}, sawWaiting{false};
        QString failure;
        std::thread other([&] {
            try {
                SecondConnection c;
                c.exec("start transaction");
                // The column name is spliced in with arg because identifiers cannot be bound. The
                // document value is bound as a parameter.
                c.exec(QStringLiteral("insert into cadcliente (cliente, %1) values ('DELES', ?)").arg(column), {stored});
                ready = true;
                // The poll runs at most 400 times with a 25 ms pause, about ten seconds. The loop
                // then commits either way, which releases the window's insert.
                for (int i = 0; i < 400 && !sawWaiting; ++i) {
                    sawWaiting = c.scalar("select count(*) from information_schema.processlist where id <> connection_id() "
                                          "and info like 'insert into %cadcliente%'")
                                     .toInt() > 0;
                    if (!sawWaiting)
                        std::this_thread::sleep_for(std::chrono::milliseconds(25));
                }
                // The commit makes the other row real, so the blocked insert of this window is
                // refused by the database as a duplicate.
                c.exec("commit");
            } catch (const std::exception &e) {
                // An exception is stored, and ready is set, so the wait loop below ends instead of
                // spinning.
                failure = QString::fromUtf8(e.what());
                ready = true;
            }
        });
        // The click must not happen before the other transaction holds its insert.
        while (!ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        {
            ModalAnswer ok(QMessageBox::Ok);
            // The click blocks in the save until the other thread commits. The thread is joined
            // inside this scope, so failure and sawWaiting are read only after the thread has
            // finished writing them.
            w.btnSalvar()->click();
            other.join();
            QVERIFY(ok.answered());
            // The user sees the window's own duplicate warning, not the server's error text.
            QCOMPARE(ok.text(), warning);
            QCOMPARE(ok.caption(), QString("Atenção"));
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(sawWaiting); // it was the database that refused, not the window's check
        QCOMPARE(w.state(), RegistryWindow::Inserting);
        QCOMPARE(w.edtCliente->text(), QString("NOSSO"));
        // Only the other workstation's row exists; this window's row was not stored, and its typed
        // name stays on screen.
        QCOMPARE(Sql::scalar("select group_concat(cliente) from cadcliente").toString(), QString("DELES"));
        w.btnCancelar()->click();
    }

    // Another workstation deletes or changes the client while this one changes it: Salvar says plainly
    // that nothing was stored, in the error box; what the user typed stays on screen; nothing of the
    // other workstation's work is undone or re-created.
    void clientChangedOrDeletedByAnotherWorkstation_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("reason");
        // Each statement runs on another connection while the window edits client 1.
        QTest::newRow("deleted") << "delete from cadcliente where codcli = 1" << "outro usuário o excluiu";
        QTest::newRow("its address changed") << "update cadcliente set endereco = 'RUA DELES' where codcli = 1"
                                             << "outro usuário o alterou";
    }
    void clientChangedOrDeletedByAnotherWorkstation()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, reason);
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        change(w, "JOSE DA SILVA");
        typeInto(w.edtEndereco, "RUA NOSSA");
        // The temporary SecondConnection runs the statement as another workstation would, after
        // the window opened the row and before it saves.
        SecondConnection().exec(meanwhile);
        // The other workstation's result is captured here, so the later check can show the failed
        // save neither overwrote nor re-created the row.
        const QString theirs = Sql::scalar("select concat_ws('|', cliente, endereco) from cadcliente where codcli = 1").toString();
        {
            ModalAnswer error(QMessageBox::Ok);
            w.btnSalvar()->click();
            QVERIFY(error.answered());
            // Only parts of the message are checked: that nothing was stored, and the reason
            // matching the row's data entry.
            QVERIFY2(error.text().contains("não foi gravado") && error.text().contains(reason), qPrintable(error.text()));
            QCOMPARE(error.icon(), QMessageBox::Critical);
        }
        QCOMPARE(w.state(), RegistryWindow::Editing);
        QCOMPARE(w.edtEndereco->text(), QString("RUA NOSSA"));
        QCOMPARE(Sql::scalar("select concat_ws('|', cliente, endereco) from cadcliente where codcli = 1").toString(), theirs);
        // After the delete only ACME LTDA is left; after the update both clients remain.
        QCOMPARE(Sql::scalar("select count(*) from cadcliente").toInt(), meanwhile.startsWith("delete") ? 1 : 2);
        w.btnCancelar()->click();
        QCOMPARE(w.state(), RegistryWindow::Browsing);
    }

    // The memo stops at what its column holds (it took more, and the server refused it in English).
    void notesStopAtTheirColumnsWidth()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        change(w, "JOSE DA SILVA");
        w.pages()->setCurrentWidget(w.tsObservacoes);
        w.memObs->setFocus();
        // 990 characters go in as one insertion, leaving room for ten more.
        w.memObs->insertPlainText(QString(990, 'x'));
        QTest::keyClicks(w.memObs, "abcdefghijklmno");
        // Of the fifteen typed keys only ten fit, giving 990 + 10 = 1000 characters.
        QCOMPARE(w.memObs->toPlainText(), QString(990, 'x') + "abcdefghij");
        w.memObs->insertPlainText(QString(5000, 'y')); // a paste
        // A paste of 5000 characters adds nothing past the 1000 limit.
        QCOMPARE(w.memObs->toPlainText().size(), 1000);
        w.btnSalvar()->click();
        QCOMPARE(w.state(), RegistryWindow::Browsing);
        // The server stores all 1000 characters, so the limit matches the column.
        QCOMPARE(Sql::scalar("select char_length(obs) from cadcliente where codcli = 1").toInt(), 1000);
        // Every bound text box of the record page stops at its column's width too.
        change(w, "JOSE DA SILVA");
        QCOMPARE(w.state(), RegistryWindow::Editing);
        // A 100-character name is cut to 80; a 100-character address is cut to 50.
        typeInto(w.edtCliente, QString(100, 'N'));
        QCOMPARE(w.edtCliente->text().size(), 80);
        typeInto(w.edtEndereco, QString(100, 'E'));
        QCOMPARE(w.edtEndereco->text().size(), 50);
        w.btnCancelar()->click();
    }

    void changedClientKeepsItsOwnDocumentsOnSave()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        // Only the address is changed, and the save must keep the CPF and RG stored for this
        // client.
        change(w, "JOSE DA SILVA");
        typeInto(w.edtEndereco, "RUA NOVA 10");
        w.btnSalvar()->click();
        QCOMPARE(w.state(), RegistryWindow::Browsing);
        QSqlQuery q = Sql::exec("select endereco, cpf, rg from cadcliente where codcli = 1");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("RUA NOVA 10"));
        QCOMPARE(q.value(1).toString(), QString("111.444.777-35"));
        QCOMPARE(q.value(2).toString(), QString("12345"));
    }

    void issueDateOnSave_data()
    {
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        // For a company, or for a person who typed no date, the issue date saved is today from the
        // fixed clock. A typed date is saved as typed.
        QTest::newRow("company") << true << QString() << Hoje;
        QTest::newRow("person, no date") << false << QString() << Hoje;
        QTest::newRow("person, date") << false << "01022003" << QDate(2003, 2, 1);
    }
    void issueDateOnSave()
    {
        QFETCH(bool, company);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "EMISSAO");
        if (company)
            w.rbJuridica->click();
        if (!typed.isEmpty())
            typeInto(w.edtDtEmissaoRG, typed);
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select dtemissaorg from cadcliente where cliente = 'EMISSAO'").toDate(), expected);
    }

    void search_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // Search matches a prefix: "123" finds BETA and ALFA but not GAMA, whose CPF holds 123
        // only in the middle. Results are listed by name.
        QTest::newRow("CPF 123") << int(TfrmCadastroClientes::FilterCpf) << "123"
                                 << QStringList({"ALFA", "BETA"});
        QTest::newRow("CPF with punctuation") << int(TfrmCadastroClientes::FilterCpf) << "123.999"
                                              << QStringList({"ALFA"});
        QTest::newRow("CNPJ") << int(TfrmCadastroClientes::FilterCnpj) << "11.222"
                              << QStringList({"ACME LTDA"});
        // The lower-case "j" still finds JOSE DA SILVA, because the search box upper-cases what is
        // typed.
        QTest::newRow("name") << int(TfrmCadastroClientes::FilterName) << "j" << QStringList({"JOSE DA SILVA"});
        // An empty search under the CPF filter lists every client, even ACME LTDA, which has no
        // CPF.
        QTest::newRow("empty lists all") << int(TfrmCadastroClientes::FilterCpf) << QString()
                                         << QStringList({"ACME LTDA", "ALFA", "BETA", "GAMA", "JOSE DA SILVA"});
        // "%" is matched as a literal character, so it finds nothing rather than everything.
        QTest::newRow("percent is literal") << int(TfrmCadastroClientes::FilterCpf) << "%" << QStringList();
    }
    void search()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        // These rows come on top of the two that init seeds.
        clienteFisica("BETA", "123.456.789-09");
        clienteFisica("ALFA", "123.999.000-00");
        clienteFisica("GAMA", "912.345.678-00");
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        w.grpFiltros->button(filter)->click();
        QCOMPARE(w.filter(), TfrmCadastroClientes::Filter(filter));
        QVERIFY(w.searchBox()->isEnabled());
        // setText with no key events is enough, because the list follows the text as it changes.
        w.searchBox()->setText(typed);
        QCOMPARE(listed(w), expected);
    }

    // The CPF and CNPJ filters list by name, read through the statement shape chosen by what was typed
    // (the name index walked for a short prefix, the document's index for a longer one): for every
    // prefix of one to eleven characters the window lists exactly the rows of the plain statement, in
    // its order, reading its pages forwards and backwards.
    void documentFiltersListLikeThePlainStatement_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("column");
        QTest::newRow("CPF") << int(TfrmCadastroClientes::FilterCpf) << "cpf";
        QTest::newRow("CNPJ") << int(TfrmCadastroClientes::FilterCnpj) << "cnpj";
    }
    void documentFiltersListLikeThePlainStatement()
    {
        QFETCH(int, filter);
        QFETCH(QString, column);
        // Documents sharing long prefixes, clients with equal names, without a name, without the
        // document or with it blank, and a "%" and "_" that must stay literal.
        QRandomGenerator random(11);
        QSet<QString> used;
        // "ANA" repeats and "bruno" differs from "BRUNO" only in case, so ordering by codcli must
        // break ties between equal names.
        const QStringList names = {"ANA", "BRUNO", "ANA", "CARLOS", "ANA PAULA", "bruno", "ZECA"};
        const QStringList documents = column == "cpf"
            ? QStringList{"453.401.123-73", "453.401.999-00", "453.4%", "453_401", "45", "4"}
            : QStringList{"86.481.731/0001-11", "86.481.731/0002-00", "86.4%", "86_481", "86", "8"};
        for (int i = 0; i < 160; ++i) {
            QVariant name = names.at(random.bounded(int(names.size())));
            // Every 37th row, starting at row 0, has a null name; such rows sort before all named
            // rows in the plain statement.
            if (i % 37 == 0)
                name = Sql::nullString();
            QString document = documents.at(random.bounded(int(documents.size())));
            // Only the two full-length documents are longer than ten characters. For half of their
            // rows the last two digits become a random number from 10 to 99, so many rows share
            // long prefixes.
            if (document.size() > 10 && random.bounded(2)) // vary the digits after the shared prefix
                document.replace(document.size() - 2, 2, QString::number(random.bounded(10, 100)));
            QVariant value = document;
            // Every 11th row and every repeat get a null document. Every 13th row gets an empty
            // one, and only documents actually stored enter used.
            if (i % 11 == 0 || used.contains(document)) // a document belongs to one client only
                value = Sql::nullString();
            else if (i % 13 == 0)
                value = QString();
            else
                used.insert(document);
            Sql::exec(QStringLiteral("insert into cadcliente (cliente, %1) values (?, ?)").arg(column), {name, value});
        }

        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        w.grpFiltros->button(filter)->click();
        // A page size of 4 over up to 160 rows makes each walk cross many page boundaries.
        w.list()->setPageSize(4);
        w.list()->setWindowPages(2);
        // The plain statement is the reference: a LIKE prefix with an escape clause, ordered by
        // name and then codcli.
        const QString plain = QStringLiteral("select codcli from cadcliente where %1 like ?%2 order by cliente, codcli")
                                  .arg(column, Sql::likeEscape());
        // The first four documents are the two full ones, the one holding "%" and the one holding
        // "_"; every prefix length up to eleven is tried for each.
        for (const QString &document : documents.mid(0, 4)) {
            for (int length = 1; length <= qMin(11, int(document.size())); ++length) {
                const QString typed = document.left(length);
                w.searchBox()->setText(typed);
                const QVariantList expected = ListWalk::firstColumn(plain, {Sql::likePrefix(typed)});
                // An empty expected list would make the comparison prove nothing, so at least one
                // row must match.
                QVERIFY2(!expected.isEmpty(), qPrintable(typed));
                QCOMPARE(ListWalk::forward(*w.list(), "codcli"), expected);
                // Walking backwards must yield the same rows in the same order, not reversed.
                QCOMPARE(ListWalk::backward(*w.list(), "codcli"), expected);
            }
        }
    }

    // A filter chosen without a click (arrow keys, or an assistive tool checking the item) is applied
    // all the same: prompt, search box and list follow.
    void filterChosenWithoutAClick_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("arrow key") << true;
        QTest::newRow("assistive tool") << false;
    }
    void filterChosenWithoutAClick()
    {
        QFETCH(bool, keyboard);
        clienteFisica("BETA", "123.456.789-09");
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        w.searchBox()->setText("123");
        // The name filter is active, and no name begins with 123.
        QCOMPARE(listed(w), QStringList()); // no name begins with 123
        QAbstractButton *name = w.grpFiltros->button(TfrmCadastroClientes::FilterName);
        QAbstractButton *cpf = w.grpFiltros->button(TfrmCadastroClientes::FilterCpf);
        if (keyboard) {
            name->setFocus(Qt::TabFocusReason);
            // In the filter group, Right moves the check from the name button to the CPF button
            // with no click signal.
            QTest::keyClick(name, Qt::Key_Right);
        } else {
            // setChecked changes the check with no click, as an assistive tool does, so the window
            // must react to the check change itself.
            cpf->setChecked(true);
        }
        QVERIFY(cpf->isChecked());
        QCOMPARE(w.filter(), TfrmCadastroClientes::FilterCpf);
        QCOMPARE(w.prompt()->text(), QString("Digite o CPF do Cliente desejado:"));
        QVERIFY(w.searchBox()->isEnabled());
        // The text already typed is searched again under the new filter, and it now finds BETA.
        QCOMPARE(listed(w), QStringList({"BETA"}));
    }

    void filtersSetThePromptAndLeavingTheSearchBoxDisablesIt()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        const QStringList prompts = {"Digite o nome do Cliente desejado:", "Digite o CPF do Cliente desejado:",
                                     "Digite o CNPJ do Cliente desejado:"};
        // The order 1, 2, 0 makes every click change the filter, since the name filter (0) is
        // active when the window opens.
        for (int f : {1, 2, 0}) {
            w.grpFiltros->button(f)->click();
            QCOMPARE(w.prompt()->text(), prompts.at(f));
            QVERIFY(w.searchBox()->isEnabled());
            // Choosing a filter moves the focus to the search box, so typing starts at once.
            QVERIFY(w.searchBox()->hasFocus());
            QTest::keyClicks(w.searchBox(), "jo");
            QCOMPARE(w.searchBox()->text(), QString("JO"));
            // Leaving the search box for the grid disables it; it is cleared so the next filter
            // starts with empty text.
            leave(w.searchBox(), w.grid());
            QVERIFY(!w.searchBox()->isEnabled());
            w.searchBox()->clear();
        }
    }

    void nameWithQuoteBackslashAndPercentIsStoredAndFoundVerbatim()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        // The stored name holds a quote, a backslash, "%" and "_", all kept verbatim and in
        // capitals.
        const QString name = "D'AVILA \\ 100% _LTDA";
        QTest::keyClicks(w.edtCliente, "d'avila \\ 100% _ltda");
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select cliente from cadcliente where codcli = 3").toString(), name);
        w.pages()->setCurrentWidget(w.listPage());
        // A prefix ending in "%" and "_" still finds the client, because both are matched
        // literally.
        w.searchBox()->setText("D'AVILA \\ 100% _");
        QCOMPARE(listed(w), QStringList({name}));
        // "100%X" finds nothing, which shows "%" is not a wildcard here.
        w.searchBox()->setText("D'AVILA \\ 100%X");
        QCOMPARE(listed(w), QStringList());
        w.searchBox()->setText("%");
        QCOMPARE(listed(w), QStringList());
    }

    void deleteIsEnabledOnlyByAlterar()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        QVERIFY(!w.btnExcluir()->isEnabled());
        openRow(w, "JOSE DA SILVA");
        // Opening a row is not enough; only Alterar enables Excluir, as the "001110" pattern
        // shows.
        QVERIFY(!w.btnExcluir()->isEnabled());
        w.btnAlterar()->click();
        QCOMPARE(buttons(w), QString("001110"));
        w.btnCancelar()->click();
        w.btnNovo()->click();
        // While inserting, Excluir stays disabled.
        QVERIFY(!w.btnExcluir()->isEnabled());
        w.btnCancelar()->click();
    }

    void deleteAnsweredNoDropsThePendingChange()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        change(w, "JOSE DA SILVA");
        typeInto(w.edtEndereco, "DESCARTADO");
        const QString before = buttons(w);
        {
            // Two answers are armed: No for the delete confirmation, then Ok for the information
            // box that follows it.
            ModalAnswer no(QMessageBox::No);
            ModalAnswer info(QMessageBox::Ok);
            w.btnExcluir()->click();
            QVERIFY(no.answered());
            QCOMPARE(no.text(), QString("Tem certeza que deseja excluir esse cliente?"));
            QCOMPARE(no.caption(), QString("Atenção"));
            QVERIFY(info.answered());
            QCOMPARE(info.text(), QString("Operação abortada com sucesso."));
            QCOMPARE(info.caption(), QString("Atenção"));
            QCOMPARE(info.icon(), QMessageBox::Information);
        }
        // The buttons and the Editing state are as before the click, but the typed address is
        // dropped. The field shows the stored value again, which is empty for this client.
        QCOMPARE(buttons(w), before);
        QCOMPARE(w.state(), RegistryWindow::Editing);
        QCOMPARE(w.edtEndereco->text(), QString());
        // The row was not deleted.
        QCOMPARE(Sql::scalar("select count(*) from cadcliente where codcli = 1").toInt(), 1);
        // Still changing the client: a new change is saved.
        typeInto(w.edtEndereco, "RUA 2");
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select endereco from cadcliente where codcli = 1").toString(), QString("RUA 2"));
    }

    void clientWithPoliciesIsNotDeleted()
    {
        // A proposal linked to client 1 blocks its delete.
        Sql::exec("insert into cadseguros (codcli, proposta) values (1, 'P-1')");
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        change(w, "JOSE DA SILVA");
        {
            ModalAnswer yes(QMessageBox::Yes);
            ModalAnswer ok(QMessageBox::Ok);
            w.btnExcluir()->click();
            // The warning comes only after the user confirms the delete with Yes.
            QVERIFY(yes.answered());
            QVERIFY(ok.answered());
            QCOMPARE(ok.text(), QString("Exitem propostas de seguros cadastradas com esse cliente. Não posso excluir."));
            QCOMPARE(ok.caption(), QString("Atenção"));
            QCOMPARE(ok.icon(), QMessageBox::Warning);
        }
        // The window stays in Editing and the client row is kept.
        QCOMPARE(w.state(), RegistryWindow::Editing);
        QCOMPARE(Sql::scalar("select count(*) from cadcliente where codcli = 1").toInt(), 1);
        w.btnCancelar()->click();
    }

    void deleteCompleted()
    {
        // A policy of another client does not stop the delete.
        Sql::exec("insert into cadseguros (codcli, proposta) values (2, 'P-2')");
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        change(w, "JOSE DA SILVA");
        {
            ModalAnswer yes(QMessageBox::Yes);
            ModalAnswer info(QMessageBox::Ok);
            w.btnExcluir()->click();
            QVERIFY(yes.answered());
            QVERIFY(info.answered());
            QCOMPARE(info.text(), QString("Operação concluída com sucesso."));
            QCOMPARE(info.caption(), QString("Atenção"));
            QCOMPARE(info.icon(), QMessageBox::Information);
        }
        // After the delete, the window returns to plain browsing with the record controls
        // disabled, and the list no longer holds the deleted client.
        QCOMPARE(w.state(), RegistryWindow::Browsing);
        QCOMPARE(buttons(w), QString("100001"));
        QVERIFY(!w.edtCliente->isEnabled());
        QCOMPARE(Sql::scalar("select count(*) from cadcliente where codcli = 1").toInt(), 0);
        QCOMPARE(listed(w), QStringList({"ACME LTDA"}));
    }

    void producerLookupIsReadAgainWhenOpened()
    {
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        change(w, "JOSE DA SILVA");
        // The look-up holds the two seeded producers, sorted by name.
        QCOMPARE(w.lcbCodFunc->count(), 2);
        QCOMPARE(w.lcbCodFunc->itemText(0), QString("ANA CORRETORA"));
        // A producer is added after the window has filled the look-up.
        Sql::exec("insert into cadfunc (nome) values ('BRUNO NOVO')");
        w.pages()->setCurrentWidget(w.tsObservacoes);
        // Clicking the look-up reads its rows again, so the new producer appears. hidePopup closes
        // the drop-down the click opened.
        QTest::mouseClick(w.lcbCodFunc, Qt::LeftButton);
        w.lcbCodFunc->hidePopup();
        QCOMPARE(w.lcbCodFunc->count(), 3);
        w.lcbCodFunc->setCurrentIndex(w.lcbCodFunc->findText("BRUNO NOVO"));
        w.memObs->setPlainText("cliente antigo\nligar à tarde");
        w.btnSalvar()->click();
        QSqlQuery q = Sql::exec("select codfunc, obs from cadcliente where codcli = 1");
        QVERIFY(q.next());
        // BRUNO NOVO is the third producer inserted, so its codfunc is 3.
        QCOMPARE(q.value(0).toInt(), 3);
        // The notes are stored with their line break and accented character intact.
        QCOMPARE(q.value(1).toString(), QString("cliente antigo\nligar à tarde"));
    }

    void leavingTheLastDocumentGoesBackToTheName_data()
    {
        QTest::addColumn<bool>("company");
        // The last document field is the issue date for a person and the IE for a company,
        // matching the tab order.
        QTest::newRow("issue date") << false;
        QTest::newRow("state registration") << true;
    }
    void leavingTheLastDocumentGoesBackToTheName()
    {
        QFETCH(bool, company);
        TfrmCadastroClientes w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtCliente, "X");
        if (company)
            w.rbJuridica->click();
        QLineEdit *last = company ? w.edtIE : static_cast<QLineEdit *>(w.edtDtEmissaoRG);
        last->setFocus(Qt::MouseFocusReason);
        // Return in that field sends the focus back to the name rather than on to the radio
        // buttons.
        QTest::keyClick(last, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(w.edtCliente->hasFocus());
        w.btnCancelar()->click();
    }
};

// QTEST_MAIN builds the application and runs the private slots in order. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstClientes)
#include "tst_clientes.moc"
