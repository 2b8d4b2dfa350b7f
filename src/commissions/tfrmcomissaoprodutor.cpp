/*
 * Keeps the commission entries of the producer chosen in one producer slot of the current policy:
 * lists them, adds, changes and deletes them. create() checks that the slot has a producer before
 * building the window. The constructor fixes the producer code, the policy code and the starting
 * base. The grid lists the entries by due date. Double click, Enter or the menu's "Alterar" locate
 * an entry in tblComissao, which the binder ties to the panel. Novo and Alterar move m_modo out of
 * Navegando, and Salvar or Cancelar return to it through encerrarLancamento. "S&air" drops any
 * unfinished entry and writes the slot's flag and lock onto the policy.
 */
#include "tfrmcomissaoprodutor.h"
#include "commissionentrypanel.h"
#include "data/session.h"
#include "forms/forms.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// The producer's entries on the policy, by due date; their total.
const QString Lancamentos = QStringLiteral(
    "select * from comissao_produtor where codfunc=? and codseguros=? order by dtvencimento, codcomiss");
// With ifnull, a producer with no entries on the policy gets a total of 0 instead of null.
const QString TotalLancamentos = QStringLiteral(
    "select ifnull(sum(comissao_produtor.vlcomissao),0) tot_comiss  from comissao_produtor "
    "where codfunc=? and codseguros=?");
// A new entry may not take a due date or an instalment number the producer already has on the policy.
const QString MesmoVencimento = QStringLiteral(
    "select * from comissao_produtor where codfunc=? and codseguros=? and dtvencimento=?");
// This check, like the one on the due date, runs only for a new entry, through
// lancamentoDuplicado.
const QString MesmaParcela = QStringLiteral(
    "select * from comissao_produtor where codfunc=? and codseguros=? and parcela=?");
// A paid entry stays, also when it was paid at another workstation since the list was read.
const QString ExcluirLancamento = QStringLiteral(
    "delete from comissao_produtor where codcomiss=? and dtpagamento is null");

// The login name as the entry's column takes it.
constexpr int TamanhoUsuario = 20;

// The slot's int value is used as the producer number in the text, as in the window's title.
QString semProdutor(CurrentPolicy::Slot slot)
{
    return QStringLiteral("Não há produtor escolhido no campo \"Produtor %1:\" do seguro. Escolha o produtor "
                          "antes de lançar a comissão.")
        .arg(int(slot));
}

}

// Factory for callers: a slot without a producer gets a warning and nullptr, so the caller can
// simply not open a window.
TfrmComissaoProdutor *TfrmComissaoProdutor::create(QWidget *parent, CurrentPolicy *policy, CurrentPolicy::Slot slot)
{
    if (!policy)
        throw std::logic_error("A comissão do produtor precisa do seguro atual.");
    // The constructor repeats this check and throws instead, for code that constructs the window
    // directly.
    if (policy->party(slot).code.isNull()) {
        Msg::warning(parent, semProdutor(slot));
        return nullptr;
    }
    return new TfrmComissaoProdutor(parent, policy, slot);
}

