/*
 * Sets up the client search over cadcliente, matched on cliente and listing code, name, CPF and
 * CNPJ. The code of the chosen row goes to CurrentPolicy::chooseClient.
 */
#include "tfrmproccliente.h"
#include "data/currentpolicy.h"

namespace {
SearchDialog::Config configuracao()
{
    SearchDialog::Config c;
    c.caption = QStringLiteral("Procura de Clientes");
    c.prompt = QStringLiteral("Digite o nome do cliente desejado:");
    c.select = QStringLiteral("select * from cadcliente");
    c.nameColumn = QStringLiteral("cliente");
    c.keyColumn = QStringLiteral("codcli");
    c.columns = {{QStringLiteral("codcli"), QStringLiteral("Código"), ListModel::Integer, 70},
                 {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 280},
                 {QStringLiteral("cpf"), QStringLiteral("CPF"), ListModel::Text, 110},
                 {QStringLiteral("cnpj"), QStringLiteral("CNPJ"), ListModel::Text, 130}};
    c.chooseAnywhere = true;
    return c;
}
}

TfrmProcCliente::TfrmProcCliente(QWidget *owner, CurrentPolicy *policy)
    : SearchDialog(configuracao(), owner), m_policy(policy)
{
    setObjectName(QStringLiteral("frmProcCliente"));
}

bool TfrmProcCliente::chosen(const QSqlRecord &row)
{
    // An empty list hands back an empty code.
    m_policy->chooseClient(row.isEmpty() ? QString() : row.value(QStringLiteral("codcli")).toString());
    // Always returns true, whether a row was given or the list was empty.
    return true;
}
