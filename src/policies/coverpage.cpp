/*
 * Builds the "Capa" page: binds each control to its column of the policy record through the
 * binder, then wires the page's own exit rules and hands the rest to the window as signals. The
 * client and insurer texts are not bound; showClient and showInsurer read them from cadcliente and
 * cadseguradora. The exit rules act only while the binder's table is editing, so browsing records
 * never rewrites blank fields. Lookup lists are re-read either by the window (listsWanted) or
 * directly through the binder when a combo is entered.
 */
#include "coverpage.h"
#include "ui_coverpage.h"
#include "forms/fieldenter.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "forms/reloadonclick.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include <QButtonGroup>
#include <QSqlQuery>

// Must stay in the order of the radios passed to Forms::buttonGroup below: chosenKind and
// bindRadio map a radio's position to the string at the same index, e.g. the third radio,
// rbPredial, is "PREDIAL".
const QStringList CoverPage::Kinds = {QStringLiteral("VEICULOS"), QStringLiteral("SAUDE"), QStringLiteral("PREDIAL"),
                                      QStringLiteral("FRANQUIA"), QStringLiteral("DIVERSOS"), QStringLiteral("RCO"),
                                      QStringLiteral("VIDA"),     QStringLiteral("AERONAVE")};

CoverPage::CoverPage(RecordBinder *binder, QWidget *parent)
    : QWidget(parent), ui(new Ui::CoverPage), m_binder(binder)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("tsCapa"));
    rgTipoSeguro = Forms::buttonGroup(this, QStringLiteral("rgTipoSeguro"),
                                      {ui->rbVeiculo, ui->rbSaude, ui->rbPredial, ui->rbFranquia, ui->rbDiversos,
                                       ui->rbRCO, ui->rbVida, ui->rbAeronave});

    binder->bindText(ui->edtDtRemessa, QStringLiteral("dtremessa"));
    binder->bindText(ui->edtProposta, QStringLiteral("proposta"));
    binder->bindInteger(ui->edtNumItem, QStringLiteral("numitem"));
    binder->bindInteger(ui->edtApolice, QStringLiteral("apolice"));
    binder->bindInteger(ui->edtCodCli, QStringLiteral("codcli"));
    binder->bindLookup(ui->lcbSeguradora, QStringLiteral("codseguradora"),
                       QStringLiteral("select * from cadseguradora order by seguradora, codseguradora"), {},
                       QStringLiteral("codseguradora"), QStringLiteral("seguradora"));
    binder->bindLookup(ui->lcbRamo, QStringLiteral("codramo"),
                       QStringLiteral("select * from cadramos order by ramo, codramo"), {}, QStringLiteral("codramo"),
                       QStringLiteral("ramo"));
    binder->bindText(ui->edtInicioVigencia, QStringLiteral("iniciovigencia"));
    binder->bindText(ui->edtFimVigencia, QStringLiteral("fimvigencia"));
    binder->bindInteger(ui->edtCodSeguros, QStringLiteral("codseguros"));
    binder->bindText(ui->edtUsuario, QStringLiteral("usuario"));
    binder->bindText(ui->edtDtCadastro, QStringLiteral("dtcadastro"));
    // Kinds supplies the especie value of each radio by position, so the order rule on Kinds holds
    // for the stored value too.
    binder->bindRadio(rgTipoSeguro, QStringLiteral("especie"), Kinds);

    new FieldExit(ui->edtCodCli, [this](Qt::FocusReason) { emit clientCodeLeft(); });
    new FieldExit(ui->edtProposta, [this](Qt::FocusReason) { edtPropostaExit(); });
    new FieldExit(ui->edtNumItem, [this](Qt::FocusReason) { edtNumItemExit(); });
    new FieldExit(ui->edtInicioVigencia, [this](Qt::FocusReason) { edtInicioVigenciaExit(); });
    // idClicked is raised by the user's click, not by setChecked, so showing a stored record does
    // not report a kind as chosen.
    connect(rgTipoSeguro, &QButtonGroup::idClicked, this, [this] { emit kindChosen(); });
    // currentIndexChanged also fires when the index is set by code, so the insurer's address
    // follows each record shown, not only a user's pick.
    connect(ui->lcbSeguradora, &QComboBox::currentIndexChanged, this, &CoverPage::showInsurer);

    // Rows added meanwhile through "Cadastros" can be chosen at once.
    for (QWidget *w : {static_cast<QWidget *>(ui->grpSeguradora), static_cast<QWidget *>(ui->grpRamo),
                       static_cast<QWidget *>(ui->lcbSeguradora), static_cast<QWidget *>(ui->lcbRamo)})
        new ReloadOnClick(w, [this] { emit listsWanted(); });
    // Entering either combo re-reads its list through the binder; an error is shown here instead
    // of leaving the event handler.
    for (QComboBox *combo : {ui->lcbSeguradora, ui->lcbRamo})
        new FieldEnter(combo, [this, combo] {
            try {
                m_binder->reloadLookups(combo);
            } catch (const std::exception &e) {
                Msg::exception(this, e);
            }
        });
    // Starts with blank client texts and the placeholder caption until a client is shown.
    clearClient();
}