TfrmComissaoProdutor::TfrmComissaoProdutor(QWidget *parent, CurrentPolicy *policy, CurrentPolicy::Slot slot)
    : TfrmModelo(parent), m_policy(policy), m_slot(slot)
{
    // Only the four producer slots are accepted. Broker and other slots have their own window or
    // none.
    if (slot < CurrentPolicy::Producer1 || slot > CurrentPolicy::Producer4)
        throw std::logic_error("A comissão do produtor é de um dos produtores 1 a 4.");
    const CurrentPolicy::Party produtor = policy->party(slot);
    if (produtor.code.isNull())
        throw std::runtime_error(semProdutor(slot).toStdString());
    m_codfunc = produtor.code;
    m_codseguros = policy->policyCode();
    // The base for new entries starts as the net premium. Each recompute of the panel then
    // replaces it (see the recomputed connection).
    m_baseAtual = policy->netPremium();

    // The slot number in the object name keeps the four slots' windows apart.
    setObjectName(QStringLiteral("frmComissaoProdutor%1").arg(int(slot)));
    setWindowTitle(QStringLiteral("Comissão do Produtor %1").arg(int(slot)));
    tblComissao = new RecordTable(QStringLiteral("comissao_produtor"), QStringLiteral("codcomiss"), this);
    tblComissao->setObjectName(QStringLiteral("tblComissao"));
    binder = new RecordBinder(tblComissao, this);

    // Header: the policy's net premium, the producer's total, "S&air".
    edtValorBase = Forms::readOnlyBox(pnlBotoes(), QStringLiteral("edtValorBase"));
    edtTotalComissao = Forms::readOnlyBox(pnlBotoes(), QStringLiteral("edtTotalComissao"));
    // Both header amounts are sized and aligned alike.
    for (QLineEdit *e : {edtValorBase, edtTotalComissao}) {
        e->setFixedWidth(110);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("S&air"), QStringLiteral("btnSair"));
    auto *barra = new QHBoxLayout(pnlBotoes());
    barra->setContentsMargins(6, 4, 6, 4);
    barra->addWidget(Forms::label(QStringLiteral("Valor Base da Comissão:"), edtValorBase, pnlBotoes()));
    barra->addWidget(edtValorBase);
    barra->addSpacing(16);
    barra->addWidget(Forms::label(QStringLiteral("Valor Base da Comissão:"), edtTotalComissao, pnlBotoes()));
    barra->addWidget(edtTotalComissao);
    barra->addStretch(1);
    barra->addWidget(btnSair);

    auto *conteudo = new QVBoxLayout(pnlConteudo());
    conteudo->setContentsMargins(6, 6, 6, 6);
    conteudo->setSpacing(6);
    auto *grpProdutor = new QGroupBox(QStringLiteral("Dados do Produtor"), pnlConteudo());
    grpProdutor->setObjectName(QStringLiteral("pnlDadosProdutor"));
    edtProdutor = Forms::readOnlyBox(grpProdutor, QStringLiteral("edtProdutor"));
    edtProdutor->setAccessibleName(grpProdutor->title());
    auto *produtorLayout = new QHBoxLayout(grpProdutor);
    produtorLayout->setContentsMargins(8, 4, 8, 6);
    produtorLayout->addWidget(edtProdutor);
    conteudo->addWidget(grpProdutor);

    // Maps the panel's roles to comissao_produtor's columns. withNovo adds the Novo button
    // connected below.
    CommissionEntryPanel::Config campos;
    campos.base = QStringLiteral("vlbasecomissao");
    campos.percentage = QStringLiteral("percomiss");
    campos.rcf = QStringLiteral("perrcf");
    campos.app = QStringLiteral("perapp");
    campos.h24 = QStringLiteral("per24hs");
    campos.instalment = QStringLiteral("parcela");
    campos.date = QStringLiteral("dtvencimento");
    campos.amount = QStringLiteral("vlcomissao");
    campos.baseCaption = QStringLiteral("Base Comissão");
    campos.dateCaption = QStringLiteral("Dt. Vencimento:");
    campos.dateName = QStringLiteral("edtDtVencimento");
    // The Novo button lets this window create entries; the broker window only changes existing
    // rows.
    campos.withNovo = true;
    pnlComissao = new CommissionEntryPanel(binder, campos, pnlConteudo());
    conteudo->addWidget(pnlComissao);

    qryComissao = new ListModel(this);
    qryComissao->setObjectName(QStringLiteral("qryComissao"));
    qryComissao->setColumns(
        {{QStringLiteral("dtvencimento"), QStringLiteral("Dt. Vencimento"), ListModel::Date, 100, Qt::AlignCenter},
         {QStringLiteral("dtpagamento"), QStringLiteral("Dt. Pagamento"), ListModel::Date, 100, Qt::AlignCenter},
         {QStringLiteral("vlcomissao"), QStringLiteral("Comissão"), ListModel::Amount, 100},
         {QStringLiteral("vlbasecomissao"), QStringLiteral("Base Comiss."), ListModel::Amount, 100},
         {QStringLiteral("usuario"), QStringLiteral("Usuário Lancamento"), ListModel::Text, 140},
         {QStringLiteral("parcela"), QStringLiteral("Parcela"), ListModel::Integer, 60}});
    // Slot 1 shows the paid entries: black on yellow, white on red when paid and due before today.
    if (slot == CurrentPolicy::Producer1)
        qryComissao->setRowColours([](const QSqlRecord &row) -> ListModel::Colours {
            // An unpaid entry gets the default colours. Only rows with dtpagamento set are
            // coloured.
            if (row.value(QStringLiteral("dtpagamento")).isNull())
                return {};
            // Today's date is taken through SystemServices for each row painted.
            const QDate hoje = SystemServices::instance().now().date();
            const QDate vencimento = row.value(QStringLiteral("dtvencimento")).toDate();
            // Example: a paid entry due before today is red with white text. A paid entry due
            // today or later, or with no valid due date, is yellow with black text.
            if (vencimento.isValid() && vencimento < hoje)
                return {QColor(Qt::red), QColor(Qt::white)};
            return {QColor(Qt::yellow), QColor(Qt::black)};
        });
    grdComissao = new QTableView(pnlConteudo());
    grdComissao->setObjectName(QStringLiteral("grdComissao"));
    ListModel::setupView(grdComissao, qryComissao);
    conteudo->addWidget(grdComissao, 1);

    mnuExcluir = new QAction(QStringLiteral("Excluir"), this);
    mnuExcluir->setObjectName(QStringLiteral("mnuExcluir"));
    mnuAlterar = new QAction(QStringLiteral("Alterar"), this);
    mnuAlterar->setObjectName(QStringLiteral("mnuAlterar"));
    grdComissao->setContextMenuPolicy(Qt::CustomContextMenu);
    // Right-clicking an empty area keeps the current row. Both actions then act on it through
    // linhaAtual.
    connect(grdComissao, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The menu acts on the entry under the mouse.
        const QModelIndex at = grdComissao->indexAt(pos);
        // Right-clicking a row makes it current first, so the menu acts on the clicked entry.
        if (at.isValid())
            grdComissao->setCurrentIndex(at);
        QMenu menu(this);
        menu.addAction(mnuExcluir);
        menu.addAction(mnuAlterar);
        menu.exec(grdComissao->viewport()->mapToGlobal(pos));
    });
    connect(mnuExcluir, &QAction::triggered, this, &TfrmComissaoProdutor::mnuExcluirClick);
    connect(mnuAlterar, &QAction::triggered, this, &TfrmComissaoProdutor::mnuAlterarClick);
    connect(grdComissao, &QAbstractItemView::doubleClicked, this, &TfrmComissaoProdutor::grdComissaoDblClick);
    // Enter on the grid does the same as a double click.
    Forms::enterOpens(grdComissao, [this] { grdComissaoDblClick(); });

    connect(pnlComissao->btnNovo, &QPushButton::clicked, this, &TfrmComissaoProdutor::btnNovoClick);
    connect(pnlComissao->btnAlterar, &QPushButton::clicked, this, &TfrmComissaoProdutor::btnAlterarClick);
    connect(pnlComissao->btnSalvar, &QPushButton::clicked, this, &TfrmComissaoProdutor::btnSalvarClick);
    connect(pnlComissao->btnCancelar, &QPushButton::clicked, this, &TfrmComissaoProdutor::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmComissaoProdutor::btnSairClick);

    // Field exits: the instalment is 1 at least; a blank commission is computed, a typed one stays.
    pnlComissao->onExit(pnlComissao->edtParcela, [this] {
        const QString parcela = pnlComissao->edtParcela->text().trimmed();
        // Example: a blank instalment or "0" becomes "1". Any other text is left as typed.
        if (parcela.isEmpty() || parcela == QLatin1String("0"))
            pnlComissao->edtParcela->setText(QStringLiteral("1"));
    });
    pnlComissao->onExit(pnlComissao->edtVlComissao, [this] {
        // Only a blank amount is recomputed, so a commission typed by hand is kept.
        if (pnlComissao->edtVlComissao->text().trimmed().isEmpty())
            pnlComissao->recompute();
    });
    // The base the panel last computed with becomes the starting base of the next new entry.
    connect(pnlComissao, &CommissionEntryPanel::recomputed, this, [this](double base) { m_baseAtual = base; });

    // The window enables the fields by its mode; the base is only shown.
    binder->setAutoReadOnly(false);
    // The base comes only from the record or the computation. It can be neither typed nor reached
    // with Tab.
    pnlComissao->edtBaseComissao->setReadOnly(true);
    pnlComissao->edtBaseComissao->setFocusPolicy(Qt::NoFocus);

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(700, 540);

    edtValorBase->setText(Fmt::amount(m_baseAtual));
    edtProdutor->setText(produtor.name);
    atualizar();
    // With no entry located yet, the window opens in Navegando.
    setModo(Navegando);
}

