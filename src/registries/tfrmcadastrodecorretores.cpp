/*
 * Builds the broker registry window. The anonymous configuration fixes the table, the key and name
 * columns, the two list columns and the delete rule, and hands them to RegistryWindow. The
 * constructor lays out and binds the record page before it calls initialize. The CNPJ and UF
 * checks are registered with m_checks, and beforeSave passes the save to m_checks together with
 * the binder, so the registered checks can take part in Salvar.
 */
#include "tfrmcadastrodecorretores.h"
#include "data/policystatements.h"
#include "forms/formgrid.h"
#include "forms/forms.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/validador.h"
#include "platform/widgets.h"

namespace {

RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Corretores");
    c.table = QStringLiteral("cadcorretor");
    c.keyColumn = QStringLiteral("codcorretor");
    c.nameColumn = QStringLiteral("corretor");
    // The list reads the whole table, sorted by name and then by code. No search prompt is set, so
    // no search panel is shown.
    c.listSelect = QStringLiteral("select * from cadcorretor");
    c.orderBy = {"corretor", "codcorretor"};
    // No search panel.
    c.gridColumns = {{QStringLiteral("codcorretor"), QStringLiteral("Código"), ListModel::Integer, 70},
                     {QStringLiteral("corretor"), QStringLiteral("Corretor"), ListModel::Text, 600}};
    // Deleting is offered only while a row opened from the list is shown. Before the question is
    // answered, the guard statement decides whether the broker is still used by a policy, and the
    // refusal text is shown in a critical box.
    RegistryWindow::DeleteRule &d = c.deleteRule;
    d.enabledIn = {RegistryWindow::RowOpened};
    d.question = QStringLiteral("Deseja realmente excluir esse registro?");
    d.guard = PolicyStatements::UsesBroker;
    d.guardPurpose = QStringLiteral("Verificando se o corretor está em algum seguro");
    d.refusal = QStringLiteral("Não posso excluir esse cadastro pelo fato desse código de corretor estar presente em "
                               "algum cadastros de seguros.");
    d.refusalCaption = QStringLiteral("Informação");
    d.refusalIcon = QMessageBox::Critical;
    return c;
}

}

// initialize runs last, after the widgets and their bindings exist.
TfrmCadastroDeCorretores::TfrmCadastroDeCorretores(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    buildDetailsPage();
    resize(760, 520);
    initialize();
}

void TfrmCadastroDeCorretores::buildDetailsPage()
{
    QWidget *pag = detailsPage();
    using Forms::named;
    // Created in tab order.
    edtCodigo = Forms::readOnlyBox(pag, QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(110);
    edtCorretor = named(new UpperLineEdit(60, pag), "edtCorretor");
    edtCNPJ = named(new MaskedEdit(Masks::Cnpj, pag), "edtCNPJ", 150);
    edtEndereco = named(new UpperLineEdit(60, pag), "edtEndereco");
    edtBairro = named(new UpperLineEdit(20, pag), "edtBairro");
    edtCidade = named(new UpperLineEdit(20, pag), "edtCidade");
    edtUF = named(new UpperLineEdit(2, pag), "edtUF", 40);
    edtCEP = named(new MaskedEdit(Masks::Cep, pag), "edtCEP", 90);
    // The read-only code box is left out of the tab order.
    Forms::setTabOrder(pag, {edtCorretor, edtCNPJ, edtEndereco, edtBairro, edtCidade, edtUF, edtCEP});

    FormGrid grid(pag);
    grid.field(QStringLiteral("Código"), edtCodigo);
    grid.field(QStringLiteral("&Corretor"), edtCorretor);
    grid.field(QStringLiteral("C&NPJ"), edtCNPJ);
    grid.field(QStringLiteral("&Endereço"), edtEndereco);
    grid.fields({{QStringLiteral("&Bairro"), edtBairro}, {QStringLiteral("C&idade"), edtCidade},
                  {QStringLiteral("&UF"), edtUF}});
    grid.field(QStringLiteral("CE&P"), edtCEP);
    grid.finish();

    RecordBinder *b = binder();
    b->bindInteger(edtCodigo, QStringLiteral("codcorretor"));
    b->bindText(edtCorretor, QStringLiteral("corretor"));
    b->bindText(edtCNPJ, QStringLiteral("cnpj"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtUF, QStringLiteral("uf"));
    b->bindText(edtCEP, QStringLiteral("cep"));

    // The lambdas return the check's Result, so m_checks can use the outcome both on leaving the
    // field and on saving.
    m_checks.add(edtCNPJ, [this] { return edtCNPJExit(); });
    m_checks.add(edtUF, [this] { return edtUFExit(); });
}

TfrmCadastroDeCorretores::Result TfrmCadastroDeCorretores::edtCNPJExit()
{
    // While browsing, nothing is asked. While a row is entered or changed, a CNPJ accepted by
    // Validador::cnpj is kept. Otherwise askToCorrect returns a result that depends on the user's
    // answer.
    if (!table()->isEditing() || Validador::cnpj(edtCNPJ->value()))
        return Result::Kept;
    return m_checks.askToCorrect(edtCNPJ,
                                        QStringLiteral("Este CNPJ está incorreto. Deseja corrigi-lo agora?"));
}

TfrmCadastroDeCorretores::Result TfrmCadastroDeCorretores::edtUFExit()
{
    // A blank UF is accepted, and so is one made only of spaces, which trimmed() reduces to empty.
    // Only a non-blank value that Validador::uf rejects leads to the question.
    if (!table()->isEditing() || edtUF->text().trimmed().isEmpty() || Validador::uf(edtUF->text()))
        return Result::Kept;
    return m_checks.askToCorrect(edtUF,
                                        QStringLiteral("Esta UF informada está incorreta. Deseja corrigi-la agora?"));
}

bool TfrmCadastroDeCorretores::beforeSave()
{
    return m_checks.checkBeforeSave(binder());
}
