/*
 * Sets up the shared SearchDialog to list clients by name. On a choice, it copies the row's name
 * and address into the ad-hoc receipt window, which is also the dialog's parent.
 */
#include "tfrmpesquisaclienteavulso.h"
#include "tfrmreciboavulso.h"
#include "data/clientstatements.h"
#include <QLineEdit>

namespace {
SearchDialog::Config configuracao()
{
    SearchDialog::Config c;
    c.caption = QStringLiteral("Pesquisa Aluno Recibo Avulso");
    c.prompt = QStringLiteral("Digite o nome do aluno desejado:");
    // Rows come from ClientStatements::Select. Typed text is matched on cliente, and codcli keys
    // each row.
    c.select = ClientStatements::Select;
    c.nameColumn = QStringLiteral("cliente");
    c.keyColumn = QStringLiteral("codcli");
    c.columns = {{QStringLiteral("codcli"), QStringLiteral("Código"), ListModel::Integer, 70},
                 {QStringLiteral("cliente"), QStringLiteral("Aluno"), ListModel::Text, 420}};
    return c;
}
}

TfrmPesquisaClienteAvulso::TfrmPesquisaClienteAvulso(TfrmReciboAvulso *recibo)
    : SearchDialog(configuracao(), recibo), m_recibo(recibo)
{
    setObjectName(QStringLiteral("frmPesquisaClienteAvulso"));
    // These names are aliases for the base dialog's own controls, not new widgets.
    edtPesquisa = Edit1;
    grdClientes = DBGrid1;
    qryClientes = qryLista;
    Edit1->setMaxLength(80);
    resize(560, 400);
}

bool TfrmPesquisaClienteAvulso::chosen(const QSqlRecord &row)
{
    // Nothing listed, nothing chosen: the search stays open.
    if (row.isEmpty())
        return false;
    // A column the row lacks reads as empty text.
    const auto texto = [&row](const char *coluna) { return row.value(QLatin1String(coluna)).toString(); };
    m_recibo->edtCliente->setText(texto("cliente"));
    m_recibo->edtEndereco->setText(texto("endereco"));
    m_recibo->edtBairro->setText(texto("bairro"));
    m_recibo->edtCidade->setText(texto("cidade"));
    m_recibo->edtUF->setText(texto("uf"));
    // True lets the search close. The receipt's amount and reference fields are left untouched.
    return true;
}
