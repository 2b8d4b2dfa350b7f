/*
 * Runs the policy proposal window: a "Detalhes" tab whose five pages share one RecordBinder over
 * the cadseguros row, and a "Listagem" tab of policies. The mode (Navegando, Inserindo, Alterando)
 * decides which toolbar buttons work, and HabilitaCampos/DesabilitaCampos switch every page's data
 * controls at once. Novo stores a fresh row at once and keeps it in editing; Salvar commits and
 * posts; Cancelar either removes that fresh row or drops the edits. Page signals drive the client
 * look-up, the proposal duplicate check and CalculaTotais. The CurrentPolicy methods at the end
 * let other windows read values, set commission flags and reload the grids.
 */
#include "tfrmseguro.h"
#include "commissionpage.h"
#include "coverageitems.h"
#include "coverpage.h"
#include "dependents.h"
#include "financialpage.h"
#include "kindpage.h"
#include "policylist.h"
#include "premiumfields.h"
#include "summarypage.h"
#include "ui_coverpage.h"
#include "ui_summarypage.h"
#include "data/session.h"
#include "forms/forms.h"
#include "forms/windowrunner.h"
#include "platform/dberror.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shown both by the check on leaving the proposal field and by gravar when the database refuses
// the pair.
const QString AvisoDuplicada =
    QStringLiteral("Já existe um seguro com esse número de propósta cadastrada para esse item.");

// The amounts a new policy starts with at 0.
const char *const ValoresZerados[] = {"premio_auto",     "premio_24hs",     "premio_rcf",      "premio_app",
                                      "premio_acess",    "premio_liq_auto", "premio_liq_acess", "premio_liq_rcf",
                                      "premio_liq_app",  "premio_liq_24hs", "premio_liq_total", "premio_total",
                                      "vl_entrada",      "vl_parcelas",     "desconto",        "iof",
                                      "premio_DMH",      "adic_fracionamento"};

// The registry windows of the "Cadastros" menu: caption and the main window's action.
const struct {
    // Menu text, read as UTF-8 because the captions carry accented letters.
    const char *caption;
    // One name serves as the WindowRunner factory key, the permission key and the QAction's object
    // name.
    const char *action;
} Cadastros[] = {{"Cadastro de Clientes", "CadCliente"},   {"Cadastro de Funcionários", "CadFunc"},
                 {"Cadastro de Ramos", "CadRamos"},        {"Cadastro de Seguradora", "CadSeguradora"},
                 {"Cadastro de Uso", "CadUso"},            {"Cadastro de Corretores", "CadCorretores"},
                 {"Cadastro de Coberturas", "CadCobertura"}};

}

TfrmSeguro::TfrmSeguro(QWidget *parent) : TfrmModelo(parent)
{
    setObjectName(QStringLiteral("frmSeguro"));
    setWindowTitle(QStringLiteral("Propósta de Seguro"));
    // The binder has to exist before montarPaginas, since every page binds its fields to it in its
    // constructor.
    tblSeguro = new RecordTable(QStringLiteral("cadseguros"), QStringLiteral("codseguros"), this);
    tblSeguro->setObjectName(QStringLiteral("tblSeguro"));
    binder = new RecordBinder(tblSeguro, this);
    montarBotoes();
    montarPaginas();
    // The window enables its controls by mode (HabilitaCampos / DesabilitaCampos).
    binder->setAutoReadOnly(false);

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(1010, 730);

    // Opening: "Detalhes" and "Capa", nothing editable, the whole list by client name.
    mostrarCapa();
    // Leaves the window with controls disabled, which setModo does not do itself.
    DesabilitaCampos();
    setModo(Navegando);
    listagem->setFiltro(PolicyListQuery::NomeCliente);
    listagem->pesquisar();
}

TfrmSeguro::~TfrmSeguro() = default;

