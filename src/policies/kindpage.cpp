/*
 * Builds the policy window's kind-dependent page. It holds vehicle details, risk address, insured
 * good, aircraft, dependents and coverage items, and most of their editors are bound to policy
 * columns through the shared RecordBinder. applyKind shows or hides the groups by a kind string,
 * and the constructor starts in the vehicle layout. dataControls gathers the page's editors for
 * the window, and caption maps a kind to the page title. The vehicle part's listsWanted signal is
 * forwarded, and the aircraft usage look-up reloads itself on click.
 */
#include "kindpage.h"
#include "coverageitems.h"
#include "dependents.h"
#include "vehicledetails.h"
#include "forms/fieldexit.h"
#include "forms/formgrid.h"
#include "forms/forms.h"
#include "forms/reloadonclick.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using Forms::label;
using Forms::named;

// The groups are built before the layout because the layout adds their group boxes. Only the
// vehicle part receives the binder; dependents and coverage items are created without it.
KindPage::KindPage(RecordBinder *binder, QWidget *parent) : QWidget(parent), m_binder(binder)
{
    setObjectName(QStringLiteral("tsDetalhesSeguro"));
    veiculo = new VehicleDetails(binder, this);
    montarEnderecoRisco();
    montarBemSegurado();
    montarAeronave();
    dependentes = new Dependents(this);
    coberturas = new CoverageItems(this);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->addWidget(veiculo);
    v->addWidget(grpEnderecoRisco);
    v->addWidget(grpBemSegurado);
    v->addWidget(grpAeronave);
    // Stretch factors 2 and 3 split spare height between dependents and coverage items. Both are
    // visible only for VIDA.
    v->addWidget(dependentes, 2);
    v->addWidget(coberturas, 3);

    // Signal-to-signal connection: the vehicle part's request passes straight out of the page.
    connect(veiculo, &VehicleDetails::listsWanted, this, &KindPage::listsWanted);
    // Construction ends in the vehicle layout until applyKind is called with another kind.
    applyKind(QStringLiteral("VEICULOS"));
}

QString KindPage::caption(const QString &especie)
{
    // The static hash is built on first use. value() returns an empty string for any key not
    // listed, which is the page's caption for an unknown kind.
    static const QHash<QString, QString> captions = {
        {QStringLiteral("VEICULOS"), QStringLiteral("Detalhes do Veículo")},
        {QStringLiteral("SAUDE"), QStringLiteral("Detalhes do Seguro de Saúde")},
        {QStringLiteral("PREDIAL"), QStringLiteral("Detalhes do Seguro Predial")},
        {QStringLiteral("FRANQUIA"), QStringLiteral("Detalhes do Seguro de Franquia")},
        {QStringLiteral("DIVERSOS"), QStringLiteral("Detalhes do Seguro Diversos")},
        {QStringLiteral("RCO"), QStringLiteral("Detalhes do Seguro de RCO")},
        {QStringLiteral("VIDA"), QStringLiteral("Detalhes do Seguro de Vida")},
        {QStringLiteral("AERONAVE"), QStringLiteral("Detalhes do Seguro de Aeronaves")}};
    return captions.value(especie);
}

void KindPage::montarEnderecoRisco()
{
    grpEnderecoRisco = named(new QGroupBox(QStringLiteral("Endereço de Risco:"), this), "grpEnderecoRisco");
    edtRiscoEndereco = named(new UpperLineEdit(60, grpEnderecoRisco), "edtRiscoEndereco");
    edtRiscoBairro = named(new UpperLineEdit(40, grpEnderecoRisco), "edtRiscoBairro", 260);
    edtRiscoCidade = named(new UpperLineEdit(30, grpEnderecoRisco), "edtRiscoCidade", 220);
    edtRiscoUF = named(new UpperLineEdit(2, grpEnderecoRisco), "edtRiscoUF", 40);
    edtRiscoCEP = named(new MaskedEdit(Masks::Cep, grpEnderecoRisco), "edtRiscoCEP", 90);
    auto *grid = new QGridLayout(grpEnderecoRisco);
    Forms::row(grid, label(QStringLiteral("Endereço:"), edtRiscoEndereco, grpEnderecoRisco), {edtRiscoEndereco}, true);
    Forms::row(grid, label(QStringLiteral("Bairro:"), edtRiscoBairro, grpEnderecoRisco),
               {edtRiscoBairro, label(QStringLiteral("Cidade:"), edtRiscoCidade, grpEnderecoRisco), edtRiscoCidade,
                label(QStringLiteral("UF"), edtRiscoUF, grpEnderecoRisco), edtRiscoUF,
                label(QStringLiteral("Cep:"), edtRiscoCEP, grpEnderecoRisco), edtRiscoCEP});
    // Column 1 takes the spare width, so the wide address editors grow with the group.
    grid->setColumnStretch(1, 1);
    m_binder->bindText(edtRiscoEndereco, QStringLiteral("risco_endereco"));
    m_binder->bindText(edtRiscoBairro, QStringLiteral("risco_bairro"));
    m_binder->bindText(edtRiscoCidade, QStringLiteral("risco_cidade"));
    m_binder->bindText(edtRiscoUF, QStringLiteral("risco_uf"));
    m_binder->bindText(edtRiscoCEP, QStringLiteral("risco_cep"));
    // Leaving the CEP field runs the check below. It only warns and never rejects the value.
    new FieldExit(edtRiscoCEP, [this](Qt::FocusReason) { edtRiscoCEPExit(); });
}

