/*
 * Keeps its own browse, insert and edit state over a record table on cadperfil and a list model
 * that feeds the grid. A row must be chosen by double click or Enter before Alterar is enabled.
 * Alterar puts that row in edit and runs the profile details window on its key. Novo shows a
 * floating panel for the name; Salvar or Cancelar, from the toolbar or the panel, posts or cancels
 * the pending row and returns to browsing. After a save the list is reread and the saved row is
 * selected.
 */
#include "tfrmcadperfil.h"
#include "forms/forms.h"
#include "forms/windowrunner.h"
#include "tfrmdetalhesperfil.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/recordtable.h"
#include "platform/widgets.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TfrmCadPerfil::TfrmCadPerfil(QWidget *parent) : TfrmModelo(parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Perfis"));
    m_tbl = new RecordTable(QStringLiteral("cadperfil"), QStringLiteral("codperfil"), this);
    m_list = new ListModel(this);
    m_list->setColumns({{QStringLiteral("codperfil"), QStringLiteral("Código"), ListModel::Integer, 70},
                         {QStringLiteral("perfil"), QStringLiteral("Perfil"), ListModel::Text, 360}});

    using Forms::toolbarButton;
    btnNovo = toolbarButton(pnlBotoes(), QStringLiteral("Novo"), QStringLiteral("btnNovo"));
    btnAlterar = toolbarButton(pnlBotoes(), QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    btnSalvar = toolbarButton(pnlBotoes(), QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    btnCancelar = toolbarButton(pnlBotoes(), QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {btnNovo, btnAlterar, btnSalvar, btnCancelar}, btnSair);
    connect(btnNovo, &QPushButton::clicked, this, &TfrmCadPerfil::btnNovoClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TfrmCadPerfil::btnAlterarClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmCadPerfil::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCadPerfil::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmCadPerfil::btnSairClick);

    PageControl1 = Forms::pages(pnlConteudo());
    auto *descricao = new QWidget;
    descricao->setObjectName(QStringLiteral("tsDescricao"));
    PageControl1->addTab(descricao, QStringLiteral("Descrição"));
    auto *pagina = new QVBoxLayout(descricao);
    DBGrid1 = new QTableView(descricao);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    pagina->addWidget(DBGrid1);
    ListModel::setupView(DBGrid1, m_list);
    // Enter in the grid chooses its row, like a double click.
    Forms::enterOpens(DBGrid1, [this] { DBGrid1DblClick(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });

    // The insertion panel, over the grid, hidden until "Novo".
    pnlInclusao = new QFrame(descricao);
    // The panel is a child of the page but is never added to its layout, so showInsertionPanel
    // positions it by hand over the grid.
    pnlInclusao->setObjectName(QStringLiteral("pnlInclusao"));
    pnlInclusao->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlInclusao->setLineWidth(2);
    pnlInclusao->setAutoFillBackground(true);
    auto *painel = new QVBoxLayout(pnlInclusao);
    painel->setContentsMargins(2, 2, 2, 10);
    lblTituloInclusao = new QLabel(QStringLiteral("Inclusão de Perfis"), pnlInclusao);
    lblTituloInclusao->setObjectName(QStringLiteral("lblTituloInclusao"));
    lblTituloInclusao->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold; "
                                                    "padding: 3px;"));
    painel->addWidget(lblTituloInclusao);
    auto *campo = new QVBoxLayout;
    campo->setContentsMargins(12, 6, 12, 0);
    auto *lblNome = new QLabel(QStringLiteral("&Nome do Perfil:"), pnlInclusao);
    edtNomePerfil = new UpperLineEdit(50, pnlInclusao);
    edtNomePerfil->setObjectName(QStringLiteral("edtNomePerfil"));
    lblNome->setBuddy(edtNomePerfil);
    campo->addWidget(lblNome);
    campo->addWidget(edtNomePerfil);
    painel->addLayout(campo);
    auto *botoes = new QHBoxLayout;
    botoes->setContentsMargins(12, 6, 12, 0);
    botoes->addStretch(1);
    btnSalvarInclusao = toolbarButton(pnlInclusao, QStringLiteral("Salvar"), QStringLiteral("btnSalvarInclusao"));
    btnCancelarInclusao = toolbarButton(pnlInclusao, QStringLiteral("Cancelar"), QStringLiteral("btnCancelarInclusao"));
    botoes->addWidget(btnSalvarInclusao);
    botoes->addWidget(btnCancelarInclusao);
    painel->addLayout(botoes);
    // A fixed size is what showInsertionPanel centres: 340 pixels wide and as tall as the panel's
    // layout needs.
    pnlInclusao->setFixedSize(340, pnlInclusao->sizeHint().height());
    pnlInclusao->hide();
    // The panel's buttons share the toolbar handlers, so saving or cancelling behaves the same
    // from either place.
    connect(btnSalvarInclusao, &QPushButton::clicked, this, &TfrmCadPerfil::btnSalvarClick);
    connect(btnCancelarInclusao, &QPushButton::clicked, this, &TfrmCadPerfil::btnCancelarClick);

    FocusStyle::highlight(edtNomePerfil);
    AccessibleNames::nameUncaptioned(this);
    resize(520, 400);

    ListQuery q;
    q.select = QStringLiteral("select * from cadperfil");
    q.order = {"codperfil"};
    m_list->setQuery(q);
    // The window starts browsing with no row chosen, so only Novo and Sair are enabled.
    setState(Browsing);
}

