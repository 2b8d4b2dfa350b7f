#include "tfrmcadastrodecorretores.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/validador.h"
#include "platform/widgets.h"

namespace {

RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Corretores");
    c.table = QStringLiteral("cadcorretor");
    c.keyColumn = QStringLiteral("codcorretor");
    c.nameColumn = QStringLiteral("corretor");
    c.listSelect = QStringLiteral("select * from cadcorretor");
    c.orderBy = QStringLiteral("order by corretor");
    // No search panel.
    c.gridColumns = {{QStringLiteral("codcorretor"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("corretor"), QStringLiteral("Corretor"), ListModel::Text, 600}};
    return c;
}

}

TfrmCadastroDeCorretores::TfrmCadastroDeCorretores(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    montarDetalhes();
    resize(760, 520);
    iniciar();
}

void TfrmCadastroDeCorretores::montarDetalhes()
{
    QWidget *pag = pagDetalhes();
    using Formulario::nomeado;
    // Created in tab order.
    edtCodigo = Formulario::somenteLeitura(pag, QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(110);
    edtCorretor = nomeado(new UpperLineEdit(60, pag), "edtCorretor");
    edtCNPJ = nomeado(new MaskedEdit(Masks::Cnpj, pag), "edtCNPJ", 150);
    edtEndereco = nomeado(new UpperLineEdit(60, pag), "edtEndereco");
    edtBairro = nomeado(new UpperLineEdit(20, pag), "edtBairro");
    edtCidade = nomeado(new UpperLineEdit(20, pag), "edtCidade");
    edtUF = nomeado(new UpperLineEdit(2, pag), "edtUF", 40);
    edtCEP = nomeado(new MaskedEdit(Masks::Cep, pag), "edtCEP", 90);
    Formulario::ordemDeTabulacao(pag, {edtCorretor, edtCNPJ, edtEndereco, edtBairro, edtCidade, edtUF, edtCEP});

    Formulario::Grade grade(pag);
    grade.campo(QStringLiteral("Código"), edtCodigo);
    grade.campo(QStringLiteral("&Corretor"), edtCorretor);
    grade.campo(QStringLiteral("C&NPJ"), edtCNPJ);
    grade.campo(QStringLiteral("&Endereço"), edtEndereco);
    grade.campos({{QStringLiteral("&Bairro"), edtBairro}, {QStringLiteral("C&idade"), edtCidade},
                  {QStringLiteral("&UF"), edtUF}});
    grade.campo(QStringLiteral("CE&P"), edtCEP);
    grade.fim();

    RecordBinder *b = binder();
    b->bindInteger(edtCodigo, QStringLiteral("codcorretor"));
    b->bindText(edtCorretor, QStringLiteral("corretor"));
    b->bindText(edtCNPJ, QStringLiteral("cnpj"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtUF, QStringLiteral("uf"));
    b->bindText(edtCEP, QStringLiteral("cep"));

    m_verificacoes.adicionar(edtCNPJ, [this] { return edtCNPJExit(); });
    m_verificacoes.adicionar(edtUF, [this] { return edtUFExit(); });
}

TfrmCadastroDeCorretores::Saida TfrmCadastroDeCorretores::edtCNPJExit()
{
    if (!tabela()->isEditing() || Validador::cnpj(edtCNPJ->value()))
        return Saida::Mantido;
    return m_verificacoes.pedirCorrecao(edtCNPJ,
                                        QStringLiteral("Este CNPJ está incorreto. Deseja corrigi-lo agora?"));
}

TfrmCadastroDeCorretores::Saida TfrmCadastroDeCorretores::edtUFExit()
{
    if (!tabela()->isEditing() || edtUF->text().trimmed().isEmpty() || Validador::uf(edtUF->text()))
        return Saida::Mantido;
    return m_verificacoes.pedirCorrecao(edtUF,
                                        QStringLiteral("Esta UF informada está incorreta. Deseja corrigi-la agora?"));
}

bool TfrmCadastroDeCorretores::antesDeSalvar()
{
    return m_verificacoes.antesDeSalvar(binder());
}

bool TfrmCadastroDeCorretores::excluirHabilitado(Estado estado) const
{
    return estado == RegistroAberto;
}

bool TfrmCadastroDeCorretores::confirmarExclusao()
{
    return Msg::question(this, QStringLiteral("Deseja realmente excluir esse registro?"), QStringLiteral("Atenção"));
}

bool TfrmCadastroDeCorretores::podeExcluir()
{
    if (!Sql::exists(QStringLiteral("select * from cadseguros where codcorretor1=?"),
                     {tabela()->value(QStringLiteral("codcorretor"))},
                     QStringLiteral("Verificando se o corretor está em algum seguro")))
        return true;
    Msg::show(this, QMessageBox::Critical, QStringLiteral("Informação"),
              QStringLiteral("Não posso excluir esse cadastro pelo fato desse código de corretor estar presente em "
                             "algum cadastros de seguros."));
    return false;
}
