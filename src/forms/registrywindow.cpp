/*
 * Runs a registry window's commands over one RecordTable row. The toolbar buttons call the
 * btn*Click methods, which insert, edit, post, cancel or remove the row, while RecordBinder copies
 * values between the record page's controls and the row. Every change of mode goes through
 * setState(), which sets the buttons and then calls stateChanged(). The grid shows ListModel rows
 * from searchStatement(), and openRowFromList() locates the chosen key in the table. A derived
 * window builds its page and then calls initialize().
 */
#include "registrywindow.h"
#include "forms.h"
#include "searchasyoutype.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

RegistryWindow::RegistryWindow(const Config &config, QWidget *parent) : TfrmModelo(parent), m_config(config)
{
    setWindowTitle(config.caption);
    m_tbl = new RecordTable(config.table, config.keyColumn, this);
    m_binder = new RecordBinder(m_tbl, this);
    m_list = new ListModel(this);
    m_list->setColumns(config.gridColumns);
    buildScreen();
}

void RegistryWindow::buildScreen()
{
    using Forms::toolbarButton;
    m_btnNovo = toolbarButton(pnlBotoes(), QStringLiteral("Novo"), QStringLiteral("btnNovo"));
    m_btnAlterar = toolbarButton(pnlBotoes(), QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    m_btnSalvar = toolbarButton(pnlBotoes(), QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    m_btnCancelar = toolbarButton(pnlBotoes(), QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    m_btnExcluir = toolbarButton(pnlBotoes(), QStringLiteral("Excluir"), QStringLiteral("btnExcluir"));
    m_btnSair = toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {m_btnNovo, m_btnAlterar, m_btnSalvar, m_btnCancelar, m_btnExcluir}, m_btnSair);

    connect(m_btnNovo, &QPushButton::clicked, this, &RegistryWindow::btnNovoClick);
    connect(m_btnAlterar, &QPushButton::clicked, this, &RegistryWindow::btnAlterarClick);
    connect(m_btnSalvar, &QPushButton::clicked, this, &RegistryWindow::btnSalvarClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &RegistryWindow::btnCancelarClick);
    connect(m_btnExcluir, &QPushButton::clicked, this, &RegistryWindow::btnExcluirClick);
    connect(m_btnSair, &QPushButton::clicked, this, &RegistryWindow::btnSairClick);

    m_pages = Forms::pages(pnlConteudo());

    m_tsDetalhes = new QWidget;
    m_tsDetalhes->setObjectName(QStringLiteral("tsDetalhes"));
    m_pages->addTab(m_tsDetalhes, QStringLiteral("Detalhes"));

    m_tsListagem = new QWidget;
    m_tsListagem->setObjectName(QStringLiteral("tsListagem"));
    m_pages->addTab(m_tsListagem, QStringLiteral("Listagem"));
    auto *listPage = new QVBoxLayout(m_tsListagem);
    m_pnlPesquisa = new QWidget(m_tsListagem);
    m_pnlPesquisa->setObjectName(QStringLiteral("pnlPesquisa"));
    auto *searchRow = new QHBoxLayout(m_pnlPesquisa);
    searchRow->setContentsMargins(0, 0, 0, 0);
    m_lblPrompt = new QLabel(m_config.searchPrompt, m_pnlPesquisa);
    m_lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    m_edtPesquisa = new UpperLineEdit(m_pnlPesquisa);
    m_edtPesquisa->setObjectName(QStringLiteral("Edit1"));
    m_lblPrompt->setBuddy(m_edtPesquisa);
    searchRow->addWidget(m_lblPrompt);
    searchRow->addWidget(m_edtPesquisa, 1);
    listPage->addWidget(m_pnlPesquisa);
    // An empty prompt only hides the panel; search() still reads the box's text, which is then
    // empty.
    m_pnlPesquisa->setVisible(!m_config.searchPrompt.isEmpty());
    // Each change of the box re-runs the list through refreshList(), so database errors are shown
    // rather than thrown.
    m_typing = new SearchAsYouType(m_edtPesquisa, [this] { refreshList(); });

    m_grid = new QTableView(m_tsListagem);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    listPage->addWidget(m_grid, 1);
    ListModel::setupView(m_grid, m_list);
    // Enter in the grid (the base window has already moved the focus on) opens the row.
    Forms::enterOpens(m_grid, [this] { openRowFromList(); });
    connect(m_grid, &QTableView::doubleClicked, this, [this] { openRowFromList(); });
}

void RegistryWindow::initialize()
{
    // search() throws here rather than showing a message, so a failing first query propagates out
    // of the derived constructor.
    search();
    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    m_pages->setCurrentWidget(m_tsDetalhes);
    // No row is open yet, so only Novo and Sair are enabled, plus Excluir when its rule lists
    // Browsing.
    setState(Browsing);
}

QLineEdit *RegistryWindow::buildCodeAndNamePage(const QString &caption, const char *name, int maxLength,
                                                QLineEdit **code)
{
    auto *form = new QFormLayout(m_tsDetalhes);
    *code = Forms::readOnlyBox(m_tsDetalhes, QStringLiteral("edtCodigo"));
    (*code)->setMaximumWidth(100);
    auto *edt = Forms::named(new UpperLineEdit(maxLength, m_tsDetalhes), name);
    form->addRow(QStringLiteral("&Código:"), *code);
    form->addRow(caption, edt);
    // The code box is bound as an integer to the key column and the name box as text to the name
    // column, so load() and commit() move both values.
    m_binder->bindInteger(*code, m_config.keyColumn);
    m_binder->bindText(edt, m_config.nameColumn);
    return edt;
}

ListQuery RegistryWindow::searchStatement(const QString &typed) const
{
    return PrefixSearch::build(m_config.listSelect, m_config.nameColumn, typed, m_config.orderBy);
}

void RegistryWindow::search()
{
    m_list->setQuery(searchStatement(m_edtPesquisa->text()));
}

void RegistryWindow::refreshList()
{
    try {
        search();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::applyButtons(State state)
{
    // E.g. Editing turns Novo, Alterar and Sair off and Salvar and Cancelar on; RowOpened differs
    // from Browsing only by enabling Alterar.
    const bool browsing = state == Browsing || state == RowOpened;
    m_btnNovo->setEnabled(browsing);
    m_btnAlterar->setEnabled(state == RowOpened);
    m_btnSalvar->setEnabled(!browsing);
    m_btnCancelar->setEnabled(!browsing);
    m_btnSair->setEnabled(browsing);
    m_btnExcluir->setEnabled(m_config.deleteRule.enabledIn.contains(state));
}

void RegistryWindow::setState(State state)
{
    m_state = state;
    applyButtons(state);
    stateChanged();
}

void RegistryWindow::btnNovoClick()
{
    try {
        // insert() comes before setDefaults() and load(), so the defaults land in the new row and
        // the controls then show them.
        m_tbl->insert();
        setDefaults();
        m_binder->load();
        // Because the state is changed last, a throw from any earlier step leaves the state and
        // the toolbar unchanged.
        editOnDetailsPage(Inserting);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::editOnDetailsPage(State state)
{
    setState(state);
    m_pages->setCurrentWidget(m_tsDetalhes);
    focusFirstField();
}

void RegistryWindow::focusFirstField()
{
    // The first control of the record page, in tab order, that takes typing.
    // The chain runs through the whole window: the page's controls need not follow the page itself.
    QWidget *w = m_tsDetalhes->nextInFocusChain();
    // The walk stops when the chain comes back to the page; if no control qualifies, the focus
    // stays where it was.
    while (w && w != m_tsDetalhes) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        if (m_tsDetalhes->isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)
            && !(edit && edit->isReadOnly())) {
            w->setFocus();
            return;
        }
        w = w->nextInFocusChain();
    }
}

void RegistryWindow::btnAlterarClick()
{
    // An empty table has no row to edit, so the click does nothing.
    if (m_tbl->isEmpty())
        return;
    try {
        m_tbl->edit();
        editOnDetailsPage(Editing);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::btnSalvarClick()
{
    if (m_state != Inserting && m_state != Editing)
        return;
    const State before = m_state;
    try {
        m_binder->commit();
        // beforeSave() runs after commit(), so it sees the typed values; returning false leaves
        // the state and the pending row unchanged.
        if (!beforeSave())
            return;
        // Browsing is set before post(), so stateChanged() already sees it; a failing post() sets
        // the previous state back in the handler.
        setState(Browsing);
        m_tbl->post();
    } catch (const std::exception &e) {
        // Nothing is lost: the row stays pending and the user can correct it or cancel.
        setState(before);
        Msg::exception(this, e);
        return;
    }
    // afterSave() and the re-read of the list run only after the post succeeded; their errors are
    // shown but do not undo the save.
    try {
        afterSave();
        search();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::btnCancelarClick()
{
    // cancel() drops the pending changes and load() shows the row as stored again.
    m_tbl->cancel();
    m_binder->load();
    setState(Browsing);
}

bool RegistryWindow::mayDelete()
{
    const DeleteRule &rule = m_config.deleteRule;
    // A declined question calls deleteDeclined() and stops before the guard runs.
    if (!rule.question.isEmpty() && !Msg::question(this, rule.question, QStringLiteral("Atenção"))) {
        deleteDeclined();
        return false;
    }
    // The guard is bound with the current key; e.g. a guard that finds one referencing row shows
    // the refusal and returns false.
    if (rule.guard.isEmpty() || !Sql::exists(rule.guard, {m_tbl->key()}, rule.guardPurpose))
        return true;
    Msg::show(this, rule.refusalIcon, rule.refusalCaption, rule.refusal);
    return false;
}

void RegistryWindow::btnExcluirClick()
{
    if (m_tbl->isEmpty() && !m_tbl->isEditing())
        return;
    try {
        if (!mayDelete())
            return;
        const State before = m_state;
        // Browsing is set before remove(), and the previous state comes back if remove() throws,
        // so the toolbar matches a failed delete.
        setState(Browsing);
        if (m_tbl->state() == RecordTable::Edit)
            m_tbl->cancel();
        try {
            m_tbl->remove();
        } catch (...) {
            setState(before);
            throw;
        }
        // The list is re-run so that the deleted row disappears; the closing message is shown only
        // when one is configured.
        search();
        if (!m_config.deleteRule.done.isEmpty())
            Msg::information(this, m_config.deleteRule.done, m_config.deleteRule.doneCaption);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::btnSairClick()
{
    m_tbl->close();
    close();
}

void RegistryWindow::openRowFromList()
{
    // A pending insert or edit is finished with Salvar or Cancelar first.
    if (m_state == Inserting || m_state == Editing)
        return;
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    try {
        // The key column's value in the grid's current row is located in the table; if the key is
        // not found, nothing changes.
        if (!m_tbl->locate(m_list->value(current.row(), m_config.keyColumn)))
            return;
        m_pages->setCurrentWidget(m_tsDetalhes);
        setState(RowOpened);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}