// Any state other than Browsing forgets the chosen row, so after a save or cancel Alterar stays
// disabled until a row is chosen again.
void TfrmCadPerfil::setState(State state)
{
    m_state = state;
    const bool browsing = state == Browsing;
    if (!browsing)
        m_chosen = false;
    btnNovo->setEnabled(browsing);
    btnAlterar->setEnabled(browsing && m_chosen);
    btnSalvar->setEnabled(!browsing);
    btnCancelar->setEnabled(!browsing);
    btnSair->setEnabled(browsing);
}

void TfrmCadPerfil::showInsertionPanel(bool visible)
{
    if (visible) {
        // Centred over the grid.
        const QRect g = DBGrid1->geometry();
        // For example, a grid at (9, 9) sized 480×300 with a panel 340×120 gives (9 + 70, 9 + 90)
        // = (79, 99). Grid and panel share the page as parent, so their coordinates agree.
        pnlInclusao->move(g.x() + (g.width() - pnlInclusao->width()) / 2,
                          g.y() + (g.height() - pnlInclusao->height()) / 2);
        pnlInclusao->raise();
    }
    pnlInclusao->setVisible(visible);
}

// A null key, or one no longer in the list, leaves the grid wherever the refresh left it;
// otherwise the grid's current index moves to that profile's row.
void TfrmCadPerfil::reread(const QVariant &key)
{
    m_list->refresh();
    const int row = key.isNull() ? -1 : m_list->findRow(QStringLiteral("codperfil"), key);
    if (row >= 0)
        DBGrid1->setCurrentIndex(m_list->index(row, 0));
}

// Locating the profile in the record table decides m_chosen, and a failed or throwing locate
// leaves nothing chosen. setState(Browsing) then enables or disables Alterar to match.
void TfrmCadPerfil::DBGrid1DblClick()
{
    if (m_state != Browsing)
        return;
    const QModelIndex atual = DBGrid1->currentIndex();
    if (!atual.isValid())
        return;
    try {
        m_chosen = m_tbl->locate(m_list->value(atual.row(), QStringLiteral("codperfil")));
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        m_chosen = false;
    }
    setState(Browsing);
}

void TfrmCadPerfil::btnNovoClick()
{
    if (m_state != Browsing)
        return;
    // Starts a pending row in the table; the name is copied into it only on Salvar.
    m_tbl->insert();
    setState(Inserting);
    lblTituloInclusao->setText(QStringLiteral("Inclusão de Perfil"));
    edtNomePerfil->clear();
    showInsertionPanel(true);
    edtNomePerfil->setFocus();
}

void TfrmCadPerfil::btnAlterarClick()
{
    if (m_state != Browsing || !m_chosen)
        return;
    try {
        // The grid's current row is the profile to change.
        const QModelIndex atual = DBGrid1->currentIndex();
        if (atual.isValid())
            m_tbl->locate(m_list->value(atual.row(), QStringLiteral("codperfil")));
        if (m_tbl->isEmpty())
            return;
        m_tbl->edit();
        // setState(Editing) clears m_chosen, so once this edit ends a row must be chosen again.
        setState(Editing);
        const QVariant chave = m_tbl->key();

        // The editor runs as every window does; one that could not open leaves the profile unchanged.
        if (WindowRunner::run(this, [this, chave](QWidget *) { return new TfrmDetalhesPerfil(chave, this); }) < 0) {
            if (m_tbl->isEditing())
                m_tbl->cancel();
            setState(Browsing);
            return;
        }

        // The editor saved the row: read it again and keep it in edit.
        m_tbl->refresh();
        if (!m_tbl->isEmpty())
            m_tbl->edit();
        reread(chave);
    } catch (const std::exception &e) {
        // Any failure cancels a pending edit and returns to browsing.
        Msg::exception(this, e);
        if (m_tbl->isEditing())
            m_tbl->cancel();
        setState(Browsing);
    }
}

void TfrmCadPerfil::btnSalvarClick()
{
    if (m_state == Browsing)
        return;
    try {
        if (m_state == Inserting) // an empty box gives an empty name, not a missing one
            m_tbl->setValue(QStringLiteral("perfil"), edtNomePerfil->text().isEmpty() ? QStringLiteral("")
                                                                                      : edtNomePerfil->text());
        m_tbl->post();
    } catch (const std::exception &e) {
        // Nothing is lost: the row stays pending.
        Msg::exception(this, e);
        return;
    }
    showInsertionPanel(false);
    setState(Browsing);
    // The row is already saved at this point, so a failure to reread the list is only reported and
    // does not undo the return to browsing.
    try {
        reread(m_tbl->key());
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmCadPerfil::btnCancelarClick()
{
    if (m_state == Browsing)
        return;
    // Drops the pending insert or edit; hiding the panel does no harm when it was not shown.
    m_tbl->cancel();
    showInsertionPanel(false);
    setState(Browsing);
}

void TfrmCadPerfil::btnSairClick()
{
    // The record table is closed before the window itself.
    m_tbl->close();
    close();
}
