// The policy printout: "Imprimir" refusing while a policy is entered, each kind's layout, the twelve
// coverage lines and the ten dependent lines, read back from the PDF's text.
#include "pdftext.h"
#include "policyfixture.h"
#include "policies/kindpage.h"
#include "policies/policyprintout.h"
#include "platform/report/report.h"
#include "platform/report/reportoutput.h"
#include "platform/report/reportoutputdialog.h"
#include <QFileDialog>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace PolicyFixture;

namespace {

// The printout of the policy the window shows, as its PDF reads; the page count in *pages. With
// REPORT_SAMPLE_DIR set, the PDF is kept there under the layout's title.
QString printed(TfrmSeguro &w, int *pages = nullptr)
{
    // No report is created when there is nothing to print; the returned marker text lets
    // imprimirCommand compare that case directly.
    const std::unique_ptr<Report> r = PolicyPrintout::create(w);
    if (!r)
        return QStringLiteral("(nothing printed)");
    // pdfPages yields one string per page; joining them with form feeds keeps the page breaks, and
    // simplified() in the callers turns those into spaces.
    const QStringList text = pdfPages(r->layout(), r->title() + QStringLiteral(".pdf"));
    if (pages)
        *pages = text.size();
    return text.join('\f');
}

// The non-blank lines of the coverage table: after its headings, up to the summary.
QStringList tableLines(const QString &text)
{
    QStringList out;
    bool in = false;
    // The stop test runs first and the start test last, so neither the summary line nor the table
    // heading is ever collected.
    for (const QString &line : text.split('\n')) {
        if (line.contains("Resumo:"))
            break;
        // simplified collapses the column gaps, so a row reads as single-spaced fields, e.g. COB
        // 01 1.000,00 10,00 900,00 1,00.
        if (in && !line.trimmed().isEmpty())
            out << line.simplified();
        // The heading is recognised by holding both Coberturas: and Taxa:, as the table heading in
        // eachKind's data reads.
        if (line.contains("Coberturas:") && line.contains("Taxa:"))
            in = true;
    }
    return out;
}

// The names that follow "Dependentes" up to the coverage table.
QStringList dependentLines(const QString &text)
{
    QStringList out;
    bool in = false;
    for (const QString &line : text.split('\n')) {
        // The coverage heading follows the dependents, so it ends the block.
        if (line.contains("Coberturas:"))
            break;
        if (in && !line.trimmed().isEmpty())
            out << line.simplified();
        // Only a line that is exactly Dependentes once trimmed opens the block, not one that
        // merely contains the word.
        if (line.trimmed() == "Dependentes")
            in = true;
    }
    return out;
}

void addItem(int codseguros, int codcobertura, double premio, double taxa = 1)
{
    // Covered value and insured sum are fixed at 1000 and 900, so each printed row reads NAME
    // 1.000,00 premium 900,00 rate; the default rate of 1 prints as 1,00.
    Sql::exec("insert into segurosistens (codseguros, codcobertura, vlcobertura, vlis, premio, taxa) "
              "values (?, ?, 1000, 900, ?, ?)",
              {codseguros, codcobertura, premio, taxa});
}

}

// m_clock fixes the window's day at 15/03/2024 for the whole class; it is installed once in
// initTestCase and removed in cleanupTestCase.
class TstSeguroImpressao : public QObject
{
    Q_OBJECT

    Clock m_clock;

