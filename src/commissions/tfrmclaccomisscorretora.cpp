/*
 * Lets the user set the brokerage's commission on each instalment of the current policy, one
 * instalment at a time. The grid lists the policy's instalments. Double click or Enter locates the
 * chosen one in tblParcela, which the binder ties to the entry panel's fields. "Alterar" starts
 * editing, and "Salvar" or "Cancelar" then posts or drops the change. m_editando and tblParcela's
 * state decide which controls setEstado enables, and atualizar re-reads the list and the header
 * sums after each save. "Sair" is ignored while editing; otherwise it writes the broker's
 * commission flag and look-up lock onto the policy from the last sum read.
 */
#include "tfrmclaccomisscorretora.h"
#include "commissionentrypanel.h"
#include "data/policystatements.h"
#include "forms/forms.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// The header's sums over the policy's instalments (nulls when it has none).
const QString Somas = QStringLiteral("select sum(vlcomissao),sum(vlliq) from contasreceber where codseguros=?");

// An SQL sum over no rows is null, so a policy without instalments shows blank boxes instead of a
// zero amount.
QString somaOuVazio(const QVariant &soma)
{
    return soma.isNull() ? QString() : Fmt::amount(soma.toDouble());
}

// The fields the window always shows on yellow.
void amarelo(QLineEdit *edit)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, QColor(Qt::yellow));
    edit->setPalette(p);
}

}

