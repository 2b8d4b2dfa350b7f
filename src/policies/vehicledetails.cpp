/*
 * Builds the vehicle panel: it groups the radio buttons, binds every control to a column of the
 * binder's table, and keeps the four accessory descriptions in step with the "Acessórios:" choice.
 * The binder's table drives it: each change of current row re-runs showAccessories, and the click
 * and exit handlers write to the row only while the table is editing. dataControls gives the owner
 * the controls to enable or disable, listing each radio button rather than its group.
 */
#include "vehicledetails.h"
#include "ui_vehicledetails.h"
#include "forms/fieldenter.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "forms/reloadonclick.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include <QButtonGroup>

VehicleDetails::VehicleDetails(RecordBinder *binder, QWidget *parent)
    : QWidget(parent), ui(new Ui::VehicleDetails), m_binder(binder)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("pnlVeiculo"));
    // The groups must exist before the bindings below, which take them by pointer. Each value list
    // given to bindRadio follows the same order as its group's buttons, e.g. rbAlcool with
    // "ALCOOL" and rbGas with "GAS (GPL)".
    rgCambio = Forms::buttonGroup(this, QStringLiteral("rgCambio"), {ui->rbAutomatico, ui->rbMecanico});
    rgAcessorio = Forms::buttonGroup(this, QStringLiteral("rgAcessorio"), {ui->rbAcessorioSim, ui->rbAcessorioNao});
    rgCombustivel = Forms::buttonGroup(this, QStringLiteral("rgCombustivel"),
                                       {ui->rbAlcool, ui->rbAlcoolGasolina, ui->rbDiesel, ui->rbGasolina, ui->rbGas});
    rgCoberturaVidros = Forms::buttonGroup(this, QStringLiteral("rgCoberturaVidros"),
                                           {ui->rbVidrosBasica, ui->rbVidrosCompleta, ui->rbVidrosNenhuma});

    binder->bindText(ui->edtMarca, QStringLiteral("marca"));
    binder->bindText(ui->edtTipo, QStringLiteral("tipo"));
    binder->bindInteger(ui->edtAnoFabricacao, QStringLiteral("anofabricacao"));
    binder->bindInteger(ui->edtModelo, QStringLiteral("modelo"));
    // The usage list is read from caduso, sorted by uso and then by coduso.
    binder->bindLookup(ui->lcbUso, QStringLiteral("uso"), QStringLiteral("select * from caduso order by uso, coduso"), {},
                       QStringLiteral("coduso"), QStringLiteral("uso"));
    binder->bindRadio(rgCambio, QStringLiteral("cambio"), {QStringLiteral("AUTOMÁTICO"), QStringLiteral("MECÂNICO")});
    binder->bindText(ui->edtChassi, QStringLiteral("chassi"));
    binder->bindText(ui->edtPlaca, QStringLiteral("placa"));
    binder->bindInteger(ui->edtCapacidade, QStringLiteral("capacidade"));
    binder->bindInteger(ui->edtPortas, QStringLiteral("portas"));
    binder->bindRadio(rgAcessorio, QStringLiteral("acessorio"), {QStringLiteral("S"), QStringLiteral("N")});
    binder->bindRadio(rgCombustivel, QStringLiteral("combustivel"),
                      {QStringLiteral("ALCOOL"), QStringLiteral("ALCOOL E GASOLINA"), QStringLiteral("DIESEL"),
                       QStringLiteral("GASOLINA"), QStringLiteral("GAS (GPL)")});
    binder->bindText(ui->edtAcessorio1, QStringLiteral("acessorio1"));
    binder->bindText(ui->edtAcessorio2, QStringLiteral("acessorio2"));
    binder->bindText(ui->edtAcessorio3, QStringLiteral("acessorio3"));
    binder->bindText(ui->edtAcessorio4, QStringLiteral("acessorio4"));
    binder->bindRadio(rgCoberturaVidros, QStringLiteral("cobertura_vidros"),
                      {QStringLiteral("BÁSICA"), QStringLiteral("COMPLETA"), QStringLiteral("NENHUMA")});
    binder->bindCheck(ui->chkArCondicionado, QStringLiteral("arcondicionado"));
    binder->bindCheck(ui->chkDirecaoHidraulica, QStringLiteral("direcaohidraulica"));
    binder->bindCheck(ui->chkBancoCouro, QStringLiteral("bco_couro"));
    binder->bindCheck(ui->chkFreiosABS, QStringLiteral("freioabs"));
    binder->bindCheck(ui->chkAirBagPassageiro, QStringLiteral("AirBag_passageiro"));
    binder->bindCheck(ui->chkAirBagMotorista, QStringLiteral("AirBag_motorista"));
    binder->bindCheck(ui->chkTravaEletrica, QStringLiteral("travaeletrica"));
    binder->bindCheck(ui->chkVidroEletrico, QStringLiteral("vidroeletrico"));

    // Each move to another row re-runs showAccessories, so the four accessory fields follow the
    // radio state and are not left as the previous row had them.
    connect(binder->table(), &RecordTable::currentChanged, this, &VehicleDetails::showAccessories);
    // idClicked comes only from a click by the user, not from a check set by code. That is why row
    // changes need the currentChanged connection above as well.
    connect(rgAcessorio, &QButtonGroup::idClicked, this, &VehicleDetails::rgAcessorioClick);
    // Leaving the year of manufacture also copies the year into modelo (see edtAnoFabricacaoExit).
    new FieldExit(ui->edtAnoFabricacao, [this](Qt::FocusReason) { edtAnoFabricacaoExit(); });
    // A mouse click on the usage look-up asks the owner, through listsWanted, to re-read all
    // lists.
    new ReloadOnClick(ui->lcbUso, [this] { emit listsWanted(); });
    // Entering the usage look-up reloads only its own list. A failure is shown as a message and
    // does not escape the handler.
    new FieldEnter(ui->lcbUso, [this] {
        try {
            m_binder->reloadLookups(ui->lcbUso);
        } catch (const std::exception &e) {
            Msg::exception(this, e);
        }
    });
    // Sets the first visibility before any row change has been signalled.
    showAccessories();
}