    // A policy of the kind as the brokerage fills it in, with one coverage item for every kind (a
    // vehicle's item must not print).
    static int policy(const QString &especie)
    {
        // The stored totals agree with CalculaTotais: 1280 − 100 + 0 + 60 + 99.76 = 1339.76; the
        // summary prints them as stored.
        QVariantHash v = {{"especie", especie},          {"proposta", "P-100"},      {"numitem", 2},
                          {"apolice", 555},              {"codseguradora", 1},       {"codramo", 1},
                          {"iniciovigencia", QDate(2024, 3, 1)}, {"fimvigencia", QDate(2025, 3, 1)},
                          {"premio_liq_total", 1280.0},  {"desconto", 100.0},        {"custo_apolice", 60.0},
                          {"iof", 99.76},                {"premio_total", 1339.76},  {"adic_fracionamento", 0.0}};
        // Only a vehicle row gets these columns; the other kinds must not print the vehicle
        // headings that eachKind lists as absent.
        if (especie == "VEICULOS") {
            const QVariantHash vehicle = {
                {"marca", "FIAT"},        {"tipo", "UNO MILLE ECONOMY"}, {"anofabricacao", 2008}, {"modelo", 2009},
                {"uso", 1},               {"chassi", "9BD15822786012345"}, {"placa", "ABC1D23"},  {"cambio", "MECÂNICO"},
                {"capacidade", 5},        {"portas", 4},               {"combustivel", "GASOLINA"}, {"acessorio", "S"},
                {"acessorio1", "RADIO"},  {"acessorio2", "ENGATE"},    {"cobertura_vidros", "COMPLETA"},
                {"cobertura", "COMPREENSIVA"}, {"arcondicionado", "S"}, {"freioabs", "S"}, {"vidroeletrico", "N"},
                {"iscasco", "100% FIPE"}, {"rcf_dm", 50000.0},         {"rcf_dp", 60000.0},    {"app_morte", 10000.0},
                {"app_inv", 10000.0},     {"dmh", 5000.0},             {"premio_auto", 1000.0}, {"premio_rcf", 250.0},
                {"premio_DMH", 30.0},     {"premio_liq_auto", 1000.0}, {"premio_liq_rcf", 250.0},
                {"franquia_auto", 2500.0}, {"franquia_acess", 150.0},  {"bonus_auto", 3.0},   {"bonus_rcf_dm", 2.0}};
            for (auto it = vehicle.begin(); it != vehicle.end(); ++it)
                v.insert(it.key(), it.value());
        }
        // Every kind gets the risk address and the insured good, so eachKind can show which
        // layouts print them and which leave them out.
        v.insert("risco_endereco", "RUA DO RISCO, 5");
        v.insert("risco_bairro", "CAMBUI");
        v.insert("risco_cidade", "CAMPINAS");
        v.insert("risco_uf", "SP");
        v.insert("risco_cep", "13.024-000");
        v.insert("bemsegurado", "LOJA DO CENTRO E ESTOQUE");
        // uso 2 is COMERCIAL in caduso, which Utilidade must print; the stored UtilidadeAeronave
        // text must not appear once a use is chosen.
        if (especie == "AERONAVE") {
            const QVariantHash aircraft = {{"TipoAeronave", "AVIÃO"},   {"ModelAeronave", "CESSNA 172"},
                                           {"AnoFabAeronave", "1998"},  {"QtPassageiros", 3},
                                           {"PesoBagagens", 120.0},     {"QtTripulante", 1},
                                           {"PesoMaxAeronave", 1100.0}, {"QtColos", 0},
                                           {"uso", 2},                  {"UtilidadeAeronave", "NUNCA MOSTRADA"}};
            for (auto it = aircraft.begin(); it != aircraft.end(); ++it)
                v.insert(it.key(), it.value());
        }
        const int cod = insertPolicy(v);
        // INCENDIO with premium 1280 prints as INCENDIO 1.000,00 1.280,00 900,00 1,00 for every
        // kind except a vehicle.
        addItem(cod, 1, 1280);
        if (especie == "VIDA")
            Sql::exec("insert into cadsegurosdependentes (nome, codseguro) values ('ANA DA SILVA', ?)", {cod});
        return cod;
    }

private slots:
    void initTestCase()
    {
        // Sets up the test database once and installs the fixed clock for every slot; init then
        // seeds the registries per slot.
        TESTDB_INIT();
        SystemServices::setInstance(&m_clock);
    }
    // Uninstalls the clock, since m_clock is destroyed with the test object.
    void cleanupTestCase() { SystemServices::setInstance(nullptr); }
    // seed resets the database, so each slot starts from the same registries and sees no rows left
    // by an earlier slot.
    void init() { seed(); }
    // A message box still open after a slot fails that slot here.
    void cleanup() { VERIFY_NO_UNEXPECTED_MODAL(); }

