// The kinds of insurance in the policy window: each kind's pages, the vehicle's own rules, the risk
// postal code, the coverage items and the dependents.
#include "policyfixture.h"
#include "policies/coverageitems.h"
#include "policies/dependents.h"
#include "policies/financialpage.h"
#include "policies/summarypage.h"
#include "policies/kindpage.h"
#include "policies/vehicledetails.h"
#include "forms/windowrunner.h"
#include "registries/tfrmproccobertura.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

using namespace PolicyFixture;

class TstSeguroTipos : public QObject
{
    Q_OBJECT

    Clock m_clock;

    // Runs a command of a grid's context menu (the menu the grid shows on a right click).
    static void contextCommand(QTableView *grid, const QString &command)
    {
        QTimer::singleShot(0, [command] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                for (QAction *a : menu->actions())
                    if (a->text() == command) {
                        // The popup is closed before the action fires, so whatever the action
                        // opens, such as a message box, runs with no popup still active.
                        menu->close();
                        a->trigger();
                        return;
                    }
        });
        // The request is sent at the centre of the current cell. The caller sets the current index
        // first if a particular row is meant.
        emit grid->customContextMenuRequested(grid->visualRect(grid->currentIndex()).center());
    }
    // Fills every coverage entry field and clicks Inserir. The coverage value is always 1000 and
    // the IS always 900, so each item added through here adds 1000 to the coverage total. The rate
    // defaults to "1".
    static void insertItem(TfrmSeguro &w, const QString &code, const QString &premio, const QString &taxa = "1")
    {
        CoverageItems *c = w.tipo->coberturas;
        type(w, c->edtCodCobertura, code);
        type(w, c->edtVlCobertura, "1000");
        type(w, c->edtIS, "900");
        type(w, c->edtPremio, premio);
        type(w, c->edtTaxa, taxa);
        c->btnInserir->click();
    }

