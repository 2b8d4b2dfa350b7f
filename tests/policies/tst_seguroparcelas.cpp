// The payment plan of the policy window: "Gerar Parcelas" in each shape, its refusals, the count's rule,
// the grid's colours, "Excluir Parcela", the due-date window, and a generation that fails part-way.
#include "policyfixture.h"
#include "policies/instalmentspanel.h"
#include "policies/summarypage.h"
#include "policies/tfrmalteracaoparcela.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include <QMenu>

using namespace PolicyFixture;

namespace {

// A stored instalment as "parcela|vlliq|due date|commission base" (the monthly rows read the base 0).
QStringList storedInstalments(int codseguros)
{
    // Rows are ordered by due date and then by codrec, so two instalments due on the same day keep
    // a fixed order.
    QSqlQuery q = Sql::exec("select parcela, vlliq, dtvencimento, vlbasecomissao from contasreceber where codseguros = ? "
                            "order by dtvencimento, codrec",
                            {codseguros});
    QStringList out;
    // QString::number drops trailing zeros and uses a dot, so 1.500,00 reads "1500" and 99,90
    // reads "99.9". A null commission base prints as "null".
    while (q.next())
        out << QString("%1|%2|%3|%4")
                   .arg(q.value(0).toString(), QString::number(q.value(1).toDouble()),
                        q.value(2).toDate().toString("dd/MM/yyyy"), q.value(3).isNull() ? QString("null") : QString::number(q.value(3).toDouble()));
    return out;
}

}

// Qt Test case for the payment plan on the summary page of the policy window. Every test starts
// from seed(), and m_clock is the SystemServices instance for the run.
class TstSeguroParcelas : public QObject
{
    Q_OBJECT

    Clock m_clock;

    // A saved vehicle policy of JOSE DA SILVA with a net premium of 1.280,00 (and the broker when asked),
    // chosen in the list and opened with Alterar, its summary page in front.
    static std::unique_ptr<TfrmSeguro> editing(int *codseguros, bool broker = true)
    {
        *codseguros = insertPolicy({{"premio_liq_auto", 1280.0}, {"premio_liq_total", 1280.0}, {"premio_total", 1340.0},
                                    {"codcorretor1", broker ? QVariant(1) : QVariant()}});
        auto w = open();
        // QVERIFY cannot be used in a function that returns a value. A policy missing from the
        // list therefore only warns, and the caller's later checks fail instead.
        if (!choose(*w, *codseguros))
            qWarning("policy %d not listed", *codseguros);
        // Alterar puts the window into editing. browsingDisablesTheCommands shows that editing is
        // needed before Gerar Parcelas and the grid are enabled.
        w->btnAlterar->click();
        showPage(*w, w->resumo);
        return w;
    }
    // Types the plan into "Forma de Pagamento:".
    static void plan(TfrmSeguro &w, const QString &entrada, const QString &data, const QString &parcelas,
                     const QString &qt)
    {
        // Dates are typed as digits only: "31012024" stands for 31/01/2024.
        type(w, ctl(w, "edtVlEntrada"), entrada);
        type(w, ctl(w, "edtDtEntrada"), data);
        type(w, ctl(w, "edtVlParcelas"), parcelas);
        type(w, ctl(w, "edtQtParcelas"), qt);
    }
    static QPushButton *gerar(TfrmSeguro &w) { return ctl<QPushButton>(w, "btnGerarParcelas"); }
    static QTableView *grid(TfrmSeguro &w) { return ctl<QTableView>(w, "grdParcelas"); }
    // The grid's rows as "parcela|due date".
    static QStringList shown(TfrmSeguro &w)
    {
        QStringList out;
        QAbstractItemModel *m = grid(w)->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << m->index(r, 0).data().toString() + "|" + m->index(r, 3).data().toString();
        return out;
    }
    static void addInstalment(int codseguros, const QString &parcela, const QDate &due, const QVariant &quitacao = {},
                              const QVariant &pagcomissao = {})
    {
        // Every row is for client 1 with a net value of 250. An absent date is stored as
        // Sql::nullDate().
        Sql::exec("insert into contasreceber (codseguros, codcli, parcela, vlliq, dtvencimento, dtquitacao, dtpagcomissao) "
                  "values (?, 1, ?, 250, ?, ?, ?)",
                  {codseguros, parcela, due, quitacao.isNull() ? Sql::nullDate() : quitacao,
                   pagcomissao.isNull() ? Sql::nullDate() : pagcomissao});
    }
    // Runs "Excluir Parcela" of the grid's menu on row `row`.
    static void excluir(TfrmSeguro &w, int row)
    {
        QTableView *g = grid(w);
        // The menu acts on the current row, so the row is made current before the menu is
        // requested.
        g->setCurrentIndex(g->model()->index(row, 0));
        // The menu blocks in its own event loop, so its action is triggered from a zero-delay
        // timer that fires inside that loop. The menu is closed before the action runs.
        QTimer::singleShot(0, [] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                for (QAction *a : menu->actions())
                    if (a->text() == "Excluir Parcela") {
                        menu->close();
                        a->trigger();
                    }
        });
        // Emitting the signal opens the grid's context menu at the centre of the current row.
        emit g->customContextMenuRequested(g->visualRect(g->currentIndex()).center());
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        SystemServices::setInstance(&m_clock);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    void init() { seed(); }
    void cleanup()
    {
        // Dropped after every test. A failure inside failurePartWayLeavesNoRows before its own
        // drop then cannot make later inserts fail.
        Sql::exec("drop trigger if exists tg_falha_parcela");
        VERIFY_NO_UNEXPECTED_MODAL();
    }

