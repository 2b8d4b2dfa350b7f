#include "tfrmcadastroseguradoras.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Seguradoras");
    c.table = QStringLiteral("cadseguradora");
    c.keyColumn = QStringLiteral("codseguradora");
    c.nameColumn = QStringLiteral("seguradora");
    c.listSelect = QStringLiteral("select * from cadseguradora");
    c.orderBy = QStringLiteral("order by seguradora");
    c.searchPrompt = QStringLiteral("Digite o nome da seguradora desejada:");
    c.gridColumns = {{QStringLiteral("codseguradora"), QStringLiteral("codseguradora"), ListModel::Integer, 110},
                     {QStringLiteral("seguradora"), QStringLiteral("seguradora"), ListModel::Text, 640}};
    return c;
}

}

TfrmCadastroSeguradoras::TfrmCadastroSeguradoras(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    montarDetalhes();
    resize(860, 520);
    iniciar();
}

void TfrmCadastroSeguradoras::montarDetalhes()
{
    QWidget *pag = pagDetalhes();
    using Formulario::nomeado;
    // Created in tab order (seguradora ... cgc, ativo); placed in the rows below.
    edtCodigo = Formulario::somenteLeitura(pag, QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(110);
    edtSeguradora = nomeado(new UpperLineEdit(90, pag), "edtSeguradora");
    edtEndereco = nomeado(new UpperLineEdit(60, pag), "edtEndereco");
    edtBairro = nomeado(new UpperLineEdit(50, pag), "edtBairro");
    edtCidade = nomeado(new UpperLineEdit(30, pag), "edtCidade");
    edtUF = nomeado(new UpperLineEdit(2, pag), "edtUF", 40);
    edtCEP = nomeado(new MaskedEdit(Masks::Cep, pag), "edtCEP", 90);
    edtTel1 = nomeado(new MaskedEdit(Masks::Phone, pag), "edtTel1", 120);
    edtTel2 = nomeado(new MaskedEdit(Masks::Phone, pag), "edtTel2", 120);
    edtTel3 = nomeado(new MaskedEdit(Masks::Phone, pag), "edtTel3", 120);
    edtContato = nomeado(new UpperLineEdit(50, pag), "edtContato");
    edtTelContato = nomeado(new MaskedEdit(Masks::Phone, pag), "edtTelContato", 120);
    edtSusep = nomeado(new UpperLineEdit(20, pag), "edtSusep", 150);
    edtCNPJ = nomeado(new MaskedEdit(Masks::Cnpj, pag), "edtCNPJ", 150);

    auto *pnlAtivo = new QWidget(pag);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto *ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    rbAtivoSim = nomeado(new QRadioButton(QStringLiteral("Sim"), pnlAtivo), "rbAtivoSim");
    rbAtivoNao = nomeado(new QRadioButton(QStringLiteral("Não"), pnlAtivo), "rbAtivoNao");
    ativo->addWidget(rbAtivoSim);
    ativo->addWidget(rbAtivoNao);
    ativo->addStretch(1);
    rgAtivo = Formulario::grupo(this, QStringLiteral("rgAtivo"), {rbAtivoSim, rbAtivoNao});

    Formulario::ordemDeTabulacao(pag, {edtSeguradora, edtEndereco, edtBairro, edtCidade, edtUF, edtCEP, edtTel1,
                                       edtTel2, edtTel3, edtContato, edtTelContato, edtSusep, edtCNPJ, rbAtivoSim,
                                       rbAtivoNao});

    // The rows of the page; a row of several fields runs left to right.
    Formulario::Grade grade(pag);
    grade.campo(QStringLiteral("Código:"), edtCodigo);
    grade.campo(QStringLiteral("C&NPJ:"), edtCNPJ);
    grade.campo(QStringLiteral("Su&sep:"), edtSusep);
    grade.campo(QStringLiteral("A&tivo:"), pnlAtivo, rbAtivoSim);
    grade.campo(QStringLiteral("Se&guradora:"), edtSeguradora);
    grade.campo(QStringLiteral("&Endereço:"), edtEndereco);
    grade.campos({{QStringLiteral("&Bairro:"), edtBairro}, {QStringLiteral("C&idade:"), edtCidade},
                  {QStringLiteral("&UF:"), edtUF}});
    grade.campos({{QStringLiteral("CE&P:"), edtCEP}, {QStringLiteral("Telefone &1:"), edtTel1},
                  {QStringLiteral("Telefone &2:"), edtTel2}, {QStringLiteral("Telefone &3:"), edtTel3}});
    grade.campos({{QStringLiteral("C&ontato:"), edtContato}, {QStringLiteral("Te&l. Contato:"), edtTelContato}});
    grade.fim();

    RecordBinder *b = binder();
    b->bindInteger(edtCodigo, QStringLiteral("codseguradora"));
    b->bindText(edtCNPJ, QStringLiteral("cgc"));
    b->bindText(edtSusep, QStringLiteral("susep"));
    b->bindRadio(rgAtivo, QStringLiteral("ativo"), {QStringLiteral("S"), QStringLiteral("N")});
    b->bindText(edtSeguradora, QStringLiteral("seguradora"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtUF, QStringLiteral("uf"));
    b->bindText(edtCEP, QStringLiteral("cep"));
    b->bindText(edtTel1, QStringLiteral("tel1"));
    b->bindText(edtTel2, QStringLiteral("tel2"));
    b->bindText(edtTel3, QStringLiteral("tel3"));
    b->bindText(edtContato, QStringLiteral("contato"));
    b->bindText(edtTelContato, QStringLiteral("telcontato"));

    m_verificacoes.adicionar(edtCNPJ, [this] { return edtCNPJExit(); });
    m_verificacoes.adicionar(edtUF, [this] { return edtUFExit(); });
}

TfrmCadastroSeguradoras::Saida TfrmCadastroSeguradoras::edtCNPJExit()
{
    if (!tabela()->isEditing())
        return Saida::Mantido;
    const QString cnpj = edtCNPJ->value();
    if (!cnpj.isEmpty()) {
        // Another insurer with this CNPJ: the row being changed does not count.
        QString sql = QStringLiteral("select * from cadseguradora where cgc =?");
        QVariantList valores{cnpj};
        if (estado() == Alterando) {
            sql += QStringLiteral(" and codseguradora<>?");
            valores << tabela()->key();
        }
        if (Sql::exists(sql, valores, QStringLiteral("Verificando se o CNPJ já está cadastrado"))) {
            Msg::warning(this, QStringLiteral("Este CNPJ já está cadastrado em uma outra seguradora."),
                         QStringLiteral("Atenção"));
            return Saida::Mantido;
        }
    }
    if (Validador::cnpj(cnpj))
        return Saida::Mantido;
    return m_verificacoes.pedirCorrecao(edtCNPJ,
                                        QStringLiteral("O CNPJ informado não é válido. Deseja corrigi-lo agora?"));
}

TfrmCadastroSeguradoras::Saida TfrmCadastroSeguradoras::edtUFExit()
{
    if (!tabela()->isEditing() || Validador::uf(edtUF->text()))
        return Saida::Mantido;
    return m_verificacoes.pedirCorrecao(edtUF,
                                        QStringLiteral("A UF informada não é válida. Deseja corrigi-la agora?"));
}

bool TfrmCadastroSeguradoras::antesDeSalvar()
{
    return m_verificacoes.antesDeSalvar(binder());
}

void TfrmCadastroSeguradoras::valoresPadrao()
{
    tabela()->setValue(QStringLiteral("ativo"), QStringLiteral("S"));
}

bool TfrmCadastroSeguradoras::excluirHabilitado(Estado estado) const
{
    return estado == RegistroAberto;
}

bool TfrmCadastroSeguradoras::confirmarExclusao()
{
    return Msg::question(this, QStringLiteral("Deseja realmente excluir esse registro?"), QStringLiteral("Atenção"));
}

bool TfrmCadastroSeguradoras::podeExcluir()
{
    if (!Sql::exists(QStringLiteral("select * from cadseguros where codseguradora=?"),
                     {tabela()->value(QStringLiteral("codseguradora"))},
                     QStringLiteral("Verificando se a seguradora está em algum seguro")))
        return true;
    Msg::warning(this,
                 QStringLiteral("Não posso excluir esse registro pelo fato dessa seguradora estar presente em algum "
                                "seguro cadastrado."),
                 QStringLiteral("Atenção"));
    return false;
}

void TfrmCadastroSeguradoras::aposExcluir()
{
    Msg::information(this, QStringLiteral("Registro excluído com sucesso!!!"), QStringLiteral("Informação"));
}