// Novo is enabled only while browsing. Alterar additionally needs tblComissao to be browsing a
// located entry. Salvar, Cancelar and the typed fields are enabled only outside Navegando. The
// grid is disabled then, so the selection cannot change during an entry.
void TfrmComissaoProdutor::setModo(Modo modo)
{
    m_modo = modo;
    const bool navegando = modo == Navegando;
    pnlComissao->btnNovo->setEnabled(navegando);
    pnlComissao->btnAlterar->setEnabled(navegando && tblComissao->state() == RecordTable::Browse);
    pnlComissao->btnSalvar->setEnabled(!navegando);
    pnlComissao->btnCancelar->setEnabled(!navegando);
    for (QWidget *w : pnlComissao->typedFields(true))
        w->setEnabled(!navegando);
    grdComissao->setEnabled(navegando);
}

// The list and the total are re-read for the same producer and policy.
void TfrmComissaoProdutor::atualizar()
{
    qryComissao->setQuery(Lancamentos, {m_codfunc, m_codseguros});
    const QVariant total = Sql::scalar(TotalLancamentos, {m_codfunc, m_codseguros},
                                       QStringLiteral("Somando as comissões do produtor"));
    edtTotalComissao->setText(Fmt::amount(total.toDouble()));
    // Selecting the first row gives the menu and Enter a current entry to act on.
    if (qryComissao->rowCount() > 0)
        grdComissao->setCurrentIndex(qryComissao->index(0, 0));
}