    // Each shape of plan: the rows written, their base and broker, and the success message.
    void plans_data()
    {
        // Monthly due dates count from the entry date and keep its day where the month has it.
        // Only the entry row, number 0, carries the commission base of 1280 taken from the net
        // premium, and an entry of 0 writes no row 0.
        QTest::addColumn<bool>("aVista");
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<bool>("broker");
        QTest::addColumn<QStringList>("rows");
        // À vista gives one row, number 0, holding the whole typed entry of 1.500,00.
        QTest::newRow("à vista 1.500,00") << true << "1.500,00" << "10052024" << "0" << "0" << true
                                          << QStringList{"0|1500|10/05/2024|1280"};
        // From 31/01/2024 come 29/02, 31/03, 30/04 and 31/05. Each date is counted from the entry,
        // so the 31st returns after February.
        QTest::newRow("entrada 300 em 31/01, 4 x 250")
            << false << "300,00" << "31012024" << "250,00" << "4" << true
            << QStringList{"0|300|31/01/2024|1280", "1|250|29/02/2024|0", "2|250|31/03/2024|0", "3|250|30/04/2024|0",
                           "4|250|31/05/2024|0"};
        // With no entry, the rows start at number 1. From 30/11/2024 come 30/12, 30/01/2025 and
        // 28/02/2025.
        QTest::newRow("sem entrada, 3 parcelas")
            << false << "0" << "30112024" << "99,90" << "3" << true
            << QStringList{"1|99.9|30/12/2024|0", "2|99.9|30/01/2025|0", "3|99.9|28/02/2025|0"};
        // Without a broker, each row's codcorretor is null.
        QTest::newRow("sem corretor") << false << "100,00" << "15032024" << "100,00" << "1" << false
                                      << QStringList{"0|100|15/03/2024|1280", "1|100|15/04/2024|0"};
    }
    void plans()
    {
        QFETCH(bool, aVista);
        QFETCH(QString, entrada);
        QFETCH(QString, data);
        QFETCH(QString, parcelas);
        QFETCH(QString, qt);
        QFETCH(bool, broker);
        QFETCH(QStringList, rows);
        int cod = 0;
        auto w = editing(&cod, broker);
        plan(*w, entrada, data, parcelas, qt);
        QVERIFY(gerar(*w)->isEnabled());

        // The first question is answered Yes for an à vista plan and No otherwise. Answers for the
        // generate-now question and the success message are armed only for an instalment plan.
        ModalAnswer vista(aVista ? QMessageBox::Yes : QMessageBox::No);
        std::unique_ptr<ModalAnswer> agora, sucesso;
        if (!aVista) {
            agora = std::make_unique<ModalAnswer>(QMessageBox::Yes);
            sucesso = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        }
        gerar(*w)->click();
        QVERIFY(vista.answered());
        QCOMPARE(vista.text(), QString("Essa proposta é a vista?"));
        QCOMPARE(vista.caption(), QString("Atenção"));
        QCOMPARE(vista.icon(), QMessageBox::Question);
        if (!aVista) {
            QVERIFY(agora->answered());
            QCOMPARE(agora->text(), QString("Deseja gerar as parcelas agora?"));
            QCOMPARE(agora->caption(), QString("Pergunta"));
            QVERIFY(sucesso->answered());
            QCOMPARE(sucesso->text(), QString("Parcelas inseridas com sucesso!!!"));
            QCOMPARE(sucesso->caption(), QString("Informação"));
            QCOMPARE(sucesso->icon(), QMessageBox::Information);
        }

        QCOMPARE(storedInstalments(cod), rows);
        // Every row: the policy's client and broker, generated today by the logged-in user.
        QSqlQuery q = Sql::exec("select codcli, codcorretor, dtfaturamento, codusur, nomeusur from contasreceber "
                                "where codseguros = ?",
                                {cod});
        while (q.next()) {
            QCOMPARE(q.value(0).toInt(), 1);
            // The broker column is null exactly when the policy has no broker.
            QCOMPARE(q.value(1).isNull(), !broker);
            if (broker)
                QCOMPARE(q.value(1).toInt(), 1);
            QCOMPARE(q.value(2).toDate(), Today);
            QCOMPARE(q.value(3).toInt(), 7);
            QCOMPARE(q.value(4).toString(), QString("ADMIN"));
        }
        // The grid shows them by due date.
        QCOMPARE(shown(*w).size(), rows.size());
        // storedInstalments is ordered by due date, so matching it position by position checks the
        // grid's order. Sections 0 and 2 are the number and the due date.
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(shown(*w).at(i), rows.at(i).section('|', 0, 0) + "|" + rows.at(i).section('|', 2, 2));
        // The policy row itself is not stored by the generation.
        QVERIFY(w->tblSeguro->isEditing());
    }

