// The brokerage commission window: the header's sums, the instalments, Alterar with the net premium
// for a base of 0, the commission rule, Salvar crediting the policy's broker, Cancelar, and closing
// (the flag from the sum, the stored policy, the broker look-up lock).
#include "commissionfixture.h"
#include "commissions/tfrmclaccomisscorretora.h"

using namespace CommissionFixture;

// Each private slot runs on a database that init() prepares through seed() and then extends with
// broker 2, CORRETORA NORTE. The tests that switch the policy's broker pick that broker by its
// text. The test clock is the SystemServices instance for the whole case.
class TstComissaoCorretora : public QObject
{
    Q_OBJECT

    Clock m_clock;

    using Window = TfrmClacComissCorretora;

    // An instalment of the policy as its generation leaves it (no commission yet unless given).
    static int insertInstalment(int codseguros, const QString &parcela, double vlliq, const QDate &vencimento,
                                double base = 0.0, double comissao = 0.0, const QVariant &corretor = 1)
    {
        Sql::exec("insert into contasreceber (codseguros, codcli, parcela, vlliq, dtfaturamento, dtvencimento, codusur, "
                  "nomeusur, codcorretor, vlbasecomissao, vlcomissao) values (?, 1, ?, ?, ?, ?, 7, 'ADMIN', ?, ?, ?)",
                  {codseguros, parcela, vlliq, Today, vencimento, corretor, base, comissao});
        // The new row's key is read right after the insert. Callers keep it as the codrec for
        // their later "where codrec = ?" reads.
        return Sql::scalar("select last_insert_id()").toInt();
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        // This is set once for the whole case. cleanupTestCase puts nullptr back so the clock
        // object is not left registered after the test object goes.
        SystemServices::setInstance(&m_clock);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void init()
    {
        seed();
        // This runs after seed() on every test, so broker 2 is always there as the second choice
        // beside broker 1.
        Sql::exec("insert into cadcorretor (codcorretor, corretor) values (2, 'CORRETORA NORTE')");
    }
    // This is checked after every test, so a modal that no ModalAnswer in the test was prepared
    // for makes that test fail.
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void opensWithTheInstalmentsAndTheirSums()
    {
        // The net premium 1500 becomes the header's "Valor Base". The instalments then give 250 +
        // 300 = 550,00 in total, and only instalment "0" carries a commission, 75,50.
        const int cod = savedPolicy(1500.0);
        insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10));
        insertInstalment(cod, "0", 300.0, QDate(2024, 4, 10), 1500.0, 75.5);
        // This instalment belongs to a second policy (proposta 9), so its 999,00 and its
        // commission of 1,00 must stay out of both sums and out of the list.
        insertInstalment(savedPolicy(10.0, {{"proposta", "9"}}), "0", 999.0, QDate(2024, 4, 1), 10.0, 1.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro);
        QCOMPARE(w->windowTitle(), QString("Cálculo de Comissão da Corretora"));
        QCOMPARE(w->edtValorBase->text(), QString("1.500,00"));
        QCOMPARE(w->edtTotalParcelas->text(), QString("550,00"));
        QCOMPARE(w->edtTotalComissao->text(), QString("75,50"));
        // somaComissao() is the value that closing later turns into the lanc_comiss_corr1 flag;
        // here it equals the 75,50 shown.
        QCOMPARE(w->somaComissao(), 75.5);
        QCOMPARE(w->edtCorretor->text(), QString("CORRETORA CENTRAL"));
        QStringList titles;
        for (int c = 0; c < w->qryParcelas->columnCount(); ++c)
            titles << w->qryParcelas->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Parcela", "Vl. Parcela", "Vencimento", "Vl. Comissão", "Dt. Comissão"}));
        // Only this policy's two instalments are listed. Instalment "0" comes first although it
        // was inserted second.
        QCOMPARE(w->qryParcelas->rowCount(), 2);
        QCOMPARE(w->qryParcelas->value(0, "parcela").toString(), QString("0"));
        // With no instalment picked, no panel button is on. The next lines check that the typed
        // fields and the base are disabled too, while Sair is still free.
        QCOMPARE(panelButtons(w->pnlComissao), QString("000"));
        QVERIFY(w->btnSair->isEnabled());
        QVERIFY(!w->pnlComissao->edtBaseComissao->isEnabled());
        for (QWidget *f : w->pnlComissao->typedFields())
            QVERIFY2(!f->isEnabled(), qPrintable(f->objectName()));
        QVERIFY(w->pnlComissao->edtParcela->isReadOnly());
        // The instalment number and the base are painted yellow, and the instalment stays
        // read-only even while editing.
        QCOMPARE(w->pnlComissao->edtParcela->palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(w->pnlComissao->edtBaseComissao->palette().color(QPalette::Base), QColor(Qt::yellow));
    }

