/*
 * Sets up the coverage search over cadcoberturas, matched on cobertura. The codcobertura of the
 * chosen row goes to CurrentPolicy::chooseCoverage.
 */
#include "tfrmproccobertura.h"
#include "data/currentpolicy.h"

namespace {
SearchDialog::Config configuracao()
{
    SearchDialog::Config c;
    c.caption = QStringLiteral("Procura de Cobertura");
    c.prompt = QStringLiteral("Digite o nome da cobertura desejada:");
    c.select = QStringLiteral("select * from cadcoberturas");
    c.nameColumn = QStringLiteral("cobertura");
    c.keyColumn = QStringLiteral("codcobertura");
    c.columns = {{QStringLiteral("codcobertura"), QStringLiteral("Código"), ListModel::Integer, 70},
                 {QStringLiteral("cobertura"), QStringLiteral("Cobertura"), ListModel::Text, 420}};
    return c;
}
}

TfrmProcCobertura::TfrmProcCobertura(QWidget *owner, CurrentPolicy *policy)
    : SearchDialog(configuracao(), owner), m_policy(policy)
{
    setObjectName(QStringLiteral("frmProcCobertura"));
}

bool TfrmProcCobertura::chosen(const QSqlRecord &row)
{
    // An empty row hands an empty code to chooseCoverage.
    m_policy->chooseCoverage(row.isEmpty() ? QString() : row.value(QStringLiteral("codcobertura")).toString());
    // Always returns true, including for the empty row.
    return true;
}
