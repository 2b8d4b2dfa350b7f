#include "tfrmpesquisaclienteavulso.h"
#include "tfrmreciboavulso.h"
#include "data/clientstatements.h"
#include "forms/forms.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include <QHBoxLayout>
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

    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {}, btnSair);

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
    Forms::enterOpens(grdClientes, [this] { grdClientesDblClick(); });
    connect(grdClientes, &QTableView::doubleClicked, this, &TfrmPesquisaClienteAvulso::grdClientesDblClick);
    connect(edtPesquisa, &QLineEdit::textChanged, this, &TfrmPesquisaClienteAvulso::edtPesquisaChange);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(560, 400);

    const PrefixSearch all = ClientStatements::search(QStringLiteral("cliente"), QString());
    qryClientes->setQuery(all.sql, all.values);
}

void TfrmPesquisaClienteAvulso::edtPesquisaChange()
{
    try {
        const PrefixSearch s = ClientStatements::search(QStringLiteral("cliente"), edtPesquisa->text());
        qryClientes->setQuery(s.sql, s.values);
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