VehicleDetails::~VehicleDetails()
{
    delete ui;
}

// The optional-equipment check boxes are not listed one by one: only grpOpcionais is.
QList<QWidget *> VehicleDetails::dataControls() const
{
    QList<QWidget *> controls = {ui->edtMarca,      ui->edtTipo,       ui->edtAnoFabricacao, ui->edtModelo,
                                 ui->lcbUso,        ui->edtChassi,     ui->edtPlaca,         ui->edtCapacidade,
                                 ui->edtPortas,     ui->edtAcessorio1, ui->edtAcessorio2,    ui->edtAcessorio3,
                                 ui->edtAcessorio4, ui->grpOpcionais};
    // A QButtonGroup is not a widget, so its buttons are added one at a time instead.
    for (QButtonGroup *g : {rgCambio, rgAcessorio, rgCombustivel, rgCoberturaVidros})
        for (QAbstractButton *b : g->buttons())
            controls << b;
    return controls;
}

// Visibility depends only on rbAcessorioSim. With "Não" checked, or with neither button checked
// (e.g. a row whose acessorio matches neither value), all eight labels and edits are hidden.
void VehicleDetails::showAccessories()
{
    const bool sim = ui->rbAcessorioSim->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->lblAcessorio1), static_cast<QWidget *>(ui->edtAcessorio1),
                       static_cast<QWidget *>(ui->lblAcessorio2), static_cast<QWidget *>(ui->edtAcessorio2),
                       static_cast<QWidget *>(ui->lblAcessorio3), static_cast<QWidget *>(ui->edtAcessorio3),
                       static_cast<QWidget *>(ui->lblAcessorio4), static_cast<QWidget *>(ui->edtAcessorio4)})
        w->setVisible(sim);
}

// A click on "Não" while the row is editing writes "N" and sets the four descriptions to null, so
// text hidden from view is not stored with the row. This method writes nothing for "Sim" or
// outside editing; it only updates the visibility.
void VehicleDetails::rgAcessorioClick()
{
    RecordTable *tbl = m_binder->table();
    if (ui->rbAcessorioNao->isChecked() && tbl->isEditing()) {
        tbl->setValue(QStringLiteral("acessorio"), QStringLiteral("N"));
        // i runs 1 to 4, giving "acessorio1" to "acessorio4", the columns bound to the four edits.
        for (int i = 1; i <= 4; ++i)
            tbl->setValue(QStringLiteral("acessorio%1").arg(i), QVariant());
    }
    showAccessories();
}

// Runs on leaving the year of manufacture. For example, "2015" sets both anofabricacao and modelo
// to 2015, replacing any model year the row held.
void VehicleDetails::edtAnoFabricacaoExit()
{
    RecordTable *tbl = m_binder->table();
    const QString text = ui->edtAnoFabricacao->text().trimmed();
    // Outside editing, or with the field empty, nothing is checked or written.
    if (!tbl->isEditing() || text.isEmpty())
        return;
    bool ok = false;
    // The text is already trimmed. "20a5" or "2015.0" fail here, and neither column is touched.
    const int ano = text.toInt(&ok);
    if (!ok) {
        Msg::exception(this, ConversionError(QStringLiteral("'%1' não é um número inteiro válido").arg(text)));
        return;
    }
    tbl->setValue(QStringLiteral("anofabricacao"), ano);
    tbl->setValue(QStringLiteral("modelo"), ano);
}