void TfrmSeguro::montarBotoes()
{
    btnNovo = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Novo"), QStringLiteral("btnNovo"));
    btnAlterar = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    btnSalvar = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    btnCancelar = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnExcluir = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Excluir"), QStringLiteral("btnExcluir"));
    btnCadastros = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Cadastros"), QStringLiteral("btnCadastros"));
    btnCadastros->setToolTip(QStringLiteral("Clique com o botão direito aqui"));
    btnCadastros->setContextMenuPolicy(Qt::CustomContextMenu);
    btnImprimir = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Imprimir"), QStringLiteral("btnImprimir"));
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {btnNovo, btnAlterar, btnSalvar, btnCancelar, btnExcluir, btnCadastros, btnImprimir},
                   btnSair);

    connect(btnNovo, &QPushButton::clicked, this, &TfrmSeguro::btnNovoClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TfrmSeguro::btnAlterarClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmSeguro::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmSeguro::btnCancelarClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfrmSeguro::btnExcluirClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmSeguro::btnImprimirClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmSeguro::btnSairClick);
    // The menu opens on a right click, as the hint says, and on a plain click as well.
    connect(btnCadastros, &QPushButton::clicked, this, &TfrmSeguro::btnCadastrosClick);
    connect(btnCadastros, &QWidget::customContextMenuRequested, this, &TfrmSeguro::btnCadastrosClick);
}

void TfrmSeguro::montarPaginas()
{
    // The pages are created without a parent and reparented by addTab.
    PageControl1 = Forms::pages(pnlConteudo());
    tsDetalhes = new QWidget;
    tsDetalhes->setObjectName(QStringLiteral("tsDetalhes"));
    PageControl1->addTab(tsDetalhes, QStringLiteral("Detalhes"));
    auto *detalhes = new QVBoxLayout(tsDetalhes);
    detalhes->setContentsMargins(4, 4, 4, 4);
    pgcDetalhes = new QTabWidget(tsDetalhes);
    pgcDetalhes->setObjectName(QStringLiteral("pgcDetalhes"));
    detalhes->addWidget(pgcDetalhes);

    capa = new CoverPage(binder);
    tipo = new KindPage(binder);
    financeiro = new FinancialPage(binder);
    resumo = new SummaryPage(binder);
    comissao = new CommissionPage(binder);
    pgcDetalhes->addTab(capa, QStringLiteral("Capa"));
    // The tab starts with the vehicle caption; rgTipoSeguroClick renames it for the policy's kind.
    pgcDetalhes->addTab(tipo, KindPage::caption(QStringLiteral("VEICULOS")));
    pgcDetalhes->addTab(financeiro, QStringLiteral("Detalhes Financeiro"));
    pgcDetalhes->addTab(resumo, QStringLiteral("Resumo da Propósta"));
    pgcDetalhes->addTab(comissao, QStringLiteral("Dados do Comissionamento"));

    listagem = new PolicyList;
    PageControl1->addTab(listagem, QStringLiteral("Listagem"));

    // Collected once, after all five pages exist; HabilitaCampos and DesabilitaCampos walk this
    // list.
    m_controles = capa->dataControls() + tipo->dataControls() + financeiro->dataControls() + resumo->dataControls()
                  + comissao->dataControls();

    connect(capa, &CoverPage::clientCodeLeft, this, &TfrmSeguro::edtCodCliExit);
    connect(capa, &CoverPage::proposalLeft, this, &TfrmSeguro::VerificaProposta);
    connect(capa, &CoverPage::kindChosen, this, &TfrmSeguro::rgTipoSeguroClick);
    connect(capa, &CoverPage::listsWanted, this, &TfrmSeguro::AtualizaListas);
    connect(tipo, &KindPage::listsWanted, this, &TfrmSeguro::AtualizaListas);
    connect(comissao, &CommissionPage::listsWanted, this, &TfrmSeguro::AtualizaListas);
    connect(financeiro, &FinancialPage::premiumsChanged, this, &TfrmSeguro::CalculaTotais);
    connect(resumo, &SummaryPage::premiumsChanged, this, &TfrmSeguro::CalculaTotais);
    connect(tipo->coberturas, &CoverageItems::searchWanted, this, [this] { abrirJanela(QStringLiteral("TfrmProcCobertura")); });
    // edit() does nothing on an empty table, so the coverage total is written only when there is a
    // row being edited; CalculaTotais then recomputes from it.
    connect(tipo->coberturas, &CoverageItems::totalsChanged, this, [this] {
        edit();
        if (tblSeguro->isEditing())
            tblSeguro->setValue(QStringLiteral("premio_liq_total"), tipo->coberturas->totPremio());
        CalculaTotais();
    });
    connect(comissao, &CommissionPage::commissionWanted, this, &TfrmSeguro::comissaoClick);
    connect(listagem, &PolicyList::policyChosen, this, &TfrmSeguro::escolherSeguro);
    // A right click outside the grid leaves no policy under the pointer, so Alterar is switched
    // off.
    connect(listagem, &PolicyList::contextClickedOutsideGrid, this, [this] { btnAlterar->setEnabled(false); });

    // The look-up lists are read again whenever a page with look-ups comes to the front.
    const auto aoMostrar = [this] {
        QWidget *atual = pgcDetalhes->currentWidget();
        if (PageControl1->currentWidget() == tsDetalhes && (atual == capa || atual == tipo || atual == financeiro))
            AtualizaListas();
    };
    connect(pgcDetalhes, &QTabWidget::currentChanged, this, aoMostrar);
    connect(PageControl1, &QTabWidget::currentChanged, this, aoMostrar);
    // A click on a tab leaves the field being edited for the tab itself, so that the focus is not carried
    // into the first field of the page shown (whose look-up would then run when it is left).
    for (QTabWidget *tabs : {PageControl1, pgcDetalhes})
        connect(tabs, &QTabWidget::tabBarClicked, this, [tabs] { tabs->tabBar()->setFocus(Qt::MouseFocusReason); });
}