CoverPage::~CoverPage()
{
    delete ui;
}

QString CoverPage::chosenKind() const
{
    // Position of the checked radio in the group; with none checked, checkedButton() is null,
    // indexOf gives -1 and the result is an empty string.
    const int index = rgTipoSeguro->buttons().indexOf(rgTipoSeguro->checkedButton());
    return index >= 0 ? Kinds.at(index) : QString();
}

QList<QWidget *> CoverPage::dataControls() const
{
    return {ui->edtDtRemessa, ui->edtProposta,       ui->edtNumItem,    ui->edtApolice, ui->edtCodCli,
            ui->lcbSeguradora, ui->lcbRamo, ui->edtInicioVigencia, ui->edtFimVigencia};
}

void CoverPage::setKindSelectorEnabled(bool on)
{
    ui->rgTipoSeguro->setEnabled(on);
    for (QAbstractButton *b : rgTipoSeguro->buttons())
        b->setEnabled(on);
}

bool CoverPage::editing() const
{
    return m_binder->table()->isEditing();
}

bool CoverPage::showClient(const QVariant &codcli)
{
    QSqlQuery q = Sql::exec(QStringLiteral("select * from cadcliente where codcli = ?"), {codcli},
                            QStringLiteral("Lendo o cliente"));
    // Only the first matching row is used; with no row the texts are cleared, so a former client's
    // data is not left on screen.
    if (!q.next()) {
        clearClient();
        return false;
    }
    const auto text = [&q](const char *column) { return q.value(QLatin1String(column)).toString(); };
    ui->edtCliente->setText(text("cliente"));
    ui->edtEndereco->setText(text("endereco"));
    ui->edtBairro->setText(text("bairro"));
    ui->edtCidade->setText(text("cidade"));
    ui->edtCEP->setText(text("cep"));
    ui->edtUF->setText(text("uf"));
    ui->pnlTipoCliente->setText(text("tipofj"));
    return true;
}

void CoverPage::clearClient()
{
    for (QLineEdit *e : {ui->edtCliente, ui->edtEndereco, ui->edtBairro, ui->edtCidade, ui->edtCEP, ui->edtUF})
        e->clear();
    ui->pnlTipoCliente->setText(QStringLiteral("Tipo de Cliente"));
}

void CoverPage::showInsurer()
{
    // Listed in the order of the select's columns below, which is how the loop pairs q.value(i)
    // with each edit.
    QList<QLineEdit *> fields = {ui->edtSegEndereco, ui->edtSegBairro, ui->edtSegCidade, ui->edtSegCEP, ui->edtSegUF};
    for (QLineEdit *e : fields)
        e->clear();
    // Index -1 means no insurer is chosen: the address stays blank.
    if (ui->lcbSeguradora->currentIndex() < 0)
        return;
    try {
        QSqlQuery q = Sql::exec(
            QStringLiteral("select endereco, bairro, cidade, cep, uf from cadseguradora where codseguradora = ?"),
            {ui->lcbSeguradora->currentData()}, QStringLiteral("Lendo a seguradora"));
        if (q.next())
            for (int i = 0; i < fields.size(); ++i)
                fields.at(i)->setText(q.value(i).toString());
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void CoverPage::edtPropostaExit()
{
    if (!editing())
        return;
    // A blank proposal becomes "0" before proposalLeft, so the window's check receives a number.
    if (ui->edtProposta->text().trimmed().isEmpty())
        ui->edtProposta->setText(QStringLiteral("0"));
    emit proposalLeft();
}

void CoverPage::edtNumItemExit()
{
    if (!editing())
        return;
    // Same rule as the proposal, with 1 as the default item number.
    if (ui->edtNumItem->text().trimmed().isEmpty())
        ui->edtNumItem->setText(QStringLiteral("1"));
    emit proposalLeft();
}

void CoverPage::edtInicioVigenciaExit()
{
    if (!editing())
        return;
    try {
        const QDate inicio = ui->edtInicioVigencia->date();
        // A blank or unparsable start date changes nothing.
        if (!inicio.isValid())
            return;
        // 365 days, not one calendar year: a period over 29 February ends a day earlier.
        RecordTable *tbl = m_binder->table();
        // Start and end are written to the record together; e.g. 10/01/2025 gives an end of
        // 10/01/2026, and 01/01/2024 gives 31/12/2024.
        tbl->setValue(QStringLiteral("iniciovigencia"), inicio);
        tbl->setValue(QStringLiteral("fimvigencia"), inicio.addDays(365));
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}