TfrmClacComissCorretora::TfrmClacComissCorretora(QWidget *parent, CurrentPolicy *policy)
    : TfrmModelo(parent), m_policy(policy)
{
    // Construction reads the policy's code, net premium and broker, and "Sair" writes back to it,
    // so the window cannot be built without one.
    if (!policy)
        throw std::logic_error("O cálculo de comissão da corretora precisa do seguro atual.");
    // The code and net premium are read once here. Every later query and the default base use
    // these copies.
    m_codseguros = policy->policyCode();
    m_premioLiquido = policy->netPremium();

    setObjectName(QStringLiteral("frmClacComissCorretora"));
    setWindowTitle(QStringLiteral("Cálculo de Comissão da Corretora"));
    tblParcela = new RecordTable(QStringLiteral("contasreceber"), QStringLiteral("codrec"), this);
    tblParcela->setObjectName(QStringLiteral("tblParcela"));
    // The binder works on tblParcela's current record. The entry panel below is built on it and
    // moves values between its fields and that record.
    binder = new RecordBinder(tblParcela, this);

    // Header: the net premium, the instalments' sum and their commission's sum, "Sair".
    edtValorBase = Forms::readOnlyBox(pnlBotoes(), QStringLiteral("edtValorBase"));
    edtTotalParcelas = Forms::readOnlyBox(pnlBotoes(), QStringLiteral("edtTotalParcelas"));
    edtTotalComissao = Forms::readOnlyBox(pnlBotoes(), QStringLiteral("edtTotalComissao"));
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    auto *barra = new QHBoxLayout(pnlBotoes());
    barra->setContentsMargins(6, 4, 6, 4);
    // This local table lets a single loop give the three header boxes the same width, alignment,
    // caption and spacing, in the order listed.
    const struct {
        const char *caption;
        QLineEdit *edit;
    } cabecalho[] = {{"Valor Base da Comissão:", edtValorBase},
                     {"Valor Total das Parcelas do Cliente:", edtTotalParcelas},
                     {"Valor da Comissão:", edtTotalComissao}};
    for (const auto &c : cabecalho) {
        c.edit->setFixedWidth(100);
        c.edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The captions are plain char literals holding accented characters, so they are read as
        // UTF-8.
        barra->addWidget(Forms::label(QString::fromUtf8(c.caption), c.edit, pnlBotoes()));
        barra->addWidget(c.edit);
        barra->addSpacing(10);
    }
    barra->addStretch(1);
    barra->addWidget(btnSair);

    auto *conteudo = new QVBoxLayout(pnlConteudo());
    conteudo->setContentsMargins(6, 6, 6, 6);
    conteudo->setSpacing(6);
    auto *grpCorretor = new QGroupBox(QStringLiteral("Dados do Corretor"), pnlConteudo());
    grpCorretor->setObjectName(QStringLiteral("pnlDadosCorretor"));
    edtCorretor = Forms::readOnlyBox(grpCorretor, QStringLiteral("edtCorretor"));
    edtCorretor->setAccessibleName(grpCorretor->title());
    auto *corretorLayout = new QHBoxLayout(grpCorretor);
    corretorLayout->setContentsMargins(8, 4, 8, 6);
    corretorLayout->addWidget(edtCorretor);
    conteudo->addWidget(grpCorretor);

    // Maps the panel's roles to this table's column names in contasreceber. The producer window
    // maps the same roles to other names, such as percomiss instead of perccomiss.
    CommissionEntryPanel::Config campos;
    campos.base = QStringLiteral("vlbasecomissao");
    campos.percentage = QStringLiteral("perccomiss");
    campos.rcf = QStringLiteral("perrcf");
    campos.app = QStringLiteral("percapp");
    campos.h24 = QStringLiteral("perc24hs");
    campos.instalment = QStringLiteral("parcela");
    campos.date = QStringLiteral("dtvenccomissao");
    campos.amount = QStringLiteral("vlcomissao");
    campos.baseCaption = QStringLiteral("Valor Base da Comissão");
    campos.dateCaption = QStringLiteral("Dt. Comissão:");
    campos.dateName = QStringLiteral("edtDtComissao");
    pnlComissao = new CommissionEntryPanel(binder, campos, pnlConteudo());
    conteudo->addWidget(pnlComissao);

    qryParcelas = new ListModel(this);
    qryParcelas->setObjectName(QStringLiteral("qryParcelas"));
    qryParcelas->setColumns(
        {{QStringLiteral("parcela"), QStringLiteral("Parcela"), ListModel::Text, 70},
         {QStringLiteral("vlliq"), QStringLiteral("Vl. Parcela"), ListModel::Amount, 110},
         {QStringLiteral("dtvencimento"), QStringLiteral("Vencimento"), ListModel::Date, 100, Qt::AlignCenter},
         {QStringLiteral("vlcomissao"), QStringLiteral("Vl. Comissão"), ListModel::Amount, 110},
         {QStringLiteral("dtvenccomissao"), QStringLiteral("Dt. Comissão"), ListModel::Date, 100, Qt::AlignCenter}});
    grdParcelas = new QTableView(pnlConteudo());
    grdParcelas->setObjectName(QStringLiteral("grdParcelas"));
    ListModel::setupView(grdParcelas, qryParcelas);
    conteudo->addWidget(grdParcelas, 1);
    connect(grdParcelas, &QAbstractItemView::doubleClicked, this, &TfrmClacComissCorretora::grdParcelasDblClick);
    Forms::enterOpens(grdParcelas, [this] { grdParcelasDblClick(); });

    connect(pnlComissao->btnAlterar, &QPushButton::clicked, this, &TfrmClacComissCorretora::btnAlterarClick);
    connect(pnlComissao->btnSalvar, &QPushButton::clicked, this, &TfrmClacComissCorretora::btnSalvarClick);
    connect(pnlComissao->btnCancelar, &QPushButton::clicked, this, &TfrmClacComissCorretora::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmClacComissCorretora::btnSairClick);

    // Leaving the base: blank is 0. The new base enters the amount when a percentage is left.
    pnlComissao->onExit(
        pnlComissao->edtBaseComissao,
        [this] {
            if (pnlComissao->edtBaseComissao->text().trimmed().isEmpty())
                pnlComissao->edtBaseComissao->setText(QStringLiteral("0"));
        },
        true);

    // The window enables the fields itself; the instalment is only shown, base and instalment on yellow.
    binder->setAutoReadOnly(false);
    // The instalment number comes only from the located record. It can be neither typed nor
    // reached with Tab.
    pnlComissao->edtParcela->setReadOnly(true);
    pnlComissao->edtParcela->setFocusPolicy(Qt::NoFocus);
    // Every panel line edit gets the focus highlight except the base and the instalment, which
    // keep the fixed yellow set just below.
    for (QLineEdit *e : pnlComissao->findChildren<QLineEdit *>())
        if (e != pnlComissao->edtBaseComissao && e != pnlComissao->edtParcela)
            FocusStyle::highlight(e);
    amarelo(pnlComissao->edtBaseComissao);
    amarelo(pnlComissao->edtParcela);
    AccessibleNames::nameUncaptioned(this);
    resize(1000, 560);

    edtValorBase->setText(Fmt::amount(m_premioLiquido));
    edtCorretor->setText(policy->party(CurrentPolicy::Broker).name);
    // atualizar fills the list and sums before setEstado runs. No instalment is located yet, so
    // the base box starts disabled.
    atualizar();
    setEstado();
}

// Alterar is enabled only when not editing and tblParcela is browsing a record. Salvar and
// Cancelar are enabled only while editing, and Sair and the grid only outside it. The base box
// follows whether an instalment is located, not the editing state, so a base can be typed before
// "Alterar". The other typed fields open only while editing.
void TfrmClacComissCorretora::setEstado()
{
    const bool escolhida = !tblParcela->isEmpty();
    pnlComissao->btnAlterar->setEnabled(!m_editando && tblParcela->state() == RecordTable::Browse);
    pnlComissao->btnSalvar->setEnabled(m_editando);
    pnlComissao->btnCancelar->setEnabled(m_editando);
    btnSair->setEnabled(!m_editando);
    pnlComissao->edtBaseComissao->setEnabled(escolhida);
    for (QWidget *w : pnlComissao->typedFields())
        w->setEnabled(m_editando);
    grdParcelas->setEnabled(!m_editando);
}

