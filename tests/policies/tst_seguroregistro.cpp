// The policy window's record and its lifecycle: opening, Novo and its defaults, Salvar, Alterar,
// Cancelar in both forms, the proposal check (also met at the database), the end of cover, the client
// look-up and its search, Excluir with its guards, and the commands other windows use.
#include "policyfixture.h"
#include "forms/windowrunner.h"
#include "policies/commissionpage.h"
#include "policies/dependents.h"
#include "policies/kindpage.h"
#include "policies/summarypage.h"
#include "registries/tfrmproccliente.h"
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace PolicyFixture;

// Each test opens a new window over reseeded data and checks the buttons, the enabled fields, the
// message boxes it answers and the cadseguros row.
class TstSeguroRegistro : public QObject
{
    Q_OBJECT

    Clock m_clock;

    // Picks the item of a look-up list that shows `text`.
    static void pick(QComboBox *combo, const QString &text)
    {
        // findText gives -1 when no item shows the text, which leaves the combo with no current
        // item.
        combo->setCurrentIndex(combo->findText(text));
    }
    // A new vehicle policy with its cover page filled and saved; returns its code.
    static int saveNew(TfrmSeguro &w, const QString &proposta, const QString &item)
    {
        novo(w);
        type(w, ctl(w, "edtProposta"), proposta);
        type(w, ctl(w, "edtNumItem"), item);
        type(w, ctl(w, "edtCodCli"), "1");
        w.btnSalvar->click();
        return w.tblSeguro->key().toInt();
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        SystemServices::setInstance(&m_clock);
        // The client search is built through WindowRunner's factory with the owner passed again as
        // a CurrentPolicy; dynamic_cast gives null when the owner isn't one.
        WindowRunner::setFactory(QStringLiteral("TfrmProcCliente"), [](QWidget *owner) -> QDialog * {
            return new TfrmProcCliente(owner, dynamic_cast<CurrentPolicy *>(owner));
        });
    }
    void cleanupTestCase()
    {
        // An empty factory undoes the registration made in initTestCase.
        WindowRunner::setFactory(QStringLiteral("TfrmProcCliente"), {});
        SystemServices::setInstance(nullptr);
    }
    void init() { seed(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensBrowsingWithEveryListedPolicy()
    {
        const int a = insertPolicy({{"codcli", 2}, {"proposta", "10"}});
        const int b = insertPolicy({{"codcli", 1}, {"proposta", "11"}});
        // codcli 0 with the client kept in codcliorig is how a deleted policy is stored, as
        // logicalDelete shows, so this row must not be listed.
        insertPolicy({{"codcli", 0}, {"codcliorig", 1}, {"proposta", "12"}}); // deleted
        auto w = open();
        QCOMPARE(w->windowTitle(), QString("Propósta de Seguro"));
        QCOMPARE(w->PageControl1->tabText(0), QString("Detalhes"));
        QCOMPARE(w->PageControl1->tabText(1), QString("Listagem"));
        QStringList inner;
        for (int i = 0; i < w->pgcDetalhes->count(); ++i)
            inner << w->pgcDetalhes->tabText(i);
        QCOMPARE(inner, QStringList({"Capa", "Detalhes do Veículo", "Detalhes Financeiro", "Resumo da Propósta",
                                     "Dados do Comissionamento"}));
        QCOMPARE(w->PageControl1->currentWidget(), w->tsDetalhes);
        QCOMPARE(w->pgcDetalhes->currentWidget(), w->capa);
        // The button states are compared as one string, so a change to any button shows here.
        QCOMPARE(buttons(*w), QString("10000111"));
        QVERIFY(!w->ModoInclusao);
        QVERIFY(w->tblSeguro->isEmpty());
        // The static_casts give the braced list one element type; controls from the cover, the
        // kind page and the commission page must all be disabled while browsing.
        for (QWidget *c : {static_cast<QWidget *>(ctl(*w, "edtProposta")), static_cast<QWidget *>(ctl(*w, "edtCodCli")),
                           static_cast<QWidget *>(ctl<QComboBox>(*w, "lcbSeguradora")), static_cast<QWidget *>(ctl<QRadioButton>(*w, "rbVida")),
                           static_cast<QWidget *>(ctl<QComboBox>(*w, "lcbFunc1")),
                           static_cast<QWidget *>(ctl<QRadioButton>(*w, "rbCompreensiva")),
                           static_cast<QWidget *>(w->tipo->edtModelAeronave)})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        // Only the two live rows are listed, b before a.
        QCOMPARE(listed(*w), QList<int>({b, a}));
        // The listing starts with the client-name filter selected.
        QVERIFY(w->listagem->grpFiltro->button(PolicyListQuery::NomeCliente)->isChecked());
    }

    void novoStoresTheRowWithItsDefaults()
    {
        auto w = open();
        // Novo stores the row at once, so it already has a key and the table a count of 1 before
        // anything is typed.
        w->btnNovo->click();
        QVERIFY(w->ModoInclusao);
        QCOMPARE(w->modo(), TfrmSeguro::Inserindo);
        QCOMPARE(buttons(*w), QString("00110110"));
        // Focus goes to the remittance date.
        QVERIFY(ctl(*w, "edtDtRemessa")->hasFocus());
        QVERIFY(ctl<QRadioButton>(*w, "rbSaude")->isEnabled() && ctl(*w, "edtProposta")->isEnabled());
        const int cod = w->tblSeguro->key().toInt();
        QVERIFY(cod > 0);
        QCOMPARE(count("select count(*) from cadseguros"), 1);
        QSqlQuery q = Sql::exec("select * from cadseguros where codseguros = ?", {cod});
        QVERIFY(q.next());
        const QSqlRecord r = q.record();
        QCOMPARE(r.value("status").toString(), QString("P"));
        QCOMPARE(r.value("acessorio").toString(), QString("N"));
        QCOMPARE(r.value("cobertura_vidros").toString(), QString("NENHUMA"));
        QCOMPARE(r.value("cobertura").toString(), QString("COMPREENSIVA"));
        QCOMPARE(r.value("cambio").toString(), QString("MECÂNICO"));
        // Today comes from the fixture's clock, so both dates are fixed.
        QCOMPARE(r.value("dtcadastro").toDate(), Today);
        QCOMPARE(r.value("dtremessa").toDate(), Today);
        QCOMPARE(r.value("usuario").toString(), QString("ADMIN"));
        // The user name and code are filled without typing; logicalDelete shows the same fields
        // following the logged-in session.
        QCOMPARE(r.value("codusur").toInt(), 7);
        QCOMPARE(r.value("custo_apolice").toDouble(), 60.0);
        // Every money column must be written as a non-null 0, not left empty.
        for (const char *column : {"premio_auto", "premio_24hs", "premio_rcf", "premio_app", "premio_acess",
                                   "premio_liq_auto", "premio_liq_acess", "premio_liq_rcf", "premio_liq_app",
                                   "premio_liq_24hs", "premio_liq_total", "premio_total", "vl_entrada", "vl_parcelas",
                                   "desconto", "iof", "premio_DMH", "adic_fracionamento"}) {
            QVERIFY2(!r.value(column).isNull(), column);
            QCOMPARE(r.value(column).toDouble(), 0.0);
        }
        QCOMPARE(ctl(*w, "edtUsuario")->text(), QString("ADMIN"));
        QCOMPARE(ctl(*w, "edtCodSeguros")->text(), QString::number(cod));
        // The default policy cost of 60 also shows, formatted, on the screen.
        QCOMPARE(ctl(*w, "edtCustoApolice")->text(), QString("60,00"));
    }

    void abandoningANewPolicy_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes deletes only the policy row") << true;
        QTest::newRow("No keeps inserting") << false;
    }
    void abandoningANewPolicy()
    {
        QFETCH(bool, yes);
        auto w = open();
        novo(*w, "VIDA");
        const int cod = w->tblSeguro->key().toInt();
        // A dependent is inserted so the test can see what Cancelar does with rows of another
        // table.
        type(*w, w->tipo->dependentes->edtDependente, "PEDRO");
        w->tipo->dependentes->btnInserirDependente->click();
        ModalAnswer answer(yes ? QMessageBox::Yes : QMessageBox::No);
        // On a new policy Cancelar asks before deleting, since the row is already stored.
        w->btnCancelar->click();
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), QString("Isso irá excluir este registro. Deseja realmente excluir?"));
        QCOMPARE(answer.caption(), QString("Atenção"));
        QCOMPARE(answer.icon(), QMessageBox::Question);
        QCOMPARE(count("select count(*) from cadseguros where codseguros = ?", {cod}), yes ? 0 : 1);
        // The dependent row stays in both cases: Yes deletes only the cadseguros row.
        QCOMPARE(count("select count(*) from cadsegurosdependentes where codseguro = ?", {cod}), 1);
        QCOMPARE(w->ModoInclusao, !yes);
        // Yes returns to browsing; No stays in insert mode with the same buttons and fields
        // enabled.
        QCOMPARE(buttons(*w), yes ? QString("10000111") : QString("00110110"));
        QCOMPARE(ctl(*w, "edtProposta")->isEnabled(), !yes);
    }

    void salvarStoresWhatWasTyped()
    {
        auto w = open();
        novo(*w);
        // Dates are typed as ddMMyyyy digits: 10032024 is stored as 10 March 2024.
        type(*w, ctl(*w, "edtDtRemessa"), "10032024");
        // The apostrophe must reach the row unchanged.
        type(*w, ctl(*w, "edtProposta"), "A'B-77");
        type(*w, ctl(*w, "edtNumItem"), "3");
        type(*w, ctl(*w, "edtApolice"), "445566");
        // Typing a client code looks the client up and fills its name, city and type.
        type(*w, ctl(*w, "edtCodCli"), "2");
        QCOMPARE(ctl(*w, "edtCliente")->text(), QString("MARIA SOUZA"));
        QCOMPARE(ctl(*w, "edtCidade")->text(), QString("SANTOS"));
        QCOMPARE(ctl<QLabel>(*w, "pnlTipoCliente")->text(), QString("PESSOA FISICA"));
        // Choosing the insurer fills its address fields from its record.
        pick(ctl<QComboBox>(*w, "lcbSeguradora"), "ALLIANZ");
        QCOMPARE(ctl(*w, "edtSegBairro")->text(), QString("JARDINS"));
        pick(ctl<QComboBox>(*w, "lcbRamo"), "AUTOMOVEL");
        pick(ctl<QComboBox>(*w, "lcbFunc2"), "BRUNO VENDEDOR");
        pick(ctl<QComboBox>(*w, "lcbCorretor"), "CORRETORA CENTRAL");
        QCOMPARE(ctl<QComboBox>(*w, "lcbFunc1")->count(), 2); // only producers who earn commission
        ctl<QPlainTextEdit>(*w, "memObs")->setPlainText("CLIENTE ANTIGO");
        const int cod = w->tblSeguro->key().toInt();
        w->btnSalvar->click();
        QCOMPARE(w->modo(), TfrmSeguro::Navegando);
        QVERIFY(!w->ModoInclusao);
        QCOMPARE(buttons(*w), QString("10000111"));
        QVERIFY(!ctl(*w, "edtProposta")->isEnabled());
        // The picked combos are stored as the codes of the chosen items, the typed fields as
        // typed.
        QSqlQuery q = Sql::exec("select dtremessa, proposta, numitem, apolice, codcli, codseguradora, codramo, codfunc2, "
                                "codcorretor1, obs, especie from cadseguros where codseguros = ?",
                                {cod});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDate(), QDate(2024, 3, 10));
        QCOMPARE(q.value(1).toString(), QString("A'B-77"));
        QCOMPARE(q.value(2).toInt(), 3);
        QCOMPARE(q.value(3).toInt(), 445566);
        QCOMPARE(q.value(4).toInt(), 2);
        QCOMPARE(q.value(5).toInt(), 2);
        QCOMPARE(q.value(6).toInt(), 1);
        QCOMPARE(q.value(7).toInt(), 2);
        QCOMPARE(q.value(8).toInt(), 1);
        QCOMPARE(q.value(9).toString(), QString("CLIENTE ANTIGO"));
        // especie is VEICULOS for a vehicle policy without being typed anywhere.
        QCOMPARE(q.value(10).toString(), QString("VEICULOS"));
        QVERIFY(listed(*w).contains(cod));
    }

    void endOfCover_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QDate>("fim");
        // The end of cover is 365 days after the start: 01/03/2024 gives 01/03/2025, but
        // 01/01/2024, with 29 February inside the year, gives 31/12/2024.
        QTest::newRow("a plain year") << "01032024" << QDate(2025, 3, 1);
        QTest::newRow("over 29 February") << "01012024" << QDate(2024, 12, 31);
    }
    void endOfCover()
    {
        QFETCH(QString, inicio);
        QFETCH(QDate, fim);
        auto w = open();
        novo(*w);
        type(*w, ctl(*w, "edtInicioVigencia"), inicio);
        // The end date shows as soon as the start is typed, before Salvar stores it.
        QCOMPARE(ctl(*w, "edtFimVigencia")->text(), fim.toString("dd/MM/yyyy"));
        w->btnSalvar->click();
        QCOMPARE(stored(w->tblSeguro->key().toInt(), "fimvigencia").toDate(), fim);
    }

    void blankProposalAndItem()
    {
        auto w = open();
        novo(*w);
        // A blank proposal becomes 0 and a blank item becomes 1, and neither blocks Salvar.
        type(*w, ctl(*w, "edtProposta"), "");
        type(*w, ctl(*w, "edtNumItem"), "");
        QCOMPARE(ctl(*w, "edtProposta")->text(), QString("0"));
        QCOMPARE(ctl(*w, "edtNumItem")->text(), QString("1"));
        QVERIFY(w->btnSalvar->isEnabled());
    }

    void proposalCheckOfANewPolicy()
    {
        insertPolicy({{"proposta", "500"}, {"numitem", 1}});
        auto w = open();
        novo(*w);
        type(*w, ctl(*w, "edtProposta"), "500");
        ModalAnswer warning(QMessageBox::Ok);
        // The check runs when the item is entered after the proposal; the duplicate pair 500/1
        // warns and disables Salvar.
        type(*w, ctl(*w, "edtNumItem"), "1");
        QVERIFY(warning.answered());
        QCOMPARE(warning.text(), QString("Já existe um seguro com esse número de propósta cadastrada para esse item."));
        QCOMPARE(warning.caption(), QString("Atenção"));
        QCOMPARE(warning.icon(), QMessageBox::Warning);
        QVERIFY(!w->btnSalvar->isEnabled());
        // Another item of the same proposal is free.
        type(*w, ctl(*w, "edtNumItem"), "2");
        QVERIFY(w->btnSalvar->isEnabled());
        w->btnSalvar->click();
        // The first policy and the new item 2 make two rows with proposal 500.
        QCOMPARE(count("select count(*) from cadseguros where proposta = '500'"), 2);
    }

    void proposalCheckOfAnEditedPolicy()
    {
        const int own = insertPolicy({{"proposta", "600"}, {"numitem", 1}});
        insertPolicy({{"proposta", "600"}, {"numitem", 2}, {"codcli", 2}});
        auto w = open();
        // The edited policy owns the pair 600/1; the other row holds 600/2.
        QVERIFY(choose(*w, own));
        w->btnAlterar->click();
        // Leaving its own pair unchanged is no duplicate.
        type(*w, ctl(*w, "edtProposta"), "600");
        type(*w, ctl(*w, "edtNumItem"), "1");
        QVERIFY(w->btnSalvar->isEnabled());
        ModalAnswer warning(QMessageBox::Ok);
        // Moving to the other row's item is a duplicate, which warns and disables Salvar again.
        type(*w, ctl(*w, "edtNumItem"), "2");
        QVERIFY(warning.answered());
        QVERIFY(!w->btnSalvar->isEnabled());
    }

    void duplicateMetAtTheDatabase()
    {
        auto w = open();
        novo(*w);
        type(*w, ctl(*w, "edtProposta"), "700");
        type(*w, ctl(*w, "edtNumItem"), "1");
        type(*w, ctl(*w, "edtApolice"), "123");
        QVERIFY(w->btnSalvar->isEnabled());
        // Another workstation saves the same pair first.
        insertPolicy({{"proposta", "700"}, {"numitem", 1}, {"codcli", 2}});
        ModalAnswer warning(QMessageBox::Ok);
        // Salvar meets the duplicate at the database even though the field check had passed.
        w->btnSalvar->click();
        QVERIFY(warning.answered());
        QCOMPARE(warning.text(), QString("Já existe um seguro com esse número de propósta cadastrada para esse item."));
        // Nothing is lost: still inserting, what was typed still there.
        QCOMPARE(w->modo(), TfrmSeguro::Inserindo);
        QVERIFY(w->ModoInclusao);
        QCOMPARE(ctl(*w, "edtApolice")->text(), QString("123"));
        // The edit stays open, so correcting the item and pressing Salvar again stores the row
        // with what was typed, apolice 123 included.
        QVERIFY(w->tblSeguro->isEditing());
        type(*w, ctl(*w, "edtNumItem"), "2");
        w->btnSalvar->click();
        QCOMPARE(w->modo(), TfrmSeguro::Navegando);
        const int cod = w->tblSeguro->key().toInt();
        QCOMPARE(stored(cod, "numitem").toInt(), 2);
        QCOMPARE(stored(cod, "apolice").toInt(), 123);
    }

    void storeAndEditMeetsTheDuplicateToo()
    {
        auto w = open();
        novo(*w);
        type(*w, ctl(*w, "edtProposta"), "800");
        type(*w, ctl(*w, "edtNumItem"), "1");
        insertPolicy({{"proposta", "800"}, {"numitem", 1}, {"codcli", 2}});
        ModalAnswer warning(QMessageBox::Ok);
        // Other windows reach the policy through CurrentPolicy; storeAndEdit reports the duplicate
        // by returning false and leaves the edit and insert mode open.
        CurrentPolicy *policy = w.get();
        QVERIFY(!policy->storeAndEdit());
        QVERIFY(warning.answered());
        QVERIFY(w->tblSeguro->isEditing());
        QCOMPARE(w->modo(), TfrmSeguro::Inserindo);
    }

    void alterarThenCancelarDiscards()
    {
        const int cod = insertPolicy({{"apolice", 111}});
        auto w = open();
        QVERIFY(choose(*w, cod));
        QCOMPARE(buttons(*w), QString("11000111"));
        QVERIFY(!ctl(*w, "edtApolice")->isEnabled());
        w->btnAlterar->click();
        QCOMPARE(w->modo(), TfrmSeguro::Alterando);
        QCOMPARE(buttons(*w), QString("00111110"));
        QVERIFY(!ctl<QRadioButton>(*w, "rbSaude")->isEnabled()); // the kind of a saved policy never changes
        type(*w, ctl(*w, "edtApolice"), "222");
        // Cancelar on an existing policy discards the edit without a question; field and row keep
        // 111.
        w->btnCancelar->click();
        QCOMPARE(w->modo(), TfrmSeguro::Navegando);
        QCOMPARE(ctl(*w, "edtApolice")->text(), QString("111"));
        QCOMPARE(stored(cod, "apolice").toInt(), 111);
        // Alterar and Salvar store the change.
        QVERIFY(choose(*w, cod));
        w->btnAlterar->click();
        type(*w, ctl(*w, "edtApolice"), "333");
        w->btnSalvar->click();
        QCOMPARE(stored(cod, "apolice").toInt(), 333);
    }

    void clientLookupAsksForTheSearch()
    {
        auto w = open();
        novo(*w);
        ModalAnswer no(QMessageBox::No);
        // Code 99 matches no client; answering No leaves the client name blank.
        type(*w, ctl(*w, "edtCodCli"), "99");
        QVERIFY(no.answered());
        QCOMPARE(no.text(), QString("Não foi encontra esse cliente. Deseja procurar em uma lista?"));
        QCOMPARE(no.icon(), QMessageBox::Question);
        QCOMPARE(ctl(*w, "edtCliente")->text(), QString());

        // Yes: the search lists the clients; the one chosen is looked up and the row stored at once.
        const int cod = w->tblSeguro->key().toInt();
        ModalAnswer yes(QMessageBox::Yes);
        QStringList shown;
        // The handler runs when the search dialog opens: typing MAR narrows the list to one
        // client, and Return on its first row picks it.
        ModalAnswer search([&shown](QWidget *dialog) {
            auto *d = qobject_cast<TfrmProcCliente *>(dialog);
            QVERIFY(d);
            QTest::keyClicks(d->Edit1, "MAR");
            for (int r = 0; r < d->qryLista->rowCount(); ++r)
                shown << d->qryLista->value(r, "cliente").toString();
            d->DBGrid1->setCurrentIndex(d->qryLista->index(0, 0));
            QTest::keyClick(d->DBGrid1, Qt::Key_Return);
        });
        type(*w, ctl(*w, "edtCodCli"), "98");
        QVERIFY(yes.answered());
        QVERIFY(search.answered());
        QCOMPARE(search.caption(), QString("Procura de Clientes"));
        QCOMPARE(shown, QStringList({"MARIA SOUZA"}));
        // The picked client's code 2 replaces 98 and the row is stored at once, while insert mode
        // and the edit stay open.
        QCOMPARE(ctl(*w, "edtCodCli")->text(), QString("2"));
        QCOMPARE(ctl(*w, "edtCliente")->text(), QString("MARIA SOUZA"));
        QCOMPARE(stored(cod, "codcli").toInt(), 2);
        QVERIFY(w->ModoInclusao);
        QVERIFY(w->tblSeguro->isEditing());
    }

    void searchChoiceOnAnEmptyListAsksAgain()
    {
        auto w = open();
        novo(*w);
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer search([](QWidget *dialog) {
            auto *d = qobject_cast<TfrmProcCliente *>(dialog);
            // Waits until the dialog is active so the keys go to its edit.
            QVERIFY(QTest::qWaitForWindowActive(d));
            d->Edit1->setFocus();
            QTest::keyClicks(d->Edit1, "NINGUEM");
            QCOMPARE(d->qryLista->rowCount(), 0);
            // Chosen from the dialog's own loop: the question that follows is answered from there.
            QTimer::singleShot(0, d, [d] { QTest::keyClick(d->Edit1, Qt::Key_Return); });
        });
        // Return on an empty list picks nothing, so the question is asked again; No ends it.
        ModalAnswer again(QMessageBox::No);
        type(*w, ctl(*w, "edtCodCli"), "98");
        QVERIFY(search.answered());
        QVERIFY(again.answered());
        QCOMPARE(again.text(), QString("Não foi encontra esse cliente. Deseja procurar em uma lista?"));
        // The code ends as 0, not the 98 typed.
        QCOMPARE(ctl(*w, "edtCodCli")->text(), QString("0"));
    }

    void searchClosedWithSairKeepsTheCode()
    {
        auto w = open();
        novo(*w);
        type(*w, ctl(*w, "edtCodCli"), "1");
        ModalAnswer yes(QMessageBox::Yes);
        // Sair closes the search without a choice.
        ModalAnswer search([](QWidget *dialog) { qobject_cast<TfrmProcCliente *>(dialog)->btnSair->click(); });
        type(*w, ctl(*w, "edtCodCli"), "97");
        QVERIFY(search.answered());
        // The unknown code typed stays in the field and is stored as it is.
        QCOMPARE(ctl(*w, "edtCodCli")->text(), QString("97"));
        QCOMPARE(stored(w->tblSeguro->key().toInt(), "codcli").toInt(), 97);
    }

    void deleteGuards_data()
    {
        QTest::addColumn<QVariantHash>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("producer commission") << QVariantHash{{"lanc_comiss3", "S"}}
                                             << "Não posso excluir esse registro por conta de existirem lançamentos de comissão.";
        // This row is also issued, yet the commission message comes: commission launches are
        // checked before the status.
        QTest::newRow("broker commission") << QVariantHash{{"lanc_comiss_corr1", "S"}, {"status", "E"}}
                                           << "Não posso excluir esse registro por conta de existirem lançamentos de comissão.";
        // An issued row with no commission flag set meets the status rule instead.
        QTest::newRow("issued") << QVariantHash{{"status", "E"}, {"lanc_comiss1", "N"}}
                                << "Não posso excluir esse registro por conta de não estar mais como pendente.";
        QTest::newRow("cancelled") << QVariantHash{{"status", "C"}}
                                   << "Não posso excluir esse registro por conta de não estar mais como pendente.";
    }
    void deleteGuards()
    {
        QFETCH(QVariantHash, row);
        QFETCH(QString, message);
        const int cod = insertPolicy(row);
        auto w = open();
        QVERIFY(choose(*w, cod));
        w->btnAlterar->click();
        // Yes answers the confirmation asked first; Ok answers the refusal that follows it.
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer refused(QMessageBox::Ok);
        w->btnExcluir->click();
        QCOMPARE(yes.text(), QString("Deseja realmente excluir esta propósta?"));
        QVERIFY(refused.answered());
        QCOMPARE(refused.text(), message);
        QCOMPARE(refused.icon(), QMessageBox::Warning);
        // A refused delete changes nothing: the client stays 1, there is no exclusion date, and
        // the window is still Alterando.
        QCOMPARE(stored(cod, "codcli").toInt(), 1);
        QVERIFY(stored(cod, "dtexclusao").isNull());
        QCOMPARE(w->modo(), TfrmSeguro::Alterando);
    }

    void logicalDelete()
    {
        const int cod = insertPolicy({{"lanc_comiss1", "N"}});
        // A receivable for the policy, to show that deleting leaves it in place.
        Sql::exec("insert into contasreceber (codseguros, codcli, parcela, vlliq) values (?, 1, '0', 100)", {cod});
        // The session user 9, O'BRIEN, must reach the exclusion fields with the apostrophe intact.
        TestSession::logIn(9, "O'BRIEN");
        auto w = open();
        QVERIFY(choose(*w, cod));
        w->btnAlterar->click();
        {
            ModalAnswer no(QMessageBox::No);
            w->btnExcluir->click();
            QVERIFY(no.answered());
            QCOMPARE(stored(cod, "codcli").toInt(), 1);
        }
        ModalAnswer yes(QMessageBox::Yes);
        w->btnExcluir->click();
        QVERIFY(yes.answered());
        // The delete is logical: codcli becomes 0, the client moves to codcliorig, and the
        // exclusion date, time and user are set while the row stays.
        QSqlQuery q = Sql::exec("select codcli, codcliorig, dtexclusao = current_date, hrexclusao is not null, "
                                "codusurexclusao, usurexclusao from cadseguros where codseguros = ?",
                                {cod});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toInt(), 1);
        QCOMPARE(q.value(4).toInt(), 9);
        QCOMPARE(q.value(5).toString(), QString("O'BRIEN"));
        QCOMPARE(w->modo(), TfrmSeguro::Navegando);
        QVERIFY(!ctl(*w, "edtApolice")->isEnabled());
        // The deleted policy drops out of the listing, and its receivable row is still there.
        QVERIFY(!listed(*w).contains(cod));
        QCOMPARE(count("select count(*) from contasreceber where codseguros = ?", {cod}), 1);
    }

    void statusSetBackToPendingMakesItDeletable()
    {
        const int cod = insertPolicy({{"status", "E"}});
        auto w = open();
        QVERIFY(choose(*w, cod));
        // Points the listing at the row so setStatus changes that policy.
        QVERIFY(point(*w, cod));
        // With its status set back to P the issued policy passes the pending rule and can be
        // deleted.
        w->listagem->setStatus("P");
        w->btnAlterar->click();
        ModalAnswer yes(QMessageBox::Yes);
        w->btnExcluir->click();
        QVERIFY(yes.answered());
        QCOMPARE(stored(cod, "codcli").toInt(), 0);
    }

    void commissionButtonsNeedANetPremium()
    {
        auto w = open();
        novo(*w);
        ModalAnswer warning(QMessageBox::Ok);
        // With the net total still 0 from Novo, the producer button refuses with a warning.
        ctl<QPushButton>(*w, "btnProdutor1")->click();
        QVERIFY(warning.answered());
        QCOMPARE(warning.text(), QString("Não há valor lançado no campo \"Prêmio Liq Total\"."));
        QCOMPARE(warning.icon(), QMessageBox::Warning);
        // A net total of 500 gets the broker button past that check.
        w->tblSeguro->setValue("premio_liq_total", 500.0);
        // Until the commission windows exist, the not-yet-available message.
        ModalAnswer notYet(QMessageBox::Ok);
        ctl<QPushButton>(*w, "btnComissCorretor")->click();
        QVERIFY(notYet.answered());
        QCOMPARE(notYet.text(), QString("Função ainda não disponível nesta versão."));
    }

    void commissionLookupLocks()
    {
        // lanc_comiss2 S marks commission as launched for producer 2 only.
        const int cod = insertPolicy({{"lanc_comiss2", "S"}, {"codfunc2", 2}, {"codfunc1", 1}});
        auto w = open();
        QVERIFY(choose(*w, cod));
        w->btnAlterar->click();
        showPage(*w, w->comissao);
        // Entering producer 1 leaves it enabled; entering producer 2, whose commission is
        // launched, warns and disables its combo.
        enter(*w, ctl<QComboBox>(*w, "lcbFunc1"));
        QVERIFY(ctl<QComboBox>(*w, "lcbFunc1")->isEnabled());
        ModalAnswer warning(QMessageBox::Ok);
        enter(*w, ctl<QComboBox>(*w, "lcbFunc2"));
        QVERIFY(warning.answered());
        QCOMPARE(warning.text(), QString("Existem lançamentos de comissão nesse produtor. Não posso permitir alterá-lo."));
        QVERIFY(!ctl<QComboBox>(*w, "lcbFunc2")->isEnabled());
    }

    void currentPolicyForOtherWindows()
    {
        // Producer 3 is employee 2 and the broker is 1; producer 1 is left unset, so its code
        // reads null below.
        const int cod = insertPolicy({{"codfunc3", 2}, {"codcorretor1", 1}, {"premio_liq_total", 1280.5}});
        auto w = open();
        QVERIFY(choose(*w, cod));
        w->btnAlterar->click();
        CurrentPolicy *p = w.get();
        QCOMPARE(p->policyCode().toInt(), cod);
        QCOMPARE(p->clientCode().toInt(), 1);
        QCOMPARE(p->kind(), QString("VEICULOS"));
        QCOMPARE(p->netPremium(), 1280.5);
        QCOMPARE(p->party(CurrentPolicy::Producer3).code.toInt(), 2);
        QCOMPARE(p->party(CurrentPolicy::Producer3).name, QString("BRUNO VENDEDOR"));
        QCOMPARE(p->party(CurrentPolicy::Broker).name, QString("CORRETORA CENTRAL"));
        QVERIFY(p->party(CurrentPolicy::Producer1).code.isNull());
        // A commission window closing: the flag, the row stored with what was typed, editing again.
        type(*w, ctl(*w, "edtApolice"), "9090");
        p->setCommissionFlag(CurrentPolicy::Producer3, "S");
        // storeAndEdit returns true when the store succeeds, and the flag and 9090 then read back
        // from the row.
        QVERIFY(p->storeAndEdit());
        // Locking the slot disables producer 3's combo; unlocking enables it again.
        p->setSlotLocked(CurrentPolicy::Producer3, true);
        QCOMPARE(stored(cod, "lanc_comiss3").toString(), QString("S"));
        QCOMPARE(stored(cod, "apolice").toInt(), 9090);
        QVERIFY(w->tblSeguro->isEditing());
        QCOMPARE(p->commissionFlag(CurrentPolicy::Producer3), QString("S"));
        QVERIFY(!ctl<QComboBox>(*w, "lcbFunc3")->isEnabled());
        p->setSlotLocked(CurrentPolicy::Producer3, false);
        QVERIFY(ctl<QComboBox>(*w, "lcbFunc3")->isEnabled());
    }

    void imprimirWhileInserting()
    {
        auto w = open();
        novo(*w);
        ModalAnswer warning(QMessageBox::Ok);
        // Printing needs a policy chosen from the listing and opened with Alterar, so it warns
        // while inserting.
        w->btnImprimir->click();
        QVERIFY(warning.answered());
        QCOMPARE(warning.text(), QString("Primeiro localize esta apólice na listagem e selecione alterar."));
    }

    void cadastrosMenu()
    {
        auto w = open();
        QStringList captions;
        // The menu blocks inside btnCadastrosClick, so this timer fires from the menu's own loop,
        // reads its captions and closes it to let the call return.
        QTimer::singleShot(0, [&] {
            if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : m->actions())
                    captions << a->text();
                m->close();
            }
        });
        w->btnCadastrosClick();
        QCOMPARE(captions, QStringList({"Cadastro de Clientes", "Cadastro de Funcionários", "Cadastro de Ramos",
                                        "Cadastro de Seguradora", "Cadastro de Uso", "Cadastro de Corretores",
                                        "Cadastro de Coberturas"}));
        // The button's tooltip points to a right click.
        QCOMPARE(w->btnCadastros->toolTip(), QString("Clique com o botão direito aqui"));
    }
};

QTEST_MAIN(TstSeguroRegistro)
#include "tst_seguroregistro.moc"