    void eachKind_data()
    {
        QTest::addColumn<QString>("especie");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList others = {"Coberturas: Vl. Cobertura: Prêmio: I. S.: Taxa:",
                                    "INCENDIO 1.000,00 1.280,00 900,00 1,00"};
        const QStringList vehicleOnly = {"Prêmio Líquido Auto:", "Opções do Veículo:", "Marca:"};
        // The vehicle row lists Coberturas: and INCENDIO as absent, so the seeded coverage item
        // must not print for this kind.
        QTest::newRow("Veículo")
            << "VEICULOS"
            << QStringList{"Seguro de Veículos",
                           "Marca: FIAT Tipo: UNO MILLE ECONOMY Fabricação: 2008 Modelo: 2009",
                           "Uso: PARTICULAR Chassi: 9BD15822786012345 Placa: ABC1D23 Câmbio: MECÂNICO",
                           "Passageiros: 5 Portas: 4 Combustível: GASOLINA",
                           "Acessórios: S Cobertura de Vidros: COMPLETA",
                           "RADIO", "ENGATE", "Tipo de Cobertura: COMPREENSIVA", "Opções do Veículo:",
                           "Ar-condicionado: S Direção Hidráulica: N", "Freios ABS: S",
                           "Trava Elétrica: N Vidro Elétrico: N",
                           "Detalhes Financeiro:",
                           "I. S. Casco: 100% FIPE Vl. RCF (Danos Pessoais): 60.000,00",
                           "Vl. RCF (DM): 50.000,00 Vl. APP (INV): 10.000,00",
                           "Prêmio Automóvel: 1.000,00 Prêmio RCF: 250,00", "Prêmio DMH: 30,00",
                           "Franquias: Bônus:", "Auto: 2.500,00", "Acessórios: 150,00", "Auto: 3,00", "RCF (DM): 2,00",
                           "Prêmio Líquido Auto: 1.000,00", "Prêmio Líquido RCF: 250,00",
                           "Prêmio Líquido DHM: 30,00"}
            << QStringList{"Coberturas:", "INCENDIO"};
        QTest::newRow("Saúde") << "SAUDE" << (QStringList{"Seguro de Saúde"} + others) << vehicleOnly;
        QTest::newRow("Predial") << "PREDIAL"
                                 << (QStringList{"Seguro de Predial", "Endereço do Prédio", "Endereço: RUA DO RISCO, 5",
                                                 "Cidade: CAMPINAS - SP Bairro: CAMBUI Cep: 13.024-000"}
                                     + others)
                                 << (vehicleOnly + QStringList{"Bem Segurado"});
        // These three kinds share one layout: the insured good is printed, but no building address
        // and no dependents.
        for (const auto &[especie, title] : {std::pair{"FRANQUIA", "Seguro de Franquia"},
                                             std::pair{"DIVERSOS", "Seguro Diversos"},
                                             std::pair{"RCO", "Seguro de RCO"}})
            QTest::newRow(especie) << especie
                                   << (QStringList{title, "Bem Segurado", "LOJA DO CENTRO E ESTOQUE"} + others)
                                   << (vehicleOnly + QStringList{"Endereço do Prédio", "Dependentes"});
        QTest::newRow("Vida") << "VIDA" << (QStringList{"Seguro de Vida", "Dependentes", "ANA DA SILVA"} + others)
                              << (vehicleOnly + QStringList{"Bem Segurado"});
        // Aeronave expects uso 2 printed as COMERCIAL, and neither the insured good nor the stored
        // UtilidadeAeronave text.
        QTest::newRow("Aeronave") << "AERONAVE"
                                  << (QStringList{"Seguro de Aeronave", "Tipo: AVIÃO Utilidade: COMERCIAL",
                                                  "Modelo: CESSNA 172 Fabricação: 1998",
                                                  "Passageiros: 3 Peso Bagagens: 120,00",
                                                  "Tripulantes: 1 Peso Máximo: 1.100,00", "Colo: 0"}
                                      + others)
                                  << (vehicleOnly + QStringList{"Bem Segurado", "LOJA DO CENTRO", "NUNCA MOSTRADA"});
    }
    void eachKind()
    {
        QFETCH(QString, especie);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const int cod = policy(especie);
        auto w = open();
        // choose returns false unless Enter in the grid loaded exactly this policy.
        QVERIFY(choose(*w, cod));
        int pages = 0;
        const QString text = printed(*w, &pages);
        // The expected strings use single spaces; simplified turns the layout's gaps, line breaks
        // and page breaks into one space each.
        const QString flat = text.simplified();
        QCOMPARE(pages, 1);
        // The frame every kind shares.
        present << "Dt. Remessa: 15/03/2024 Propósta: P-100 Item: 2 Apólice: 555" << "Dados do Cliente:"
                << "Cliente: JOSE DA SILVA CPF: 111.444.777-35 CNPJ:" << "Endereço: RUA A, 10 Bairro: CENTRO"
                << "Cidade: CAMPINAS - SP CEP: 13.010-000 Tipo: PESSOA FISICA"
                << "Seguradora: PORTO SEGURO Ramo: AUTOMOVEL Início Vigência: 01/03/2024 Final Vigência: 01/03/2025"
                << "Resumo:" << "Prêmio Líquido Total: 1.280,00" << "Desconto: 100,00" << "Adic. Fracionamento: 0,00"
                << "Custo Apólice: 60,00" << "IOF: 99,76" << "Prêmio Total: 1.339,76";
        // On failure the message holds the missing string and the whole printout.
        for (const QString &p : present)
            QVERIFY2(flat.contains(p), qPrintable(p + "\n---\n" + text));
        for (const QString &a : absent)
            QVERIFY2(!flat.contains(a), qPrintable(a + "\n---\n" + text));
    }