int TfrmComissaoProdutor::linhaAtual() const
{
    if (qryComissao->rowCount() == 0)
        return -1;
    // An invalid current index gives row -1, which falls back to the first entry.
    const int linha = grdComissao->currentIndex().row();
    return linha < 0 ? 0 : linha;
}

bool TfrmComissaoProdutor::paga(int linha) const
{
    // An entry counts as paid when its dtpagamento is set, as of the last time the list was read.
    return !qryComissao->value(linha, QStringLiteral("dtpagamento")).isNull();
}

// ---------------------------------------------------------------------------------------------------
// The list

void TfrmComissaoProdutor::grdComissaoDblClick()
{
    const int linha = linhaAtual();
    if (m_modo != Navegando || linha < 0)
        return;
    try {
        // locate returns false when the entry's codcomiss is no longer in the table. Re-reading
        // the list drops that row.
        if (!tblComissao->locate(qryComissao->value(linha, QStringLiteral("codcomiss"))))
            atualizar(); // deleted meanwhile
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
    // The modes are refreshed so Alterar follows whether an entry is now located.
    setModo(Navegando);
}

void TfrmComissaoProdutor::mnuAlterarClick()
{
    const int linha = linhaAtual();
    if (m_modo != Navegando || linha < 0)
        return;
    // A paid entry is refused here before it is located.
    if (paga(linha)) {
        Msg::warning(this, QStringLiteral("Esta comissão já foi paga. Não posso alterá-la"));
        return;
    }
    // The menu item only locates the entry, as a double click does. Editing still starts with the
    // panel's "Alterar".
    grdComissaoDblClick();
}

void TfrmComissaoProdutor::mnuExcluirClick()
{
    const int linha = linhaAtual();
    if (m_modo != Navegando || linha < 0)
        return;
    if (paga(linha)) {
        Msg::warning(this, QStringLiteral("Esta comissão já foi paga. Não posso excluí-la"));
        return;
    }
    // Nothing is deleted unless the user confirms.
    if (!Msg::question(this, QStringLiteral("Deseja excluir esse lançamento de comissão?")))
        return;
    const QVariant codcomiss = qryComissao->value(linha, QStringLiteral("codcomiss"));
    try {
        // The delete runs as SQL, not through tblComissao. Its where clause leaves an entry that
        // has since been paid in place.
        QSqlQuery q = Sql::exec(ExcluirLancamento, {codcomiss}, QStringLiteral("Excluindo o lançamento de comissão"));
        // No affected row means the entry was paid meanwhile or was already gone.
        const bool excluido = q.numRowsAffected() > 0;
        // If the deleted entry is the one located, the table is closed so the panel no longer
        // shows it.
        if (!tblComissao->isEmpty() && tblComissao->key().toLongLong() == codcomiss.toLongLong())
            tblComissao->close();
        // The list is re-read before any message, so it shows the current state of the entries.
        atualizar();
        setModo(Navegando);
        if (!excluido) {
            // Paid at another workstation since the list was read (or gone already).
            const int agora = qryComissao->findRow(QStringLiteral("codcomiss"), codcomiss);
            // The warning appears only when the entry is still listed and now paid. An entry that
            // was already gone is passed over without a message.
            if (agora >= 0 && paga(agora))
                Msg::warning(this, QStringLiteral("Esta comissão já foi paga. Não posso excluí-la"));
            return;
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    // The success message is reached only when a row was actually deleted.
    Msg::information(this, QStringLiteral("Lançamento excluído com sucesso!!!"));
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmComissaoProdutor::btnNovoClick()
{
    if (m_modo != Navegando)
        return;
    try {
        // A new record is opened and filled with defaults before the fields are enabled.
        tblComissao->insert();
        const auto set = [this](const char *column, const QVariant &v) {
            tblComissao->setValue(QLatin1String(column), v);
        };
        set("vlbasecomissao", m_baseAtual);
        // All three percentages and the amount start at 0, so the commission is recomputed only
        // when the user types.
        for (const char *column : {"percomiss", "perrcf", "perapp", "per24hs", "vlcomissao"})
            set(column, 0.0);
        set("dtvencimento", SystemServices::instance().now().date().addDays(30));
        set("parcela", 1);
        set("codseguros", m_codseguros);
        set("codfunc", m_codfunc);
        const QString codusur = Session::CodUsuarioLogado();
        set("codusur", codusur.isEmpty() ? QVariant() : QVariant(codusur.toLongLong()));
        set("usuario", Session::UsuarioLogado().left(TamanhoUsuario));
    } catch (const std::exception &e) {
        // The insert is cancelled only if it was actually started before the failure.
        if (tblComissao->state() == RecordTable::Insert)
            tblComissao->cancel();
        Msg::exception(this, e);
        return;
    }
    setModo(Inserindo);
    pnlComissao->edtPercComiss->setFocus(Qt::OtherFocusReason);
}

void TfrmComissaoProdutor::btnAlterarClick()
{
    // Alterar needs a located entry that is being browsed.
    if (m_modo != Navegando || tblComissao->state() != RecordTable::Browse)
        return;
    try {
        // If edit throws, the mode stays Navegando.
        tblComissao->edit();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    setModo(Alterando);
    pnlComissao->edtPercComiss->setFocus(Qt::OtherFocusReason);
}

bool TfrmComissaoProdutor::lancamentoDuplicado()
{
    // Both checks use the record's values after commit. The first match gives its own message and
    // stops the check.
    const QVariantList chave = {m_codfunc, m_codseguros};
    if (Sql::exists(MesmoVencimento, chave + QVariantList{tblComissao->value(QStringLiteral("dtvencimento"))},
                    QStringLiteral("Verificando o vencimento da comissão"))) {
        Msg::warning(this, QStringLiteral("Já existe uma comissão lançada nessa data de vencimento."));
        return true;
    }
    if (Sql::exists(MesmaParcela, chave + QVariantList{tblComissao->value(QStringLiteral("parcela"))},
                    QStringLiteral("Verificando a parcela da comissão"))) {
        Msg::warning(this, QStringLiteral("Já existe uma comissão lançada com esse número de parcela."));
        return true;
    }
    return false;
}

void TfrmComissaoProdutor::btnSalvarClick()
{
    if (m_modo == Navegando)
        return;
    try {
        pnlComissao->finishTyping();
        // commit runs before the checks, so they see the values as typed.
        binder->commit();
        // An entry falls due on a day.
        if (tblComissao->isNull(QStringLiteral("dtvencimento")))
            throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(pnlComissao->edtData->displayText()));
        // The duplicate check applies only to a new entry. On a match, the message has already
        // been shown and the entry stays open.
        if (m_modo == Inserindo && lancamentoDuplicado())
            return;
        tblComissao->post();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    // encerrarLancamento is reached only after a successful post.
    encerrarLancamento();
}

void TfrmComissaoProdutor::btnCancelarClick()
{
    if (m_modo == Navegando)
        return;
    // Nothing of the entry was written: it is only dropped.
    tblComissao->cancel();
    encerrarLancamento();
}

void TfrmComissaoProdutor::encerrarLancamento()
{
    // Closing leaves nothing located, so Alterar stays disabled until another entry is chosen.
    tblComissao->close();
    setModo(Navegando);
    // The entry is already posted or dropped, so a failure to re-read is only shown.
    try {
        atualizar();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmComissaoProdutor::btnSairClick()
{
    // An entry still being entered or changed is dropped.
    if (m_modo != Navegando) {
        // The unfinished record is dropped and closed before the check below, so only stored
        // entries count.
        tblComissao->cancel();
        tblComissao->close();
        setModo(Navegando);
    }
    bool temLancamentos = false;
    try {
        // The flag depends on whether any entry exists, not on the amounts. An entry of 0.00 still
        // gives "S".
        temLancamentos = Sql::exists(QStringLiteral("select * from comissao_produtor where codfunc=? and codseguros=?"),
                                     {m_codfunc, m_codseguros}, QStringLiteral("Verificando as comissões do produtor"));
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        // If the check fails, the window stays open and the policy is left untouched. An
        // unfinished entry has already been dropped.
        return;
    }
    const QString flag = temLancamentos ? QStringLiteral("S") : QStringLiteral("N");
    // The policy is put into editing before the slot's flag is set.
    m_policy->edit();
    m_policy->setCommissionFlag(m_slot, flag);
    // The policy row is stored with everything pending on it. A refusal is shown by the policy window;
    // the flag then stays on the row it is editing, stored with its next save.
    m_policy->storeAndEdit();
    // The slot's producer look-up is locked while the producer has entries, and unlocked
    // otherwise.
    m_policy->setSlotLocked(m_slot, temLancamentos);
    close();
}