    void withoutInstalmentsTheSumsAreEmpty()
    {
        const int cod = savedPolicy(1500.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro);
        // With no instalments, both totals are blank rather than "0,00". Picking row 0 of the
        // empty grid turns no button on.
        QCOMPARE(w->edtTotalParcelas->text(), QString());
        QCOMPARE(w->edtTotalComissao->text(), QString());
        pick(w->grdParcelas, 0);
        QCOMPARE(panelButtons(w->pnlComissao), QString("000"));
    }

    // "Alterar": a stored base of 0 is no base yet and becomes the net premium; another base stays.
    void alterarGivesABaseOfZeroTheNetPremium_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        // A stored 0 and a null base both count as "no base yet" and show the net premium,
        // 1.500,00, once Alterar is pressed. Any other base, such as 350, is kept.
        QTest::newRow("0 becomes the net premium") << QVariant(0.0) << "1.500,00";
        QTest::newRow("none becomes the net premium") << QVariant() << "1.500,00";
        QTest::newRow("350 stays") << QVariant(350.0) << "350,00";
    }
    void alterarGivesABaseOfZeroTheNetPremium()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        const int cod = savedPolicy(1500.0);
        // insertInstalment takes a double, so the null row is first written as 0.0 (an empty
        // QVariant converts to 0.0) and then set to null by the update below.
        const int parcela = insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10), stored.toDouble());
        if (stored.isNull())
            Sql::exec("update contasreceber set vlbasecomissao = null where codrec = ?", {parcela});
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro);
        CommissionEntryPanel *p = w->pnlComissao;
        pick(w->grdParcelas, 0);
        // Picking the instalment turns on only the first button and the base field, while the
        // percentages stay locked. So a base can be typed before Alterar, as
        // baseTypedBeforeAlterar relies on.
        QCOMPARE(panelButtons(p), QString("100"));
        QVERIFY(p->edtBaseComissao->isEnabled());
        QVERIFY(!p->edtPercComiss->isEnabled());
        QCOMPARE(p->edtBaseComissao->text(), stored.isNull() ? QString() : Fmt::amount(stored.toDouble()));
        p->btnAlterar->click();
        QVERIFY(w->editando());
        // After Alterar the first button goes off and the other two come on. Sair is locked until
        // Salvar or Cancelar ends the edit.
        QCOMPARE(panelButtons(p), QString("011"));
        QVERIFY(!w->btnSair->isEnabled());
        for (QWidget *f : p->typedFields())
            QVERIFY2(f->isEnabled(), qPrintable(f->objectName()));
        QCOMPARE(p->edtBaseComissao->text(), shown);
        QCOMPARE(p->edtParcela->text(), QString("1"));
        typeInto(p->edtPercComiss, "10", p->edtPercRCF);
        // This traces the rule both ways: 10 % of 1.500,00 gives 150,00, and 10 % of the kept
        // 350,00 gives 35,00. The shown base is parsed back to compute the expected amount.
        QCOMPARE(p->edtVlComissao->text(), Fmt::amount(Fmt::amountOrThrow(shown) / 10));
    }

    // Salvar writes the commission and credits the instalment to the broker chosen on the policy.
    void salvarCreditsThePolicysBroker()
    {
        const int cod = savedPolicy(1000.0);
        // Both instalments start on broker 1. Only the one edited and saved (parcela "2") is
        // expected to move to broker 2, chosen on the policy before the window opens.
        const int parcela = insertInstalment(cod, "2", 250.0, QDate(2024, 6, 10), 0.0, 0.0, 1);
        insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10), 0.0, 12.0, 1);
        auto seguro = editing(cod);
        QComboBox *corretor = lookup(*seguro, CurrentPolicy::Broker);
        corretor->setCurrentIndex(corretor->findText("CORRETORA NORTE"));
        auto w = show<Window>(*seguro);
        CommissionEntryPanel *p = w->pnlComissao;
        QCOMPARE(w->edtCorretor->text(), QString("CORRETORA NORTE"));
        // Row 1 is parcela "2", because the list puts parcela "1" first.
        pick(w->grdParcelas, 1);
        p->btnAlterar->click();
        typeInto(p->edtPercComiss, "12,5", p->edtPercRCF);
        typeInto(p->edtPercRCF, "4", p->edtPercAPP);
        typeInto(p->edtPercAPP, "2", p->edtPerc24hs);
        typeInto(p->edtPerc24hs, "1", p->edtData);
        // The base 0 became the net premium 1000. 12,5 % of 1000 gives 125,00, while the RCF, APP
        // and 24hs percentages are stored without changing the amount.
        QCOMPARE(p->edtVlComissao->text(), QString("125,00"));
        // Date digits are typed without separators; the field's mask makes 20062024 into
        // 20/06/2024, as the stored date below shows.
        typeInto(p->edtData, "20062024", p->edtVlComissao);
        p->btnSalvar->click();
        QVERIFY(!w->editando());
        QSqlQuery q = Sql::exec("select vlbasecomissao, perccomiss, perrcf, percapp, perc24hs, vlcomissao, dtvenccomissao, "
                                "codcorretor from contasreceber where codrec = ?",
                                {parcela});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 1000.0);
        QCOMPARE(q.value(1).toDouble(), 12.5);
        QCOMPARE(q.value(2).toDouble(), 4.0);
        QCOMPARE(q.value(3).toDouble(), 2.0);
        QCOMPARE(q.value(4).toDouble(), 1.0);
        QCOMPARE(q.value(5).toDouble(), 125.0);
        QCOMPARE(q.value(6).toDate(), QDate(2024, 6, 20));
        QCOMPARE(q.value(7).toInt(), 2);
        // The other instalment keeps its broker; the header and the list are read again.
        QCOMPARE(count("select count(*) from contasreceber where codseguros = ? and codcorretor = 1", {cod}), 1);
        // The header is read again after Salvar: 125,00 on this instalment plus the 12,00 already
        // on the other gives 137,00.
        QCOMPARE(w->edtTotalComissao->text(), QString("137,00"));
        QCOMPARE(w->qryParcelas->value(1, "vlcomissao").toDouble(), 125.0);
        // The selection is dropped.
        QCOMPARE(panelButtons(p), QString("000"));
        QVERIFY(w->btnSair->isEnabled());
        QVERIFY(!p->edtBaseComissao->isEnabled());
        QVERIFY(!p->edtPercComiss->isEnabled());
        // All nine fields are cleared after Salvar. Only the date field still shows its mask's
        // separators.
        QCOMPARE(fieldTexts(p), QString("||||||//|")); // the date field shows its mask only
        QVERIFY(w->grdParcelas->isEnabled());
    }

    // Leaving the base: blank is 0, and the amount follows only when a percentage is left.
    void baseEntersAtTheNextPercentage()
    {
        const int cod = savedPolicy(1000.0);
        // The stored base is 400 and not 0, so Alterar keeps it: 10 % of 400 gives 40,00.
        insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10), 400.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro);
        CommissionEntryPanel *p = w->pnlComissao;
        pick(w->grdParcelas, 0);
        p->btnAlterar->click();
        typeInto(p->edtPercComiss, "10", p->edtPercRCF);
        QCOMPARE(p->edtVlComissao->text(), QString("40,00"));
        // Blanking the base shows "0" but leaves the amount alone, and so does typing 600. Leaving
        // the base never recomputes.
        typeInto(p->edtBaseComissao, "", p->edtData);
        QCOMPARE(p->edtBaseComissao->text(), QString("0"));
        QCOMPARE(p->edtVlComissao->text(), QString("40,00"));
        typeInto(p->edtBaseComissao, "600", p->edtData);
        QCOMPARE(p->edtVlComissao->text(), QString("40,00"));
        enterField(p->edtPercComiss);
        leaveField(p->edtPercRCF);
        // The amount follows only when a percentage field is left; leaving RCF counts too. This
        // gives 10 % of 600 = 60,00, and then 0 % gives 0,00.
        QCOMPARE(p->edtVlComissao->text(), QString("60,00"));
        typeInto(p->edtPercComiss, "0", p->edtPercRCF);
        QCOMPARE(p->edtVlComissao->text(), QString("0,00"));
    }

    // A base typed while the instalment is only chosen counts when "Alterar" is pressed.
    void baseTypedBeforeAlterar()
    {
        const int cod = savedPolicy(1000.0);
        insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10), 0.0);
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro);
        CommissionEntryPanel *p = w->pnlComissao;
        pick(w->grdParcelas, 0);
        // The base is editable as soon as an instalment is picked. The 800 typed here survives
        // Alterar instead of the stored 0 turning into the net premium 1000, so 5 % gives 40,00.
        typeInto(p->edtBaseComissao, "800", w->grdParcelas);
        p->btnAlterar->click();
        QCOMPARE(p->edtBaseComissao->text(), QString("800,00"));
        typeInto(p->edtPercComiss, "5", p->edtPercRCF);
        p->btnSalvar->click();
        QCOMPARE(Sql::scalar("select vlcomissao from contasreceber").toDouble(), 40.0);
        QCOMPARE(Sql::scalar("select vlbasecomissao from contasreceber").toDouble(), 800.0);
    }

    void cancelarWritesNothing()
    {
        const int cod = savedPolicy(1000.0);
        // The policy's broker is switched to 2 before the window opens. Cancelar must then leave
        // broker 1 and every zero as they were, so only Salvar credits the broker.
        insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10), 0.0, 0.0, 1);
        auto seguro = editing(cod);
        QComboBox *corretor = lookup(*seguro, CurrentPolicy::Broker);
        corretor->setCurrentIndex(corretor->findText("CORRETORA NORTE"));
        auto w = show<Window>(*seguro);
        CommissionEntryPanel *p = w->pnlComissao;
        pick(w->grdParcelas, 0);
        p->btnAlterar->click();
        typeInto(p->edtPercComiss, "10", p->edtPercRCF);
        p->btnCancelar->click();
        QVERIFY(!w->editando());
        QCOMPARE(panelButtons(p), QString("000"));
        QVERIFY(w->btnSair->isEnabled());
        QSqlQuery q = Sql::exec("select vlbasecomissao, perccomiss, vlcomissao, codcorretor from contasreceber");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 0.0);
        QCOMPARE(q.value(1).toDouble(), 0.0);
        QCOMPARE(q.value(2).toDouble(), 0.0);
        QCOMPARE(q.value(3).toInt(), 1);
    }

    void invalidCommissionDateRefused()
    {
        const int cod = savedPolicy(1000.0);
        insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10));
        auto seguro = editing(cod);
        auto w = show<Window>(*seguro);
        CommissionEntryPanel *p = w->pnlComissao;
        pick(w->grdParcelas, 0);
        p->btnAlterar->click();
        typeInto(p->edtPercComiss, "10", p->edtPercRCF);
        // Day 32 does not exist. Salvar answers with a critical message, the edit stays open, and
        // nothing reaches the database.
        typeInto(p->edtData, "32052024", p->edtVlComissao);
        ModalAnswer error(QMessageBox::Ok);
        p->btnSalvar->click();
        QVERIFY(error.answered());
        QCOMPARE(error.icon(), QMessageBox::Critical);
        QVERIFY(w->editando());
        QCOMPARE(Sql::scalar("select vlcomissao from contasreceber").toDouble(), 0.0);
    }

    // Closing: lanc_comiss_corr1 from the sum last read, the policy stored with what was pending on
    // it, the broker look-up locked while there is commission.
    void closing_data()
    {
        QTest::addColumn<double>("comissao");
        QTest::addColumn<bool>("instalments");
        QTest::addColumn<QString>("flag");
        // The expected flag is "S" only when the sum of commissions is above 0. A commission of 0
        // on an instalment and no instalments at all both give "N".
        QTest::newRow("commission on an instalment") << 30.0 << true << "S";
        QTest::newRow("every commission 0") << 0.0 << true << "N";
        QTest::newRow("no instalments") << 0.0 << false << "N";
    }
    void closing()
    {
        QFETCH(double, comissao);
        QFETCH(bool, instalments);
        QFETCH(QString, flag);
        // The policy is saved with the opposite flag, so each row proves that closing writes the
        // flag rather than leaving it.
        const int cod = savedPolicy(1000.0, {{"lanc_comiss_corr1", flag == "S" ? "N" : "S"}});
        if (instalments) {
            insertInstalment(cod, "0", 300.0, QDate(2024, 4, 10), 1000.0, comissao);
            insertInstalment(cod, "1", 250.0, QDate(2024, 5, 10));
        }
        auto seguro = editing(cod);
        // The broker look-up starts in the state opposite to the one expected after closing. For
        // "N" it starts locked, so closing must unlock it as well as lock it.
        seguro->setSlotLocked(CurrentPolicy::Broker, flag == "N");
        // An apolice typed on the policy window but not saved yet. Closing the commission window
        // must store it with the flag (424242) and leave the policy table still editing.
        type(*seguro, ctl(*seguro, "edtApolice"), "424242");
        auto w = show<Window>(*seguro);
        QCOMPARE(w->somaComissao(), comissao);
        w->btnSair->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(stored(cod, "lanc_comiss_corr1").toString(), flag);
        QCOMPARE(stored(cod, "apolice").toInt(), 424242);
        QVERIFY(seguro->tblSeguro->isEditing());
        QCOMPARE(lookup(*seguro, CurrentPolicy::Broker)->isEnabled(), flag == "N");
        // The broker window leaves producer slot 1 alone: its look-up stays enabled and its flag
        // stays "N".
        QVERIFY(lookup(*seguro, CurrentPolicy::Producer1)->isEnabled());
        QCOMPARE(stored(cod, "lanc_comiss1").toString(), QString("N"));
    }

    // The whole road in the policy window: a commission saved, the window closed, and the policy can
    // no longer be deleted nor its broker changed.
    void flaggedPolicyIsGuarded()
    {
        const int cod = savedPolicy(1000.0);
        insertInstalment(cod, "0", 300.0, QDate(2024, 4, 10), 1000.0);
        auto seguro = editing(cod);
        {
            auto w = show<Window>(*seguro);
            pick(w->grdParcelas, 0);
            w->pnlComissao->btnAlterar->click();
            // 3 % of the net premium 1000 gives 30,00. Closing then sets lanc_comiss_corr1 to "S"
            // and locks the broker look-up on the still-open policy window.
            typeInto(w->pnlComissao->edtPercComiss, "3", w->pnlComissao->edtPercRCF);
            w->pnlComissao->btnSalvar->click();
            QCOMPARE(w->edtTotalComissao->text(), QString("30,00"));
            w->btnSair->click();
        }
        QCOMPARE(stored(cod, "lanc_comiss_corr1").toString(), QString("S"));
        QVERIFY(!lookup(*seguro, CurrentPolicy::Broker)->isEnabled());
        // Both answers are prepared before the click because one Excluir click raises the
        // confirmation and then the refusal. codcli still reading 1 shows the row was kept.
        ModalAnswer question(QMessageBox::Yes);
        ModalAnswer refusal(QMessageBox::Ok);
        seguro->btnExcluir->click();
        QVERIFY(question.answered() && refusal.answered());
        QCOMPARE(refusal.text(), QString("Não posso excluir esse registro por conta de existirem lançamentos de comissão."));
        QCOMPARE(stored(cod, "codcli").toInt(), 1);
        // Saved and changed again: entering the broker look-up refuses the change.
        seguro->btnSalvar->click();
        QVERIFY(choose(*seguro, cod));
        seguro->btnAlterar->click();
        showPage(*seguro, seguro->comissao);
        ModalAnswer warning(QMessageBox::Ok);
        enter(*seguro, lookup(*seguro, CurrentPolicy::Broker));
        QVERIFY(warning.answered());
        QCOMPARE(warning.text(), QString("Existem lançamentos de comissão nesse corretor. Não posso permitir alterá-lo."));
        QVERIFY(!lookup(*seguro, CurrentPolicy::Broker)->isEnabled());
    }
};

QTEST_MAIN(TstComissaoCorretora)
#include "tst_comissaocorretora.moc"
