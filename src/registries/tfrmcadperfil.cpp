#include "tfrmcadperfil.h"
#include "formulario.h"
#include "tfrmdetalhesperfil.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/recordtable.h"
#include "platform/widgets.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TfrmCadPerfil::TfrmCadPerfil(QWidget *parent) : TfrmModelo(parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Perfis"));
    m_tbl = new RecordTable(QStringLiteral("cadperfil"), QStringLiteral("codperfil"), this);
    m_lista = new ListModel(this);
    m_lista->setColumns({{QStringLiteral("codperfil"), QStringLiteral("Código"), ListModel::Integer, 70},
                         {QStringLiteral("perfil"), QStringLiteral("Perfil"), ListModel::Text, 360}});

    using Formulario::botao;
    btnNovo = botao(pnlBotoes(), QStringLiteral("Novo"), QStringLiteral("btnNovo"));
    btnAlterar = botao(pnlBotoes(), QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    btnSalvar = botao(pnlBotoes(), QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    btnCancelar = botao(pnlBotoes(), QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = botao(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Formulario::barraDeBotoes(pnlBotoes(), {btnNovo, btnAlterar, btnSalvar, btnCancelar}, btnSair);
    connect(btnNovo, &QPushButton::clicked, this, &TfrmCadPerfil::btnNovoClick);
    connect(btnAlterar, &QPushButton::clicked, this, &TfrmCadPerfil::btnAlterarClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmCadPerfil::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCadPerfil::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmCadPerfil::btnSairClick);

    PageControl1 = Formulario::paginas(pnlConteudo());
    auto *descricao = new QWidget;
    descricao->setObjectName(QStringLiteral("tsDescricao"));
    PageControl1->addTab(descricao, QStringLiteral("Descrição"));
    auto *pagina = new QVBoxLayout(descricao);
    DBGrid1 = new QTableView(descricao);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    pagina->addWidget(DBGrid1);
    ListModel::setupView(DBGrid1, m_lista);
    // Enter in the grid chooses its row, like a double click.
    Formulario::enterAbre(DBGrid1, [this] { DBGrid1DblClick(); });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { DBGrid1DblClick(); });

    // The insertion panel, over the grid, hidden until "Novo".
    pnlInclusao = new QFrame(descricao);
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
    btnSalvarInclusao = botao(pnlInclusao, QStringLiteral("Salvar"), QStringLiteral("btnSalvarInclusao"));
    btnCancelarInclusao = botao(pnlInclusao, QStringLiteral("Cancelar"), QStringLiteral("btnCancelarInclusao"));
    botoes->addWidget(btnSalvarInclusao);
    botoes->addWidget(btnCancelarInclusao);
    painel->addLayout(botoes);
    pnlInclusao->setFixedSize(340, pnlInclusao->sizeHint().height());
    pnlInclusao->hide();
    connect(btnSalvarInclusao, &QPushButton::clicked, this, &TfrmCadPerfil::btnSalvarClick);
    connect(btnCancelarInclusao, &QPushButton::clicked, this, &TfrmCadPerfil::btnCancelarClick);

    Ui2::highlightFocus(edtNomePerfil);
    Ui2::nameUncaptionedControls(this);
    resize(520, 400);

    m_lista->setQuery(QStringLiteral("select * from cadperfil order by codperfil"));
    setEstado(Navegando);
}

void TfrmCadPerfil::setEstado(Estado estado)
{
    m_estado = estado;
    const bool navegando = estado == Navegando;
    if (!navegando)
        m_escolhido = false;
    btnNovo->setEnabled(navegando);
    btnAlterar->setEnabled(navegando && m_escolhido);
    btnSalvar->setEnabled(!navegando);
    btnCancelar->setEnabled(!navegando);
    btnSair->setEnabled(navegando);
}

void TfrmCadPerfil::mostrarPainel(bool visivel)
{
    if (visivel) {
        // Centred over the grid.
        const QRect g = DBGrid1->geometry();
        pnlInclusao->move(g.x() + (g.width() - pnlInclusao->width()) / 2,
                          g.y() + (g.height() - pnlInclusao->height()) / 2);
        pnlInclusao->raise();
    }
    pnlInclusao->setVisible(visivel);
}

void TfrmCadPerfil::reler(const QVariant &chave)
{
    m_lista->refresh();
    const int linha = chave.isNull() ? -1 : m_lista->findRow(QStringLiteral("codperfil"), chave);
    if (linha >= 0)
        DBGrid1->setCurrentIndex(m_lista->index(linha, 0));
}

void TfrmCadPerfil::DBGrid1DblClick()
{
    if (m_estado != Navegando)
        return;
    const QModelIndex atual = DBGrid1->currentIndex();
    if (!atual.isValid())
        return;
    try {
        m_escolhido = m_tbl->locate(m_lista->value(atual.row(), QStringLiteral("codperfil")));
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        m_escolhido = false;
    }
    setEstado(Navegando);
}

void TfrmCadPerfil::btnNovoClick()
{
    if (m_estado != Navegando)
        return;
    m_tbl->insert();
    setEstado(Inserindo);
    lblTituloInclusao->setText(QStringLiteral("Inclusão de Perfil"));
    edtNomePerfil->clear();
    mostrarPainel(true);
    edtNomePerfil->setFocus();
}

void TfrmCadPerfil::btnAlterarClick()
{
    if (m_estado != Navegando || !m_escolhido)
        return;
    try {
        // The grid's current row is the profile to change.
        const QModelIndex atual = DBGrid1->currentIndex();
        if (atual.isValid())
            m_tbl->locate(m_lista->value(atual.row(), QStringLiteral("codperfil")));
        if (m_tbl->isEmpty())
            return;
        m_tbl->edit();
        setEstado(Alterando);
        const QVariant chave = m_tbl->key();

        QPointer<TfrmDetalhesPerfil> editor = new TfrmDetalhesPerfil(chave, this);
        editor->exec();
        delete editor.data();

        // The editor saved the row: read it again and keep it in edit.
        m_tbl->refresh();
        if (!m_tbl->isEmpty())
            m_tbl->edit();
        reler(chave);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        if (m_tbl->isEditing())
            m_tbl->cancel();
        setEstado(Navegando);
    }
}

void TfrmCadPerfil::btnSalvarClick()
{
    if (m_estado == Navegando)
        return;
    try {
        if (m_estado == Inserindo) // an empty box gives an empty name, not a missing one
            m_tbl->setValue(QStringLiteral("perfil"), edtNomePerfil->text().isEmpty() ? QStringLiteral("")
                                                                                      : edtNomePerfil->text());
        m_tbl->post();
    } catch (const std::exception &e) {
        // Nothing is lost: the row stays pending.
        Msg::exception(this, e);
        return;
    }
    mostrarPainel(false);
    setEstado(Navegando);
    try {
        reler(m_tbl->key());
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmCadPerfil::btnCancelarClick()
{
    if (m_estado == Navegando)
        return;
    m_tbl->cancel();
    mostrarPainel(false);
    setEstado(Navegando);
}

void TfrmCadPerfil::btnSairClick()
{
    m_tbl->close();
    close();
}
