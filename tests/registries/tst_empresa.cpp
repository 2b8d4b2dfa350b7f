// The company window and the parameters window.
#include "modal.h"
#include "testdb.h"
#include "platform/messages.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "registries/tfrmcadastroempresa.h"
#include "registries/tfrmparametros.h"
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QScreen>
#include <QtTest>

namespace {

// Encodes the enabled state of the four buttons as one character each, in the order Alterar,
// Salvar, Cancelar, Sair, with '1' for enabled; for example "1001" means only Alterar and Sair can
// be pressed, which the tests expect while browsing, and "0111" is expected while editing.
QString botoes(TfrmCadastroEmpresa &w)
{
    QString s;
    for (QPushButton *b : {w.btnAlterar, w.btnSalvar, w.btnCancelar, w.btnSair})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

// Counts the company rows, so the tests can check that a save updated the one row instead of
// adding a second.
int empresas()
{
    return Sql::scalar("select count(*) from cadempresa").toInt();
}

// Opens the window shown and active (the checks run when the focus moves between its controls).
bool abrir(QWidget &w)
{
    w.show();
    w.activateWindow();
    // Returns false when the window never becomes active, and every caller wraps it in QVERIFY so
    // the test stops there instead of running checks that depend on focus changes.
    return QTest::qWaitForWindowActive(&w);
}

// Types into a box of the window and leaves it with Tab; returns the message box the check showed
// ("" when none).
QString digitarESair(TfrmCadastroEmpresa &w, MaskedEdit *caixa, const QString &digitos, QString *caption = nullptr,
                     QMessageBox::Icon *icone = nullptr)
{
    // Brings the box's page to the front first, because a box on a hidden tab page is not visible
    // and cannot take the focus.
    w.PageControl1->setCurrentWidget(caixa->parentWidget());
    caixa->setFocus();
    // Selecting everything and pressing Delete clears the old contents, so the typed digits fill
    // an empty mask instead of landing after what the box held.
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Delete);
    QTest::keyClicks(caixa, digitos);
    // Armed before the Tab, because the message box the check opens is modal and appears during
    // that key press.
    ModalAnswer ok(QMessageBox::Ok, 400);
    QTest::keyClick(caixa, Qt::Key_Tab);
    // No message box within the wait means the check passed; the optional caption and icon outputs
    // are then left as the caller set them.
    if (!ok.wait())
        return QString();
    if (caption)
        *caption = ok.caption();
    if (icone)
        *icone = ok.icon();
    return ok.text();
}

}

