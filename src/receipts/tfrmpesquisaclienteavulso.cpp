#include "tfrmpesquisaclienteavulso.h"
#include "empresarecibo.h"
#include "tfrmreciboavulso.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmPesquisaClienteAvulso::TfrmPesquisaClienteAvulso(TfrmReciboAvulso *recibo)
    : TfrmModelo(recibo), m_recibo(recibo)
{
    setObjectName(QStringLiteral("frmPesquisaClienteAvulso"));
    setWindowTitle(QStringLiteral("Pesquisa Aluno Recibo Avulso"));

    auto *barra = new QHBoxLayout(pnlBotoes());
    barra->setContentsMargins(6, 4, 6, 4);
    btnSair = new QPushButton(QStringLiteral("Sair"), pnlBotoes());
    btnSair->setObjectName(QStringLiteral("btnSair"));
    btnSair->setMinimumWidth(80);
    btnSair->setAutoDefault(false);
    btnSair->setFocusPolicy(Qt::TabFocus);
    barra->addStretch(1);
    barra->addWidget(btnSair);

    auto *conteudo = new QVBoxLayout(pnlConteudo());
    conteudo->setContentsMargins(6, 6, 6, 6);
    auto *linha = new QHBoxLayout;
    lblPrompt = new QLabel(QStringLiteral("Digite o nome do aluno desejado:"), pnlConteudo());
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    edtPesquisa = new UpperLineEdit(80, pnlConteudo());
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    lblPrompt->setBuddy(edtPesquisa);
    linha->addWidget(lblPrompt);
    linha->addWidget(edtPesquisa, 1);
    conteudo->addLayout(linha);

    qryClientes = new ListModel(this);
    qryClientes->setColumns({{QStringLiteral("codcli"), QStringLiteral("Código"), ListModel::Integer, 70},
                             {QStringLiteral("cliente"), QStringLiteral("Aluno"), ListModel::Text, 420}});
    grdClientes = new QTableView(pnlConteudo());
    grdClientes->setObjectName(QStringLiteral("grdClientes"));
    ListModel::setupView(grdClientes, qryClientes);
    conteudo->addWidget(grdClientes, 1);

    // Enter on the list chooses the client (the window has already moved the focus on; the key
    // still reaches the list).
    Recibo::filtrarEventos(grdClientes, [this](QObject *, QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        grdClientesDblClick();
        return true;
    });
    connect(grdClientes, &QTableView::doubleClicked, this, &TfrmPesquisaClienteAvulso::grdClientesDblClick);
    connect(edtPesquisa, &QLineEdit::textChanged, this, &TfrmPesquisaClienteAvulso::edtPesquisaChange);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);

    Ui2::highlightFocusAll(this);
    Ui2::nameUncaptionedControls(this);
    resize(560, 400);

    qryClientes->setQuery(QStringLiteral("select * from cadcliente order by cliente"));
}

void TfrmPesquisaClienteAvulso::edtPesquisaChange()
{
    try {
        const QString texto = edtPesquisa->text();
        if (texto.isEmpty())
            qryClientes->setQuery(QStringLiteral("select * from cadcliente order by cliente"));
        else
            qryClientes->setQuery(QStringLiteral("select * from cadcliente where cliente like ?") + Sql::likeEscape()
                                      + QStringLiteral(" order by cliente"),
                                  {Sql::likePrefix(texto)});
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmPesquisaClienteAvulso::grdClientesDblClick()
{
    const int row = grdClientes->currentIndex().row();
    if (row < 0 || row >= qryClientes->rowCount())
        return;
    const auto texto = [&](const char *coluna) {
        return qryClientes->value(row, QLatin1String(coluna)).toString();
    };
    m_recibo->edtCliente->setText(texto("cliente"));
    m_recibo->edtEndereco->setText(texto("endereco"));
    m_recibo->edtBairro->setText(texto("bairro"));
    m_recibo->edtCidade->setText(texto("cidade"));
    m_recibo->edtUF->setText(texto("uf"));
    close();
}
