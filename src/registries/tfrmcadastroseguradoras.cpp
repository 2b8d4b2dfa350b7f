/*
 * Sets up the insurer registry on RegistryWindow: configuration() gives the cadseguradora table,
 * its list statement and order and a delete rule, and the constructor adds the details page before
 * initialize(). buildDetailsPage creates the boxes, lays them out with FormGrid, binds each to a
 * column and registers exit checks for CNPJ and UF in m_checks, which beforeSave consults before a
 * row is stored. New rows start active.
 */
#include "tfrmcadastroseguradoras.h"
#include "data/duplicatecheck.h"
#include "data/insurerstatements.h"
#include "data/policystatements.h"
#include "forms/formgrid.h"
#include "forms/forms.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Seguradoras");
    c.table = QStringLiteral("cadseguradora");
    c.keyColumn = QStringLiteral("codseguradora");
    c.nameColumn = QStringLiteral("seguradora");
    c.listSelect = InsurerStatements::Select;
    c.orderBy = InsurerStatements::Order;
    c.searchPrompt = QStringLiteral("Digite o nome da seguradora desejada:");
    c.gridColumns = {{QStringLiteral("codseguradora"), QStringLiteral("codseguradora"), ListModel::Integer, 110},
                     {QStringLiteral("seguradora"), QStringLiteral("seguradora"), ListModel::Text, 640}};
    RegistryWindow::DeleteRule &d = c.deleteRule;
    // Deletion is enabled only with a row opened; the guard statement, described by guardPurpose,
    // goes with the refusal message for an insurer that appears in a policy.
    d.enabledIn = {RegistryWindow::RowOpened};
    d.question = QStringLiteral("Deseja realmente excluir esse registro?");
    d.guard = PolicyStatements::UsesInsurer;
    d.guardPurpose = QStringLiteral("Verificando se a seguradora está em algum seguro");
    d.refusal = QStringLiteral("Não posso excluir esse registro pelo fato dessa seguradora estar presente em algum "
                               "seguro cadastrado.");
    d.done = QStringLiteral("Registro excluído com sucesso!!!");
    return c;
}

}

TfrmCadastroSeguradoras::TfrmCadastroSeguradoras(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    buildDetailsPage();
    resize(860, 520);
    initialize();
}