    // "Utilidade:" is the use chosen in the window; a row with no use chosen prints its stored text.
    void aircraftUseWithoutChoice()
    {
        // No uso column is given, so the window has no use chosen and Utilidade falls back to this
        // stored text; the other columns take insertPolicy's defaults, client 1 among them.
        const int cod = insertPolicy({{"especie", "AERONAVE"}, {"TipoAeronave", "HELICÓPTERO"},
                                      {"UtilidadeAeronave", "TAXI AEREO"}});
        auto w = open();
        QVERIFY(choose(*w, cod));
        const QString text = printed(*w).simplified();
        QVERIFY2(text.contains("Tipo: HELICÓPTERO Utilidade: TAXI AEREO"), qPrintable(text));
    }

    // Twelve coverage lines by coverage name, the rate with two decimals; a policy printed after one
    // with more items prints only its own, the other slots empty.
    void coverageLines()
    {
        // Zero-padded names COB 01 to COB 14 under codes 101 to 114, formatted the same way as the
        // expected lines.
        for (int i = 1; i <= 14; ++i)
            Sql::exec("insert into cadcoberturas (codcobertura, cobertura) values (?, ?)",
                      {100 + i, QString("COB %1").arg(i, 2, 10, QChar('0'))});
        const int many = insertPolicy({{"especie", "SAUDE"}});
        // Items go in from 14 down to 1 with premium 10 × i; the expected lines run COB 01 to COB
        // 12, the reverse of insertion, and COB 13 and 14 are not printed.
        for (int i = 14; i >= 1; --i)
            addItem(many, 100 + i, 10 * i);
        const int three = insertPolicy({{"especie", "SAUDE"}});
        // Rate 1.2345 is expected as 1,23 and premium 40.557 as 40,56: two decimals with a comma
        // separator.
        addItem(three, 2, 80, 1.2345);
        addItem(three, 1, 120, 0.5);
        addItem(three, 3, 40.557, 12);

        auto w = open();
        QVERIFY(choose(*w, many));
        QStringList lines = tableLines(printed(*w));
        QCOMPARE(lines.size(), 12);
        for (int i = 1; i <= 12; ++i)
            QCOMPARE(lines.at(i - 1), QString("COB %1 1.000,00 %2,00 900,00 1,00").arg(i, 2, 10, QChar('0')).arg(10 * i));

        // Printed right after the fourteen-item policy in the same window: exactly three lines
        // must come out, with no rows carried over.
        QVERIFY(choose(*w, three));
        lines = tableLines(printed(*w));
        QCOMPARE(lines, QStringList({"CONSULTAS 1.000,00 40,56 900,00 12,00", "INCENDIO 1.000,00 120,00 900,00 0,50",
                                     "ROUBO 1.000,00 80,00 900,00 1,23"}));
    }

    // Ten dependent lines by name.
    void tenDependents()
    {
        const int cod = insertPolicy({{"especie", "VIDA"}});
        // Eleven dependents inserted from 11 down to 1; the expected lines are DEPENDENTE 01 to
        // 10, so the eleventh is not printed.
        for (int i = 11; i >= 1; --i)
            Sql::exec("insert into cadsegurosdependentes (nome, codseguro) values (?, ?)",
                      {QString("DEPENDENTE %1").arg(i, 2, 10, QChar('0')), cod});
        auto w = open();
        QVERIFY(choose(*w, cod));
        QStringList expected;
        for (int i = 1; i <= 10; ++i)
            expected << QString("DEPENDENTE %1").arg(i, 2, 10, QChar('0'));
        QCOMPARE(dependentLines(printed(*w)), expected);
    }

