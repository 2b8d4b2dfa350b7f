// The producer commission windows: opening on a slot's producer (or refusing without one), Novo and
// its defaults, the commission rule and the field exits, Salvar with its checks for new entries,
// Alterar, Cancelar, the list's menu with its paid refusals, closing (flag, stored policy, look-up
// lock), and how the four slots differ.
#include "commissionfixture.h"
#include "commissions/tfrmcomissaoprodutor.h"
#include "forms/windowrunner.h"
#include "shell/windowtable.h"
#include <QAction>
#include <QBrush>
#include <optional>

using namespace CommissionFixture;

// Each test starts from seed() with the test clock installed. The windows under test are opened
// for one producer slot of a policy being edited.
class TstComissaoProdutor : public QObject
{
    Q_OBJECT

    Clock m_clock;

    using Window = TfrmComissaoProdutor;

    // An entry as the settlement or another workstation left it; returns its code.
    static int insertEntry(int codseguros, int codfunc, const QDate &vencimento, int parcela, double valor = 50.0,
                           const QDate &pagamento = QDate(), double base = 1000.0)
    {
        // Every entry gets 5 % and zero side percentages and is attributed to user 3 'OUTRO', so
        // tests can check that another user's authorship survives an edit. An invalid payment date
        // is written as a null date, meaning the entry is still open.
        Sql::exec("insert into comissao_produtor (codfunc, codseguros, parcela, dtvencimento, dtpagamento, "
                  "vlbasecomissao, percomiss, perrcf, perapp, per24hs, vlcomissao, codusur, usuario) "
                  "values (?, ?, ?, ?, ?, ?, 5, 0, 0, 0, ?, 3, 'OUTRO')",
                  {codfunc, codseguros, parcela, vencimento, pagamento.isValid() ? QVariant(pagamento) : Sql::nullDate(),
                   base, valor});
        return Sql::scalar("select last_insert_id()").toInt();
    }
    static int entries(int codseguros, int codfunc)
    {
        // This counts entries per policy and producer. The duplicate and slot tests depend on
        // this, since other producers' or other policies' entries must not count.
        return count("select count(*) from comissao_produtor where codseguros = ? and codfunc = ?", {codseguros, codfunc});
    }
    // Novo, the percentage and the fields given, then Salvar.
    static void enterEntry(Window &w, const QString &percentual, const QString &vencimento, const QString &parcela)
    {
        CommissionEntryPanel *p = w.pnlComissao;
        p->btnNovo->click();
        typeInto(p->edtPercComiss, percentual, p->edtPercRCF);
        typeInto(p->edtData, vencimento, p->edtVlComissao);
        typeInto(p->edtParcela, parcela, p->edtData);
        p->btnSalvar->click();
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        SystemServices::setInstance(&m_clock);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void init() { seed(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensOnTheSlotsProducer()
    {
        const int cod = savedPolicy(1234.5);
        // Producer 2's two entries give 30,25 + 20,00 = 50,25. Producer 1's 99,00 on the same
        // policy must stay out of both the total and the list.
        insertEntry(cod, 2, QDate(2024, 4, 10), 1, 30.25);
        insertEntry(cod, 2, QDate(2024, 5, 10), 2, 20.0);
        insertEntry(cod, 1, QDate(2024, 5, 10), 1, 99.0); // another producer's
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer2);
        QCOMPARE(w->windowTitle(), QString("Comissão do Produtor 2"));
        QCOMPARE(w->edtProdutor->text(), QString("BRUNO VENDEDOR"));
        QCOMPARE(w->edtValorBase->text(), QString("1.234,50"));
        QCOMPARE(w->edtTotalComissao->text(), QString("50,25"));
        QCOMPARE(w->qryComissao->rowCount(), 2);
        // The list is ordered by due date, so the April entry comes first.
        QCOMPARE(w->qryComissao->value(0, "dtvencimento").toDate(), QDate(2024, 4, 10));
        QStringList titles;
        for (int c = 0; c < w->qryComissao->columnCount(); ++c)
            titles << w->qryComissao->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Dt. Vencimento", "Dt. Pagamento", "Comissão", "Base Comiss.",
                                      "Usuário Lancamento", "Parcela"}));
        QCOMPARE(w->pnlComissao->title(), QString("Dados para Inserir Comissão"));
        // When browsing, only Novo, the first of the four buttons, is on. All typed fields,
        // including the ones typedFields(true) adds, stay disabled.
        QCOMPARE(panelButtons(w->pnlComissao), QString("1000"));
        QVERIFY(w->btnSair->isEnabled());
        QCOMPARE(w->btnSair->text(), QString("S&air"));
        for (QWidget *f : w->pnlComissao->typedFields(true))
            QVERIFY2(!f->isEnabled(), qPrintable(f->objectName()));
        QVERIFY(w->pnlComissao->edtBaseComissao->isReadOnly());
        QCOMPARE(w->modo(), Window::Navegando);
    }

    void noProducerInTheSlot()
    {
        const int cod = savedPolicy();
        auto seguro = editing(cod);
        ModalAnswer warning(QMessageBox::Ok);
        // A slot without a producer gives no window: create returns nullptr after the warning
        // naming "Produtor 3:". The slot's flag is left unwritten.
        QCOMPARE(Window::create(seguro.get(), seguro.get(), CurrentPolicy::Producer3), nullptr);
        QVERIFY(warning.answered());
        QCOMPARE(warning.caption(), QString("Atenção"));
        QCOMPARE(warning.icon(), QMessageBox::Warning);
        QVERIFY(warning.text().contains("Produtor 3:"));
        QVERIFY(stored(cod, "lanc_comiss3").toString().isEmpty());
    }

    // The policy window's buttons open the windows registered in the shell's table, after the
    // zero-premium check.
    void opensFromThePolicyWindowsButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << "btnProdutor1" << "TfrmComissaoProdutor" << "Comissão do Produtor 1";
        QTest::newRow("2") << "btnProdutor2" << "TfrmComissaoProdutor" << "Comissão do Produtor 2";
        QTest::newRow("broker") << "btnComissCorretor" << "TfrmClacComissCorretora"
                                << "Cálculo de Comissão da Corretora";
    }
    void opensFromThePolicyWindowsButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        // The shell's window table is set up first, so the policy window's buttons find the
        // registered commission windows.
        WindowTable::factory("OpSeguros"); // the shell's table in place
        // The three flags start null. The "N" read afterwards can only come from the window's
        // closing.
        const int cod = savedPolicy(1000.0, {{"lanc_comiss1", Sql::nullString()}, {"lanc_comiss2", Sql::nullString()},
                                             {"lanc_comiss_corr1", Sql::nullString()}});
        auto seguro = editing(cod);
        showPage(*seguro, seguro->comissao);
        QString seen, title;
        // The opened window is caught when it shows. Its class and caption are recorded, and then
        // it is closed through its own Sair so that closing runs.
        ModalAnswer window([&](QWidget *w) {
            seen = QString::fromLatin1(w->metaObject()->className());
            title = w->windowTitle();
            w->findChild<QPushButton *>("btnSair")->click();
        });
        ctl<QPushButton>(*seguro, qPrintable(button))->click();
        QVERIFY(window.answered());
        QCOMPARE(seen, className);
        QCOMPARE(title, caption);
        // The slot is taken from the button's last character: btnProdutor2 gives slot 2.
        QCOMPARE(seguro->commissionFlag(button == "btnComissCorretor" ? CurrentPolicy::Broker
                                                                      : CurrentPolicy::Slot(button.right(1).toInt())),
                 QString("N"));
        // A slot without a producer: the message, no window.
        ModalAnswer warning(QMessageBox::Ok);
        // Slot 4 has no producer on this policy, so its button stops at the warning.
        ctl<QPushButton>(*seguro, "btnProdutor4")->click();
        QVERIFY(warning.answered());
        QVERIFY(warning.text().contains("Produtor 4:"));
    }

    void novoStartsAnEntryWithItsDefaults()
    {
        // The logged-in user, 7 ADMIN, is the one a new entry records as its author.
        TestSession::logIn(7, "ADMIN");
        const int cod = savedPolicy(1280.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        p->btnNovo->click();
        QCOMPARE(w->modo(), Window::Inserindo);
        QCOMPARE(panelButtons(p), QString("0011"));
        QVERIFY(!w->grdComissao->isEnabled());
        for (QWidget *f : p->typedFields(true))
            QVERIFY2(f->isEnabled(), qPrintable(f->objectName()));
        QCOMPARE(w->focusWidget(), p->edtPercComiss);
        // Novo fills in the base from the net premium (1.280,00), zero percentages and amount,
        // instalment 1 and a due date of 14/04/2024. The focus starts on "% Comiss.".
        QCOMPARE(fieldTexts(p), QString("1.280,00|0,00|0,00|0,00|0,00|1|14/04/2024|0,00"));
        // Saving the defaults is accepted as they are: a zero commission with no payment date is a
        // valid new entry.
        p->btnSalvar->click();
        QCOMPARE(w->modo(), Window::Navegando);
        QCOMPARE(panelButtons(p), QString("1000"));
        QVERIFY(w->grdComissao->isEnabled());
        QSqlQuery q = Sql::exec("select codfunc, codseguros, parcela, dtvencimento, dtpagamento, vlbasecomissao, "
                                "percomiss, vlcomissao, codusur, usuario from comissao_produtor");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toInt(), cod);
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toDate(), QDate(2024, 4, 14));
        QVERIFY(q.value(4).isNull());
        QCOMPARE(q.value(5).toDouble(), 1280.0);
        QCOMPARE(q.value(6).toDouble(), 0.0);
        QCOMPARE(q.value(7).toDouble(), 0.0);
        QCOMPARE(q.value(8).toInt(), 7);
        QCOMPARE(q.value(9).toString(), QString("ADMIN"));
        QVERIFY(!q.next());
        QCOMPARE(w->qryComissao->rowCount(), 1);
        QCOMPARE(w->edtTotalComissao->text(), QString("0,00"));
    }

    // Leaving a percentage computes the commission: the commission percentage of the base, the
    // other three stored only.
    void commissionRule_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<QString>("comiss");
        QTest::addColumn<QString>("rcf");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("h24");
        QTest::addColumn<double>("expected");
        // Only the commission percentage acts on the base: 10 % of 200 gives 20,00 whatever RCF,
        // APP or 24hs hold. Those three are stored as typed.
        QTest::newRow("10 % of 200") << 200.0 << "10" << "0" << "0" << "0" << 20.0;
        QTest::newRow("an RCF percentage leaves it") << 200.0 << "10" << "5" << "0" << "0" << 20.0;
        QTest::newRow("every other percentage leaves it") << 200.0 << "10" << "5" << "3,5" << "1" << 20.0;
        QTest::newRow("0 % gives 0") << 200.0 << "0" << "5" << "3" << "2" << 0.0;
        // A blank percentage is shown as "0" and counts as 0 %, giving 0,00.
        QTest::newRow("blank is 0 %") << 200.0 << "" << "5" << "0" << "0" << 0.0;
        // No rounding: 1234,567 × 7,5 / 100 = 92,592525 is stored whole, and only the field shows
        // it rounded.
        QTest::newRow("nothing rounded") << 1234.567 << "7,5" << "0" << "0" << "0" << 1234.567 * 7.5 / 100;
    }
    void commissionRule()
    {
        QFETCH(double, base);
        QFETCH(QString, comiss);
        QFETCH(QString, rcf);
        QFETCH(QString, app);
        QFETCH(QString, h24);
        QFETCH(double, expected);
        const int cod = savedPolicy(base);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        p->btnNovo->click();
        typeInto(p->edtPercComiss, comiss, p->edtPercRCF);
        typeInto(p->edtPercRCF, rcf, p->edtPercAPP);
        typeInto(p->edtPercAPP, app, p->edtPerc24hs);
        typeInto(p->edtPerc24hs, h24, p->edtParcela);
        if (comiss.isEmpty())
            QCOMPARE(p->edtPercComiss->text(), QString("0"));
        QCOMPARE(p->edtVlComissao->text(), Fmt::amount(expected));
        p->btnSalvar->click();
        QSqlQuery q = Sql::exec("select vlbasecomissao, percomiss, perrcf, perapp, per24hs, vlcomissao from comissao_produtor");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), base);
        QCOMPARE(q.value(1).toDouble(), Fmt::amountOrThrow(comiss));
        QCOMPARE(q.value(2).toDouble(), Fmt::amountOrThrow(rcf));
        QCOMPARE(q.value(3).toDouble(), Fmt::amountOrThrow(app));
        QCOMPARE(q.value(4).toDouble(), Fmt::amountOrThrow(h24));
        QCOMPARE(q.value(5).toDouble(), expected);
        // The rule can also be called without a window: 10 % of 200 gives 20. A negative
        // percentage gives 0, not a negative commission.
        QCOMPARE(CommissionEntryPanel::commission(10, 200), 20.0);
        QCOMPARE(CommissionEntryPanel::commission(-5, 200), 0.0);
    }

    void typedCommissionKeptUntilAPercentageIsLeft()
    {
        const int cod = savedPolicy(1000.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        p->btnNovo->click();
        typeInto(p->edtPercComiss, "10", p->edtPercRCF);
        // 10 % of 1000 gives 100,00. The 55,00 typed next overrides it only until a percentage is
        // left again.
        QCOMPARE(p->edtVlComissao->text(), QString("100,00"));
        typeInto(p->edtVlComissao, "55,00", p->edtPercComiss);
        QCOMPARE(p->edtVlComissao->text(), QString("55,00"));
        // Leaving APP, which is not the field named in the comment, recomputes 100,00 too: leaving
        // any percentage recomputes.
        leaveField(p->edtPercAPP); // "% Comiss." left again
        QCOMPARE(p->edtVlComissao->text(), QString("100,00"));
        // A blank amount is not kept blank; the computed 100,00 comes back. The 77,50 typed after
        // it is what Salvar stores.
        typeInto(p->edtVlComissao, "", p->edtData); // blank: computed
        QCOMPARE(p->edtVlComissao->text(), QString("100,00"));
        typeInto(p->edtVlComissao, "77,50", p->edtData);
        p->btnSalvar->click();
        QCOMPARE(Sql::scalar("select vlcomissao from comissao_produtor").toDouble(), 77.5);
    }

    // Salvar while still typing a percentage takes what was typed, as leaving the field would.
    void salvarFinishesTheFieldBeingTyped()
    {
        const int cod = savedPolicy(300.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        p->btnNovo->click();
        // The focus stays on the percentage. Salvar must still apply the exit rule, so 20 % of 300
        // gives 60 without leaving the field.
        typeInto(p->edtPercComiss, "20");
        p->btnSalvar->click();
        QCOMPARE(Sql::scalar("select vlcomissao from comissao_produtor").toDouble(), 60.0);
    }

    void instalmentField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // An instalment of 0 or blank becomes 1 when the field is left, and 3 is kept. The amount
        // typed before is not recomputed by this exit.
        QTest::newRow("0 becomes 1") << "0" << "1";
        QTest::newRow("blank becomes 1") << "" << "1";
        QTest::newRow("3 stays") << "3" << "3";
    }
    void instalmentField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const int cod = savedPolicy();
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        p->btnNovo->click();
        typeInto(p->edtVlComissao, "12,00", p->edtParcela);
        typeInto(p->edtParcela, typed, p->edtData);
        QCOMPARE(p->edtParcela->text(), shown);
        QCOMPARE(p->edtVlComissao->text(), QString("12,00")); // no recomputation
        p->btnSalvar->click();
        QCOMPARE(Sql::scalar("select parcela from comissao_produtor").toString(), shown);
    }

    // A new entry may not repeat the due date or the instalment of the same producer on the policy.
    void duplicateChecksForNewEntries_data()
    {
        QTest::addColumn<int>("otherFunc");
        QTest::addColumn<bool>("otherPolicy");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("parcela");
        QTest::addColumn<QString>("refusal");
        const QString date = "Já existe uma comissão lançada nessa data de vencimento.";
        const QString instalment = "Já existe uma comissão lançada com esse número de parcela.";
        // The existing entry is due 10/05/2024 with instalment 1. A repeated date or a repeated
        // instalment is refused, and when both repeat, the date message wins.
        QTest::newRow("same due date") << 1 << false << "10052024" << "2" << date;
        QTest::newRow("same instalment") << 1 << false << "11052024" << "1" << instalment;
        QTest::newRow("both: the date first") << 1 << false << "10052024" << "1" << date;
        // The checks are scoped to the same producer on the same policy. Another producer's or
        // another policy's entry with the same date and instalment does not block.
        QTest::newRow("another producer's date and instalment") << 2 << false << "10052024" << "1" << QString();
        QTest::newRow("another policy's") << 1 << true << "10052024" << "1" << QString();
        QTest::newRow("neither") << 1 << false << "11052024" << "2" << QString();
    }
    void duplicateChecksForNewEntries()
    {
        QFETCH(int, otherFunc);
        QFETCH(bool, otherPolicy);
        QFETCH(QString, vencimento);
        QFETCH(QString, parcela);
        QFETCH(QString, refusal);
        const int cod = savedPolicy();
        const int outra = savedPolicy(500.0, {{"proposta", "501"}});
        // The existing entry goes on the second policy only in the "another policy" row.
        insertEntry(otherPolicy ? outra : cod, otherFunc, QDate(2024, 5, 10), 1);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        // A ModalAnswer is created only when a refusal is expected.
        std::unique_ptr<ModalAnswer> warning;
        if (!refusal.isEmpty())
            warning = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        enterEntry(*w, "10", vencimento, parcela);
        if (refusal.isEmpty()) {
            // On success producer 1 has one entry on the policy if the existing one was someone
            // else's, or two otherwise. On refusal, at 657, it is one fewer.
            QCOMPARE(entries(cod, 1), otherPolicy || otherFunc != 1 ? 1 : 2);
            QCOMPARE(w->modo(), Window::Navegando);
            return;
        }
        QVERIFY(warning->answered());
        QCOMPARE(warning->text(), refusal);
        QCOMPARE(warning->caption(), QString("Atenção"));
        QCOMPARE(warning->icon(), QMessageBox::Warning);
        QCOMPARE(entries(cod, 1), otherPolicy || otherFunc != 1 ? 0 : 1);
        // The entry stays open as typed.
        QCOMPARE(w->modo(), Window::Inserindo);
        QCOMPARE(w->pnlComissao->edtPercComiss->text(), QString("10"));
        QCOMPARE(panelButtons(w->pnlComissao), QString("0011"));
    }

    void changedEntryMayTakeAnothersDateAndInstalment()
    {
        const int cod = savedPolicy();
        insertEntry(cod, 1, QDate(2024, 5, 10), 1);
        const int segunda = insertEntry(cod, 1, QDate(2024, 6, 10), 2, 50.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        QCOMPARE(panelButtons(p), QString("1000"));
        // By due-date order, row 1 is the June entry. Picking it fills the panel and turns on
        // Alterar next to Novo.
        pick(w->grdComissao, 1);
        QCOMPARE(panelButtons(p), QString("1100"));
        QCOMPARE(p->edtData->text(), QString("10/06/2024"));
        p->btnAlterar->click();
        QCOMPARE(w->modo(), Window::Alterando);
        QCOMPARE(panelButtons(p), QString("0011"));
        QVERIFY(!w->grdComissao->isEnabled());
        // The edited entry takes the first entry's date and instalment. The duplicate checks apply
        // only to new entries, so this is accepted.
        typeInto(p->edtData, "10052024", p->edtVlComissao);
        typeInto(p->edtParcela, "1", p->edtData);
        typeInto(p->edtPercComiss, "8", p->edtPercRCF);
        p->btnSalvar->click();
        QCOMPARE(w->modo(), Window::Navegando);
        QSqlQuery q = Sql::exec("select dtvencimento, parcela, vlcomissao, codusur, usuario from comissao_produtor "
                                "where codcomiss = ?", {segunda});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDate(), QDate(2024, 5, 10));
        QCOMPARE(q.value(1).toInt(), 1);
        // 8 % of the entry's base of 1000 gives 80. The total becomes 50 + 80 = 130,00, and the
        // author stays 3 'OUTRO'.
        QCOMPARE(q.value(2).toDouble(), 80.0);
        QCOMPARE(q.value(3).toInt(), 3); // who entered it stays
        QCOMPARE(q.value(4).toString(), QString("OUTRO"));
        QCOMPARE(entries(cod, 1), 2);
        QCOMPARE(w->edtTotalComissao->text(), QString("130,00"));
        QCOMPARE(panelButtons(p), QString("1000"));
    }

    void cancelarWritesNothing()
    {
        const int cod = savedPolicy();
        const int entrada = insertEntry(cod, 1, QDate(2024, 5, 10), 1, 50.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        p->btnNovo->click();
        typeInto(p->edtPercComiss, "10", p->edtPercRCF);
        // Cancelar ends Novo without a row. Cancelar during Alterar keeps the stored 50 although
        // 20 % of 1000 showed 200,00.
        p->btnCancelar->click();
        QCOMPARE(entries(cod, 1), 1);
        QCOMPARE(w->modo(), Window::Navegando);
        QCOMPARE(panelButtons(p), QString("1000"));
        pick(w->grdComissao, 0);
        p->btnAlterar->click();
        typeInto(p->edtPercComiss, "20", p->edtPercRCF);
        QCOMPARE(p->edtVlComissao->text(), QString("200,00"));
        p->btnCancelar->click();
        QCOMPARE(Sql::scalar("select vlcomissao from comissao_produtor where codcomiss = ?", {entrada}).toDouble(), 50.0);
        QCOMPARE(w->qryComissao->rowCount(), 1);
        QVERIFY(w->grdComissao->isEnabled());
    }

    // The base of the entry last computed is the next new entry's.
    void baseCarriedToTheNextEntry()
    {
        const int cod = savedPolicy(1000.0);
        insertEntry(cod, 1, QDate(2024, 5, 10), 1, 25.0, QDate(), 250.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        CommissionEntryPanel *p = w->pnlComissao;
        // baseAtual starts at the net premium. After an entry with base 250 is recomputed and
        // saved (10 % gives 25,00), it becomes 250 and is what the next Novo offers.
        QCOMPARE(w->baseAtual(), 1000.0);
        pick(w->grdComissao, 0);
        p->btnAlterar->click();
        typeInto(p->edtPercComiss, "10", p->edtPercRCF);
        QCOMPARE(p->edtVlComissao->text(), QString("25,00"));
        p->btnSalvar->click();
        QCOMPARE(w->baseAtual(), 250.0);
        p->btnNovo->click();
        QCOMPARE(p->edtBaseComissao->text(), QString("250,00"));
    }

    void invalidDueDateRefused()
    {
        const int cod = savedPolicy();
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        ModalAnswer error(QMessageBox::Ok);
        // There is no 31st of February. The critical message quotes the date as 31/02/2024, and
        // the entry stays in Inserindo with nothing written.
        enterEntry(*w, "10", "31022024", "1");
        QVERIFY(error.answered());
        QCOMPARE(error.icon(), QMessageBox::Critical);
        QVERIFY(error.text().contains("31/02/2024"));
        QCOMPARE(entries(cod, 1), 0);
        QCOMPARE(w->modo(), Window::Inserindo);
    }

    // The list's menu: a paid entry is neither deleted nor opened; an open one is, after the question.
    void listMenu_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("command");
        QTest::newRow("paid, Excluir") << true << "mnuExcluir";
        QTest::newRow("paid, Alterar") << true << "mnuAlterar";
        QTest::newRow("open, Excluir") << false << "mnuExcluir";
        QTest::newRow("open, Alterar") << false << "mnuAlterar";
    }
    void listMenu()
    {
        QFETCH(bool, paid);
        QFETCH(QString, command);
        const int cod = savedPolicy();
        insertEntry(cod, 1, QDate(2024, 4, 10), 1, 40.0);
        // The target is the May entry, row 1 by due date. It is paid on 01/03/2024 only in the
        // "paid" rows.
        const int alvo = insertEntry(cod, 1, QDate(2024, 5, 10), 2, 60.0, paid ? QDate(2024, 3, 1) : QDate());
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        QAction *action = w->findChild<QAction *>(command);
        QVERIFY(action);
        // The actions are found by object name and checked by text, Excluir or Alterar.
        QCOMPARE(action->text(), QString(command == "mnuExcluir" ? "Excluir" : "Alterar"));
        w->grdComissao->setCurrentIndex(w->qryComissao->index(1, 0));
        const bool excluir = command == "mnuExcluir";
        // A paid entry is refused by both menu commands with a warning. Nothing is deleted and the
        // panel stays browsing.
        if (paid) {
            ModalAnswer warning(QMessageBox::Ok);
            action->trigger();
            QVERIFY(warning.answered());
            QCOMPARE(warning.text(), excluir ? QString("Esta comissão já foi paga. Não posso excluí-la")
                                             : QString("Esta comissão já foi paga. Não posso alterá-la"));
            QCOMPARE(warning.icon(), QMessageBox::Warning);
            QCOMPARE(entries(cod, 1), 2);
            QCOMPARE(panelButtons(w->pnlComissao), QString("1000"));
            return;
        }
        // Alterar from the menu on an open entry selects it like a pick, and the table's key
        // becomes the target's codcomiss.
        if (!excluir) {
            action->trigger();
            QCOMPARE(panelButtons(w->pnlComissao), QString("1100"));
            QCOMPARE(w->tblComissao->key().toInt(), alvo);
            return;
        }
        {
            // Answering No to the question deletes nothing. A second trigger, answered Yes,
            // deletes the entry and confirms with an information box.
            ModalAnswer no(QMessageBox::No);
            action->trigger();
            QVERIFY(no.answered());
            QCOMPARE(no.text(), QString("Deseja excluir esse lançamento de comissão?"));
            QCOMPARE(no.icon(), QMessageBox::Question);
            QCOMPARE(entries(cod, 1), 2);
        }
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer done(QMessageBox::Ok);
        action->trigger();
        QVERIFY(yes.answered() && done.answered());
        QCOMPARE(done.text(), QString("Lançamento excluído com sucesso!!!"));
        QCOMPARE(done.caption(), QString("Informação"));
        QCOMPARE(done.icon(), QMessageBox::Information);
        QCOMPARE(count("select count(*) from comissao_produtor where codcomiss = ?", {alvo}), 0);
        QCOMPARE(w->qryComissao->rowCount(), 1);
        // Only the April entry of 40,00 is left, and the total is read again.
        QCOMPARE(w->edtTotalComissao->text(), QString("40,00"));
    }

    // Double click and "Alterar" do open a paid entry (only the menu refuses it).
    void paidEntryOpensByDoubleClick()
    {
        const int cod = savedPolicy();
        insertEntry(cod, 1, QDate(2024, 5, 10), 1, 60.0, QDate(2024, 3, 1));
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        pick(w->grdComissao, 0);
        // The same paid entry that the menu refuses goes into Alterando through the panel's
        // button.
        w->pnlComissao->btnAlterar->click();
        QCOMPARE(w->modo(), Window::Alterando);
    }

    void emptyListMenuDoesNothing()
    {
        const int cod = savedPolicy();
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
        // With no rows, neither menu command raises a dialog (the cleanup check would catch one),
        // and picking row 0 leaves only Novo on.
        w->mnuExcluir->trigger();
        w->mnuAlterar->trigger();
        pick(w->grdComissao, 0);
        QCOMPARE(panelButtons(w->pnlComissao), QString("1000"));
    }

    // Closing: the slot's flag from the entries, the policy row stored with what was pending on it,
    // the look-up locked while there are entries; a flagged policy can no longer be deleted.
    void closing_data()
    {
        QTest::addColumn<bool>("withEntry");
        QTest::addColumn<bool>("pendingEntry");
        QTest::newRow("with an entry") << true << false;
        QTest::newRow("without entries") << false << false;
        // An entry left open in Novo at closing is dropped. It neither adds a row nor sets the
        // flag.
        QTest::newRow("an entry being entered is dropped") << false << true;
    }
    void closing()
    {
        QFETCH(bool, withEntry);
        QFETCH(bool, pendingEntry);
        // The flag starts opposite to the expected one, so closing must write it.
        const int cod = savedPolicy(1000.0, {{"lanc_comiss1", withEntry ? "N" : "S"}});
        auto seguro = editing(cod);
        // Slot 1's look-up starts locked, so the rows without entries show closing unlock it
        // again.
        seguro->setSlotLocked(CurrentPolicy::Producer1, true);
        // An apolice typed on the policy window without saving. Closing must store it along with
        // the flag.
        type(*seguro, ctl(*seguro, "edtApolice"), "778899");
        {
            auto w = show<Window>(*seguro, CurrentPolicy::Producer1);
            if (withEntry)
                enterEntry(*w, "10", "10052024", "1");
            if (pendingEntry) {
                w->pnlComissao->btnNovo->click();
                typeInto(w->pnlComissao->edtPercComiss, "10", w->pnlComissao->edtPercRCF);
            }
            w->btnSair->click();
            QVERIFY(!w->isVisible());
        }
        const QString flag = withEntry ? "S" : "N";
        QCOMPARE(entries(cod, 1), withEntry ? 1 : 0);
        QCOMPARE(stored(cod, "lanc_comiss1").toString(), flag);
        QCOMPARE(stored(cod, "lanc_comiss2").toString(), QString("N"));
        QCOMPARE(stored(cod, "apolice").toInt(), 778899); // what was pending on the policy
        QVERIFY(seguro->tblSeguro->isEditing());
        QCOMPARE(lookup(*seguro, CurrentPolicy::Producer1)->isEnabled(), !withEntry);
        QVERIFY(lookup(*seguro, CurrentPolicy::Producer2)->isEnabled());
        // Excluir of the policy refuses a policy with commission entries.
        ModalAnswer question(QMessageBox::Yes);
        // The refusal is prepared only when there is an entry. Without entries, the policy is
        // deleted after the Yes.
        std::optional<ModalAnswer> answer;
        if (withEntry)
            answer.emplace(QMessageBox::Ok);
        seguro->btnExcluir->click();
        QVERIFY(question.answered());
        if (withEntry) {
            QVERIFY(answer->answered());
            QCOMPARE(answer->text(), QString("Não posso excluir esse registro por conta de existirem lançamentos de comissão."));
            QCOMPARE(stored(cod, "codcli").toInt(), 1);
        } else {
            // Once the policy is deleted, codcli reads 0. A refused delete leaves it at 1.
            QCOMPARE(stored(cod, "codcli").toInt(), 0);
        }
    }

    // The four windows differ in the caption, the slot read and written, and the list's colours.
    void slotsDifferOnlyAsTheirTableSays_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
    }
    void slotsDifferOnlyAsTheirTableSays()
    {
        QFETCH(int, slot);
        // Producer 2 in the slot under test, producer 1 in every other.
        QVariantHash produtores;
        // Only the slot under test holds producer 2, and every flag starts "N". This shows which
        // slot each window reads and writes.
        for (int i = 1; i <= 4; ++i) {
            produtores.insert(QStringLiteral("codfunc%1").arg(i), i == slot ? 2 : 1);
            produtores.insert(QStringLiteral("lanc_comiss%1").arg(i), "N");
        }
        const int cod = savedPolicy(1000.0, produtores);
        // Paid: before today (white on red), after today (black on yellow); open: no colours.
        insertEntry(cod, 2, QDate(2024, 3, 1), 1, 10.0, QDate(2024, 3, 2));
        insertEntry(cod, 2, QDate(2024, 4, 1), 2, 10.0, QDate(2024, 3, 2));
        insertEntry(cod, 2, QDate(2024, 2, 1), 3, 10.0);
        auto seguro = editing(cod);
        const auto s = CurrentPolicy::Slot(slot);
        auto w = show<Window>(*seguro, s);
        QCOMPARE(w->windowTitle(), QStringLiteral("Comissão do Produtor %1").arg(slot));
        QCOMPARE(w->edtProdutor->text(), QString("BRUNO VENDEDOR"));
        QCOMPARE(w->qryComissao->rowCount(), 3);
        const auto colours = [&](int row) {
            const QModelIndex i = w->qryComissao->index(row, 0);
            return QPair<QVariant, QVariant>(i.data(Qt::BackgroundRole), i.data(Qt::ForegroundRole));
        };
        // By due date: the open one, the paid one before today, the paid one after today.
        QVERIFY(!colours(0).first.isValid());
        // Only slot 1's list paints the paid rows: red with white for the March one and yellow
        // with black for the April one. The open row is never painted.
        if (slot == 1) {
            QCOMPARE(colours(1).first.value<QBrush>().color(), QColor(Qt::red));
            QCOMPARE(colours(1).second.value<QBrush>().color(), QColor(Qt::white));
            QCOMPARE(colours(2).first.value<QBrush>().color(), QColor(Qt::yellow));
            QCOMPARE(colours(2).second.value<QBrush>().color(), QColor(Qt::black));
        } else {
            QVERIFY(!colours(1).first.isValid());
            QVERIFY(!colours(2).first.isValid());
        }
        // A new entry is the slot's producer's; closing writes and locks that slot only.
        enterEntry(*w, "10", "10052024", "4");
        QCOMPARE(entries(cod, 2), 4);
        w->btnSair->click();
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(stored(cod, QStringLiteral("lanc_comiss%1").arg(i)).toString(), QString(i == slot ? "S" : "N"));
            QCOMPARE(lookup(*seguro, CurrentPolicy::Slot(i))->isEnabled(), i != slot);
        }
        QVERIFY(lookup(*seguro, CurrentPolicy::Broker)->isEnabled());
        QCOMPARE(stored(cod, "lanc_comiss_corr1").toString(), QString("N"));
    }
};

QTEST_MAIN(TstComissaoProdutor)
#include "tst_comissaoprodutor.moc"
