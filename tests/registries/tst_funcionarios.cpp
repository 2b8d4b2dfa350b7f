// The employees registry: defaults, the commission group, the filtered list and its print button.
#include "modal.h"
#include "registrytest.h"
#include "testdb.h"
#include "platform/listmodel.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include "registries/tfrmcadastrodefuncionarios.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include "platform/report/report.h"
#include "platform/report/reportoutput.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QtTest>

namespace {
// Inserts one employee with tipovendedor always 'V'. recebecomissao defaults to 'N' and perccomiss
// to 0 unless the caller passes them.
void funcionario(const QString &nome, const QVariant &ativo, const QString &recebe = "N", double perc = 0)
{
    // A null ativo is bound as Sql::nullString() instead of the empty QVariant. That seeded row
    // then shows neither Ativo radio checked (see emptyAtivoIsSavedActive).
    Sql::exec("insert into cadfunc (nome, ativo, recebecomissao, perccomiss, tipovendedor) values (?, ?, ?, ?, 'V')",
              {nome, ativo.isNull() ? Sql::nullString() : ativo, recebe, perc});
}
}

// Each slot builds its own window over a database that init resets and reseeds, so no test sees
// another test's rows or generated codes.
class TstFuncionarios : public QObject
{
    Q_OBJECT

    static QStringList listed(TfrmCadastroDeFuncionarios &w) { return RegistryTest::listed(w, "nome"); }
    // No Excluir in this window.
    static QString buttons(RegistryWindow &w) { return RegistryTest::buttons(w, false); }
    // Reads the record page's tab chain by object name; recordPageTabOrder reads it without ever
    // showing the window.
    static QStringList tabOrder(RegistryWindow &w) { return RegistryTest::tabOrder(w); }
    // Shows the window and waits until it is active. The focus, visibility and typing checks
    // depend on this, so the tests that need it QVERIFY the result.
    static bool show(QWidget &w) { return RegistryTest::showActive(w); }
    // Opens the listed row whose nome matches. The row must be in the current filter, so callers
    // choose the Tipo first when the row is not active.
    static void openRow(TfrmCadastroDeFuncionarios &w, const QString &nome)
    {
        // The failure message carries the name that was not found in the list.
        QVERIFY2(RegistryTest::openRow(w, "nome", nome), qPrintable("employee not listed: " + nome));
    }

private slots:
    // Database set-up once per run; the per-test contents come from init.
    void initTestCase() { TESTDB_INIT(); }
    // Reset, then six employees whose codes 1 to 6 follow insert order, so the first employee a
    // test saves gets codfunc 7. Two are 'S', three 'N' and one null, so the Active, Inactive and
    // All lists hold 2, 3 and 6 rows.
    void init()
    {
        TestDb::reset();
        // Code 1 is inactive, yet it is the row the window opens on while the list starts filtered
        // to actives.
        funcionario("JOAO INATIVO", "N");
        // The only commissioned employee, at 12.5%, used by the commission group test.
        funcionario("MARIA ATIVA", "S", "S", 12.5);
        funcionario("JOSE ATIVO", "S");
        funcionario("JOANA INATIVA", "N");
        // Null ativo: this row appears only under All.
        funcionario("ANTONIO SEM SITUACAO", QVariant());
        funcionario("PEDRO INATIVO", "N");
    }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // The record page shows the lowest code whatever the list filter is, but that row is not
    // opened, so Alterar stays off.
    void opensOnTheFirstEmployeeWithTheActiveList()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        QCOMPARE(w.windowTitle(), QString("Cadastro de Prestadores de Funcionários"));
        QCOMPARE(w.pages()->currentWidget(), w.detailsPage());
        // Five flags, Novo Alterar Salvar Cancelar Sair, where 1 means enabled: "10001" is
        // browsing with only Novo and Sair on.
        QCOMPARE(buttons(w), QString("10001"));
        QVERIFY(!w.btnExcluir()->isVisible());
        QCOMPARE(w.edtNome->text(), QString("JOAO INATIVO"));
        // Fields and radios stay disabled while browsing; Novo or Alterar enables them.
        QVERIFY(!w.edtNome->isEnabled());
        QVERIFY(!w.rbAtivoSim->isEnabled());
        QVERIFY(w.grpTipo->button(EmployeeStatements::Active)->isChecked());
        QCOMPARE(w.btnImprimir->text(), QString("Imprimir Ativos"));
        QCOMPARE(w.prompt()->text(), QString("Digite um nome do Funcionário: "));
        // Sorted by name; the row with no ativo does not count as active.
        QCOMPARE(listed(w), QStringList({"JOSE ATIVO", "MARIA ATIVA"}));
        QStringList titles;
        // Header captions read from the list model, column by column.
        for (int c = 0; c < w.list()->columnCount(); ++c)
            titles << w.list()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Código", "Nome", "Endereço", "Bairro", "Cidade", "Cep", "Cpf", "Identidade",
                                      "CTPS", "PIS", "Tíitulo de Eleitor", "Reservista", "SRO", "Dt. Nascimento",
                                      "Dt. Admissão", "Dt. Demissão", "Sexo", "Função", "Dt. Cadastro"}));
    }

    void recordPageTabOrder()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QCOMPARE(tabOrder(w), QStringList({"edtFuncao", "edtDtNascimento", "edtDtAdmissao", "edtDtDemissao",
                                           "edtDtCadastro", "edtSro", "edtCtps", "edtIdentidade", "edtReservista",
                                           "edtTitulo", "edtCep", "edtCpf", "edtPis", "edtBairro", "edtEndereco",
                                           "edtNome", "edtCidade", "rbMasculino", "rbFeminino", "edtTel1", "edtTel2",
                                           "edtTel3", "rbAtivoSim", "rbAtivoNao", "edtPercComiss", "edtPercComissRCF",
                                           "edtPercComissAPP", "edtPercComiss24hs", "rbComissionadoSim",
                                           "rbComissionadoNao"}));
    }

    // A new employee saved with nothing typed stores the form's defaults, and the window then
    // returns to browsing with an empty record page.
    void newEmployeeSavedUntouchedHasTheDefaults()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        // While inserting, only Salvar and Cancelar are on.
        QCOMPARE(buttons(w), QString("00110"));
        QVERIFY(w.rbAtivoSim->isChecked());
        QVERIFY(w.rbComissionadoNao->isChecked());
        // Comissionado Não is the default, so the commission group starts hidden.
        QVERIFY(!w.gbComissao->isVisible());
        QVERIFY(w.edtNome->isEnabled());
        // The registration date is filled by the window, not typed.
        QVERIFY(w.edtDtCadastro->isReadOnly());
        QVERIFY(w.edtFuncao->hasFocus()); // first in the tab order
        w.btnSalvar()->click();
        // Six seeded rows, so the new one is codfunc 7.
        QSqlQuery q = Sql::exec("select comissaoespecial, ativo, recebecomissao, nome from cadfunc where codfunc = 7");
        QVERIFY(q.next());
        // An untouched form stores 0 for comissaoespecial and 'S' and 'N' from the two default
        // radios.
        QCOMPARE(q.value(0).toDouble(), 0.0);
        QCOMPARE(q.value(1).toString(), QString("S"));
        QCOMPARE(q.value(2).toString(), QString("N"));
        // An empty name is stored as null, not as an empty string.
        QVERIFY(q.value(3).isNull());
        // The record page shows nothing until a row is opened again.
        QCOMPARE(buttons(w), QString("10001"));
        // After Salvar the record table is closed and the code field cleared, so nothing is open
        // for Alterar.
        QVERIFY(w.table()->isEmpty());
        QCOMPARE(w.edtCodFunc->text(), QString());
    }

    // Text fields are stored upper-cased, masked fields with their punctuation, and the date and
    // decimal are parsed from day-month-year and comma input.
    void typedEmployeeIsSavedAndListedAtOnce()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        w.btnNovo()->click();
        QTest::keyClicks(w.edtFuncao, "vendedor");
        w.edtNome->setFocus();
        QTest::keyClicks(w.edtNome, "beatriz d'avila");
        w.edtCpf->setFocus();
        // Home puts the cursor at the mask's first position. The eleven digits then fill it, and
        // the stored CPF keeps the dots and dash.
        QTest::keyClick(w.edtCpf, Qt::Key_Home);
        QTest::keyClicks(w.edtCpf, "52998224725");
        w.edtDtAdmissao->setFocus();
        QTest::keyClick(w.edtDtAdmissao, Qt::Key_Home);
        // Day, month, year: "02012020" is 2 January 2020.
        QTest::keyClicks(w.edtDtAdmissao, "02012020");
        w.rbComissionadoSim->click();
        // Sim shows the group at once, so its percentage field can take the focus.
        QVERIFY(w.gbComissao->isVisible());
        w.edtPercComiss->setFocus();
        // The comma is the decimal separator: "7,5" is stored as 7.5.
        QTest::keyClicks(w.edtPercComiss, "7,5");
        w.btnSalvar()->click();
        QSqlQuery q = Sql::exec("select nome, funcao, cpf, dtadmissao, recebecomissao, perccomiss, ativo "
                                "from cadfunc where codfunc = 7");
        QVERIFY(q.next());
        // Upper-cased, with the apostrophe kept.
        QCOMPARE(q.value(0).toString(), QString("BEATRIZ D'AVILA"));
        QCOMPARE(q.value(1).toString(), QString("VENDEDOR"));
        QCOMPARE(q.value(2).toString(), QString("529.982.247-25"));
        QCOMPARE(q.value(3).toDate(), QDate(2020, 1, 2));
        QCOMPARE(q.value(4).toString(), QString("S"));
        QCOMPARE(q.value(5).toDouble(), 7.5);
        QCOMPARE(q.value(6).toString(), QString("S"));
        // The list is run again after Salvar.
        QCOMPARE(listed(w), QStringList({"BEATRIZ D'AVILA", "JOSE ATIVO", "MARIA ATIVA"}));
    }

    // The row with no ativo is stored as 'S' when it is changed and saved, even though no radio
    // was touched.
    void emptyAtivoIsSavedActive()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        // Only the All list holds the row with a null ativo.
        w.grpTipo->button(EmployeeStatements::All)->click();
        openRow(w, "ANTONIO SEM SITUACAO");
        // Opened from the list: Novo, Alterar and Sair are on.
        QCOMPARE(buttons(w), QString("11001"));
        // A null ativo checks neither radio.
        QVERIFY(!w.rbAtivoSim->isChecked() && !w.rbAtivoNao->isChecked());
        w.btnAlterar()->click();
        QCOMPARE(buttons(w), QString("00110"));
        w.btnSalvar()->click();
        QSqlQuery q = Sql::exec("select ativo, tipovendedor from cadfunc where nome = 'ANTONIO SEM SITUACAO'");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("S"));
        QCOMPARE(q.value(1).toString(), QString("V")); // carried unchanged
    }

    // Salvar writes the change and re-runs the list; Cancelar drops the change and shows the
    // stored row again.
    void changedEmployeeIsSaved()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        openRow(w, "JOSE ATIVO");
        w.btnAlterar()->click();
        w.rbAtivoNao->click();
        w.btnSalvar()->click();
        QCOMPARE(Sql::scalar("select ativo from cadfunc where nome = 'JOSE ATIVO'").toString(), QString("N"));
        // The list is still filtered to Active, so the employee just made inactive drops out.
        QCOMPARE(listed(w), QStringList({"MARIA ATIVA"}));
        // Cancelar keeps the record table open on the row.
        openRow(w, "MARIA ATIVA");
        w.btnAlterar()->click();
        w.rbAtivoNao->click();
        // The Não click was never saved, so after Cancelar the radio shows Sim again, read back
        // from the row.
        w.btnCancelar()->click();
        // Alterar is off after Cancelar, even though the fields still show the row.
        QCOMPARE(buttons(w), QString("10001"));
        QCOMPARE(w.edtNome->text(), QString("MARIA ATIVA"));
        QVERIFY(w.rbAtivoSim->isChecked());
        QCOMPARE(Sql::scalar("select ativo from cadfunc where nome = 'MARIA ATIVA'").toString(), QString("S"));
    }

    // gbComissao follows the Comissionado radio as it stands, not the stored flag, and hiding the
    // group keeps what its fields hold.
    void commissionGroupFollowsComissionado()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        // The first row's recebecomissao is 'N', the seeding helper's default.
        QVERIFY(!w.gbComissao->isVisible()); // JOAO INATIVO, not a producer
        openRow(w, "MARIA ATIVA");
        QVERIFY(w.gbComissao->isVisible());
        // 12.5 is shown with two decimals and a comma.
        QCOMPARE(w.edtPercComiss->text(), QString("12,50"));
        w.btnAlterar()->click();
        w.rbComissionadoNao->click();
        QVERIFY(!w.gbComissao->isVisible());
        // Shown again each time "Detalhes" is shown, as the value stands.
        w.pages()->setCurrentWidget(w.listPage());
        w.pages()->setCurrentWidget(w.detailsPage());
        QVERIFY(!w.gbComissao->isVisible());
        w.rbComissionadoSim->click();
        QVERIFY(w.gbComissao->isVisible());
        // Hiding and showing the group kept the percentage.
        QCOMPARE(w.edtPercComiss->text(), QString("12,50"));
        w.rbComissionadoNao->click();
        w.btnSalvar()->click();
        // The percentages keep their values while hidden.
        QSqlQuery q = Sql::exec("select recebecomissao, perccomiss from cadfunc where nome = 'MARIA ATIVA'");
        QVERIFY(q.next());
        // Saved with Não, the flag becomes 'N' while perccomiss keeps 12.5.
        QCOMPARE(q.value(0).toString(), QString("N"));
        QCOMPARE(q.value(1).toDouble(), 12.5);
    }

    // Each row gives a Tipo button id, the text typed, the names expected in list order, and the
    // print button's caption.
    void filters_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("caption");
        // Lower-case typing matches the upper-case names.
        QTest::newRow("Inativo JO") << int(EmployeeStatements::Inactive) << "jo"
                                    << QStringList({"JOANA INATIVA", "JOAO INATIVO"}) << "Imprimir Inativos";
        QTest::newRow("Ativo JO") << int(EmployeeStatements::Active) << "JO" << QStringList({"JOSE ATIVO"})
                                  << "Imprimir Ativos";
        QTest::newRow("Todos JO") << int(EmployeeStatements::All) << "JO"
                                  << QStringList({"JOANA INATIVA", "JOAO INATIVO", "JOSE ATIVO"}) << "Imprimir Todos";
        // With no text and All, every seeded row is listed, including the one with a null ativo.
        QTest::newRow("Todos, no text") << int(EmployeeStatements::All) << QString()
                                        << QStringList({"ANTONIO SEM SITUACAO", "JOANA INATIVA", "JOAO INATIVO",
                                                        "JOSE ATIVO", "MARIA ATIVA", "PEDRO INATIVO"})
                                        << "Imprimir Todos";
        // Taken as a wildcard, '_' would let "_O" match the inactive names that start with JO. The
        // empty list shows it is matched literally.
        QTest::newRow("Inativo, wildcard typed") << int(EmployeeStatements::Inactive) << "_O"
                                                 << QStringList() << "Imprimir Inativos";
    }
    // The list must come out the same whichever is set first, text or Tipo. listStatement with
    // listValues must yield those same rows, since the printed list runs that statement.
    void filters()
    {
        QFETCH(int, tipo);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(QString, caption);
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        // Text first, then the type; and the type first, then the text: the same list.
        w.searchBox()->setText(typed);
        w.grpTipo->button(tipo)->click();
        // The button id converts straight to Kind, so the group's ids and the enum share values.
        QCOMPARE(w.kind(), TfrmCadastroDeFuncionarios::Kind(tipo));
        QCOMPARE(listed(w), expected);
        QCOMPARE(w.btnImprimir->text(), caption);
        // Clearing and retyping with the Tipo already chosen must rebuild the same list.
        w.searchBox()->clear();
        w.searchBox()->setText(typed);
        QCOMPARE(listed(w), expected);

        // What the printed list runs is exactly the list, in its order.
        QSqlQuery q = Sql::exec(w.listStatement(), w.listValues());
        QStringList printed;
        while (q.next())
            printed << q.value("nome").toString();
        // Same names, same order: the print cannot drift from what is on screen.
        QCOMPARE(printed, expected);
    }

    // The printed list: exactly the listed employees, in list order, page by page.
    static QStringList pdfPages(const ReportDocument &doc)
    {
        // The temporary directory, and the PDF in it, are removed when this returns; only the
        // extracted text leaves.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("lista.pdf");
        QString error;
        // If the PDF is not written, one entry carrying the error is returned, so the caller's
        // page count check fails and prints it.
        if (ReportOutput::writePdf(doc, pdf, &error) != ReportOutput::Result::Done)
            return {QStringLiteral("PDF not written: ") + error};
        QProcess p;
        // -layout keeps each page's columns on their lines, and "-" sends the text to standard
        // output.
        p.start("pdftotext", {"-layout", pdf, "-"});
        // Waits up to 30 seconds. If the tool cannot start, the output is empty and no pages come
        // back.
        p.waitForFinished(30000);
        // pdftotext ends each page with a form feed, so splitting on it gives one entry per page;
        // SkipEmptyParts drops the piece after the last one.
        return QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    }

    // "Tipo:" chosen without a click (arrow keys, or an assistive tool checking the item): the list and
    // the print caption follow.
    void kindChosenWithoutAClick_data()
    {
        // True moves the check with the arrow key; false checks the button directly.
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("arrow key") << true;
        QTest::newRow("assistive tool") << false;
    }
    // Starts from Active with "JO" typed, one row listed, and moves to Inactive without a click.
    void kindChosenWithoutAClick()
    {
        QFETCH(bool, keyboard);
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        w.searchBox()->setText("JO");
        QCOMPARE(listed(w), QStringList({"JOSE ATIVO"}));
        QAbstractButton *active = w.grpTipo->button(EmployeeStatements::Active);
        QAbstractButton *inactive = w.grpTipo->button(EmployeeStatements::Inactive);
        if (keyboard) {
            active->setFocus(Qt::TabFocusReason);
            // In an exclusive radio group the Right arrow moves the check to the next button, here
            // Inactive.
            QTest::keyClick(active, Qt::Key_Right);
        } else {
            // setChecked emits toggled but not clicked, so this row passes only if the window
            // reacts to the check change.
            inactive->setChecked(true);
        }
        QVERIFY(inactive->isChecked());
        QCOMPARE(w.kind(), EmployeeStatements::Inactive);
        QCOMPARE(listed(w), QStringList({"JOANA INATIVA", "JOAO INATIVO"}));
        QCOMPARE(w.btnImprimir->text(), QString("Imprimir Inativos"));
    }

    // How many inactive employees to create, and how many pages the report must lay out for them.
    void printedListFollowsTheList_data()
    {
        QTest::addColumn<int>("inativos");
        QTest::addColumn<int>("pages");
        // An empty list still prints one page.
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        // 25 rows run to three pages.
        QTest::newRow("three pages") << 25 << 3;
    }
    void printedListFollowsTheList()
    {
        QFETCH(int, inativos);
        QFETCH(int, pages);
        // Removes the three seeded inactives, so only the generated rows are listed under
        // Inactive.
        Sql::exec("delete from cadfunc where ativo = 'N'");
        // Two-digit numbers keep name order equal to creation order, 01 to 25. The accented text
        // and the 29 February date show how the PDF renders them.
        for (int i = 1; i <= inativos; ++i)
            Sql::exec("insert into cadfunc (nome, endereco, cidade, cpf, dtnascimento, ativo) values (?, ?, ?, ?, ?, 'N')",
                      {QString("ZÉLIA INATIVA %1").arg(i, 2, 10, QChar('0')), "RUA DAS FLORES, 10", "SÃO JOÃO DEL-REI",
                       "111.444.777-35", QDate(1980, 2, 29)});
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        w.grpTipo->button(EmployeeStatements::Inactive)->click();
        QCOMPARE(w.btnImprimir->text(), QString("Imprimir Inativos"));
        // The active employees are filtered out, so the row count equals the number inserted.
        QCOMPARE(w.list()->rowCount(), inativos);

        // The report is built from the list as the window currently holds it.
        std::unique_ptr<Report> r = w.report();
        const ReportDocument doc = r->layout();
        QCOMPARE(doc.pageCount(), pages);
        const QStringList text = pdfPages(doc);
        QCOMPARE(text.size(), pages);
        // Every page carries the title and "Página n de total", for example "Página 2 de 3".
        for (int p = 0; p < pages; ++p) {
            QVERIFY2(text.at(p).contains("Relação de Funcionários"), qPrintable(text.at(p)));
            QVERIFY2(text.at(p).contains(QString("Página %1 de %2").arg(p + 1).arg(pages)), qPrintable(text.at(p)));
        }
        const QString all = text.join('\n');
        // Only the listed (inactive) employees, in list order.
        QVERIFY(!all.contains("JOSE ATIVO"));
        QVERIFY(!all.contains("MARIA ATIVA"));
        // indexOf gives -1 when a name is absent, so each name must be found after the previous
        // one; starting at -1 lets the first name sit at offset 0.
        int last = -1;
        for (int i = 1; i <= inativos; ++i) {
            const int at = all.indexOf(QString("ZÉLIA INATIVA %1").arg(i, 2, 10, QChar('0')));
            QVERIFY2(at > last, qPrintable(QString("employee %1 missing or out of order").arg(i)));
            last = at;
        }
        // Address, CPF and birth date can only appear when at least one row was printed.
        if (inativos > 0) {
            QVERIFY(all.contains("SÃO JOÃO DEL-REI"));
            // The date prints as day/month/year.
            QVERIFY(all.contains("29/02/1980"));
            QVERIFY(all.contains("111.444.777-35"));
        }
    }

    // The ModalAnswer rejects the dialog as soon as it opens, so click() returns; className tells
    // which dialog it was.
    void printButtonOpensTheOutputDialog()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        ModalAnswer saida([](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
        w.btnImprimir->click();
        QVERIFY(saida.answered());
        QCOMPARE(saida.className(), QString("ReportOutputDialog"));
    }

    // Focus turns the search box bold on yellow, and leaving it restores normal weight on white.
    void searchBoxIsYellowAndBoldWhileFocused()
    {
        TfrmCadastroDeFuncionarios w(nullptr);
        QVERIFY(show(w));
        w.pages()->setCurrentWidget(w.listPage());
        QLineEdit *busca = w.searchBox();
        QCOMPARE(busca->objectName(), QString("edtBuscaFuncionario"));
        busca->setFocus(Qt::MouseFocusReason);
        QVERIFY(busca->hasFocus());
        QVERIFY(busca->font().bold());
        QCOMPARE(busca->palette().color(QPalette::Base), QColor(Qt::yellow));
        // Lower-case typing shows upper-case and filters the list at once.
        QTest::keyClicks(busca, "ma");
        QCOMPARE(busca->text(), QString("MA"));
        QCOMPARE(listed(w), QStringList({"MARIA ATIVA"}));
        w.grid()->setFocus(Qt::MouseFocusReason);
        QVERIFY(!busca->font().bold());
        QCOMPARE(busca->palette().color(QPalette::Base), QColor(Qt::white));
    }
};

QTEST_MAIN(TstFuncionarios)
#include "tst_funcionarios.moc"