// ---------------------------------------------------------------------------------------------------
// Modes

void TfrmSeguro::setModo(Modo modo)
{
    // m_modo must be set first, because the handlers check it to decide whether to act.
    m_modo = modo;
    const bool navegando = modo == Navegando;
    btnNovo->setEnabled(navegando);
    // Alterar needs a policy picked from the list (m_escolhido) as well as a non-empty table; Novo
    // leaves m_escolhido false.
    btnAlterar->setEnabled(navegando && m_escolhido && !tblSeguro->isEmpty());
    btnSalvar->setEnabled(!navegando);
    btnCancelar->setEnabled(!navegando);
    btnExcluir->setEnabled(modo == Alterando);
    // The window can be left with Sair only while navigating.
    btnSair->setEnabled(navegando);
    // The kind can be chosen only for a new policy; after that it stays fixed.
    capa->setKindSelectorEnabled(modo == Inserindo);
}

void TfrmSeguro::HabilitaCampos()
{
    for (QWidget *w : std::as_const(m_controles))
        w->setEnabled(true);
}

void TfrmSeguro::DesabilitaCampos()
{
    for (QWidget *w : std::as_const(m_controles))
        w->setEnabled(false);
    // Only leaving "Taxa:" while entering enables it again.
    tipo->coberturas->btnInserir->setEnabled(false);
}

void TfrmSeguro::mostrarCapa()
{
    PageControl1->setCurrentWidget(tsDetalhes);
    pgcDetalhes->setCurrentWidget(capa);
}

// ---------------------------------------------------------------------------------------------------
// Choosing a policy

