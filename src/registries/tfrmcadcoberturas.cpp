/*
 * Configures the generic registry window for coverages: a list ordered by name and then by code, a
 * search prompt for the name, and a single page holding a code box and a name box. The window
 * itself adds nothing to the base behaviour.
 */
#include "tfrmcadcoberturas.h"
#include "data/policystatements.h"

namespace {
RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Coberturas");
    c.table = QStringLiteral("cadcoberturas");
    c.keyColumn = QStringLiteral("codcobertura");
    c.nameColumn = QStringLiteral("cobertura");
    c.listSelect = QStringLiteral("select * from cadcoberturas");
    c.orderBy = {"cobertura", "codcobertura"};
    c.searchPrompt = QStringLiteral("Digite o nome da cobertura desejada:");
    c.gridColumns = {{QStringLiteral("codcobertura"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("cobertura"), QStringLiteral("Cobertura"), ListModel::Text, 300}};
    // Excluir is offered only in the Editing state. Before deleting, it runs the UsesCoverage
    // statement and shows the refusal text instead when that statement finds the coverage in use.
    RegistryWindow::DeleteRule &d = c.deleteRule;
    d.enabledIn = {RegistryWindow::Editing};
    d.guard = PolicyStatements::UsesCoverage;
    d.guardPurpose = QStringLiteral("Verificando se a cobertura está em algum item segurado");
    d.refusal = QStringLiteral("Não possso excluir esse registro pelo fato de estar presente em alguma(s) proposta(s).");
    return c;
}
}

TfrmCadCoberturas::TfrmCadCoberturas(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    edtCobertura = buildCodeAndNamePage(QStringLiteral("C&obertura:"), "edtCobertura", 33, &edtCodigo);
    resize(560, 380);
    initialize();
}
