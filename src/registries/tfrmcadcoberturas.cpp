#include "tfrmcadcoberturas.h"
#include "platform/messages.h"
#include "platform/recordtable.h"
#include "platform/sql.h"

namespace {
RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Coberturas");
    c.table = QStringLiteral("cadcoberturas");
    c.keyColumn = QStringLiteral("codcobertura");
    c.nameColumn = QStringLiteral("cobertura");
    c.listSelect = QStringLiteral("select * from cadcoberturas");
    c.orderBy = QStringLiteral("order by cobertura");
    c.searchPrompt = QStringLiteral("Digite o nome da cobertura desejada:");
    c.gridColumns = {{QStringLiteral("codcobertura"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("cobertura"), QStringLiteral("Cobertura"), ListModel::Text, 300}};
    return c;
}
}

TfrmCadCoberturas::TfrmCadCoberturas(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    edtCobertura = paginaCodigoENome(QStringLiteral("C&obertura:"), "edtCobertura", 33, &edtCodigo);
    resize(560, 380);
    iniciar();
}

bool TfrmCadCoberturas::excluirHabilitado(Estado estado) const
{
    return estado == Alterando;
}

bool TfrmCadCoberturas::podeExcluir()
{
    const bool usada = Sql::exists(
        QStringLiteral("select segurosistens.vlcobertura,segurosistens.premio,segurosistens.vlis, "
                       "segurosistens.taxa,cadcoberturas.cobertura,segurosistens.coditens "
                       "from cadcoberturas,segurosistens "
                       "where segurosistens.codcobertura=cadcoberturas.codcobertura "
                       "and cadcoberturas.codcobertura=? order by cadcoberturas.cobertura"),
        {tabela()->value(QStringLiteral("codcobertura"))},
        QStringLiteral("Verificando se a cobertura está em algum item segurado"));
    if (!usada)
        return true;
    Msg::warning(this, QStringLiteral("Não possso excluir esse registro pelo fato de estar presente em alguma(s) proposta(s)."),
                 QStringLiteral("Atenção"));
    return false;
}