void TfrmSeguro::escolherSeguro(const QVariant &codseguros)
{
    // A policy being entered or changed is saved or cancelled first.
    if (m_modo != Navegando || codseguros.isNull())
        return;
    try {
        // An unknown code changes nothing and leaves the previous policy shown.
        if (!tblSeguro->locate(codseguros))
            return;
        m_escolhido = true;
        carregarDependencias();
        mostrarCapa();
        setModo(Navegando);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmSeguro::carregarDependencias()
{
    // Works on an empty table as well: the client is cleared and the key is then expected to be
    // null, which clears the instalments grid.
    const QVariant codigo = tblSeguro->key();
    if (tblSeguro->isEmpty() || tblSeguro->isNull(QStringLiteral("codcli")))
        capa->clearClient();
    else
        capa->showClient(tblSeguro->value(QStringLiteral("codcli")));
    resumo->reloadInstalments(codigo);
    tipo->coberturas->load(codigo);
    // Runs last so that the kind's pages are set up after the row's data is loaded; for "VIDA"
    // this also loads the dependents.
    rgTipoSeguroClick();
}

void TfrmSeguro::rgTipoSeguroClick()
{
    const QString especie = capa->chosenKind();
    if (especie.isEmpty())
        return;
    // Choosing a kind while entering or changing puts the row into editing so that the choice can
    // be stored.
    if (m_modo != Navegando)
        edit();
    pgcDetalhes->setTabText(pgcDetalhes->indexOf(tipo), KindPage::caption(especie));
    tipo->applyKind(especie);
    financeiro->applyKind(especie == QLatin1String("VEICULOS"));
    resumo->applyKind(especie);
    if (especie == QLatin1String("VIDA"))
        tipo->dependentes->load(tblSeguro->key());
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmSeguro::btnNovoClick()
{
    if (m_modo != Navegando)
        return;
    try {
        // The look-up lists are read again so that records added elsewhere can be chosen.
        binder->reloadLookups();
        tblSeguro->insert();
        const QDate hoje = SystemServices::instance().now().date();
        const auto set = [this](const char *column, const QVariant &v) { tblSeguro->setValue(QLatin1String(column), v); };
        set("dtcadastro", hoje);
        set("usuario", Session::UsuarioLogado());
        set("codusur", Session::CodUsuarioLogado().isEmpty() ? QVariant() : QVariant(Session::CodUsuarioLogado().toLongLong()));
        set("status", QStringLiteral("P"));
        set("acessorio", QStringLiteral("N"));
        set("cobertura_vidros", QStringLiteral("NENHUMA"));
        for (const char *column : ValoresZerados)
            set(column, 0.0);
        set("dtremessa", hoje);
        set("cobertura", QStringLiteral("COMPREENSIVA"));
        set("custo_apolice", Session::parameters().value(QStringLiteral("vlcustoapolice")));
        set("cambio", QStringLiteral("MECÂNICO"));
        // The row exists from now on: its items, dependents, instalments and commissions hang on its code.
        tblSeguro->post();
        tblSeguro->edit();
    } catch (const std::exception &e) {
        // Only a failure before post leaves the table in Insert state; that half-made row is
        // dropped. A failure after post keeps the stored row.
        if (tblSeguro->state() == RecordTable::Insert)
            tblSeguro->cancel();
        Msg::exception(this, e);
        return;
    }
    // Marks the row as new so that Cancelar deletes it instead of only dropping edits.
    ModoInclusao = true;
    m_escolhido = false;
    // Loads the new key's items, dependents and instalments, which start empty.
    carregarDependencias();
    mostrarCapa();
    HabilitaCampos();
    setModo(Inserindo);
    capa->ui->edtDtRemessa->setFocus(Qt::OtherFocusReason);
}

void TfrmSeguro::btnAlterarClick()
{
    if (m_modo != Navegando || tblSeguro->isEmpty())
        return;
    try {
        tblSeguro->edit();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    ModoInclusao = false;
    mostrarCapa();
    HabilitaCampos();
    setModo(Alterando);
}

bool TfrmSeguro::propostaDuplicada(const QString &proposta, const QString &item) const
{
    bool ok = false;
    // The item is trimmed before parsing: " 3 " gives 3, while "3a" or "" throws ConversionError.
    const qlonglong numitem = item.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um número inteiro válido").arg(item));
    QString sql = QStringLiteral("select * from cadseguros where proposta = ? and numitem = ?");
    QVariantList values = {proposta, numitem};
    // The policy never counts as its own duplicate: a new one is stored too from Novo on.
    if (!tblSeguro->key().isNull()) {
        sql += QStringLiteral(" and codseguros <> ?");
        values << tblSeguro->key();
    }
    // Only existence matters, so the first matching row is enough.
    return Sql::exists(sql + QStringLiteral(" limit 1"), values, QStringLiteral("Verificando a propósta"));
}

void TfrmSeguro::avisoPropostaDuplicada()
{
    Msg::warning(this, AvisoDuplicada);
    // Salvar stays off until VerificaProposta finds the pair free again.
    btnSalvar->setEnabled(false);
}

bool TfrmSeguro::VerificaProposta()
{
    // True means the pair may stand. While navigating, or while either field is blank, there is
    // nothing to check.
    if (m_modo == Navegando)
        return true;
    // Until both are typed there is no pair to check.
    const QString proposta = capa->ui->edtProposta->text();
    const QString item = capa->ui->edtNumItem->text();
    if (proposta.trimmed().isEmpty() || item.trimmed().isEmpty())
        return true;
    try {
        if (propostaDuplicada(proposta, item)) {
            avisoPropostaDuplicada();
            return false;
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        // A failed check counts as a refusal, so Salvar keeps its previous state.
        return false;
    }
    btnSalvar->setEnabled(true);
    return true;
}

bool TfrmSeguro::gravar()
{
    try {
        // commit copies the pages' fields into the row; post stores it. Any failure leaves the row
        // in editing and returns false.
        binder->commit();
        tblSeguro->post();
        return true;
    } catch (const DbError &e) {
        // The key (proposta, numitem) refused the row: another policy, perhaps saved meanwhile at another
        // workstation, has the pair. The row stays as typed.
        bool duplicada = false;
        // The re-check is allowed to fail quietly: the original database error is then shown
        // instead.
        try {
            const QVariant proposta = tblSeguro->value(QStringLiteral("proposta"));
            const QVariant item = tblSeguro->value(QStringLiteral("numitem"));
            duplicada = !proposta.isNull() && !item.isNull() && propostaDuplicada(proposta.toString(), item.toString());
        } catch (const std::exception &) {
        }
        if (duplicada)
            avisoPropostaDuplicada();
        else
            Msg::dbError(this, e);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
    return false;
}

void TfrmSeguro::btnSalvarClick()
{
    if (m_modo == Navegando)
        return;
    // A failed save keeps the mode and the typed values, so the user can correct them and save
    // again.
    if (!gravar())
        return;
    ModoInclusao = false;
    DesabilitaCampos();
    setModo(Navegando);
    // setModo(Navegando) may have enabled Alterar for a chosen policy; it is turned off until a
    // policy is chosen from the list again.
    btnAlterar->setEnabled(false);
    listagem->atualizar();
}

void TfrmSeguro::btnCancelarClick()
{
    if (m_modo == Navegando)
        return;
    if (ModoInclusao) {
        if (!Msg::question(this, QStringLiteral("Isso irá excluir este registro. Deseja realmente excluir?")))
            return;
        try {
            // Only the policy row goes: items, dependents and instalments entered for it stay.
            tblSeguro->cancel();
            if (!tblSeguro->isEmpty())
                tblSeguro->remove();
        } catch (const std::exception &e) {
            Msg::exception(this, e);
            return;
        }
        // Reloads the pages for whichever row the table shows after the removal.
        carregarDependencias();
    } else {
        tblSeguro->cancel();
        // Puts the stored values back into the fields, replacing what was typed.
        binder->load();
    }
    ModoInclusao = false;
    DesabilitaCampos();
    setModo(Navegando);
    btnAlterar->setEnabled(false);
}

void TfrmSeguro::btnExcluirClick()
{
    if (m_modo != Alterando || tblSeguro->isEmpty())
        return;
    if (!Msg::question(this, QStringLiteral("Deseja realmente excluir esta propósta?")))
        return;
    try {
        // The flags and the status as they stand on the server: a commission window or the list's menu may
        // have changed them since the policy was read.
        QSqlQuery q = Sql::exec(QStringLiteral("select status, lanc_comiss1, lanc_comiss2, lanc_comiss3, lanc_comiss4, "
                                               "lanc_comiss_corr1 from cadseguros where codseguros = ?"),
                                {tblSeguro->key()}, QStringLiteral("Lendo a situação do seguro"));
        if (!q.next())
            return;
        // Columns 1 to 5 are the four lanc_comiss flags and lanc_comiss_corr1; a single "S" among
        // them blocks the deletion.
        for (int i = 1; i <= 5; ++i)
            if (q.value(i).toString() == QLatin1String("S")) {
                Msg::warning(this, QStringLiteral("Não posso excluir esse registro por conta de existirem lançamentos de comissão."));
                return;
            }
        // Only a policy still pending ("P", as Novo sets it) can be deleted.
        if (q.value(0).toString() != QLatin1String("P")) {
            Msg::warning(this, QStringLiteral("Não posso excluir esse registro por conta de não estar mais como pendente."));
            return;
        }
        const QString codigo = capa->ui->edtCodCli->text().trimmed();
        bool ok = false;
        // The client code comes from the cover page field; if it does not parse, codcliorig is
        // stored as null.
        const qlonglong codcli = codigo.toLongLong(&ok);
        const QString codusur = Session::CodUsuarioLogado();
        // The row is kept: its client code moves to codcliorig, codcli becomes 0, and the date,
        // time and user of the deletion are stamped.
        Sql::exec(QStringLiteral("update cadseguros set dtexclusao=current_date, hrexclusao=current_time, codcliorig=?, "
                                 "codcli=0, codusurexclusao=?, usurexclusao=? where codseguros=?"),
                  {ok ? QVariant(codcli) : Sql::nullInt(), codusur.isEmpty() ? Sql::nullInt() : QVariant(codusur.toLongLong()),
                   Session::UsuarioLogado(), tblSeguro->key()},
                  QStringLiteral("Excluindo a propósta"));
        // The window shows the policy as it now stands.
        tblSeguro->cancel();
        // refresh reads the row again, so the window shows codcli 0 and the deletion stamps.
        tblSeguro->refresh();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    ModoInclusao = false;
    DesabilitaCampos();
    setModo(Navegando);
    btnAlterar->setEnabled(false);
    carregarDependencias();
    listagem->atualizar();
}

void TfrmSeguro::btnImprimirClick()
{
    // Blocked while the row is still a new one.
    if (ModoInclusao) {
        Msg::warning(this, QStringLiteral("Primeiro localize esta apólice na listagem e selecione alterar."));
        return;
    }
    Msg::notAvailable(this);
}

void TfrmSeguro::btnSairClick()
{
    // Closes the table first, and only while navigating, so no pending edit is left open.
    if (m_modo != Navegando)
        return;
    tblSeguro->close();
    close();
}

void TfrmSeguro::btnCadastrosClick()
{
    // Built again on every call, so each entry's enabled state follows WindowRunner::allowed at
    // the moment of the click.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuCadastros"));
    for (const auto &c : Cadastros) {
        const QString action = QLatin1String(c.action);
        QAction *a = menu.addAction(QString::fromUtf8(c.caption), this, [this, action] { abrirJanela(action); });
        a->setObjectName(action);
        a->setEnabled(WindowRunner::allowed(action));
    }
    // Opens below the button and blocks until an entry is chosen or the menu is dismissed.
    menu.exec(btnCadastros->mapToGlobal(QPoint(0, btnCadastros->height())));
}

void TfrmSeguro::abrirJanela(const QString &name)
{
    const WindowRunner::Factory factory = WindowRunner::factory(name);
    // A name with no registered factory only shows the not-available message.
    if (!factory) {
        Msg::notAvailable(this);
        return;
    }
    WindowRunner::run(this, factory);
}

// ---------------------------------------------------------------------------------------------------
// Look-ups, totals, commissions

void TfrmSeguro::edtCodCliExit()
{
    if (m_modo == Navegando)
        return;
    QLineEdit *edt = capa->ui->edtCodCli;
    // A blank code becomes "0", so the look-up always has a value to search for.
    if (edt->text().trimmed().isEmpty())
        edt->setText(QStringLiteral("0"));
    try {
        // A found client ends here; the search is offered only when showClient returns false.
        if (capa->showClient(edt->text().trimmed()))
            return;
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    if (!Msg::question(this, QStringLiteral("Não foi encontra esse cliente. Deseja procurar em uma lista?")))
        return;
    abrirJanela(QStringLiteral("TfrmProcCliente"));
    // What the search chose (or the code as it was) is stored at once, also while inserting.
    if (m_modo != Navegando)
        storeAndEdit();
}

void TfrmSeguro::AtualizaListas()
{
    try {
        // Errors are shown and not passed on, because this runs from signals and page changes.
        binder->reloadLookups();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmSeguro::CalculaTotais()
{
    // Outside editing there is no row to write to, so totals are computed only while inserting or
    // changing.
    if (!tblSeguro->isEditing())
        return;
    try {
        PremiumAmounts a = resumo->amounts();
        // The block's amounts are completed with the kind and the coverage items' total before the
        // totals computation runs; only its two totals are written back.
        a.vehicle = kind() == QLatin1String("VEICULOS");
        a.tot_premio = tipo->coberturas->totPremio();
        const PremiumTotals t = ::CalculaTotais(a);
        tblSeguro->setValue(QStringLiteral("premio_liq_total"), t.premio_liq_total);
        tblSeguro->setValue(QStringLiteral("premio_total"), t.premio_total);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmSeguro::comissaoClick(CurrentPolicy::Slot slot)
{
    try {
        // netPremium reads the field and may throw on text that does not convert, hence the try.
        if (netPremium() == 0) {
            Msg::warning(this, QStringLiteral("Não há valor lançado no campo \"Prêmio Liq Total\"."));
            return;
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    // The window name follows from the slot: Broker opens the brokerage window, and any other slot
    // appends its number, so a slot with value 2 opens "TfrmComissaoProdutor2".
    abrirJanela(slot == Broker ? QStringLiteral("TfrmClacComissCorretora")
                               : QStringLiteral("TfrmComissaoProdutor%1").arg(int(slot)));
    // Only the brokerage window is followed by a reload of the list.
    if (slot == Broker)
        listagem->atualizar();
}

// ---------------------------------------------------------------------------------------------------
// CurrentPolicy

QVariant TfrmSeguro::policyCode() const
{
    return tblSeguro->key();
}

QVariant TfrmSeguro::clientCode() const
{
    return tblSeguro->value(QStringLiteral("codcli"));
}

QString TfrmSeguro::kind() const
{
    const QString chosen = capa->chosenKind();
    // The kind chosen on the cover page wins; the stored especie is used only when nothing is
    // chosen there.
    return chosen.isEmpty() ? tblSeguro->value(QStringLiteral("especie")).toString() : chosen;
}

double TfrmSeguro::netPremium() const
{
    // Reads the value through the same amount rule the summary page uses.
    return PremiumFields::amount(resumo->ui->edtPremioLiqTotal, tblSeguro, QStringLiteral("premio_liq_total"));
}

QVariant TfrmSeguro::value(const QString &column) const
{
    return tblSeguro->value(column);
}

CurrentPolicy::Party TfrmSeguro::party(Slot slot) const
{
    return comissao->party(slot);
}

QString TfrmSeguro::commissionFlag(Slot slot) const
{
    return tblSeguro->value(CommissionPage::flagColumn(slot)).toString();
}

void TfrmSeguro::setCommissionFlag(Slot slot, const QString &flag)
{
    // Puts the row into editing first, so that setValue lands on a row being edited.
    edit();
    tblSeguro->setValue(CommissionPage::flagColumn(slot), flag);
}

void TfrmSeguro::setSlotLocked(Slot slot, bool locked)
{
    comissao->lookup(slot)->setEnabled(!locked);
}

void TfrmSeguro::edit()
{
    // Does nothing on an empty table or on a row already being edited, so it can be called
    // repeatedly.
    if (!tblSeguro->isEmpty() && !tblSeguro->isEditing())
        tblSeguro->edit();
}

bool TfrmSeguro::storeAndEdit()
{
    // With no row and nothing being edited there is nothing to store, so the method returns false.
    if (tblSeguro->isEmpty() && !tblSeguro->isEditing())
        return false;
    edit();
    if (!gravar())
        return false;
    // On success the stored row is reopened for editing, so the window's mode stays consistent
    // with the table.
    tblSeguro->edit();
    return true;
}

void TfrmSeguro::reloadInstalments()
{
    try {
        // Errors from the query are shown here instead of reaching the window that asked for the
        // reload.
        resumo->reloadInstalments(tblSeguro->key());
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmSeguro::reloadList()
{
    listagem->atualizar();
}

void TfrmSeguro::chooseClient(const QString &code)
{
    capa->ui->edtCodCli->setText(code);
    if (tblSeguro->isEditing()) {
        bool ok = false;
        const qlonglong codcli = code.trimmed().toLongLong(&ok);
        // Outside editing only the field changes; a code that does not parse stores a null codcli.
        tblSeguro->setValue(QStringLiteral("codcli"), ok ? QVariant(codcli) : QVariant());
    }
    // Runs the same exit path as typing the code; while navigating that path returns at once.
    edtCodCliExit();
}

void TfrmSeguro::chooseCoverage(const QString &code)
{
    tipo->coberturas->edtCodCobertura->setText(code);
    // Runs the same look-up as leaving the coverage code field.
    tipo->coberturas->edtCodCoberturaExit();
}