void TfrmCadastroSeguradoras::buildDetailsPage()
{
    QWidget *pag = detailsPage();
    using Forms::named;
    // Created in tab order (seguradora ... cgc, ativo); placed in the rows below.
    edtCodigo = Forms::readOnlyBox(pag, QStringLiteral("edtCodigo"));
    edtCodigo->setFixedWidth(110);
    edtSeguradora = named(new UpperLineEdit(90, pag), "edtSeguradora");
    edtEndereco = named(new UpperLineEdit(60, pag), "edtEndereco");
    edtBairro = named(new UpperLineEdit(50, pag), "edtBairro");
    edtCidade = named(new UpperLineEdit(30, pag), "edtCidade");
    edtUF = named(new UpperLineEdit(2, pag), "edtUF", 40);
    edtCEP = named(new MaskedEdit(Masks::Cep, pag), "edtCEP", 90);
    edtTel1 = named(new MaskedEdit(Masks::Phone, pag), "edtTel1", 120);
    edtTel2 = named(new MaskedEdit(Masks::Phone, pag), "edtTel2", 120);
    edtTel3 = named(new MaskedEdit(Masks::Phone, pag), "edtTel3", 120);
    edtContato = named(new UpperLineEdit(50, pag), "edtContato");
    edtTelContato = named(new MaskedEdit(Masks::Phone, pag), "edtTelContato", 120);
    edtSusep = named(new UpperLineEdit(20, pag), "edtSusep", 150);
    edtCNPJ = named(new MaskedEdit(Masks::Cnpj, pag), "edtCNPJ", 150);

    auto *pnlAtivo = new QWidget(pag);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto *ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    rbAtivoSim = named(new QRadioButton(QStringLiteral("Sim"), pnlAtivo), "rbAtivoSim");
    rbAtivoNao = named(new QRadioButton(QStringLiteral("Não"), pnlAtivo), "rbAtivoNao");
    ativo->addWidget(rbAtivoSim);
    ativo->addWidget(rbAtivoNao);
    ativo->addStretch(1);
    rgAtivo = Forms::buttonGroup(this, QStringLiteral("rgAtivo"), {rbAtivoSim, rbAtivoNao});

    // Tab order follows data entry, which differs from the row order below, where CNPJ, Susep and
    // Ativo come first.
    Forms::setTabOrder(pag, {edtSeguradora, edtEndereco, edtBairro, edtCidade, edtUF, edtCEP, edtTel1,
                                       edtTel2, edtTel3, edtContato, edtTelContato, edtSusep, edtCNPJ, rbAtivoSim,
                                       rbAtivoNao});

    // The rows of the page; a row of several fields runs left to right.
    FormGrid grid(pag);
    grid.field(QStringLiteral("Código:"), edtCodigo);
    grid.field(QStringLiteral("C&NPJ:"), edtCNPJ);
    grid.field(QStringLiteral("Su&sep:"), edtSusep);
    // The caption's shortcut goes to rbAtivoSim rather than to the panel, which does not take
    // focus itself.
    grid.field(QStringLiteral("A&tivo:"), pnlAtivo, rbAtivoSim);
    grid.field(QStringLiteral("Se&guradora:"), edtSeguradora);
    grid.field(QStringLiteral("&Endereço:"), edtEndereco);
    grid.fields({{QStringLiteral("&Bairro:"), edtBairro}, {QStringLiteral("C&idade:"), edtCidade},
                  {QStringLiteral("&UF:"), edtUF}});
    grid.fields({{QStringLiteral("CE&P:"), edtCEP}, {QStringLiteral("Telefone &1:"), edtTel1},
                  {QStringLiteral("Telefone &2:"), edtTel2}, {QStringLiteral("Telefone &3:"), edtTel3}});
    grid.fields({{QStringLiteral("C&ontato:"), edtContato}, {QStringLiteral("Te&l. Contato:"), edtTelContato}});
    grid.finish();

    RecordBinder *b = binder();
    b->bindInteger(edtCodigo, QStringLiteral("codseguradora"));
    // The CNPJ lives in the column cgc, the same column edtCNPJExit searches for duplicates.
    b->bindText(edtCNPJ, QStringLiteral("cgc"));
    b->bindText(edtSusep, QStringLiteral("susep"));
    // Sim stores "S" and Não stores "N"; setDefaults puts "S" into new rows.
    b->bindRadio(rgAtivo, QStringLiteral("ativo"), {QStringLiteral("S"), QStringLiteral("N")});
    b->bindText(edtSeguradora, QStringLiteral("seguradora"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtUF, QStringLiteral("uf"));
    b->bindText(edtCEP, QStringLiteral("cep"));
    b->bindText(edtTel1, QStringLiteral("tel1"));
    b->bindText(edtTel2, QStringLiteral("tel2"));
    b->bindText(edtTel3, QStringLiteral("tel3"));
    b->bindText(edtContato, QStringLiteral("contato"));
    b->bindText(edtTelContato, QStringLiteral("telcontato"));

    // Each check returns a Result and is registered in m_checks, which beforeSave hands the binder
    // to.
    m_checks.add(edtCNPJ, [this] { return edtCNPJExit(); });
    m_checks.add(edtUF, [this] { return edtUFExit(); });
}

TfrmCadastroSeguradoras::Result TfrmCadastroSeguradoras::edtCNPJExit()
{
    // Outside an insert or edit nothing is checked.
    if (!table()->isEditing())
        return Result::Kept;
    const QString cnpj = edtCNPJ->value();
    // Another insurer with this CNPJ: the row being changed does not count.
    if (DuplicateCheck::heldByAnother(QStringLiteral("cadseguradora"), QStringLiteral("cgc"),
                                      QStringLiteral("codseguradora"), cnpj,
                                      state() == Editing ? table()->key() : QVariant())) {
        // A duplicate is only warned about: Kept returns without offering a correction, and the
        // validity test is skipped.
        Msg::warning(this, QStringLiteral("Este CNPJ já está cadastrado em uma outra seguradora."),
                     QStringLiteral("Atenção"));
        return Result::Kept;
    }
    // A valid number is kept; an invalid one asks whether to correct it and returns that answer's
    // Result.
    if (Validador::cnpj(cnpj))
        return Result::Kept;
    return m_checks.askToCorrect(edtCNPJ,
                                        QStringLiteral("O CNPJ informado não é válido. Deseja corrigi-lo agora?"));
}

TfrmCadastroSeguradoras::Result TfrmCadastroSeguradoras::edtUFExit()
{
    // UF is tested only while inserting or editing; a valid UF is kept, otherwise the user is
    // asked to correct it.
    if (!table()->isEditing() || Validador::uf(edtUF->text()))
        return Result::Kept;
    return m_checks.askToCorrect(edtUF,
                                        QStringLiteral("A UF informada não é válida. Deseja corrigi-la agora?"));
}

bool TfrmCadastroSeguradoras::beforeSave()
{
    // Returns false to stop the save when m_checks.checkBeforeSave fails.
    return m_checks.checkBeforeSave(binder());
}

void TfrmCadastroSeguradoras::setDefaults()
{
    // New rows start as active insurers, shown as Sim.
    table()->setValue(QStringLiteral("ativo"), QStringLiteral("S"));
}
