// The policy list ("Listagem"): the eight filters and their labels, the typed text taken literally,
// the orders, deleted policies left out, row colours, the status panel and the status commands on the
// list's row.
#include "policyfixture.h"
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

using namespace PolicyFixture;

// Qt Test case for the list page of the policy window. The database is set up once, and seed()
// runs before every test function and every data row. Each test opens its own window with open().
// m_clock is the SystemServices instance for the whole run.
class TstSeguroLista : public QObject
{
    Q_OBJECT

    Clock m_clock;

    // Brings the list page forward and picks the filter through the button whose id is the
    // filter's value. The ids run 0 to 7 in caption order, as filtersAndLabels checks. It then
    // puts `text` in the search box. Rows follow the text only: a filter click alone leaves them
    // as they were.
    static void search(TfrmSeguro &w, PolicyListQuery::Filter filter, const QString &text)
    {
        showPage(w, w.listagem);
        w.listagem->grpFiltro->button(filter)->click();
        w.listagem->edtPesquisa->clear();
        w.listagem->edtPesquisa->setText(text);
    }

private slots:
    void initTestCase()
    {
        TESTDB_INIT();
        SystemServices::setInstance(&m_clock);
    }
    // Resetting to nullptr keeps SystemServices from pointing at m_clock once the test object is
    // gone.
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    // Every data row starts from this seed. Without that, the "client name, all" row of
    // eachFilterFindsItsPolicies could not list exactly the five policies it made.
    void init() { seed(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // Checks the fixed texts first: the group title, the eight captions in button order, the
    // default label and the column titles. It then checks that a filter click only switches the
    // label, and that typing is what reads the list again.
    void filtersAndLabels()
    {
        auto w = open();
        PolicyList *l = w->listagem;
        QCOMPARE(l->rgFiltro->title(), QString("Filtro:"));
        QStringList captions;
        for (QAbstractButton *b : l->grpFiltro->buttons())
            captions << b->text();
        // The captions' order is the button ids' order, which search() and the data rows below
        // rely on through PolicyListQuery::Filter.
        QCOMPARE(captions, QStringList({"Nome Cliente", "CPF", "CNPJ", "Placa", "Chassi", "Apólice", "Proposta",
                                        "Nº Sequencia"}));
        QCOMPARE(l->lblPesquisa->text(), QString("Digite o nome do cliente:"));
        const QStringList labels = {"Digite o nome do cliente:", "Digite o CPF do cliente:", "Digite o CNPJ do cliente:",
                                    "Digite a placa do veículo do cliente:", "Digite o chassi do veículo do cliente:",
                                    "Digite o número da apólice:", "Digite o número da proposta:",
                                    "Digite o número de sequencia:"};
        QStringList titles;
        // The titles are read from the list model's horizontal header, one per column, so an added
        // or missing column fails the comparison.
        for (int c = 0; c < l->qryLista->columnCount(); ++c)
            titles << l->qryLista->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"Data", "Proposta", "Apólice", "Cliente", "CNPJ", "CPF", "Placa", "Chassi"}));

