/*
 * Supplies RegistryWindow with the whole description of the usage register over caduso: its list,
 * grid, search prompt and a guarded delete. The constructor then adds only the code-and-name page,
 * sizes the window and calls initialize().
 */
#include "tfrmcaduso.h"
#include "data/policystatements.h"

namespace {
RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Tipos de Uso");
    c.table = QStringLiteral("caduso");
    c.keyColumn = QStringLiteral("coduso");
    c.nameColumn = QStringLiteral("uso");
    c.listSelect = QStringLiteral("select * from caduso");
    c.orderBy = {"uso", "coduso"};
    c.searchPrompt = QStringLiteral("Digite a descrição do uso:");
    c.gridColumns = {{QStringLiteral("coduso"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("uso"), QStringLiteral("Uso"), ListModel::Text, 300}};
    RegistryWindow::DeleteRule &d = c.deleteRule;
    // Deleting is offered only in the RowOpened state, so it never applies to a row that is not
    // yet open from the list.
    d.enabledIn = {RegistryWindow::RowOpened};
    d.question = QStringLiteral("Deseja realmente excluir este registro?");
    // PolicyStatements::UsesUsage is the check run before a delete, with guardPurpose as its
    // caption; when the check finds the usage in use, the refusal text is shown instead of
    // deleting.
    d.guard = PolicyStatements::UsesUsage;
    d.guardPurpose = QStringLiteral("Verificando se o tipo de uso está em algum seguro");
    d.refusal = QStringLiteral("Não posso excluir este registro pelo fato desse tipo de uso já estar presente em "
                               "alguma propósta no sistema.");
    return c;
}
}

TfrmCadUso::TfrmCadUso(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    // The page's name box is the return value, and its code box comes back through edtCodigo.
    edtUso = buildCodeAndNamePage(QStringLiteral("&Uso:"), "edtUso", 30, &edtCodigo);
    resize(560, 380);
    // initialize() comes last, once the page's boxes exist and the size is set.
    initialize();
}
