/*
 * Sets up the insurance line registry on RegistryWindow: configuration() names the cadramos table,
 * its key and name columns, the list statement and two grid columns, and the constructor adds a
 * code-and-name page before initialize().
 */
#include "tfrmcadastroramos.h"

namespace {
RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Ramos");
    c.table = QStringLiteral("cadramos");
    c.keyColumn = QStringLiteral("codramo");
    c.nameColumn = QStringLiteral("ramo");
    c.listSelect = QStringLiteral("select * from cadramos");
    // Sorted by line name, then by code among equal names.
    c.orderBy = {"ramo", "codramo"};
    c.searchPrompt = QStringLiteral("Digite o nome do ramo desejado:");
    c.gridColumns = {{QStringLiteral("codramo"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("ramo"), QStringLiteral("Ramo"), ListModel::Text, 300}};
    // Lines are never deleted: Excluir is never enabled.
    return c;
}
}

TfrmCadastroRamos::TfrmCadastroRamos(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    edtRamo = buildCodeAndNamePage(QStringLiteral("&Ramo:"), "edtRamo", 30, &edtCodigo);
    resize(560, 380);
    initialize();
}
