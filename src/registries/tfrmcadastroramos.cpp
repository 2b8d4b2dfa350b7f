#include "tfrmcadastroramos.h"
#include "platform/recordbinder.h"
#include "platform/widgets.h"
#include <QFormLayout>

namespace {
RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Ramos");
    c.table = QStringLiteral("cadramos");
    c.keyColumn = QStringLiteral("codramo");
    c.nameColumn = QStringLiteral("ramo");
    c.listSelect = QStringLiteral("select * from cadramos");
    c.orderBy = QStringLiteral("order by ramo");
    c.searchPrompt = QStringLiteral("Digite o nome do ramo desejado:");
    c.gridColumns = {{QStringLiteral("codramo"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("ramo"), QStringLiteral("Ramo"), ListModel::Text, 300}};
    return c;
}
}

TfrmCadastroRamos::TfrmCadastroRamos(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    auto *form = new QFormLayout(pagDetalhes());
    edtCodigo = new QLineEdit(pagDetalhes());
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setReadOnly(true);
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtCodigo->setMaximumWidth(100);
    edtRamo = new UpperLineEdit(30, pagDetalhes());
    edtRamo->setObjectName(QStringLiteral("edtRamo"));
    form->addRow(QStringLiteral("&Código:"), edtCodigo);
    form->addRow(QStringLiteral("&Ramo:"), edtRamo);
    binder()->bindInteger(edtCodigo, QStringLiteral("codramo"));
    binder()->bindText(edtRamo, QStringLiteral("ramo"));
    resize(560, 380);
    iniciar();
}