void KindPage::montarBemSegurado()
{
    grpBemSegurado = named(new QGroupBox(QStringLiteral("Dados das Coberturas:"), this), "grpBemSegurado");
    edtBemSegurado = named(new UpperLineEdit(100, grpBemSegurado), "edtBemSegurado");
    auto *h = new QHBoxLayout(grpBemSegurado);
    h->addWidget(label(QStringLiteral("Bem Segurado:"), edtBemSegurado, grpBemSegurado));
    h->addWidget(edtBemSegurado, 1);
    m_binder->bindText(edtBemSegurado, QStringLiteral("bemsegurado"));
}

void KindPage::montarAeronave()
{
    QGroupBox *g = grpAeronave = named(new QGroupBox(QStringLiteral("Detalhes da Aeronave:"), this), "grpAeronave");
    edtAnoFabAeronave = named(new UpperLineEdit(4, g), "edtAnoFabAeronave", 60);
    edtModelAeronave = named(new UpperLineEdit(30, g), "edtModelAeronave", 240);
    // The count and weight editors have no length argument; their columns are bound as integer and
    // amount below.
    edtQtTripulante = named(new UpperLineEdit(g), "edtQtTripulante", 60);
    edtQtPassageiros = named(new UpperLineEdit(g), "edtQtPassageiros", 60);
    edtQtColos = named(new UpperLineEdit(g), "edtQtColos", 60);
    edtPesoMaxAeronave = named(new UpperLineEdit(g), "edtPesoMaxAeronave", 110);
    edtPesoBagagens = named(new UpperLineEdit(g), "edtPesoBagagens", 110);
    lcbUtilidadeAeronave = named(new QComboBox(g), "lcbUtilidadeAeronave", 240);
    auto *rbAviao = named(new QRadioButton(QStringLiteral("Avião"), g), "rbAviao");
    auto *rbHelicoptero = named(new QRadioButton(QStringLiteral("Helicóptero"), g), "rbHelicoptero");
    auto *rbJato = named(new QRadioButton(QStringLiteral("Jato"), g), "rbJato");
    // The group is parented to the page, not to g. The button order Avião, Helicóptero, Jato is
    // the order bindRadio's value list uses.
    rgTipoAeronave = Forms::buttonGroup(this, QStringLiteral("rgTipoAeronave"), {rbAviao, rbHelicoptero, rbJato});
    auto *tipo = named(new QGroupBox(QStringLiteral("Tipo de Aeronave:"), g), "grpTipoAeronave");
    auto *tipos = new QHBoxLayout(tipo);
    for (QRadioButton *rb : {rbAviao, rbHelicoptero, rbJato})
        tipos->addWidget(rb);

    auto *grid = new QGridLayout(g);
    Forms::row(grid, label(QStringLiteral("Ano de Fabricação:"), edtAnoFabAeronave, g),
               {edtAnoFabAeronave, label(QStringLiteral("Modelo:"), edtModelAeronave, g), edtModelAeronave,
                label(QStringLiteral("Utilidade Aeronave:"), lcbUtilidadeAeronave, g), lcbUtilidadeAeronave});
    Forms::row(grid, label(QStringLiteral("Qt. Tripulante:"), edtQtTripulante, g),
               {edtQtTripulante, label(QStringLiteral("Qt. Passageiros:"), edtQtPassageiros, g), edtQtPassageiros,
                label(QStringLiteral("Qt. Colos:"), edtQtColos, g), edtQtColos});
    Forms::row(grid, label(QStringLiteral("Peso Maximo:"), edtPesoMaxAeronave, g),
               {edtPesoMaxAeronave, label(QStringLiteral("PesoBagagens"), edtPesoBagagens, g), edtPesoBagagens, tipo});
    grid->setColumnStretch(1, 1);

    m_binder->bindText(edtAnoFabAeronave, QStringLiteral("AnoFabAeronave"));
    m_binder->bindText(edtModelAeronave, QStringLiteral("ModelAeronave"));
    m_binder->bindInteger(edtQtTripulante, QStringLiteral("QtTripulante"));
    m_binder->bindInteger(edtQtPassageiros, QStringLiteral("QtPassageiros"));
    m_binder->bindInteger(edtQtColos, QStringLiteral("QtColos"));
    m_binder->bindAmount(edtPesoMaxAeronave, QStringLiteral("PesoMaxAeronave"));
    m_binder->bindAmount(edtPesoBagagens, QStringLiteral("PesoBagagens"));
    // The combo's entries come from caduso, ordered by uso then coduso.
    m_binder->bindLookup(lcbUtilidadeAeronave, QStringLiteral("uso"),
                         QStringLiteral("select * from caduso order by uso, coduso"), {}, QStringLiteral("coduso"),
                         QStringLiteral("uso"));
    // Values pair with the group's buttons by position, so reordering either list changes what is
    // stored for a button.
    m_binder->bindRadio(rgTipoAeronave, QStringLiteral("TipoAeronave"),
                        {QStringLiteral("AVIÃO"), QStringLiteral("HELICÓPTERO"), QStringLiteral("JATO")});
    // A click re-reads the combo's look-up list. Errors are shown here instead of leaving the
    // click handler.
    new ReloadOnClick(lcbUtilidadeAeronave, [this] {
        try {
            m_binder->reloadLookups(lcbUtilidadeAeronave);
        } catch (const std::exception &e) {
            Msg::exception(this, e);
        }
    });
}