    // "Imprimir": refused while a new policy is entered; nothing without a policy or a kind; otherwise
    // the output dialog.
    void imprimirCommand()
    {
        // A policy whose kind column is null, to reach the no-kind case.
        const int semTipo = insertPolicy({{"especie", Sql::nullString()}});
        auto w = open();
        // Nothing may open here; cleanup would fail the slot on a leftover modal.
        w->btnImprimir->click(); // no policy shown: nothing
        QVERIFY(choose(*w, semTipo));
        QVERIFY(w->capa->chosenKind().isEmpty());
        w->btnImprimir->click(); // no kind: nothing
        QCOMPARE(printed(*w), QString("(nothing printed)"));

        // A new, unsaved policy, for which Imprimir must refuse with a warning.
        novo(*w, "SAUDE");
        {
            // Kept in its own block, so this answer goes out of scope before the next Imprimir.
            ModalAnswer refused(QMessageBox::Ok);
            w->btnImprimir->click();
            QVERIFY(refused.answered());
            QCOMPARE(refused.text(), QString("Primeiro localize esta apólice na listagem e selecione alterar."));
            QCOMPARE(refused.caption(), QString("Atenção"));
            QCOMPARE(refused.icon(), QMessageBox::Warning);
        }
        // Once the policy is saved, Imprimir gets past the refusal and opens the output dialog.
        w->btnSalvar->click();
        // Rejecting the dialog leaves nothing printed.
        ModalAnswer output([](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
        w->btnImprimir->click();
        QVERIFY(output.answered());
        QCOMPARE(output.className(), QString("ReportOutputDialog"));
    }

    // Through the output dialog into a PDF file: what the pages show, also typed and not yet saved.
    void printsWhatThePagesShow()
    {
        const int cod = policy("VEICULOS");
        auto w = open();
        QVERIFY(choose(*w, cod));
        // Alterar puts the loaded policy into editing, so its fields accept typing.
        w->btnAlterar->click();
        showPage(*w, w->tipo);
        // The brand is typed and the field is left, but nothing is saved.
        type(*w, ctl(*w, "edtMarca"), "VOLKSWAGEN");
        QTemporaryDir tmp;
        const QString path = tmp.filePath("apolice.pdf");
        // The first modal is the output dialog: it picks PDF and accepts, and the file dialog
        // follows.
        ModalAnswer choice([](QWidget *d) {
            d->findChild<QRadioButton *>("pdfButton")->click();
            static_cast<QDialog *>(d)->accept();
        });
        QString suggested;
        // Records the suggested file name, then points the dialog at the temporary path; the
        // QTRY_COMPAREs wait until the dialog reports the new directory and file.
        ModalAnswer save([&](QWidget *d) {
            auto *f = qobject_cast<QFileDialog *>(d);
            QVERIFY(f);
            suggested = QFileInfo(f->selectedFiles().value(0)).fileName();
            f->setDirectory(QFileInfo(path).absolutePath());
            QTRY_COMPARE(f->directory().absolutePath(), QFileInfo(path).absolutePath());
            f->findChild<QLineEdit *>("fileNameEdit")->setText(QFileInfo(path).fileName());
            QTRY_COMPARE(f->selectedFiles().value(0), path);
            static_cast<QDialog *>(f)->accept();
        });
        w->btnImprimir->click();
        QVERIFY(save.answered());
        // The suggestion is the layout's title plus .pdf, the same name printed() gives its file.
        QCOMPARE(suggested, QString("Seguro de Veículos.pdf"));
        const QString text = pdfFileText(path).simplified();
        // The PDF shows the typed brand, not the stored one.
        QVERIFY2(text.contains("Marca: VOLKSWAGEN Tipo: UNO MILLE ECONOMY"), qPrintable(text));
        // Printing does not save: the row still holds FIAT and the record stays in editing.
        QCOMPARE(stored(cod, "marca").toString(), QString("FIAT"));
        QVERIFY(w->tblSeguro->isEditing());
    }
};

QTEST_MAIN(TstSeguroImpressao)
#include "tst_seguroimpressao.moc"