// The list and both sums are read again for the same policy code.
void TfrmClacComissCorretora::atualizar()
{
    qryParcelas->setQuery(PolicyStatements::Instalments, {m_codseguros});
    QSqlQuery q = Sql::exec(Somas, {m_codseguros}, QStringLiteral("Somando as parcelas e a comissão"));
    // Without a row, both sums become null QVariants. m_somaComissao then reads them as 0, and the
    // boxes stay blank.
    const bool linha = q.next();
    const QVariant comissao = linha ? q.value(0) : QVariant();
    const QVariant parcelas = linha ? q.value(1) : QVariant();
    // Example: instalments with commissions of 120.00 and 80.00 give 200.00 here, so a later
    // "Sair" sets the flag to "S".
    m_somaComissao = comissao.toDouble();
    edtTotalComissao->setText(somaOuVazio(comissao));
    edtTotalParcelas->setText(somaOuVazio(parcelas));
    // Selecting the first row gives Enter or a double click a current row to act on right away.
    if (qryParcelas->rowCount() > 0)
        grdParcelas->setCurrentIndex(qryParcelas->index(0, 0));
}

void TfrmClacComissCorretora::soltarParcela()
{
    // Once the table is closed, tblParcela holds no record. The next setEstado therefore disables
    // the base box until another instalment is located.
    tblParcela->close();
}

void TfrmClacComissCorretora::grdParcelasDblClick()
{
    // Another instalment cannot be chosen while one is being changed. The grid is disabled then
    // anyway.
    if (m_editando || qryParcelas->rowCount() == 0)
        return;
    // When the grid has no valid current index, its row is -1, and the first instalment is used
    // instead.
    const int linha = qMax(0, grdParcelas->currentIndex().row());
    try {
        // locate returns false when the row's codrec is no longer in the table. Re-reading the
        // list drops that row.
        if (!tblParcela->locate(qryParcelas->value(linha, QStringLiteral("codrec"))))
            atualizar(); // deleted meanwhile
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
    // The controls are refreshed whether or not the locate succeeded.
    setEstado();
}

void TfrmClacComissCorretora::btnAlterarClick()
{
    if (m_editando || tblParcela->state() != RecordTable::Browse)
        return;
    try {
        tblParcela->edit();
        // A base typed before "Alterar" counts; a base of 0 (or none at all) is no base yet: the
        // policy's net premium.
        binder->commit();
        binder->load();
        const QVariant base = tblParcela->value(QStringLiteral("vlbasecomissao"));
        // Example: a stored base of 0 with a net premium of 1500.00 becomes 1500.00. A base of
        // 900.00 stays as it is.
        if (base.isNull() || base.toDouble() == 0)
            tblParcela->setValue(QStringLiteral("vlbasecomissao"), m_premioLiquido);
    } catch (const std::exception &e) {
        // On failure the edit is dropped, so the record goes back to browsing and m_editando stays
        // false.
        tblParcela->cancel();
        Msg::exception(this, e);
        return;
    }
    m_editando = true;
    setEstado();
    // Focus goes to the percentage, the field a user normally types next.
    pnlComissao->edtPercComiss->setFocus(Qt::OtherFocusReason);
}

void TfrmClacComissCorretora::btnSalvarClick()
{
    if (!m_editando)
        return;
    try {
        // The field being typed is finished first, so commit reads its final text.
        pnlComissao->finishTyping();
        binder->commit();
        // The instalment's commission is credited to the broker chosen on the policy.
        tblParcela->setValue(QStringLiteral("codcorretor"), m_policy->party(CurrentPolicy::Broker).code);
        // If post throws, the window stays in editing with the typed values, and the user can
        // correct them or cancel.
        tblParcela->post();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    m_editando = false;
    // After a save the instalment is released. Changing another one needs a new double click.
    soltarParcela();
    setEstado();
    // The post has already succeeded, so a failure to re-read is only shown and does not reopen
    // editing.
    try {
        atualizar();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmClacComissCorretora::btnCancelarClick()
{
    if (!m_editando)
        return;
    // Nothing of the change was written: it is only dropped.
    tblParcela->cancel();
    m_editando = false;
    soltarParcela();
    setEstado();
}

void TfrmClacComissCorretora::btnSairClick()
{
    if (m_editando)
        return;
    // Only a positive total counts as having commission. Both the flag and the lock follow this
    // one condition.
    const bool comComissao = m_somaComissao > 0;
    // The policy is put into editing before its flag is set.
    m_policy->edit();
    m_policy->setCommissionFlag(CurrentPolicy::Broker, comComissao ? QStringLiteral("S") : QStringLiteral("N"));
    // The policy row is stored with everything pending on it. A refusal is shown by the policy window;
    // the flag then stays on the row it is editing, stored with its next save.
    m_policy->storeAndEdit();
    // The broker look-up is locked while the instalments carry commission, and unlocked otherwise.
    m_policy->setSlotLocked(CurrentPolicy::Broker, comComissao);
    close();
}