// Qt Test class whose private slots run in declaration order, each as one test; init resets the
// test database before every test and cleanup fails a test that left a message box unanswered, so
// every test builds its own rows and windows from a known start.
class TstEmpresa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TESTDB_INIT(); }
    // Runs before every test, so rows inserted by one test do not leak into the next.
    void init() { TestDb::reset(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // ---- company ----

    void companyWindowAsSpecified()
    {
        // One known company row, so the window opens browsing that row and its boxes can be
        // compared with the inserted values.
        Sql::exec("insert into cadempresa (cnpj, razaosocial, fantasia, numerocont) values "
                  "('11.222.333/0001-81', 'SOLAR LTDA', 'SOLAR', 12)");
        TfrmCadastroEmpresa w(nullptr);
        // The company window does not derive from TfrmModelo, unlike the parameters window checked
        // further down.
        QVERIFY(!w.inherits("TfrmModelo"));
        QCOMPARE(w.windowTitle(), QString("Cadastro da Empresa"));
        // No title-bar buttons at all, so Sair is the only way out of the window.
        QVERIFY(!(w.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                                     | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(abrir(w));
        QCOMPARE(w.size(), QSize(662, 509));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());

        // The captions, page by page, in layout order.
        const QStringList esperado[3] = {
            {"CNPJ:", "Incrição Estadual:", "Data Constituição:", "Razão Social:", "Nome Fantasia:", "Endereço:",
             "Bairro:", "Cidade:", "UF", "CEP:", "Telefone:", "Telefone2 :", "Fax:", "E-mail:", "Mensagem OS:"},
            {"Primeiro Sócio:", "Endereço:", "Bairro:", "Cidade:", "UF", "CPF:", "Identidade:", "Telefone:", "Celular:",
             "Segundo Sócio:", "Endereço:", "Bairro:", "Cidade:", "UF", "CPF:", "Identidade:", "Telefone:", "Celular:"},
            {"Empresa:", "CNPJ:", "Endereço:", "Número:", "Complemento do Endereço:", "Cód. Município IBGE:", "Bairro:",
             "Cidade:", "UF", "CEP:", "Telefone:", "Fax:", "Celular:", "Contator Responsável:", "CRC:", "CPF:",
             "Identidade:", "E-mail:"}};
        const QStringList paginas{"Dados da Empresa", "Dados Sócios", "Dados Contador"};
        QCOMPARE(w.PageControl1->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(w.PageControl1->tabText(i), paginas.at(i));
            QStringList captions;
            // Only labels with a buddy are collected, so stray labels that caption no box do not
            // enter the comparison.
            for (QLabel *l : w.PageControl1->widget(i)->findChildren<QLabel *>())
                if (l->buddy())
                    captions << l->text();
            QCOMPARE(captions, esperado[i]);
        }
        // The text is compared exactly as the window holds it, spelling included, so changing the
        // tooltip means changing this expectation too.
        QCOMPARE(w.edtMensagem->toolTip(), QString("Esta mensagem devertá conter até 50 caracteres"));

        // Browsing: the first row shown, every box disabled but three.
        QCOMPARE(w.PageControl1->currentIndex(), 0);
        QCOMPARE(botoes(w), QString("1001"));
        QCOMPARE(w.edtCNPJ->text(), QString("11.222.333/0001-81"));
        QCOMPARE(w.edtRazaoSocial->text(), QString("SOLAR LTDA"));
        QCOMPARE(w.edtNumeroCont->text(), QString("12"));
        QStringList habilitadas;
        // The names are sorted before comparing, so the result does not depend on the order in
        // which the children are found; the three accountant boxes stay enabled while browsing,
        // which is tested further down.
        for (QLineEdit *e : w.findChildren<QLineEdit *>())
            if (e->isEnabled())
                habilitadas << e->objectName();
        habilitadas.sort();
        QCOMPARE(habilitadas, QStringList({"edtCodMuniIbgeCont", "edtComplementoCont", "edtNumeroCont"}));

        // Editing: every box enabled, Enter does not move the focus nor press a button.
        w.btnAlterar->click();
        // After Alterar only Alterar itself is disabled, and the focus starts on the CNPJ box.
        QCOMPARE(botoes(w), QString("0111"));
        QCOMPARE(QApplication::focusWidget(), w.edtCNPJ);
        for (QLineEdit *e : w.findChildren<QLineEdit *>())
            QVERIFY2(e->isEnabled(), qPrintable(e->objectName()));
        // Return must neither move the focus nor press a default button: the focus stays on the
        // CNPJ box and the window stays in the Editing state.
        QTest::keyClick(w.edtCNPJ, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.edtCNPJ);
        QCOMPARE(w.state(), TfrmCadastroEmpresa::Editing);
        // Esc does not close it, and it stands centred, as the base window does.
        QTest::keyClick(w.edtCNPJ, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        const QPoint centre = w.screen()->availableGeometry().center();
        // Two pixels of tolerance allow for rounding when the window is centred on the screen's
        // available area.
        QVERIFY(qAbs(w.frameGeometry().center().x() - centre.x()) <= 2);
        QVERIFY(qAbs(w.frameGeometry().center().y() - centre.y()) <= 2);
        w.btnCancelar->click();
        QCOMPARE(botoes(w), QString("1001"));
    }

    // Each case types into one box and compares what the box shows: some boxes force capitals, the
    // e-mail boxes force lower case, others keep the case typed, masks add punctuation, and the
    // number box drops letters; then the row is saved and read back.
    void letterCaseAndMasks()
    {
        TfrmCadastroEmpresa w(nullptr);
        QVERIFY(abrir(w));
        // The table is empty here, so Alterar opens a new row and Salvar inserts it.
        w.btnAlterar->click();
        struct {
            QLineEdit *caixa;
            const char *digitado;
            const char *mostrado;
        } casos[] = {
            {w.edtRazaoSocial, "corretora solar", "CORRETORA SOLAR"},
            {w.edtIE, "isento Pr", "isento Pr"},
            {w.edtEmail, "Contato@Solar.COM", "contato@solar.com"},
            {w.edtSocio1, "ana souza", "ANA SOUZA"},
            {w.edtEnderecoSocio2, "rua x", "RUA X"},
            {w.edtEmailCont, "Contador@X.com", "contador@x.com"},
            {w.edtComplementoCont, "Sala b", "Sala b"},
            {w.edtCEP, "80010000", "80.010-000"},
            {w.edtTelefone, "4133334444", "(41)3333-4444"},
            {w.edtDtConstituicao, "01021999", "01/02/1999"},
            {w.edtNumeroCont, "12a3", "123"}, // whole numbers only
        };
        for (const auto &c : casos) {
            // The box's page is made current so that setFocus works on boxes of the second and
            // third pages.
            w.PageControl1->setCurrentWidget(c.caixa->parentWidget());
            c.caixa->setFocus();
            QTest::keyClicks(c.caixa, c.digitado);
            QCOMPARE(c.caixa->text(), QString::fromUtf8(c.mostrado));
        }
        QTest::mouseClick(w.btnSalvar, Qt::LeftButton);
        QCOMPARE(w.state(), TfrmCadastroEmpresa::Browsing);
        QSqlQuery q = Sql::exec("select razaosocial, ie, email, cep, telefone, dtconstituicao, numerocont, "
                                "complementocont, cnpj from cadempresa");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("CORRETORA SOLAR"));
        QCOMPARE(q.value(1).toString(), QString("isento Pr"));
        QCOMPARE(q.value(2).toString(), QString("contato@solar.com"));
        QCOMPARE(q.value(3).toString(), QString("80.010-000"));
        QCOMPARE(q.value(4).toString(), QString("(41)3333-4444"));
        // The date is stored as a date, not as text: "01021999" is shown as 01/02/1999 and read
        // back as day 1, month 2.
        QCOMPARE(q.value(5).toDate(), QDate(1999, 2, 1));
        QCOMPARE(q.value(6).toInt(), 123);
        QCOMPARE(q.value(7).toString(), QString("Sala b"));
        // The CNPJ was never typed, so its column stays NULL rather than holding an empty or
        // blank-masked string.
        QVERIFY(q.value(8).isNull()); // nothing typed
    }

    void firstRowIsInsertedThenEdited()
    {
        TfrmCadastroEmpresa w(nullptr);
        QVERIFY(abrir(w));
        QVERIFY(w.edtRazaoSocial->text().isEmpty());
        w.btnAlterar->click();
        // With no row in the table, Alterar starts an insert; after the first save the same button
        // edits that row instead.
        QCOMPARE(w.table()->state(), RecordTable::Insert);
        QTest::keyClicks(w.edtCNPJ, "11222333000181");
        // Moving on with setFocus leaves the CNPJ box, which runs its check; the number is right,
        // so no message box appears.
        w.edtFantasia->setFocus();
        QTest::keyClicks(w.edtFantasia, "solar");
        QTest::mouseClick(w.btnSalvar, Qt::LeftButton);
        QCOMPARE(empresas(), 1);
        QCOMPARE(Sql::scalar("select cnpj from cadempresa").toString(), QString("11.222.333/0001-81"));

        // The same window: "Alterar" now edits that row.
        w.btnAlterar->click();
        QCOMPARE(w.table()->state(), RecordTable::Edit);
        w.edtFantasia->setFocus();
        // Selecting everything first makes the typed text replace the old name, which is stored in
        // capitals.
        w.edtFantasia->selectAll();
        QTest::keyClicks(w.edtFantasia, "solar seguros");
        QTest::mouseClick(w.btnSalvar, Qt::LeftButton);
        QCOMPARE(empresas(), 1);
        // Still one row: the second save updated the row it had inserted, and the CNPJ typed
        // earlier was kept.
        QCOMPARE(Sql::scalar("select fantasia from cadempresa").toString(), QString("SOLAR SEGUROS"));
        QCOMPARE(Sql::scalar("select cnpj from cadempresa").toString(), QString("11.222.333/0001-81"));

        // A date that does not exist: said so, the row stays pending and nothing is lost.
        w.btnAlterar->click();
        w.edtDtConstituicao->setFocus();
        // February 2020 has only 29 days, so the typed 31/02/2020 fits the mask but is not a date,
        // and the save must refuse it.
        QTest::keyClicks(w.edtDtConstituicao, "31022020");
        {
            ModalAnswer erro(QMessageBox::Ok);
            QTest::mouseClick(w.btnSalvar, Qt::LeftButton);
            QVERIFY(erro.answered());
            QVERIFY2(erro.text().contains("31/02/2020"), qPrintable(erro.text()));
        }
        // The failed save keeps the window editing with the typed text intact, so the user can
        // correct it.
        QCOMPARE(w.state(), TfrmCadastroEmpresa::Editing);
        QCOMPARE(w.edtDtConstituicao->text(), QString("31/02/2020"));
        w.edtDtConstituicao->setFocus();
        // With the cursor at the start, the masked box overwrites rather than inserts, so typing
        // "28" turns the text into 28/02/2020.
        w.edtDtConstituicao->setCursorPosition(0);
        QTest::keyClicks(w.edtDtConstituicao, "28");
        QTest::mouseClick(w.btnSalvar, Qt::LeftButton);
        QCOMPARE(w.state(), TfrmCadastroEmpresa::Browsing);
        QCOMPARE(Sql::scalar("select dtconstituicao from cadempresa").toDate(), QDate(2020, 2, 28));

        // "Cancelar" drops a change.
        w.btnAlterar->click();
        w.edtFantasia->setFocus();
        QTest::keyClicks(w.edtFantasia, " X");
        // Cancelar puts back the stored name, and the database was never written.
        w.btnCancelar->click();
        QCOMPARE(w.edtFantasia->text(), QString("SOLAR SEGUROS"));
        QCOMPARE(Sql::scalar("select fantasia from cadempresa").toString(), QString("SOLAR SEGUROS"));
    }

    // The check-digit rules by position, as the boxes hold the numbers.
    void checkDigitsByPosition_data()
    {
        // The cnpj column picks which of the two static checks runs; texto is given already
        // punctuated, as the masked boxes hold it, blanks included as spaces.
        QTest::addColumn<bool>("cnpj");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("confere");
        QTest::newRow("CNPJ right") << true << "11.222.333/0001-81" << true;
        QTest::newRow("CNPJ wrong last digit") << true << "11.222.333/0001-82" << false;
        // The all-zero number passes the CNPJ check.
        QTest::newRow("CNPJ the login's placeholder") << true << "00.000.000/0000-00" << true;
        QTest::newRow("CNPJ incomplete") << true << "11.222.333/0001-8 " << false;
        QTest::newRow("CNPJ blank positions") << true << "  .   .   /    -  " << false;
        QTest::newRow("CNPJ empty") << true << "" << false;
        QTest::newRow("CNPJ alphanumeric right") << true << "12.ABC.345/01DE-35" << true;
        QTest::newRow("CNPJ alphanumeric wrong digit") << true << "12.ABC.345/01DE-36" << false;
        // Letters are accepted only in capitals, and the last two positions must be digits.
        QTest::newRow("CNPJ alphanumeric in lower case") << true << "12.abc.345/01de-35" << false;
        QTest::newRow("CNPJ letter in a check digit") << true << "12.ABC.345/01DE-3A" << false;
        QTest::newRow("CPF right") << false << "111.444.777-35" << true;
        QTest::newRow("CPF wrong last digit") << false << "111.444.777-36" << false;
        // Under the usual CPF rule the first nine digits 1 to 9, weighted 10 down to 2, sum to
        // 210; 210 mod 11 is 1, and 11 minus 1 is 10, which becomes check digit 0, as in this row.
        QTest::newRow("CPF first digit from 10") << false << "123.456.789-09" << true;
        QTest::newRow("CPF incomplete") << false << "111.444.77 -35" << false;
        QTest::newRow("CPF empty") << false << "" << false;
    }
    void checkDigitsByPosition()
    {
        QFETCH(bool, cnpj);
        QFETCH(QString, texto);
        QFETCH(bool, confere);
        // Both checks are static, so they are exercised here without opening a window.
        QCOMPARE(cnpj ? TfrmCadastroEmpresa::cnpjDigitsMatch(texto) : TfrmCadastroEmpresa::cpfDigitsMatch(texto), confere);
    }

    // Leaving a checked box: the message, captioned with the application title, and the focus back.
    void checksWhenTheBoxIsLeft_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitos");
        // The message expected when leaving the box; coluna names the database column the box is
        // stored in, for the check after the save.
        QTest::addColumn<QString>("mensagem"); // "" when the number passes
        QTest::addColumn<QString>("coluna");
        const QString cnpj = "Existe um erro do CNPJ informado";
        const QString cpf = "Existe um erro do CPF informado";
        QTest::newRow("CNPJ right") << "edtCNPJ" << "11222333000181" << "" << "cnpj";
        QTest::newRow("CNPJ wrong") << "edtCNPJ" << "11222333000182" << cnpj << "cnpj";
        QTest::newRow("CNPJ blank") << "edtCNPJ" << "" << cnpj << "cnpj";
        QTest::newRow("CNPJ incomplete") << "edtCNPJ" << "1122233300" << cnpj << "cnpj";
        QTest::newRow("CNPJ alphanumeric, typed in lower case") << "edtCNPJ" << "abcdefgh000195" << "" << "cnpj";
        QTest::newRow("CNPJ alphanumeric, wrong") << "edtCNPJ" << "ABCDEFGH000196" << cnpj << "cnpj";
        const char *cpfs[][2] = {{"edtCPFSocio1", "cpfsocio1"}, {"edtCPFSocio2", "cpfsocio2"}, {"edtCPFCont", "cpfcont"}};
        // Adds the same five cases for each of the three CPF boxes, partners and accountant.
        for (const auto &c : cpfs) {
            QTest::addRow("%s right", c[0]) << c[0] << "11144477735" << "" << c[1];
            QTest::addRow("%s wrong", c[0]) << c[0] << "11144477736" << cpf << c[1];
            QTest::addRow("%s check digit 0", c[0]) << c[0] << "12345678909" << "" << c[1];
            QTest::addRow("%s blank", c[0]) << c[0] << "" << cpf << c[1];
            QTest::addRow("%s incomplete", c[0]) << c[0] << "111444" << cpf << c[1];
        }
        // The accountant's CNPJ box has no check: a wrong, blank or alphanumeric number shows no
        // message.
        QTest::newRow("accountant's CNPJ not checked") << "edtCNPJCont" << "12345678000100" << "" << "cnpjcont";
        QTest::newRow("accountant's CNPJ blank") << "edtCNPJCont" << "" << "" << "cnpjcont";
        QTest::newRow("accountant's CNPJ alphanumeric") << "edtCNPJCont" << "12abc34501de35" << "" << "cnpjcont";
    }
    void checksWhenTheBoxIsLeft()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitos);
        QFETCH(QString, mensagem);
        QFETCH(QString, coluna);
        // The company's CNPJ holds a right number, so leaving it on the way to another box passes.
        Sql::exec("insert into cadempresa (cnpj) values ('11.222.333/0001-81')");
        TfrmCadastroEmpresa w(nullptr);
        QVERIFY(abrir(w));
        w.btnAlterar->click();
        auto *box = w.findChild<MaskedEdit *>(caixa);
        QVERIFY(box);
        QString caption;
        // Starts as Warning so that the later NoIcon comparison proves the helper really wrote the
        // icon.
        QMessageBox::Icon icone = QMessageBox::Warning;
        QCOMPARE(digitarESair(w, box, digitos, &caption, &icone), mensagem);
        // When the number passes, the focus must have moved on; when it fails, the focus goes back
        // to the box and its page becomes current.
        if (mensagem.isEmpty()) {
            QVERIFY(w.focusWidget() != box);
        } else {
            QCOMPARE(caption, Msg::appTitle());
            QCOMPARE(icone, QMessageBox::NoIcon);
            QCOMPARE(w.focusWidget(), box);
            QCOMPARE(w.PageControl1->currentWidget(), box->parentWidget());
        }
        // The check never stops "Salvar"; what was typed is stored.
        QTest::mouseClick(w.btnSalvar, Qt::LeftButton);
        // A short wait lets any events the save queued run before the state is checked.
        QTest::qWait(30);
        QCOMPARE(w.state(), TfrmCadastroEmpresa::Browsing);
        QCOMPARE(empresas(), 1);
        const QVariant guardado = Sql::scalar(QString("select %1 from cadempresa").arg(coluna));
        // A blank box is stored as NULL; anything typed is stored as the box reports its value.
        QCOMPARE(guardado.isNull(), digitos.isEmpty());
        if (!digitos.isEmpty())
            QCOMPARE(guardado.toString(), box->value());
        // Letters are stored as capitals, in the usual punctuation.
        if (digitos.contains(QRegularExpression("[a-z]")))
            QVERIFY2(QRegularExpression("^[0-9A-Z]{2}\\.[0-9A-Z]{3}\\.[0-9A-Z]{3}/[0-9A-Z]{4}-[0-9]{2}$")
                         .match(guardado.toString()).hasMatch(),
                     qPrintable(guardado.toString()));
    }

    // The boxes that stay enabled while browsing can put the table into editing on their own,
    // without Alterar or any change to the buttons.
    void alwaysEnabledBoxesEditByThemselves()
    {
        Sql::exec("insert into cadempresa (fantasia, numerocont) values ('SOLAR', 10)");
        {
            // Typed while browsing and the window left: dropped.
            QPointer<TfrmCadastroEmpresa> w = new TfrmCadastroEmpresa(nullptr);
            // Created on the heap with delete-on-close and watched by a QPointer, so the test can
            // see that Sair really closed and destroyed it.
            w->setAttribute(Qt::WA_DeleteOnClose);
            QVERIFY(abrir(*w));
            QVERIFY(w->edtNumeroCont->isEnabled() && !w->edtFantasia->isEnabled());
            w->edtNumeroCont->setFocus();
            w->edtNumeroCont->selectAll();
            QTest::keyClicks(w->edtNumeroCont, "25");
            QCOMPARE(w->table()->state(), RecordTable::Edit);
            QCOMPARE(botoes(*w), QString("1001"));
            w->btnSair->click();
            // Polls until the window is deleted, since deletion happens later in the event loop.
            QTRY_VERIFY(w.isNull());
            // The 25 typed while browsing was dropped: leaving the window did not store it.
            QCOMPARE(Sql::scalar("select numerocont from cadempresa").toInt(), 10);
        }
        // Typed while browsing, then "Alterar" and "Salvar": stored.
        TfrmCadastroEmpresa w(nullptr);
        QVERIFY(abrir(w));
        w.edtComplementoCont->setFocus();
        QTest::keyClicks(w.edtComplementoCont, "Bloco b");
        w.btnAlterar->click();
        // Alterar keeps the text already typed instead of reloading the row, so Salvar stores it.
        QCOMPARE(w.edtComplementoCont->text(), QString("Bloco b"));
        QTest::mouseClick(w.btnSalvar, Qt::LeftButton);
        QCOMPARE(Sql::scalar("select complementocont from cadempresa").toString(), QString("Bloco b"));
        QCOMPARE(empresas(), 1);
    }

    // ---- parameters ----

    void parametersCreateTheFirstRow_data()
    {
        QTest::addColumn<QString>("iof");
        QTest::addColumn<QString>("custo");
        // An empty QVariant stands for a NULL column; the decimal comma and thousands dot mean
        // "1.234,5" is stored as 1234.5.
        QTest::addColumn<QVariant>("iofGuardado");
        QTest::addColumn<QVariant>("custoGuardado");
        QTest::newRow("closed untouched") << "" << "" << QVariant() << QVariant();
        QTest::newRow("typed") << "7,38" << "1.234,5" << QVariant(7.38) << QVariant(1234.5);
    }
    void parametersCreateTheFirstRow()
    {
        QFETCH(QString, iof);
        QFETCH(QString, custo);
        QFETCH(QVariant, iofGuardado);
        QFETCH(QVariant, custoGuardado);
        // No delete-on-close attribute is set here, yet the test expects Sair to destroy the
        // window, so the window does it itself.
        QPointer<TfrmParametros> w = new TfrmParametros(nullptr);
        QCOMPARE(w->windowTitle(), QString("Parâmetros"));
        // Unlike the company window, this one derives from TfrmModelo, and its button panel holds
        // exactly one button.
        QVERIFY(w->inherits("TfrmModelo"));
        QCOMPARE(w->pnlBotoes()->findChildren<QPushButton *>().size(), 1);
        QVERIFY(abrir(*w));
        // The parameters table is empty, so the window opens on a new row.
        QCOMPARE(w->table()->state(), RecordTable::Insert);
        QTest::keyClicks(w->edtPercIOF, iof);
        QTest::keyClicks(w->edtCustoApolice, custo);
        // Sair saves the row; even when nothing was typed, a row is expected, with NULL in both
        // columns.
        w->btnSair->click();
        QTRY_VERIFY(w.isNull());
        QSqlQuery q = Sql::exec("select perc_IOF, vlcustoapolice from cadparametos");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).isNull(), iofGuardado.isNull());
        QCOMPARE(q.value(1).isNull(), custoGuardado.isNull());
        if (!iofGuardado.isNull()) {
            QCOMPARE(q.value(0).toDouble(), iofGuardado.toDouble());
            QCOMPARE(q.value(1).toDouble(), custoGuardado.toDouble());
        }
        // Exactly one row was created.
        QVERIFY(!q.next());
    }

    void parametersEditTheFirstRow()
    {
        // Two rows are inserted; the window is expected to edit only the first, codparametro 1.
        Sql::exec("insert into cadparametos (perc_IOF, vlcustoapolice) values (7.386, 60), (1, 2)");
        QPointer<TfrmParametros> w = new TfrmParametros(nullptr);
        QVERIFY(abrir(*w));
        // 7.386 is shown rounded to two decimals, with a decimal comma.
        QCOMPARE(w->edtPercIOF->text(), QString("7,39")); // shown "##,##0.00"
        QCOMPARE(w->edtCustoApolice->text(), QString("60,00"));
        QCOMPARE(w->table()->state(), RecordTable::Edit);

        // An amount that cannot be read: said so, the window stays open, nothing lost.
        w->edtCustoApolice->setFocus();
        w->edtCustoApolice->selectAll();
        // The trailing letter makes the amount unreadable, so closing must fail.
        QTest::keyClicks(w->edtCustoApolice, "75,5x");
        {
            ModalAnswer ok(QMessageBox::Ok);
            w->btnSair->click();
            QVERIFY(ok.answered());
            // The message names the field and quotes the text that could not be read.
            QVERIFY2(ok.text().contains("Custo Apolice") && ok.text().contains("75,5x"), qPrintable(ok.text()));
        }
        // The window stays open and the stored amount is still 60.
        QVERIFY(!w.isNull() && w->isVisible());
        QCOMPARE(w->edtCustoApolice->text(), QString("75,5x"));
        QCOMPARE(Sql::scalar("select vlcustoapolice from cadparametos where codparametro = 1").toDouble(), 60.0);

        // After the error the whole text is selected, so the next typing replaces it.
        QCOMPARE(w->edtCustoApolice->selectedText(), QString("75,5x")); // ready to be typed over
        QTest::keyClick(w->edtCustoApolice, Qt::Key_End);
        // End then Backspace removes only the 'x', leaving 75,5, which is stored as 75.5.
        QTest::keyClick(w->edtCustoApolice, Qt::Key_Backspace);
        w->btnSair->click();
        QTRY_VERIFY(w.isNull());
        QCOMPARE(Sql::scalar("select vlcustoapolice from cadparametos where codparametro = 1").toDouble(), 75.5);
        // The untouched box keeps the value as stored, not as shown rounded.
        QCOMPARE(Sql::scalar("select perc_IOF from cadparametos where codparametro = 1").toDouble(), 7.386);
        // The second row is neither edited nor deleted.
        QCOMPARE(Sql::scalar("select count(*) from cadparametos").toInt(), 2);
        QCOMPARE(Sql::scalar("select vlcustoapolice from cadparametos where codparametro = 2").toDouble(), 2.0);
    }
};

// Creates the application and runs each private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstEmpresa)
#include "tst_empresa.moc"
