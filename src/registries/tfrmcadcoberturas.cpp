#include "tfrmcadcoberturas.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QFormLayout>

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
    auto *form = new QFormLayout(pagDetalhes());
    edtCodigo = new QLineEdit(pagDetalhes());
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtCodigo->setMaximumWidth(100);
    edtCobertura = new UpperLineEdit(33, pagDetalhes());
    edtCobertura->setObjectName(QStringLiteral("edtCobertura"));
    form->addRow(QStringLiteral("&Código:"), edtCodigo);
    form->addRow(QStringLiteral("C&obertura:"), edtCobertura);
    binder()->bindInteger(edtCodigo, QStringLiteral("codcobertura"));
    binder()->bindText(edtCobertura, QStringLiteral("cobertura"));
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