        // Changing the filter changes only the label: the list follows at the next keystroke.
        const int a = insertPolicy({{"placa", "ABC1234"}});
        // A second client's policy whose plate does not start with ABC, so the final plate search
        // must narrow the list to `a` alone.
        insertPolicy({{"placa", "XYZ9999"}, {"codcli", 2}});
        // Reads the list again so that both policies, inserted after the window opened, are listed
        // before `before` is taken.
        l->atualizar();
        const QList<int> before = listed(*w);
        // f is both the button id and the index into labels. The list staying equal to `before`
        // after each click shows that a filter change does not read the list again by itself.
        for (int f = 0; f < labels.size(); ++f) {
            l->grpFiltro->button(f)->click();
            QCOMPARE(l->lblPesquisa->text(), labels.at(f));
            QCOMPARE(listed(*w), before);
        }
        l->grpFiltro->button(PolicyListQuery::Placa)->click();
        // Lower-case "abc" comes out as "ABC" in the box. The plate filter then keeps only the
        // policy with ABC1234.
        QTest::keyClicks(l->edtPesquisa, "abc");
        QCOMPARE(l->edtPesquisa->text(), QString("ABC"));
        QCOMPARE(listed(*w), QList<int>({a}));
    }

    // Each row gives a filter, the typed text and the expected policies in list order. Text is
    // matched from the start of the field. "SIL" finds client 3's policy but not client 1's (JOSE
    // DA SILVA), and the policy number "12" finds 12, 125 and 1299 but not 3120.
    void eachFilterFindsItsPolicies_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected"); // indexes into the policies made below, in list order
        QTest::newRow("client name") << int(PolicyListQuery::NomeCliente) << "SIL" << QList<int>{3};
        // An empty name keeps every policy, all five.
        QTest::newRow("client name, all") << int(PolicyListQuery::NomeCliente) << "" << QList<int>{4, 0, 1, 2, 3};
        QTest::newRow("CPF") << int(PolicyListQuery::CPF) << "111.444" << QList<int>{0, 1};
        QTest::newRow("CNPJ") << int(PolicyListQuery::CNPJ) << "11.222" << QList<int>{4};
        // Plate order puts ABC0001's policy before ABC1234's.
        QTest::newRow("plate") << int(PolicyListQuery::Placa) << "ABC" << QList<int>{1, 0};
        QTest::newRow("chassis") << int(PolicyListQuery::Chassi) << "9BW" << QList<int>{2};
        // Number order: 12, then 125, then 1299.
        QTest::newRow("policy number") << int(PolicyListQuery::Apolice) << "12" << QList<int>{0, 3, 2};
        // "7X" is not a number, so no policy number can match, and the list is empty rather than
        // showing every policy.
        QTest::newRow("policy number, none") << int(PolicyListQuery::Apolice) << "7X" << QList<int>{};
        QTest::newRow("proposal") << int(PolicyListQuery::Proposta) << "P-1" << QList<int>{0, 1, 4};
        QTest::newRow("sequence") << int(PolicyListQuery::NumSequencia) << "3" << QList<int>{2};
    }
    void eachFilterFindsItsPolicies()
    {
        QFETCH(int, filter);
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        // The policies are made before the window opens, so its first read of the list already
        // holds them.
        const QList<int> p = {
            insertPolicy({{"codcli", 1}, {"placa", "ABC1234"}, {"apolice", 12}, {"proposta", "P-10"},
                          {"dtcadastro", QDate(2024, 1, 5)}}),
            insertPolicy({{"codcli", 1}, {"placa", "ABC0001"}, {"apolice", 900}, {"proposta", "P-11"},
                          {"dtcadastro", QDate(2024, 2, 5)}}),
            insertPolicy({{"codcli", 2}, {"chassi", "9BWZZZ377VT004251"}, {"apolice", 1299}, {"proposta", "Q-1"}}),
            insertPolicy({{"codcli", 3}, {"apolice", 125}, {"proposta", "R-1"}}),
            insertPolicy({{"codcli", 4}, {"apolice", 3120}, {"proposta", "P-12"}}),
        };
        auto w = open();
        search(*w, PolicyListQuery::Filter(filter), text);
        QList<int> want;
        // expected holds positions in p. They are turned here into the policies' codes, which is
        // what listed() returns.
        for (int i : expected)
            want << p.at(i);
        QCOMPARE(listed(*w), want);
    }

    // An alphanumeric CNPJ is found by its prefix typed in lower case (turned to capitals as typed).
    void alphanumericCnpjPrefix()
    {
        // Client 5 has letters in its CNPJ, so its prefix has to be matched as text.
        Sql::exec("insert into cadcliente (codcli, cliente, cnpj, tipofj) values "
                  "(5, 'LETRAS SA', 'AB.CDE.FGH/0001-95', 'PESSOA JURIDICA')");
        const int letras = insertPolicy({{"codcli", 5}, {"proposta", "L-1"}});
        // A policy of client 4, whose CNPJ the "11.222" row above finds, must not show up for
        // "AB.CDE".
        insertPolicy({{"codcli", 4}, {"proposta", "A-1"}});
        auto w = open();
        // The search starts from an empty box, so keyClicks supplies the whole text.
        search(*w, PolicyListQuery::CNPJ, QString());
        QTest::keyClicks(w->listagem->edtPesquisa, "ab.cde");
        QCOMPARE(w->listagem->edtPesquisa->text(), QString("AB.CDE"));
        QCOMPARE(listed(*w), QList<int>({letras}));
    }

    // Each name holds a character that is special in SQL string literals or LIKE patterns. The
    // list must match it as plain text.
    void typedTextIsTakenLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("clients");
        QTest::newRow("quote") << "D'A" << QStringList{"D'AVILA SEGUROS"};
        QTest::newRow("percent") << "100%" << QStringList{"100% SEGURO"};
        // As a wildcard, % would let "1%S" match both "100% SEGURO" and "1000 SEGUROS". Taken
        // literally, it matches neither.
        QTest::newRow("percent is no wildcard") << "1%S" << QStringList{};
        QTest::newRow("underscore") << "A_B" << QStringList{"A_B TRANSPORTES"};
        // As a wildcard, _ would let "A_" also find "AXB TRANSPORTES".
        QTest::newRow("underscore is no wildcard") << "A_" << QStringList{"A_B TRANSPORTES"};
        QTest::newRow("backslash") << "C:\\" << QStringList{"C:\\DADOS"};
    }
    void typedTextIsTakenLiterally()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, clients);
        // The client codes count up from 10, with one policy for each of the six names.
        int codcli = 10;
        for (const char *nome : {"D'AVILA SEGUROS", "100% SEGURO", "1000 SEGUROS", "A_B TRANSPORTES", "AXB TRANSPORTES",
                                 "C:\\DADOS"}) {
            Sql::exec("insert into cadcliente (codcli, cliente) values (?, ?)", {codcli, QString::fromUtf8(nome)});
            insertPolicy({{"codcli", codcli++}});
        }
        auto w = open();
        search(*w, PolicyListQuery::NomeCliente, text);
        QStringList found;
        // Client names are compared rather than codes, so a failure shows which names matched.
        for (int r = 0; r < w->listagem->qryLista->rowCount(); ++r)
            found << w->listagem->qryLista->value(r, "cliente").toString();
        QCOMPARE(found, clients);
    }

    // A policy whose codcli is 0, with its client kept in codcliorig, stays out of the list. This
    // holds both on opening and under the sequence filter with an empty text.
    void deletedPoliciesDropOut()
    {
        const int kept = insertPolicy({{"codcli", 1}});
        insertPolicy({{"codcli", 0}, {"codcliorig", 1}});
        auto w = open();
        QCOMPARE(listed(*w), QList<int>({kept}));
        search(*w, PolicyListQuery::NumSequencia, "");
        QCOMPARE(listed(*w), QList<int>({kept}));
    }

    // Each status letter gives a row colour pair and the status panel's text.
    void statusColoursAndPanel_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QString>("panel");
        QTest::newRow("pending") << "P" << QColor(Qt::yellow) << QColor(Qt::black) << "PROPÓSTA / APÓLICE  PENDENTE";
        QTest::newRow("issued") << "E" << QColor(Qt::blue) << QColor(Qt::white) << "PROPÓSTA / APÓLICE  EMITIDA";
        QTest::newRow("cancelled") << "C" << QColor(Qt::red) << QColor(Qt::white) << "PROPÓSTA / APÓLICE  CANCELADA";
        QTest::newRow("in default") << "I" << QColor(Qt::black) << QColor(Qt::white) << "PROPÓSTA / APÓLICE  INADIMPLENTE";
    }
    void statusColoursAndPanel()
    {
        QFETCH(QString, status);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(QString, panel);
        const int cod = insertPolicy({{"status", status}});
        auto w = open();
        // Column 3 is Cliente, in the only listed row.
        const QModelIndex cell = w->listagem->qryLista->index(0, 3);
        QCOMPARE(w->listagem->qryLista->data(cell, Qt::BackgroundRole).value<QBrush>().color(), background);
        QCOMPARE(w->listagem->qryLista->data(cell, Qt::ForegroundRole).value<QBrush>().color(), foreground);
        // point() must find the policy in the list before its cell is clicked. The click then sets
        // the panel text.
        QVERIFY(point(*w, cod));
        QTest::mouseClick(w->listagem->DBGrid1->viewport(), Qt::LeftButton, {},
                          w->listagem->DBGrid1->visualRect(cell).center());
        QCOMPARE(w->listagem->pnlStatus->text(), panel);
    }

    void statusCommandsActOnTheListsRow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("status");
        QTest::newRow("Pendente") << "Pendente" << "P";
        QTest::newRow("Emitido") << "Emitido" << "E";
        QTest::newRow("Inadimplente") << "Inadimplente" << "I";
        QTest::newRow("Cancelado") << "Cancelado" << "C";
    }
    // Two policies: `shown` is opened on the other pages, and `listedRow` is current in the list.
    // The command must change only the list's row.
    void statusCommandsActOnTheListsRow()
    {
        QFETCH(QString, command);
        QFETCH(QString, status);
        const int shown = insertPolicy({{"codcli", 1}, {"status", "E"}});
        const int listedRow = insertPolicy({{"codcli", 2}, {"status", "P"}, {"lanc_comiss1", "S"}});
        auto w = open();
        // One policy on the other pages, another current in the list.
        QVERIFY(choose(*w, shown));
        QVERIFY(point(*w, listedRow));
        QString used;
        // Once open, the menu runs its own event loop. The action is therefore picked from a
        // zero-delay timer that fires inside that loop.
        QTimer::singleShot(0, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                for (QAction *a : menu->actions())
                    if (a->text() == command) {
                        // used stays empty if no action has the command's text, and the comparison
                        // below then fails.
                        used = a->text();
                        // The popup is closed before the action runs, so the action's own work
                        // happens with no menu open.
                        menu->close();
                        a->trigger();
                    }
        });
        const QRect r = w->listagem->DBGrid1->visualRect(w->listagem->DBGrid1->currentIndex());
        // Emitting the signal opens the grid's menu at the current row's centre without a real
        // right click.
        emit w->listagem->DBGrid1->customContextMenuRequested(r.center());
        QCOMPARE(used, command);
        QCOMPARE(stored(listedRow, "status").toString(), status);
        QCOMPARE(stored(shown, "status").toString(), QString("E"));
        // The list was read again: the row shows its new status.
        const int row = w->listagem->qryLista->findRow("codseguros", listedRow);
        QCOMPARE(w->listagem->qryLista->value(row, "status").toString(), status);
        // After reading the list again, the page keeps listedRow as its current row.
        QCOMPARE(w->listagem->codigoAtual().toInt(), listedRow);
    }

    // Choosing a policy brings forward the Detalhes tab with its Capa page. Its fields are filled
    // from the policy, its coverages and its instalments.
    void choosingAPolicyFillsThePages()
    {
        const int cod = insertPolicy({{"codcli", 2}, {"especie", "SAUDE"}, {"apolice", 4321}});
        // Two coverage rows with premiums 120 and 80. Their sum gives the total premium of 200,00
        // checked below.
        Sql::exec("insert into segurosistens (codseguros, codcobertura, vlcobertura, vlis, premio, taxa) values "
                  "(?, 1, 1000, 900, 120, 1.5), (?, 2, 500, 400, 80, 2)", {cod, cod});
        // Instalment '1' is inserted before '0' but falls due later. The grid listing "0" first
        // shows it is ordered by due date.
        Sql::exec("insert into contasreceber (codseguros, codcli, parcela, vlliq, dtvencimento) values "
                  "(?, 2, '1', 100, '2024-05-10'), (?, 2, '0', 50, '2024-04-10')", {cod, cod});
        auto w = open();
        QVERIFY(choose(*w, cod));
        QCOMPARE(w->PageControl1->currentWidget(), w->tsDetalhes);
        QCOMPARE(w->pgcDetalhes->currentWidget(), w->capa);
        QCOMPARE(ctl(*w, "edtApolice")->text(), QString("4321"));
        QCOMPARE(ctl(*w, "edtCliente")->text(), QString("MARIA SOUZA"));
        // The especie SAUDE sets the second tab's title.
        QCOMPARE(w->pgcDetalhes->tabText(1), QString("Detalhes do Seguro de Saúde"));
        QCOMPARE(ctl(*w, "edtTotPremio")->text(), QString("200,00"));
        auto *parcelas = ctl<QTableView>(*w, "grdParcelas");
        QCOMPARE(parcelas->model()->rowCount(), 2);
        QCOMPARE(parcelas->model()->index(0, 0).data().toString(), QString("0"));
        QCOMPARE(parcelas->model()->headerData(1, Qt::Horizontal).toString(), QString("Vl. Parcela"));
        // After choosing, Alterar is available while the fields stay disabled until editing
        // starts.
        QVERIFY(w->btnAlterar->isEnabled());
        QVERIFY(!ctl(*w, "edtApolice")->isEnabled());
        // A context click on the page outside the grid leaves nothing to change.
        w->PageControl1->setCurrentWidget(w->listagem);
        QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(2, 2), w->listagem->mapToGlobal(QPoint(2, 2)));
        // The event goes straight to the list page widget, at a point the grid does not cover.
        QCoreApplication::sendEvent(w->listagem, &outside);
        QVERIFY(!w->btnAlterar->isEnabled());
    }

    // Each row gives the typed text, the upper bound and the expected ranges of whole numbers
    // whose decimal form starts with that text. The lower bound is fixed at -999. Ranges grow one
    // digit at a time and stop at the bounds. "5" with 999 gives 5, 50-59 and 500-599, while "2"
    // with 250 cuts the last range to 200-250.
    void integerPrefixRanges_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QString>("ranges");
        QTest::newRow("empty: every number") << "" << qint64(999) << "-999-999";
        QTest::newRow("minus: the negative ones") << "-" << qint64(999) << "-999--1";
        QTest::newRow("one digit") << "5" << qint64(999) << "5-5 50-59 500-599";
        QTest::newRow("cut by the maximum") << "2" << qint64(250) << "2-2 20-29 200-250";
        // 300 is already past 250, so no three-digit range is left.
        QTest::newRow("past the maximum") << "3" << qint64(250) << "3-3 30-39";
        // Only 0 itself starts with the digit 0, since no other number is written with a leading
        // zero.
        QTest::newRow("zero") << "0" << qint64(999) << "0-0";
        QTest::newRow("leading zero") << "05" << qint64(999) << "";
        QTest::newRow("not digits") << "1a" << qint64(999) << "";
        QTest::newRow("a percent sign") << "1%" << qint64(999) << "";
        // The ranges come in ascending order, so the widest negative range, -199 to -100, comes
        // first.
        QTest::newRow("negative") << "-1" << qint64(999) << "-199--100 -19--10 -1--1";
        // One more digit would start at 21474836000, past the maximum, so the last range stops at
        // 2147483647.
        QTest::newRow("INT bound") << "21474836" << qint64(2147483647) << "21474836-21474836 214748360-214748369 "
                                                                           "2147483600-2147483647";
    }
    void integerPrefixRanges()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, max);
        QFETCH(QString, ranges);
        QStringList got;
        for (const auto &r : PrefixSearch::integerPrefixRanges(typed, -999, max))
            got << QStringLiteral("%1-%2").arg(r.first).arg(r.second);
        QCOMPARE(got.join(' '), ranges);
    }
};

QTEST_MAIN(TstSeguroLista)
#include "tst_segurolista.moc"