    // The refusals and what stops the generation: nothing is written, and the message says why.
    void refusals_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("qt");
        // ModalAnswer answers are armed in the order the boxes appear: the à vista question, then
        // the generate-now question or a warning, then Ok.
        QTest::addColumn<QStringList>("answers"); // in order: Yes, No, Ok
        QTest::addColumn<QString>("message");     // the last box's text; empty when it is a question answered No
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        // À vista with a zero entry: the question is answered Yes, and a warning follows.
        QTest::newRow("à vista sem entrada") << "0" << "10052024" << "0" << "0" << QStringList{"Yes", "Ok"}
                                             << "Por favor, informe um valor no campo de valor de entrada."
                                             << "Informação" << int(QMessageBox::Warning);
        // A blank count is read as 0, as countRule shows, and is refused.
        QTest::newRow("sem quantidade") << "100,00" << "10052024" << "100,00" << "" << QStringList{"No", "Ok"}
                                        << "Por favor, informe a quantidade de parcelas" << "Informação"
                                        << int(QMessageBox::Warning);
        QTest::newRow("sem valor das parcelas") << "100,00" << "10052024" << "0" << "3" << QStringList{"No", "Ok"}
                                                << "Por favor, informe um valor para as parcelas" << "Informação"
                                                << int(QMessageBox::Warning);
        // Answering No to the generate-now question stops with no further box. Only that
        // question's caption and icon are checked.
        QTest::newRow("não gerar agora") << "100,00" << "10052024" << "50,00" << "3" << QStringList{"No", "No"}
                                         << "" << "Pergunta" << int(QMessageBox::Question);
        // 31/02/2024 does not exist. The date error carries the application title and a critical
        // icon.
        QTest::newRow("data impossível") << "100,00" << "31022024" << "50,00" << "3" << QStringList{"No", "Ok"}
                                         << "'31/02/2024' não é uma data válida" << Msg::appTitle()
                                         << int(QMessageBox::Critical);
        // An empty date field appears in the message as its mask's blanks.
        QTest::newRow("à vista sem data") << "100,00" << "" << "0" << "0" << QStringList{"Yes", "Ok"}
                                          << "'  /  /    ' não é uma data válida" << Msg::appTitle()
                                          << int(QMessageBox::Critical);
        // A negative à vista entry stops after the question, with no message and nothing written.
        QTest::newRow("à vista negativo") << "-10,00" << "10052024" << "0" << "0" << QStringList{"Yes"} << ""
                                          << "Atenção" << int(QMessageBox::Question);
    }
    void refusals()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, data);
        QFETCH(QString, parcelas);
        QFETCH(QString, qt);
        QFETCH(QStringList, answers);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        int cod = 0;
        auto w = editing(&cod);
        plan(*w, entrada, data, parcelas, qt);
        std::vector<std::unique_ptr<ModalAnswer>> boxes;
        // Each name becomes the button that answers a box. Any name other than Yes or No means Ok.
        for (const QString &a : answers)
            boxes.push_back(std::make_unique<ModalAnswer>(a == "Yes" ? QMessageBox::Yes
                                                          : a == "No" ? QMessageBox::No
                                                                      : QMessageBox::Ok));
        gerar(*w)->click();
        for (const auto &b : boxes)
            QVERIFY(b->answered());
        // Only the last box's message is checked, and only when the row gives one.
        const ModalAnswer &last = *boxes.back();
        if (!message.isEmpty())
            QVERIFY2(last.text().contains(message), qPrintable(last.text()));
        QCOMPARE(last.caption(), caption);
        QCOMPARE(int(last.icon()), icon);
        // Whatever stopped the generation, the database and the grid are both left empty.
        QCOMPARE(storedInstalments(cod), QStringList());
        QCOMPARE(grid(*w)->model()->rowCount(), 0);
    }

    // "Qt. Parcelas:": blank becomes 0, above 12 the message and 12.
    void countRule_data()
    {
        // A count above 12 is cut to 12 after a warning, and a blank count shows 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("message");
        QTest::newRow("15") << "15" << "12" << true;
        QTest::newRow("12") << "12" << "12" << false;
        QTest::newRow("blank") << "" << "0" << false;
    }
    void countRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, message);
        int cod = 0;
        auto w = editing(&cod);
        std::unique_ptr<ModalAnswer> box;
        if (message)
            box = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        type(*w, ctl(*w, "edtQtParcelas"), typed);
        if (message) {
            QVERIFY(box->answered());
            QCOMPARE(box->text(), QString("Não posso parcelar nessa quantidade de parcelas, somente até 12 parcelas."));
            QCOMPARE(box->caption(), QString("Atenção"));
            QCOMPARE(box->icon(), QMessageBox::Warning);
        }
        QCOMPARE(ctl(*w, "edtQtParcelas")->text(), shown);
        // What the count shows is what is generated.
        if (shown == "12") {
            // With no entry and 10,00 a month from 15/03/2024, twelve rows are written, the last
            // due 15/03/2025.
            type(*w, ctl(*w, "edtVlEntrada"), "0");
            type(*w, ctl(*w, "edtDtEntrada"), "15032024");
            type(*w, ctl(*w, "edtVlParcelas"), "10,00");
            // These answer the à vista question (No), the generate-now question (Yes) and the
            // success message (Ok).
            ModalAnswer no(QMessageBox::No), yes(QMessageBox::Yes), ok(QMessageBox::Ok);
            gerar(*w)->click();
            QVERIFY(ok.answered());
            QCOMPARE(storedInstalments(cod).size(), 12);
            QCOMPARE(storedInstalments(cod).last(), QString("12|10|15/03/2025|0"));
        }
    }

    // A second generation is refused until every instalment is deleted.
    void secondGenerationRefusedUntilAllDeleted()
    {
        // The first plan, an entry of 200,00 plus one instalment of 100,00, writes two rows. Any
        // later Gerar is refused while even one row remains.
        int cod = 0;
        auto w = editing(&cod);
        plan(*w, "200,00", "20032024", "100,00", "1");
        {
            ModalAnswer no(QMessageBox::No), yes(QMessageBox::Yes), ok(QMessageBox::Ok);
            gerar(*w)->click();
            QVERIFY(ok.answered());
        }
        QCOMPARE(storedInstalments(cod).size(), 2);
        {
            ModalAnswer refused(QMessageBox::Ok);
            gerar(*w)->click();
            QVERIFY(refused.answered());
            QCOMPARE(refused.text(), QString("Já exite um parcelamento feito para essa propósta. Não posso gerar outro."));
            QCOMPARE(refused.caption(), QString("Informação"));
            QCOMPARE(refused.icon(), QMessageBox::Warning);
        }
        QCOMPARE(storedInstalments(cod).size(), 2);

        // Each pass confirms with Yes and deletes the grid's first row, the earliest due.
        for (int left = 2; left > 0; --left) {
            ModalAnswer sure(QMessageBox::Yes);
            excluir(*w, 0);
            QVERIFY(sure.answered());
            QCOMPARE(sure.text(), QString("Deseja realmente excluir essa parcela?"));
            QCOMPARE(sure.caption(), QString("Atenção"));
            QCOMPARE(grid(*w)->model()->rowCount(), left - 1);
            if (left > 1) {
                // One left: still refused.
                ModalAnswer refused(QMessageBox::Ok);
                gerar(*w)->click();
                QVERIFY(refused.answered());
                QCOMPARE(storedInstalments(cod).size(), 1);
            }
        }
        // With no rows left, Gerar works again. Only a Yes is armed, so the plan still typed in is
        // generated as à vista: a single entry row of 200 with base 1280.
        ModalAnswer yes(QMessageBox::Yes);
        gerar(*w)->click();
        QVERIFY(yes.answered());
        QCOMPARE(storedInstalments(cod), QStringList({"0|200|20/03/2024|1280"}));
    }

    // A new policy: the client typed on "Capa" and the net premium typed go into the rows, before the
    // policy is saved.
    void newPolicyGeneratesWithWhatIsTyped()
    {
        auto w = open();
        // novo starts a new policy. Its key already exists and is read below to find its
        // instalments.
        novo(*w);
        type(*w, ctl(*w, "edtCodCli"), "2");
        // The key is taken before any save, and the instalments are stored under it.
        const int cod = w->tblSeguro->key().toInt();
        showPage(*w, w->resumo);
        type(*w, ctl(*w, "edtPremioLiqAuto"), "700,00");
        plan(*w, "700,00", "01042024", "0", "0");
        ModalAnswer yes(QMessageBox::Yes);
        gerar(*w)->click();
        QVERIFY(yes.answered());
        // The commission base is the typed 700,00, not a premium stored on the policy.
        QCOMPARE(storedInstalments(cod), QStringList({"0|700|01/04/2024|700"}));
        QCOMPARE(Sql::scalar("select codcli from contasreceber where codseguros = ?", {cod}).toInt(), 2);
        // No broker was set on the new policy, so codcorretor is null.
        QVERIFY(Sql::scalar("select codcorretor from contasreceber where codseguros = ?", {cod}).isNull());
        QVERIFY(stored(cod, "codcli").isNull()); // the policy itself waits for Salvar
    }

    // The rows' colours and which of them can be deleted.
    void coloursAndDelete_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QDate>("quitacao");
        QTest::addColumn<QDate>("pagcomissao");
        QTest::addColumn<QColor>("background"); // invalid: the grid's own
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<bool>("deletable");
        // A row past due and unpaid is yellow on black and can be deleted; a paid one is blue on
        // white and cannot. A row due today keeps the grid's colours and can be deleted. A paid
        // commission blocks deletion even before the due date.
        QTest::newRow("vencida em aberto") << QDate(2024, 3, 1) << QDate() << QDate() << QColor(Qt::yellow)
                                           << QColor(Qt::black) << true;
        QTest::newRow("vencida quitada") << QDate(2024, 3, 1) << QDate(2024, 3, 2) << QDate() << QColor(Qt::blue)
                                         << QColor(Qt::white) << false;
        QTest::newRow("vence hoje") << Today << QDate() << QDate() << QColor() << QColor() << true;
        QTest::newRow("a vencer, comissão paga") << QDate(2024, 4, 1) << QDate() << QDate(2024, 3, 10) << QColor()
                                                 << QColor() << false;
    }
    void coloursAndDelete()
    {
        QFETCH(QDate, due);
        QFETCH(QDate, quitacao);
        QFETCH(QDate, pagcomissao);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(bool, deletable);
        int cod = 0;
        // Another policy with an instalment on the same due date. It is checked at the end to show
        // that the delete never reaches it.
        const int other = insertPolicy({});
        addInstalment(other, "0", due); // another policy's: never touched
        cod = insertPolicy({{"premio_liq_total", 1280.0}});
        // Unset dates pass as null variants, which addInstalment stores as the null date.
        addInstalment(cod, "1", due, quitacao.isValid() ? QVariant(quitacao) : QVariant(),
                      pagcomissao.isValid() ? QVariant(pagcomissao) : QVariant());
        auto w = open();
        QVERIFY(choose(*w, cod));
        w->btnAlterar->click();
        showPage(*w, w->resumo);
        // Colours are read from column 1 of the only row in the grid.
        const QModelIndex cell = grid(*w)->model()->index(0, 1);
        const auto colour = [&](int role) {
            const QVariant v = cell.data(role);
            // A null role value becomes an invalid QColor, matching the data rows' invalid colour
            // for the grid's own.
            return v.isNull() ? QColor() : v.value<QBrush>().color();
        };
        QCOMPARE(colour(Qt::BackgroundRole), background);
        QCOMPARE(colour(Qt::ForegroundRole), foreground);

        if (deletable) {
            {
                // Answering No to the confirmation leaves the row in place.
                ModalAnswer no(QMessageBox::No);
                excluir(*w, 0);
                QVERIFY(no.answered());
            }
            QCOMPARE(count("select count(*) from contasreceber where codseguros = ?", {cod}), 1);
            ModalAnswer yes(QMessageBox::Yes);
            excluir(*w, 0);
            QVERIFY(yes.answered());
            QCOMPARE(count("select count(*) from contasreceber where codseguros = ?", {cod}), 0);
        } else {
            ModalAnswer refused(QMessageBox::Ok);
            excluir(*w, 0);
            QVERIFY(refused.answered());
            QCOMPARE(refused.text(), QString("Não posso excluir esse lançamento por conta de estar pago ou a comissão paga."));
            QCOMPARE(refused.caption(), QString("Atenção"));
            QCOMPARE(refused.icon(), QMessageBox::Warning);
            QCOMPARE(count("select count(*) from contasreceber where codseguros = ?", {cod}), 1);
        }
        QCOMPARE(count("select count(*) from contasreceber where codseguros = ?", {other}), 1);
    }

    // Settled at another workstation after the grid was read: the delete is still refused.
    void settledMeanwhileIsNotDeleted()
    {
        int cod = 0;
        auto w = editing(&cod);
        // The instalment is read into the grid, then settled directly in the database, so the grid
        // still shows it open.
        addInstalment(cod, "0", QDate(2024, 4, 1));
        w->reloadInstalments();
        Sql::exec("update contasreceber set dtquitacao = '2024-03-15' where codseguros = ?", {cod});
        // Yes is armed in case a confirmation comes first. Only the refusal must be answered,
        // which shows that the stored row is what gets checked when deleting.
        ModalAnswer yes(QMessageBox::Yes), refused(QMessageBox::Ok);
        excluir(*w, 0);
        QVERIFY(refused.answered());
        QCOMPARE(refused.text(), QString("Não posso excluir esse lançamento por conta de estar pago ou a comissão paga."));
        QCOMPARE(count("select count(*) from contasreceber where codseguros = ?", {cod}), 1);
    }

    // "Alteração da Parcela": shows the instalment, refuses a bad date while staying open, stores a good
    // one, and the policy window reloads its grid and edits its policy again.
    void dueDateWindow()
    {
        int cod = 0;
        auto w = editing(&cod);
        addInstalment(cod, "1", QDate(2024, 4, 10));
        addInstalment(cod, "2", QDate(2024, 5, 10));
        w->reloadInstalments();
        // A commission window, say, stored the policy meanwhile.
        w->tblSeguro->post();
        // Once stored, the policy is no longer being edited. The last check shows the window puts
        // it back into editing after the instalment window closes.
        QVERIFY(!w->tblSeguro->isEditing());

        QStringList seen, errors;
        bool readOnly = false, stayedOpen = true;
        // Empties the masked date field and puts the cursor at its start, so the typed digits fill
        // the mask from the first position.
        const auto retype = [](DateEdit *e, const char *text) {
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, text);
        };
        // ModalAnswer runs this with the dialog that opens. Any other dialog is closed, and its
        // class name goes into `seen`, which then fails the comparison.
        ModalAnswer window([&](QWidget *d) {
            auto *f = qobject_cast<TfrmAlteracaoParcela *>(d);
            if (!f) {
                seen << d->metaObject()->className();
                d->close();
                return;
            }
            seen << f->windowTitle() << f->edtCliente->text() << f->edtValor->text() << f->edtParcela->text()
                 << f->edtVencimento->text();
            // Client, value and instalment number must all be read-only. Only the due date is
            // meant to change.
            readOnly = f->edtCliente->isReadOnly() && f->edtValor->isReadOnly() && f->edtParcela->isReadOnly();
            // The error boxes are answered from the window's own event loop.
            QTimer::singleShot(0, f, [&, f] {
                // 31/04/2024 does not exist, and an empty field holds no date. Each must bring an
                // error box on Sair while the window stays visible.
                for (const char *bad : {"31042024", ""}) {
                    retype(f->edtVencimento, bad);
                    ModalAnswer error(QMessageBox::Ok);
                    f->btnSair->click();
                    // A missing box is recorded as "(no message)", so the count stays 2 and the
                    // text check shows which attempt failed.
                    errors << (error.answered() ? error.text() : QString("(no message)"));
                    stayedOpen = stayedOpen && f->isVisible();
                }
                // A valid date, 20/06/2024. Sair then stores it and closes the window.
                retype(f->edtVencimento, "20062024");
                f->btnSair->click();
            });
        });
        QTableView *g = grid(*w);
        // Row 1 of the grid is instalment 2, due 10/05/2024.
        g->setCurrentIndex(g->model()->index(1, 0));
        const QPoint cell = g->visualRect(g->currentIndex()).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell);
        // The click makes the cell current, and the double-click opens the window.
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, cell);
        QVERIFY(window.answered());
        QCOMPARE(seen, QStringList({"Alteração da Parcela", "JOSE DA SILVA", "250,00", "2", "10/05/2024"}));
        QVERIFY(readOnly);
        QCOMPARE(errors.size(), 2);
        for (const QString &e : errors)
            QVERIFY2(e.contains("não é uma data válida"), qPrintable(e));
        QVERIFY(stayedOpen);
        // Only instalment 2 takes the new date; instalment 1 keeps 10/04/2024.
        QCOMPARE(Sql::scalar("select dtvencimento from contasreceber where codseguros = ? and parcela = '2'", {cod}).toDate(),
                 QDate(2024, 6, 20));
        QCOMPARE(Sql::scalar("select dtvencimento from contasreceber where codseguros = ? and parcela = '1'", {cod}).toDate(),
                 QDate(2024, 4, 10));
        // The grid was read again after the window closed, so it shows the stored date.
        QCOMPARE(shown(*w), QStringList({"1|10/04/2024", "2|20/06/2024"}));
        QVERIFY(w->tblSeguro->isEditing());
    }

    // A failure on the fourth row (the server refuses it) leaves no instalment; the same plan goes
    // through once the cause is gone.
    void failurePartWayLeavesNoRows()
    {
        int cod = 0;
        auto w = editing(&cod);
        // The trigger refuses any row numbered '3' with its own message. That is the fourth of the
        // five rows, 0 to 4, that this plan writes.
        Sql::exec("create trigger tg_falha_parcela before insert on contasreceber for each row begin "
                  "if new.parcela = '3' then signal sqlstate '45000' set message_text = 'falha na parcela 3'; "
                  "end if; end");
        plan(*w, "300,00", "31012024", "250,00", "4");
        {
            // The answers are No to the à vista question, Yes to generating now, and Ok to the
            // error box, which carries the server's message.
            ModalAnswer no(QMessageBox::No), yes(QMessageBox::Yes), error(QMessageBox::Ok);
            gerar(*w)->click();
            QVERIFY(error.answered());
            QVERIFY2(error.text().contains("falha na parcela 3"), qPrintable(error.text()));
            QCOMPARE(error.icon(), QMessageBox::Critical);
        }
        // Rows 0 to 2, inserted before the refused one, are not left behind, so the plan is
        // written all or nothing.
        QCOMPARE(storedInstalments(cod), QStringList());
        QCOMPARE(grid(*w)->model()->rowCount(), 0);

        // With the trigger gone, the same typed plan writes all five rows.
        Sql::exec("drop trigger tg_falha_parcela");
        ModalAnswer no(QMessageBox::No), yes(QMessageBox::Yes), ok(QMessageBox::Ok);
        gerar(*w)->click();
        QVERIFY(ok.answered());
        QCOMPARE(ok.text(), QString("Parcelas inseridas com sucesso!!!"));
        QCOMPARE(storedInstalments(cod).size(), 5);
    }

    // The commands follow the window's modes: nothing to generate or change while browsing.
    void browsingDisablesTheCommands()
    {
        const int cod = insertPolicy({});
        addInstalment(cod, "0", QDate(2024, 4, 1));
        auto w = open();
        QVERIFY(choose(*w, cod));
        // While a chosen policy is only being browsed, both the button and the grid are disabled.
        // Alterar enables them.
        QVERIFY(!gerar(*w)->isEnabled());
        QVERIFY(!grid(*w)->isEnabled());
        w->btnAlterar->click();
        QVERIFY(gerar(*w)->isEnabled());
        QVERIFY(grid(*w)->isEnabled());
    }
};

QTEST_MAIN(TstSeguroParcelas)
#include "tst_seguroparcelas.moc"