private slots:
    // The test database is set up once. The member clock is then installed as the system services
    // instance for the whole run, and it is removed again in cleanupTestCase.
    void initTestCase()
    {
        TESTDB_INIT();
        SystemServices::setInstance(&m_clock);
    }
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    // The data is reseeded before every test function and every data row, so each one starts from
    // the same rows.
    void init() { seed(); }
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    // The groups column lists the visible groups of the kind page in the fixed order that
    // eachKindsPages checks them, joined by spaces. Only VEICULOS shows the vehicle-premium
    // fields. Saúde and Vida hide the total premium field.
    void eachKindsPages_data()
    {
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("groups"); // shown on the second page
        QTest::addColumn<bool>("financial");
        QTest::addColumn<bool>("totalField");
        QTest::newRow("Veículo") << "VEICULOS" << "Detalhes do Veículo" << "veiculo" << true << true;
        QTest::newRow("Saúde") << "SAUDE" << "Detalhes do Seguro de Saúde" << "coberturas" << false << false;
        QTest::newRow("Predial") << "PREDIAL" << "Detalhes do Seguro Predial" << "risco coberturas" << false << true;
        QTest::newRow("Franquia") << "FRANQUIA" << "Detalhes do Seguro de Franquia" << "bem coberturas" << false << true;
        QTest::newRow("Diversos") << "DIVERSOS" << "Detalhes do Seguro Diversos" << "bem coberturas" << false << true;
        QTest::newRow("RCO") << "RCO" << "Detalhes do Seguro de RCO" << "bem coberturas" << false << true;
        QTest::newRow("Vida") << "VIDA" << "Detalhes do Seguro de Vida" << "dependentes coberturas" << false << false;
        QTest::newRow("Aeronave") << "AERONAVE" << "Detalhes do Seguro de Aeronaves" << "aeronave coberturas" << false
                                  << true;
    }
    void eachKindsPages()
    {
        QFETCH(QString, especie);
        QFETCH(QString, caption);
        QFETCH(QString, groups);
        QFETCH(bool, financial);
        QFETCH(bool, totalField);
        // The same checks run twice, once for a new policy and once after a stored one is chosen.
        // This catches a layout that is applied in one path but not the other.
        const auto check = [&](TfrmSeguro &w) {
            QCOMPARE(w.pgcDetalhes->tabText(1), caption);
            // isVisible is only true on the page being shown, so each page is shown before its
            // widgets are checked.
            showPage(w, w.tipo);
            KindPage *k = w.tipo;
            QStringList shown;
            // The order of this list fixes the order in the joined string. For example, Predial
            // must give "risco coberturas", not the reverse.
            const QList<QPair<QString, QWidget *>> all = {{"veiculo", k->veiculo},
                                                          {"risco", k->grpEnderecoRisco},
                                                          {"bem", k->grpBemSegurado},
                                                          {"dependentes", k->dependentes},
                                                          {"aeronave", k->grpAeronave},
                                                          {"coberturas", k->coberturas}};
            for (const auto &g : all)
                if (g.second->isVisible())
                    shown << g.first;
            QCOMPARE(shown.join(' '), groups);
            showPage(w, w.financeiro);
            QCOMPARE(ctl(w, "edtPremioAuto")->isVisible(), financial);
            showPage(w, w.resumo);
            QCOMPARE(ctl(w, "edtPremioLiqAuto")->isVisible(), financial);
            QCOMPARE(ctl<QLabel>(w, "lblPremioLiqAuto")->isVisible(), financial);
            QCOMPARE(ctl(w, "edtResumoDMH")->isVisible(), financial);
            // The net total and IOF must be visible for every kind.
            QVERIFY(ctl(w, "edtPremioLiqTotal")->isVisible() && ctl(w, "edtIOF")->isVisible());
            QCOMPARE(ctl(w, "edtPremioTotal")->isVisible(), totalField);
            // The total label stays visible even for the kinds whose total field is hidden.
            QVERIFY(ctl<QLabel>(w, "lblPremioTotal")->isVisible());
        };
        // Chosen for a new policy...
        auto w = open();
        novo(*w, especie);
        check(*w);
        // The client code 1 is typed before saving, so the new policy has a client when it is
        // stored.
        type(*w, ctl(*w, "edtCodCli"), "1");
        w->btnSalvar->click();
        // After saving, the grid's current key is the new policy's code.
        const int cod = w->tblSeguro->key().toInt();
        QCOMPARE(stored(cod, "especie").toString(), especie);
        // ...and applied when a stored policy is chosen, after another kind was shown.
        const int other = insertPolicy({{"especie", especie == "VEICULOS" ? "VIDA" : "VEICULOS"}});
        QVERIFY(choose(*w, other));
        QVERIFY(choose(*w, cod));
        check(*w);
    }

    void vehicleFields()
    {
        auto w = open();
        novo(*w);
        VehicleDetails *v = w->tipo->veiculo;
        type(*w, ctl(*w, "edtMarca"), "fiat");
        type(*w, ctl(*w, "edtPlaca"), "abc1d23");
        // Typing the manufacture year copies it into the model year. The next line overrides it
        // with 2009, so the stored 2008/2009 pair tells the two fields apart.
        type(*w, ctl(*w, "edtAnoFabricacao"), "2008");
        QCOMPARE(ctl(*w, "edtModelo")->text(), QString("2008"));
        type(*w, ctl(*w, "edtModelo"), "2009");
        // These are the defaults of a new vehicle: mechanical gearbox, no windows option and no
        // accessories. With no accessories, the accessory fields stay hidden.
        QVERIFY(ctl<QRadioButton>(*w, "rbMecanico")->isChecked());
        QVERIFY(ctl<QRadioButton>(*w, "rbVidrosNenhuma")->isChecked());
        QVERIFY(ctl<QRadioButton>(*w, "rbAcessorioNao")->isChecked());
        QVERIFY(!ctl(*w, "edtAcessorio1")->isVisible());
        ctl<QRadioButton>(*w, "rbAcessorioSim")->click();
        QVERIFY(ctl(*w, "edtAcessorio1")->isVisible() && ctl<QLabel>(*w, "lblAcessorio4")->isVisible());
        type(*w, ctl(*w, "edtAcessorio1"), "som");
        type(*w, ctl(*w, "edtAcessorio3"), "rodas");
        ctl<QRadioButton>(*w, "rbGas")->click();
        ctl<QRadioButton>(*w, "rbAutomatico")->click();
        ctl<QCheckBox>(*w, "chkFreiosABS")->click();
        // Clicking the driver airbag twice leaves it unchecked, and it is stored as "N". The air
        // conditioning is never clicked and stays NULL. Together they show that a box toggled off
        // differs from one never touched.
        ctl<QCheckBox>(*w, "chkAirBagMotorista")->click();
        ctl<QCheckBox>(*w, "chkAirBagMotorista")->click();
        // Choosing COMERCIAL in the use list is expected to store 2.
        ctl<QComboBox>(*w, "lcbUso")->setCurrentIndex(ctl<QComboBox>(*w, "lcbUso")->findText("COMERCIAL"));
        type(*w, ctl(*w, "edtCodCli"), "1");
        w->btnSalvar->click();
        const int cod = w->tblSeguro->key().toInt();
        QSqlQuery q = Sql::exec("select marca, placa, anofabricacao, modelo, acessorio, acessorio1, acessorio3, "
                                "combustivel, cambio, freioabs, AirBag_motorista, arcondicionado, uso "
                                "from cadseguros where codseguros = ?",
                                {cod});
        QVERIFY(q.next());
        // Text fields are stored in upper case: "fiat" becomes "FIAT" and "abc1d23" becomes
        // "ABC1D23".
        QCOMPARE(q.value(0).toString(), QString("FIAT"));
        QCOMPARE(q.value(1).toString(), QString("ABC1D23"));
        QCOMPARE(q.value(2).toInt(), 2008);
        QCOMPARE(q.value(3).toInt(), 2009);
        QCOMPARE(q.value(4).toString(), QString("S"));
        QCOMPARE(q.value(5).toString(), QString("SOM"));
        QCOMPARE(q.value(6).toString(), QString("RODAS"));
        // The gas radio button stores "GAS (GPL)" and the automatic one stores "AUTOMÁTICO".
        QCOMPARE(q.value(7).toString(), QString("GAS (GPL)"));
        QCOMPARE(q.value(8).toString(), QString("AUTOMÁTICO"));
        QCOMPARE(q.value(9).toString(), QString("S"));
        QCOMPARE(q.value(10).toString(), QString("N"));
        QVERIFY(q.value(11).isNull()); // never touched
        QCOMPARE(q.value(12).toInt(), 2);

        // "Não" hides and empties the accessories.
        QVERIFY(choose(*w, cod));
        // Alterar puts the window in edit mode before the radio button is changed.
        w->btnAlterar->click();
        ctl<QRadioButton>(*w, "rbAcessorioNao")->click();
        QVERIFY(!ctl(*w, "edtAcessorio1")->isVisible());
        w->btnSalvar->click();
        // Choosing "Não" stores "N" and sets every typed accessory field back to NULL.
        QCOMPARE(stored(cod, "acessorio").toString(), QString("N"));
        QVERIFY(stored(cod, "acessorio1").isNull());
        QVERIFY(stored(cod, "acessorio3").isNull());
        Q_UNUSED(v);
    }

    void coverAndAircraftFollowTheMode()
    {
        // The policy is stored directly as an aircraft with RCF cover and JATO type. Opening it
        // browses the record, so the type and cover radio buttons and the model field are
        // disabled.
        const int cod = insertPolicy({{"especie", "AERONAVE"}, {"cobertura", "RCF"}, {"TipoAeronave", "JATO"}});
        auto w = open();
        QVERIFY(choose(*w, cod));
        for (const char *name : {"rbCompreensiva", "rbAviao", "rbJato"})
            QVERIFY2(!ctl<QRadioButton>(*w, name)->isEnabled(), name);
        QVERIFY(!ctl(*w, "edtModelAeronave")->isEnabled());
        QVERIFY(ctl<QRadioButton>(*w, "rbJato")->isChecked());
        QVERIFY(ctl<QRadioButton>(*w, "rbCoberturaRCF")->isChecked());
        // Alterar enables the aircraft fields.
        w->btnAlterar->click();
        QVERIFY(ctl<QRadioButton>(*w, "rbAviao")->isEnabled() && ctl(*w, "edtModelAeronave")->isEnabled());
        ctl<QRadioButton>(*w, "rbHelicoptero")->click();
        type(*w, ctl(*w, "edtModelAeronave"), "ec135");
        type(*w, ctl(*w, "edtQtPassageiros"), "6");
        // The weight is typed in Brazilian format, with a dot for thousands and a comma for
        // decimals: "2.910,5" is stored as 2910.5.
        type(*w, ctl(*w, "edtPesoMaxAeronave"), "2.910,5");
        w->btnSalvar->click();
        // The type is stored as the upper-case, accented word.
        QCOMPARE(stored(cod, "TipoAeronave").toString(), QString("HELICÓPTERO"));
        QCOMPARE(stored(cod, "ModelAeronave").toString(), QString("EC135"));
        QCOMPARE(stored(cod, "QtPassageiros").toInt(), 6);
        QCOMPARE(stored(cod, "PesoMaxAeronave").toDouble(), 2910.5);
    }

    void riskPostalCode_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<bool>("warned");
        // "valid" raises no warning. An unassigned range and an empty code both raise the
        // invalid-CEP warning.
        QTest::newRow("valid") << "01310100" << false;
        QTest::newRow("nobody's range") << "00100000" << true;
        QTest::newRow("empty") << "" << true;
    }
    void riskPostalCode()
    {
        QFETCH(QString, cep);
        QFETCH(bool, warned);
        auto w = open();
        novo(*w, "PREDIAL");
        type(*w, ctl(*w, "edtRiscoEndereco"), "rua x, 5");
        // An answer is armed only when a warning is expected, and it is armed before typing
        // because the box appears while the code is typed. Without it, any unexpected box is left
        // for the check in cleanup.
        std::unique_ptr<ModalAnswer> warning;
        if (warned)
            warning = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        type(*w, ctl(*w, "edtRiscoCEP"), cep);
        if (warned) {
            QVERIFY(warning->answered());
            QCOMPARE(warning->text(), QString("Este CEP informado está inválido."));
            QCOMPARE(warning->icon(), QMessageBox::Warning);
        }
        w->btnSalvar->click();
        const int cod = w->tblSeguro->key().toInt();
        QCOMPARE(stored(cod, "risco_endereco").toString(), QString("RUA X, 5"));
        if (!cep.isEmpty())
            QCOMPARE(stored(cod, "risco_cep").toString(), cep.left(2) + "." + cep.mid(2, 3) + "-" + cep.mid(5));
    }

    void coverageItems()
    {
        auto w = open();
        novo(*w, "SAUDE");
        // The key is read right after novo, before any save, and the items inserted below are
        // stored under it.
        const int cod = w->tblSeguro->key().toInt();
        CoverageItems *c = w->tipo->coberturas;
        QCOMPARE(c->title(), QString("Cadastro de Coberturas:"));
        // Inserir starts disabled and the rate starts at "0".
        QVERIFY(!c->btnInserir->isEnabled());
        QCOMPARE(c->edtTaxa->text(), QString("0"));
        // "," types "." in the entry fields.
        type(*w, c->edtCodCobertura, "1");
        // Typing code 1 looks up the coverage name.
        QCOMPARE(c->lblCobertura->text(), QString("INCENDIO"));
        type(*w, c->edtPremio, "120");
        type(*w, c->edtTaxa, "1,5");
        // A comma typed into the rate field appears as a dot.
        QCOMPARE(c->edtTaxa->text(), QString("1.5"));
        QVERIFY(c->btnInserir->isEnabled());
        c->btnInserir->click();
        // After an insert, Inserir is disabled again.
        QVERIFY(!c->btnInserir->isEnabled());
        insertItem(*w, "2", "80", "2");
        QCOMPARE(c->qryRelCoberturas->rowCount(), 2);
        QCOMPARE(c->qryRelCoberturas->value(0, "cobertura").toString(), QString("INCENDIO"));
        // Column 4 shows the rate with four decimals: 1.5 is shown as "1,5000".
        QCOMPARE(c->qryRelCoberturas->index(0, 4).data().toString(), QString("1,5000"));
        // The premiums add up: 120 + 80 = 200. The coverage total is 1.000,00 because only the
        // second item, added through insertItem, has a value of 1000; the first item's value was
        // never typed.
        QCOMPARE(c->edtTotPremio->text(), QString("200,00"));
        QCOMPARE(c->edtTotCoberturas->text(), QString("1.000,00"));
        // The summary's net total follows the premium total.
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("200,00"));
        QCOMPARE(count("select count(*) from segurosistens where codseguros = ?", {cod}), 2);
        QCOMPARE(Sql::scalar("select taxa from segurosistens where codseguros = ? and codcobertura = 1", {cod}).toDouble(),
                 1.5);

        // The same coverage twice is refused.
        ModalAnswer duplicate(QMessageBox::Ok);
        // Adding code 1 again on this policy is refused with a message, and the row count stays at
        // 2.
        insertItem(*w, "1", "50");
        QVERIFY(duplicate.answered());
        QCOMPARE(duplicate.text(), QString("Essa cobertura já está lançada."));
        QCOMPARE(count("select count(*) from segurosistens where codseguros = ?", {cod}), 2);

        // Deleting the first item: both totals follow.
        c->grdCoberturas->setCurrentIndex(c->qryRelCoberturas->index(0, 0));
        ModalAnswer yes(QMessageBox::Yes);
        contextCommand(c->grdCoberturas, "Excluir");
        QVERIFY(yes.answered());
        QCOMPARE(yes.text(), QString("Deseja excluir essa cobertura."));
        QCOMPARE(c->edtTotPremio->text(), QString("80,00"));
        QCOMPARE(ctl(*w, "edtPremioLiqTotal")->text(), QString("80,00"));
        w->btnSalvar->click();
        QCOMPARE(stored(cod, "premio_liq_total").toDouble(), 80.0);
    }

    void sameCoverageOnTwoPolicies()
    {
        // Another policy already holds coverage 1. Adding it to a new policy is still accepted, so
        // the duplicate check is made per policy.
        const int other = insertPolicy({{"especie", "PREDIAL"}});
        Sql::exec("insert into segurosistens (codseguros, codcobertura, premio) values (?, 1, 10)", {other});
        auto w = open();
        novo(*w, "PREDIAL");
        insertItem(*w, "1", "30");
        QCOMPARE(w->tipo->coberturas->qryRelCoberturas->rowCount(), 1);
    }

    void coverageSearch()
    {
        // The search dialog is built with the opening window passed both as owner and as the
        // current policy. The factory is cleared at the end of the test so later tests don't use
        // it.
        WindowRunner::setFactory(QStringLiteral("TfrmProcCobertura"), [](QWidget *owner) -> QDialog * {
            return new TfrmProcCobertura(owner, dynamic_cast<CurrentPolicy *>(owner));
        });
        auto w = open();
        novo(*w, "DIVERSOS");
        CoverageItems *c = w->tipo->coberturas;
        // The Yes answer goes to the "not found" question, and the handler that follows drives the
        // search list which opens after it.
        ModalAnswer yes(QMessageBox::Yes);
        ModalAnswer search([](QWidget *dialog) {
            auto *d = qobject_cast<TfrmProcCobertura *>(dialog);
            QVERIFY(d);
            // Typing "RO" filters the list to a single row.
            QTest::keyClicks(d->Edit1, "RO");
            QCOMPARE(d->qryLista->rowCount(), 1);
            // The double-click is deferred so that it runs inside the dialog's own loop after this
            // handler returns. Choosing the row fills in code 2, ROUBO.
            QTimer::singleShot(0, d, [d] {
                d->DBGrid1->setCurrentIndex(d->qryLista->index(0, 1));
                emit d->DBGrid1->doubleClicked(d->DBGrid1->currentIndex());
            });
        });
        // Code 55 doesn't exist, which raises the search question.
        type(*w, c->edtCodCobertura, "55");
        QVERIFY(yes.answered());
        QCOMPARE(yes.text(), QString("Não foi encontrado essa cobertura. Deseja procura-la em uma lista?"));
        QVERIFY(search.answered());
        QCOMPARE(search.caption(), QString("Procura de Cobertura"));
        QCOMPARE(c->edtCodCobertura->text(), QString("2"));
        QCOMPARE(c->lblCobertura->text(), QString("ROUBO"));
        {
            // No: nothing more.
            ModalAnswer no(QMessageBox::No);
            // Clearing the code and answering No sets the code back to "0" and empties the
            // coverage name.
            type(*w, c->edtCodCobertura, "");
            QVERIFY(no.answered());
            QCOMPARE(c->edtCodCobertura->text(), QString("0"));
            QCOMPARE(c->lblCobertura->text(), QString());
        }
        WindowRunner::setFactory(QStringLiteral("TfrmProcCobertura"), {});
    }

    void dependents()
    {
        auto w = open();
        novo(*w, "VIDA");
        const int cod = w->tblSeguro->key().toInt();
        Dependents *d = w->tipo->dependentes;
        QCOMPARE(d->title(), QString("Dados dos Dependentes"));
        {
            ModalAnswer warning(QMessageBox::Ok);
            // Deleting from an empty grid only warns.
            contextCommand(d->grdDependentes, "Excluir Dependentes");
            QVERIFY(warning.answered());
            QCOMPARE(warning.text(), QString("Não há dependente selecionado para ser excluído."));
        }
        {
            ModalAnswer warning(QMessageBox::Ok);
            // A name made only of spaces is refused with a warning.
            type(*w, d->edtDependente, "   ");
            d->btnInserirDependente->click();
            QVERIFY(warning.answered());
            QCOMPARE(warning.text(), QString("Por favor, digite um nome de dependente para ser inserido."));
        }
        // The name is upper-cased and stays in the box after the insert. The apostrophe must
        // survive the insert.
        type(*w, d->edtDependente, "o'neil");
        d->btnInserirDependente->click();
        QCOMPARE(d->edtDependente->text(), QString("O'NEIL")); // the name stays in the box
        type(*w, d->edtDependente, "ana");
        d->btnInserirDependente->click();
        QCOMPARE(d->qryDependentes->rowCount(), 2);
        // The rows come back in name order, so ANA comes before O'NEIL even though O'NEIL was
        // inserted first.
        QCOMPARE(d->qryDependentes->value(0, "nome").toString(), QString("ANA"));
        QCOMPARE(d->qryDependentes->value(1, "nome").toString(), QString("O'NEIL"));
        // Row 1 is O'NEIL. Answering No keeps both rows, and Yes then deletes only that one,
        // leaving ANA.
        d->grdDependentes->setCurrentIndex(d->qryDependentes->index(1, 0));
        {
            ModalAnswer no(QMessageBox::No);
            contextCommand(d->grdDependentes, "Excluir Dependentes");
            QCOMPARE(no.text(), QString("Deseja excluir esse dependente?"));
            QCOMPARE(count("select count(*) from cadsegurosdependentes where codseguro = ?", {cod}), 2);
        }
        ModalAnswer yes(QMessageBox::Yes);
        contextCommand(d->grdDependentes, "Excluir Dependentes");
        QVERIFY(yes.answered());
        QCOMPARE(count("select count(*) from cadsegurosdependentes where codseguro = ?", {cod}), 1);
        QCOMPARE(Sql::scalar("select nome from cadsegurosdependentes where codseguro = ?", {cod}).toString(),
                 QString("ANA"));
    }
};

// The moc include that follows is needed because this class, declared with Q_OBJECT, lives in a
// .cpp file.
QTEST_MAIN(TstSeguroTipos)
#include "tst_segurotipos.moc"
