#include "tfrmcaduso.h"
#include "platform/messages.h"
#include "platform/recordtable.h"
#include "platform/sql.h"

namespace {
RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Tipos de Uso");
    c.table = QStringLiteral("caduso");
    c.keyColumn = QStringLiteral("coduso");
    c.nameColumn = QStringLiteral("uso");
    c.listSelect = QStringLiteral("select * from caduso");
    c.orderBy = QStringLiteral("order by uso");
    c.searchPrompt = QStringLiteral("Digite a descrição do uso:");
    c.gridColumns = {{QStringLiteral("coduso"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("uso"), QStringLiteral("Uso"), ListModel::Text, 300}};
    return c;
}
}

TfrmCadUso::TfrmCadUso(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    edtUso = paginaCodigoENome(QStringLiteral("&Uso:"), "edtUso", 30, &edtCodigo);
    resize(560, 380);
    iniciar();
}

bool TfrmCadUso::excluirHabilitado(Estado estado) const
{
    return estado == RegistroAberto;
}

bool TfrmCadUso::confirmarExclusao()
{
    return Msg::question(this, QStringLiteral("Deseja realmente excluir este registro?"), QStringLiteral("Atenção"));
}

bool TfrmCadUso::podeExcluir()
{
    if (!Sql::exists(QStringLiteral("select * from cadseguros where uso=?"), {tabela()->value(QStringLiteral("coduso"))},
                     QStringLiteral("Verificando se o tipo de uso está em algum seguro")))
        return true;
    Msg::warning(this,
                 QStringLiteral("Não posso excluir este registro pelo fato desse tipo de uso já estar presente em "
                                "alguma propósta no sistema."),
                 QStringLiteral("Atenção"));
    return false;
}
