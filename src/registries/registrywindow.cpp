/*
 * Implements the common registry window. It builds the toolbar, a "Detalhes" page and a "Listagem"
 * page with a search panel over a grid, and drives the RecordTable through the Estado states. Each
 * button handler calls RecordTable (insert, edit, post, cancel, remove, locate) and RecordBinder
 * (load, commit), then setEstado, which sets the buttons through the virtual aplicarBotoes and
 * then calls estadoMudou. The list is a ListModel whose statement comandoPesquisa builds from the
 * search text, and pesquisar re-runs it after a save or a delete. A derived window constructs
 * this, builds its record page and then calls iniciar.
 */
#include "registrywindow.h"
#include "formulario.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// The RecordTable is created before the RecordBinder because the binder is built over it, and
// montarTela runs last because it reads m_config and uses m_lista.
RegistryWindow::RegistryWindow(const Config &config, QWidget *parent) : TfrmModelo(parent), m_config(config)
{
    setWindowTitle(config.caption);
    m_tbl = new RecordTable(config.table, config.keyColumn, this);
    m_binder = new RecordBinder(m_tbl, this);
    m_lista = new ListModel(this);
    m_lista->setColumns(config.gridColumns);
    montarTela();
}

void RegistryWindow::montarTela()
{
    using Formulario::botao;
    m_btnNovo = botao(pnlBotoes(), QStringLiteral("Novo"), QStringLiteral("btnNovo"));
    m_btnAlterar = botao(pnlBotoes(), QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    m_btnSalvar = botao(pnlBotoes(), QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    m_btnCancelar = botao(pnlBotoes(), QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    m_btnExcluir = botao(pnlBotoes(), QStringLiteral("Excluir"), QStringLiteral("btnExcluir"));
    m_btnSair = botao(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    // Sair is passed apart from the five editing buttons, so the button bar can place it on its
    // own.
    Formulario::barraDeBotoes(pnlBotoes(), {m_btnNovo, m_btnAlterar, m_btnSalvar, m_btnCancelar, m_btnExcluir},
                              m_btnSair);

    connect(m_btnNovo, &QPushButton::clicked, this, &RegistryWindow::btnNovoClick);
    connect(m_btnAlterar, &QPushButton::clicked, this, &RegistryWindow::btnAlterarClick);
    connect(m_btnSalvar, &QPushButton::clicked, this, &RegistryWindow::btnSalvarClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &RegistryWindow::btnCancelarClick);
    connect(m_btnExcluir, &QPushButton::clicked, this, &RegistryWindow::btnExcluirClick);
    connect(m_btnSair, &QPushButton::clicked, this, &RegistryWindow::btnSairClick);

    m_paginas = Formulario::paginas(pnlConteudo());

    m_tsDetalhes = new QWidget;
    m_tsDetalhes->setObjectName(QStringLiteral("tsDetalhes"));
    m_paginas->addTab(m_tsDetalhes, QStringLiteral("Detalhes"));

    m_tsListagem = new QWidget;
    m_tsListagem->setObjectName(QStringLiteral("tsListagem"));
    m_paginas->addTab(m_tsListagem, QStringLiteral("Listagem"));
    auto *listagem = new QVBoxLayout(m_tsListagem);
    m_pnlPesquisa = new QWidget(m_tsListagem);
    m_pnlPesquisa->setObjectName(QStringLiteral("pnlPesquisa"));
    auto *pesquisa = new QHBoxLayout(m_pnlPesquisa);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    m_lblPrompt = new QLabel(m_config.searchPrompt, m_pnlPesquisa);
    m_lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    m_edtPesquisa = new UpperLineEdit(m_pnlPesquisa);
    m_edtPesquisa->setObjectName(QStringLiteral("Edit1"));
    m_lblPrompt->setBuddy(m_edtPesquisa);
    pesquisa->addWidget(m_lblPrompt);
    pesquisa->addWidget(m_edtPesquisa, 1);
    listagem->addWidget(m_pnlPesquisa);
    // With an empty prompt the panel is hidden, but the search box still exists and stays
    // connected, so pesquisar can still read its text.
    m_pnlPesquisa->setVisible(!m_config.searchPrompt.isEmpty());
    // Every keystroke re-runs the list through atualizarLista, which shows a failure over the
    // window instead of letting it escape from the signal.
    connect(m_edtPesquisa, &QLineEdit::textChanged, this, &RegistryWindow::atualizarLista);

    m_grade = new QTableView(m_tsListagem);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    listagem->addWidget(m_grade, 1);
    // The grid shows m_lista. Its rows are opened by double click or Enter, which read the key
    // from the list row and locate it in the table.
    ListModel::setupView(m_grade, m_lista);
    // Enter in the grid (the base window has already moved the focus on) opens the row.
    Formulario::enterAbre(m_grade, [this] { abrirRegistroDaLista(); });
    connect(m_grade, &QTableView::doubleClicked, this, [this] { abrirRegistroDaLista(); });
}

void RegistryWindow::iniciar()
{
    // The list is run first so the grid has rows; setEstado comes last so the toolbar matches the
    // final state and estadoMudou sees a built page.
    pesquisar();
    Ui2::highlightFocusAll(this);
    Ui2::nameUncaptionedControls(this);
    m_paginas->setCurrentWidget(m_tsDetalhes);
    setEstado(Navegando);
}

QLineEdit *RegistryWindow::paginaCodigoENome(const QString &rotulo, const char *nome, int tamanho, QLineEdit **codigo)
{
    // The form layout is installed on the record page itself, so a page built with this helper
    // must not already have a layout.
    auto *form = new QFormLayout(m_tsDetalhes);
    *codigo = Formulario::somenteLeitura(m_tsDetalhes, QStringLiteral("edtCodigo"));
    (*codigo)->setMaximumWidth(100);
    auto *edt = Formulario::nomeado(new UpperLineEdit(tamanho, m_tsDetalhes), nome);
    form->addRow(QStringLiteral("&Código:"), *codigo);
    form->addRow(rotulo, edt);
    // The code box is bound to the key column and the name box to the name column, so both load
    // and commit with the row like the derived page's own controls.
    m_binder->bindInteger(*codigo, m_config.keyColumn);
    m_binder->bindText(edt, m_config.nameColumn);
    return edt;
}

// With the text "AB", one value built by Sql::likePrefix("AB") is appended to *values, and the
// result is listSelect + " where " + nameColumn + " like ?" + the Sql::likeEscape() clause + " " +
// orderBy.
QString RegistryWindow::comandoPesquisa(const QString &texto, QVariantList *values) const
{
    // Empty text adds no value and returns the whole list in orderBy order.
    if (texto.isEmpty())
        return m_config.listSelect + QLatin1Char(' ') + m_config.orderBy;
    *values << Sql::likePrefix(texto);
    return m_config.listSelect + QStringLiteral(" where ") + m_config.nameColumn + QStringLiteral(" like ?")
           + Sql::likeEscape() + QLatin1Char(' ') + m_config.orderBy;
}

void RegistryWindow::pesquisar()
{
    QVariantList values;
    const QString sql = comandoPesquisa(m_edtPesquisa->text(), &values);
    m_lista->setQuery(sql, values);
}

void RegistryWindow::atualizarLista()
{
    try {
        pesquisar();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

bool RegistryWindow::excluirHabilitado(Estado) const
{
    return false;
}

void RegistryWindow::aplicarBotoes(Estado estado)
{
    // Navegando enables Novo and Sair only, and RegistroAberto adds Alterar. Inserindo and
    // Alterando enable only Salvar and Cancelar, so the user cannot leave or start another row
    // with one pending.
    const bool navegando = estado == Navegando || estado == RegistroAberto;
    m_btnNovo->setEnabled(navegando);
    m_btnAlterar->setEnabled(estado == RegistroAberto);
    m_btnSalvar->setEnabled(!navegando);
    m_btnCancelar->setEnabled(!navegando);
    m_btnSair->setEnabled(navegando);
    m_btnExcluir->setEnabled(excluirHabilitado(estado));
}

void RegistryWindow::setEstado(Estado estado)
{
    // The state is stored before the buttons and the hook run, so both read the new state through
    // m_estado or estado().
    m_estado = estado;
    aplicarBotoes(estado);
    estadoMudou();
}

void RegistryWindow::btnNovoClick()
{
    try {
        // The defaults are written into the new row before load copies the row into the widgets,
        // so the page opens showing them; if insert throws, the state stays as it was.
        m_tbl->insert();
        valoresPadrao();
        m_binder->load();
        editarNosDetalhes(Inserindo);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::editarNosDetalhes(Estado estado)
{
    setEstado(estado);
    m_paginas->setCurrentWidget(m_tsDetalhes);
    focarPrimeiroCampo();
}

void RegistryWindow::focarPrimeiroCampo()
{
    // The first control of the record page, in tab order, that takes typing.
    // The chain runs through the whole window: the page's controls need not follow the page itself.
    QWidget *w = m_tsDetalhes->nextInFocusChain();
    // The walk stops when it comes back round to the page or the chain ends; if no control
    // qualifies, the focus stays where it was.
    while (w && w != m_tsDetalhes) {
        auto *edit = qobject_cast<QLineEdit *>(w);
        // The control must lie inside the page and be enabled, visible and reachable by Tab, and
        // if it is a line edit it must be writable.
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
    // With no row there is nothing to change, so the state does not move to Alterando.
    if (m_tbl->isEmpty())
        return;
    try {
        m_tbl->edit();
        editarNosDetalhes(Alterando);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::btnSalvarClick()
{
    // The method is public and callable outside the button, so it does nothing unless a row is
    // pending.
    if (m_estado != Inserindo && m_estado != Alterando)
        return;
    const Estado anterior = m_estado;
    try {
        // The widgets are written into the row before antesDeSalvar, so the hook checks the values
        // about to be posted; a false return leaves the state and the row as they were.
        m_binder->commit();
        if (!antesDeSalvar())
            return;
        // The state moves to Navegando before post. If commit, the hook or post throws, it goes
        // back to the state held before.
        setEstado(Navegando);
        m_tbl->post();
    } catch (const std::exception &e) {
        // Nothing is lost: the row stays pending and the user can correct it or cancel.
        setEstado(anterior);
        Msg::exception(this, e);
        return;
    }
    // The row is already posted here, so a failure in aposSalvar or the list refresh is only shown
    // and the window stays in Navegando.
    try {
        aposSalvar();
        pesquisar();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::btnCancelarClick()
{
    m_tbl->cancel();
    // After cancel the row holds its stored values again, and load puts them back into the widgets
    // so no typed text stays on screen.
    m_binder->load();
    setEstado(Navegando);
}

void RegistryWindow::btnExcluirClick()
{
    // Nothing can be deleted without a current row unless one is being edited.
    if (m_tbl->isEmpty() && !m_tbl->isEditing())
        return;
    try {
        if (!confirmarExclusao())
            return;
        if (!podeExcluir())
            return;
        const Estado anterior = m_estado;
        setEstado(Navegando);
        // A pending edit is dropped before remove; the state moved to Navegando first and goes
        // back to the previous state if remove throws, and the rethrow reaches the outer catch,
        // which shows the message.
        if (m_tbl->state() == RecordTable::Edit)
            m_tbl->cancel();
        try {
            m_tbl->remove();
        } catch (...) {
            setEstado(anterior);
            throw;
        }
        // The list is re-run before aposExcluir, so the hook sees a grid without the deleted row.
        pesquisar();
        aposExcluir();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void RegistryWindow::btnSairClick()
{
    // The table is closed before the window.
    m_tbl->close();
    close();
}

void RegistryWindow::abrirRegistroDaLista()
{
    // A pending insert or edit is finished with Salvar or Cancelar first.
    if (m_estado == Inserindo || m_estado == Alterando)
        return;
    const QModelIndex atual = m_grade->currentIndex();
    // No current cell, as in an empty grid, means there is nothing to open.
    if (!atual.isValid())
        return;
    try {
        // The key is read from the list row under the grid's current cell; if locate finds no such
        // row, the window stays as it was.
        if (!m_tbl->locate(m_lista->value(atual.row(), m_config.keyColumn)))
            return;
        m_paginas->setCurrentWidget(m_tsDetalhes);
        setEstado(RegistroAberto);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}