void KindPage::applyKind(const QString &especie)
{
    // An empty kind keeps the current visibility.
    if (especie.isEmpty())
        return;
    // Each group is visible for its own kinds only, and coverage items for every kind but
    // VEICULOS. For example, "SAUDE", or any unlisted kind, shows only the coverage items.
    const bool vehicle = especie == QLatin1String("VEICULOS");
    veiculo->setVisible(vehicle);
    grpEnderecoRisco->setVisible(especie == QLatin1String("PREDIAL"));
    grpBemSegurado->setVisible(especie == QLatin1String("FRANQUIA") || especie == QLatin1String("DIVERSOS")
                               || especie == QLatin1String("RCO"));
    grpAeronave->setVisible(especie == QLatin1String("AERONAVE"));
    dependentes->setVisible(especie == QLatin1String("VIDA"));
    coberturas->setVisible(!vehicle);
}

QList<QWidget *> KindPage::dataControls() const
{
    // Order: the vehicle's controls, risk address, insured good, aircraft, then the coverage
    // items. The dependents add none.
    QList<QWidget *> controls = veiculo->dataControls();
    controls << edtRiscoEndereco << edtRiscoBairro << edtRiscoCidade << edtRiscoUF << edtRiscoCEP << edtBemSegurado;
    // The aircraft's details follow the other data controls: read-only while browsing.
    controls << edtAnoFabAeronave << edtModelAeronave << edtQtTripulante << edtQtPassageiros << edtQtColos
             << edtPesoMaxAeronave << edtPesoBagagens << lcbUtilidadeAeronave;
    // A QButtonGroup is not a widget, so each radio button is listed by itself.
    for (QAbstractButton *b : rgTipoAeronave->buttons())
        controls << b;
    controls << coberturas->dataControls();
    return controls;
}

void KindPage::edtRiscoCEPExit()
{
    // Only while the record is being edited; leaving the field while browsing shows nothing.
    if (!m_binder->table()->isEditing())
        return;
    if (!Validador::cep(edtRiscoCEP->value()))
        Msg::warning(this, QStringLiteral("Este CEP informado está inválido."));
}
