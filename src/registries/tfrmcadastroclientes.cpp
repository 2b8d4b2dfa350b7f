/*
 * Implements the client registry window on top of the common registry window. It adds a details
 * page of documents and address, an Observações page with the producer look-up, and filters that
 * choose which column (name, CPF or CNPJ) the search box matches. The person's kind decides which
 * documents are visible and which widgets are cleared, and it is reapplied when the row, the kind,
 * the state or the shown page changes. Leaving the name or a document while editing checks it, and
 * beforeSave repeats the name and uniqueness checks on the row's values before posting.
 */
#include "tfrmcadastroclientes.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "forms/reloadonclick.h"
#include "data/clientstatements.h"
#include "data/duplicatecheck.h"
#include "data/employeestatements.h"
#include "data/policystatements.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/systemservices.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

using namespace Forms;

namespace {

// The two values stored in tipofj, listed in the same order as the rbJuridica and rbFisica buttons
// bound to them.
const QString PessoaJuridica = QStringLiteral("PESSOA JURIDICA");
const QString PessoaFisica = QStringLiteral("PESSOA FISICA");
// These warnings are shared by the field-exit checks and beforeSave, so both paths show the same
// text.
const QString AvisoNome = QStringLiteral("Não posso salvar um cadastro sem conter o nome do cliente.");
const QString AvisoCPF = QStringLiteral("Já existe esse cliente cadastrado com esse CPF.");
const QString AvisoCNPJ = QStringLiteral("Já existe esse cliente cadastrado com esse CNPJ.");
const QString AvisoRG = QStringLiteral("Já existe esse cliente cadastrado com esse RG.");

// Describes the registry to the base window: the cadcliente table keyed by codcli, the search and
// order on cliente, the grid columns with their widths, and the delete dialogue.
RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Clientes");
    c.table = QStringLiteral("cadcliente");
    c.keyColumn = QStringLiteral("codcli");
    c.nameColumn = QStringLiteral("cliente");
    c.listSelect = ClientStatements::Select;
    c.orderBy = ClientStatements::Order;
    c.searchPrompt = QStringLiteral("Escolha um dos filtros:");
    c.gridColumns = {{QStringLiteral("codcli"), QStringLiteral("Código"), ListModel::Integer, 60},
                     {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 260},
                     {QStringLiteral("cpf"), QStringLiteral("CPF"), ListModel::Text, 110},
                     {QStringLiteral("endereco"), QStringLiteral("Endereço"), ListModel::Text, 220},
                     {QStringLiteral("bairro"), QStringLiteral("Bairro"), ListModel::Text, 140},
                     {QStringLiteral("cidade"), QStringLiteral("Cidade"), ListModel::Text, 140},
                     {QStringLiteral("uf"), QStringLiteral("UF"), ListModel::Text, 40},
                     {QStringLiteral("cep"), QStringLiteral("Cep"), ListModel::Text, 85},
                     {QStringLiteral("tel1"), QStringLiteral("Telefone1"), ListModel::Text, 105},
                     {QStringLiteral("tel2"), QStringLiteral("Telefone2"), ListModel::Text, 105},
                     {QStringLiteral("tel3"), QStringLiteral("Telefone3"), ListModel::Text, 105}};
    // Excluir is enabled only in Editing. The rule holds the question, the guard statement with
    // its purpose and refusal text, and the completion message with its caption.
    RegistryWindow::DeleteRule &d = c.deleteRule;
    d.enabledIn = {RegistryWindow::Editing};
    d.question = QStringLiteral("Tem certeza que deseja excluir esse cliente?");
    d.guard = PolicyStatements::UsesClient;
    d.guardPurpose = QStringLiteral("Procurando propostas do cliente");
    d.refusal = QStringLiteral("Exitem propostas de seguros cadastradas com esse cliente. Não posso excluir.");
    d.done = QStringLiteral("Operação concluída com sucesso.");
    d.doneCaption = QStringLiteral("Atenção");
    return c;
}

}

TfrmCadastroClientes::TfrmCadastroClientes(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    // The pages are built first because everything below uses controls created there: the look-up
    // reload, the connections and the field-exit handlers.
    buildDetailsPage();
    buildNotesPage();
    buildFilters();

    // The windows that change the look-up's table may run meanwhile: read it again when opened.
    new ReloadOnClick(lcbCodFunc, [this] {
        try {
            binder()->reloadLookups(lcbCodFunc);
        } catch (const std::exception &e) {
            Msg::exception(this, e);
        }
    });

    // The window enables the record controls itself; the key is never typed into.
    binder()->setAutoReadOnly(false);
    // With automatic read-only switched off, the code box is made read-only here so it never takes
    // typing in any state.
    edtCodCli->setReadOnly(true);

    // The documents shown follow the kind of the row loaded, the kind chosen, and "Detalhes" shown.
    connect(table(), &RecordTable::currentChanged, this, &TfrmCadastroClientes::rgTipoFJClick);
    // buttonToggled also fires for the button being unchecked; only the checked one reapplies the
    // kind, so switching kinds runs rgTipoFJClick once.
    connect(rgTipoFJ, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            rgTipoFJClick();
    });
    connect(pages(), &QTabWidget::currentChanged, this, [this](int) {
        // Only showing the details page reapplies the kind; moving to the notes or the list leaves
        // the page as it is.
        if (pages()->currentWidget() == detailsPage())
            rgTipoFJClick();
    });

    // Each handler runs when its field loses the focus; only the last-document handlers below use
    // the reason.
    new FieldExit(edtCliente, [this](Qt::FocusReason) { edtClienteExit(); });
    new FieldExit(edtCPF, [this](Qt::FocusReason) { edtCPFExit(); });
    new FieldExit(edtCNPJ, [this](Qt::FocusReason) { edtCNPJExit(); });
    new FieldExit(edtRG, [this](Qt::FocusReason) { edtRGExit(); });
    // Leaving the search box disables it until a filter is chosen again.
    new FieldExit(searchBox(), [this](Qt::FocusReason) { edtlocalizaclienteExit(); });
    // Going on from the last document of either kind leads back to the name. Only forward keyboard
    // navigation: a click elsewhere keeps the focus where the user put it.
    for (QWidget *ultimo : {static_cast<QWidget *>(edtDtEmissaoRG), static_cast<QWidget *>(edtIE)})
        new FieldExit(ultimo, [this](Qt::FocusReason reason) {
            if (reason == Qt::TabFocusReason && editing() && edtCliente->isEnabled())
                edtCliente->setFocus(Qt::TabFocusReason);
        });

    resize(940, 640);
    // applyFilter sets m_filter, the prompt and the checked filter button before initialize(). The
    // window is not visible yet, so it does not move the focus into the search box.
    applyFilter(FilterName);
    initialize();
}

void TfrmCadastroClientes::buildDetailsPage()
{
    // The grid's second column stretches, so the fields take the width the captions leave.
    QWidget *p = detailsPage();
    auto *grid = new QGridLayout(p);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);

    edtCodCli = named(new QLineEdit(p), "edtCodCli", 100);
    // With no focus policy the code is skipped by Tab even though it appears in the tab order
    // below.
    edtCodCli->setFocusPolicy(Qt::NoFocus);
    edtCNPJ = named(new MaskedEdit(Masks::Cnpj, p), "edtCNPJ", 160);
    edtIE = named(new QLineEdit(p), "edtIE", 200);
    // These limits bound the text typed into the IE and RG fields, which have no mask.
    edtIE->setMaxLength(25);
    edtCPF = named(new MaskedEdit(Masks::Cpf, p), "edtCPF", 130);
    edtDtNascimento = named(new DateEdit(p), "edtDtNascimento", 100);
    rbJuridica = named(new QRadioButton(QStringLiteral("Pessoa Jurídica"), p), "rbJuridica");
    rbFisica = named(new QRadioButton(QStringLiteral("Pessao Física"), p), "rbFisica");
    // Grouping the kind's buttons keeps exactly one checked once chosen; rgTipoFJClick reads which
    // one.
    rgTipoFJ = buttonGroup(this, QStringLiteral("rgTipoFJ"), {rbJuridica, rbFisica});
    edtOrgExp = named(new UpperLineEdit(10, p), "edtOrgExp", 100);
    edtRG = named(new QLineEdit(p), "edtRG", 160);
    edtRG->setMaxLength(20);
    edtDtEmissaoRG = named(new DateEdit(p), "edtDtEmissaoRG", 100);
    edtCliente = named(new UpperLineEdit(80, p), "edtCliente");
    edtEndereco = named(new UpperLineEdit(50, p), "edtEndereco");
    edtBairro = named(new UpperLineEdit(30, p), "edtBairro", 230);
    edtCidade = named(new UpperLineEdit(30, p), "edtCidade", 230);
    edtUF = named(new UpperLineEdit(2, p), "edtUF", 40);
    edtComplemento = named(new UpperLineEdit(70, p), "edtComplemento");
    edtCEP = named(new MaskedEdit(Masks::Cep, p), "edtCEP", 90);
    edtTel1 = named(new MaskedEdit(Masks::Phone, p), "edtTel1", 110);
    edtTel2 = named(new MaskedEdit(Masks::Phone, p), "edtTel2", 110);
    edtTel3 = named(new MaskedEdit(Masks::Phone, p), "edtTel3", 110);
    auto *rbCasado = named(new QRadioButton(QStringLiteral("Casado"), p), "rbCasado");
    auto *rbSolteiro = named(new QRadioButton(QStringLiteral("Solteiro"), p), "rbSolteiro");
    rgEstadoCivil = buttonGroup(this, QStringLiteral("rgEstadoCivil"), {rbCasado, rbSolteiro});
    auto *rbFeminino = named(new QRadioButton(QStringLiteral("Feminino"), p), "rbFeminino");
    auto *rbMasculino = named(new QRadioButton(QStringLiteral("Masculino"), p), "rbMasculino");
    rgSexo = buttonGroup(this, QStringLiteral("rgSexo"), {rbFeminino, rbMasculino});

    // The document captions are kept as members because rgTipoFJClick hides and shows them
    // together with their fields.
    lblCNPJ = label(QStringLiteral("CNP&J:"), edtCNPJ, p);
    lblIE = label(QStringLiteral("Inscriação Es&tadual:"), edtIE, p);
    lblCPF = label(QStringLiteral("CP&F:"), edtCPF, p);
    lblDtNascimento = label(QStringLiteral("&Data Nascimento:"), edtDtNascimento, p);
    lblOrgExp = label(QStringLiteral("Or&g. Expeditor:"), edtOrgExp, p);
    lblRG = label(QStringLiteral("&RG:"), edtRG, p);
    lblDtEmissaoRG = label(QStringLiteral("Dt. Emi&ssão:"), edtDtEmissaoRG, p);

    row(grid, label(QStringLiteral("Código:"), edtCodCli, p), {edtCodCli});
    row(grid, lblCNPJ, {edtCNPJ});
    row(grid, lblIE, {edtIE});
    row(grid, lblCPF, {edtCPF});
    row(grid, lblDtNascimento, {edtDtNascimento});
    row(grid, label(QStringLiteral("Tip&o:"), rbJuridica, p), {rbJuridica, rbFisica});
    row(grid, lblOrgExp, {edtOrgExp});
    row(grid, lblRG, {edtRG});
    row(grid, lblDtEmissaoRG, {edtDtEmissaoRG});
    row(grid, label(QStringLiteral("&Nome:"), edtCliente, p), {edtCliente}, true);
    row(grid, label(QStringLiteral("&Endereço:"), edtEndereco, p), {edtEndereco}, true);
    row(grid, label(QStringLiteral("&Bairro:"), edtBairro, p),
          {edtBairro, label(QStringLiteral("C&idade:"), edtCidade, p), edtCidade,
           label(QStringLiteral("&UF"), edtUF, p), edtUF});
    row(grid, label(QStringLiteral("Co&mplemento:"), edtComplemento, p), {edtComplemento}, true);
    row(grid, label(QStringLiteral("CE&P:"), edtCEP, p),
          {edtCEP, label(QStringLiteral("Telefone &1:"), edtTel1, p), edtTel1,
           label(QStringLiteral("Telefone &2:"), edtTel2, p), edtTel2,
           label(QStringLiteral("Telefone &3:"), edtTel3, p), edtTel3});
    row(grid, label(QStringLiteral("Est&ado Civil:"), rbCasado, p), {rbCasado, rbSolteiro});
    row(grid, label(QStringLiteral("Se&xo:"), rbFeminino, p), {rbFeminino, rbMasculino});
    // An empty stretching row under the last one keeps the rows packed at the top of the page.
    grid->setRowStretch(grid->rowCount(), 1);
    // The fields keep their place whichever kind's captions are shown.
    grid->setColumnMinimumWidth(0, lblIE->sizeHint().width());

    // Tab order: name, code, address, district, city, UF, complement, CEP, the telephones, CNPJ, state
    // registration, CPF, birth date, issuing body, RG, issue date, type, marital status, sex.
    const QList<QWidget *> ordem = {edtCliente, edtCodCli, edtEndereco, edtBairro, edtCidade, edtUF,
                                    edtComplemento, edtCEP, edtTel1, edtTel2, edtTel3, edtCNPJ, edtIE, edtCPF,
                                    edtDtNascimento, edtOrgExp, edtRG, edtDtEmissaoRG, rbJuridica, rbFisica,
                                    rbCasado, rbSolteiro, rbFeminino, rbMasculino};
    // The order starts at the name, so Tab from the name reaches the code only by position; the
    // code itself takes no focus.
    Forms::setTabOrder(p, ordem);

    RecordBinder *b = binder();
    b->bindInteger(edtCodCli, QStringLiteral("codcli"));
    b->bindText(edtCNPJ, QStringLiteral("cnpj"));
    b->bindText(edtIE, QStringLiteral("ie"));
    b->bindText(edtCPF, QStringLiteral("cpf"));
    b->bindText(edtDtNascimento, QStringLiteral("dtnascimento"));
    // Each radio group stores the value at the same position as its button, for example rbJuridica
    // writes PESSOA JURIDICA and rbMasculino writes M.
    b->bindRadio(rgTipoFJ, QStringLiteral("tipofj"), {PessoaJuridica, PessoaFisica});
    b->bindText(edtOrgExp, QStringLiteral("orgexp"));
    b->bindText(edtRG, QStringLiteral("rg"));
    b->bindText(edtDtEmissaoRG, QStringLiteral("dtemissaorg"));
    b->bindText(edtCliente, QStringLiteral("cliente"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtUF, QStringLiteral("uf"));
    b->bindText(edtComplemento, QStringLiteral("complemento"));
    b->bindText(edtCEP, QStringLiteral("cep"));
    b->bindText(edtTel1, QStringLiteral("tel1"));
    b->bindText(edtTel2, QStringLiteral("tel2"));
    b->bindText(edtTel3, QStringLiteral("tel3"));
    b->bindRadio(rgEstadoCivil, QStringLiteral("estadocivil"), {QStringLiteral("CASADO"), QStringLiteral("SOLTEIRO")});
    b->bindRadio(rgSexo, QStringLiteral("sexo"), {QStringLiteral("F"), QStringLiteral("M")});

    // These controls are enabled only while inserting or editing (see stateChanged); the code box
    // is not among them.
    m_controls = {edtCNPJ, edtIE, edtCPF, edtDtNascimento, rbJuridica, rbFisica, edtOrgExp, edtRG, edtDtEmissaoRG,
                   edtCliente, edtEndereco, edtBairro, edtCidade, edtUF, edtComplemento, edtCEP, edtTel1, edtTel2,
                   edtTel3, rbCasado, rbSolteiro, rbFeminino, rbMasculino};
}

void TfrmCadastroClientes::buildNotesPage()
{
    tsObservacoes = new QWidget;
    tsObservacoes->setObjectName(QStringLiteral("tsObservacoes"));
    // Inserted at index 1, so the notes page comes right after the first tab.
    pages()->insertTab(1, tsObservacoes, QStringLiteral("Observações"));
    auto *v = new QVBoxLayout(tsObservacoes);
    lcbCodFunc = named(new QComboBox(tsObservacoes), "lcbCodFunc", 360);
    memObs = named(new QPlainTextEdit(tsObservacoes), "memObs");
    auto *linhaProdutor = new QHBoxLayout;
    linhaProdutor->addWidget(label(QStringLiteral("&Produtor:"), lcbCodFunc, tsObservacoes));
    linhaProdutor->addWidget(lcbCodFunc);
    linhaProdutor->addStretch(1);
    v->addLayout(linhaProdutor);
    v->addWidget(label(QStringLiteral("&Observações:"), memObs, tsObservacoes));
    v->addWidget(memObs, 1);

    // The producer combo stores codfunc and shows nome, reading its choices from
    // EmployeeStatements::LookUp; the constructor's ReloadOnClick reads them again on each click.
    binder()->bindLookup(lcbCodFunc, QStringLiteral("codfunc"), EmployeeStatements::LookUp, {},
                         QStringLiteral("codfunc"), QStringLiteral("nome"));
    binder()->bindText(memObs, QStringLiteral("obs"));
    // The producer look-up stays enabled while browsing; the notes follow the record page.
    m_controls << memObs;
}

void TfrmCadastroClientes::buildFilters()
{
    // The object name is set here because the search box belongs to the base window's panel.
    searchBox()->setObjectName(QStringLiteral("edtlocalizacliente"));
    rgFiltros = named(new QGroupBox(QStringLiteral("Filtros"), searchPanel()), "rgFiltros");
    grpFiltros = radioItems(rgFiltros, QStringLiteral("rbFiltro"),
                        {QStringLiteral("Cliente"), QStringLiteral("CPF"), QStringLiteral("CNPJ")});
    // The group is added to the panel's existing layout, after the prompt and the search box.
    searchPanel()->layout()->addWidget(rgFiltros);
    // Choosing a filter by any means (a click, the keyboard, an assistive tool) applies it and runs the
    // list; clicking the one already chosen gives the search box back.
    connect(grpFiltros, &QButtonGroup::idToggled, this, [this](int filter, bool checked) {
        // applyFilter checks the chosen button, which toggles it again; by then m_filter already
        // equals the id, so this handler does not run applyFilter a second time.
        if (checked && filter != m_filter)
            rgFiltrosClick(filter);
    });
    connect(grpFiltros, &QButtonGroup::idClicked, this, [this](int filter) {
        // Clicking the filter already chosen toggles nothing, so applyFilter is called directly to
        // re-enable the search box and reset its prompt, without re-running the list.
        if (filter == m_filter)
            applyFilter(filter);
    });
}

bool TfrmCadastroClientes::editing() const
{
    // Only these two states leave a row pending; the document checks and the record controls
    // depend on this.
    return state() == Inserting || state() == Editing;
}

void TfrmCadastroClientes::rgFiltrosClick(int filter)
{
    // The list is re-run only when the id was in range and the filter was applied.
    if (applyFilter(filter))
        refreshList();
}

bool TfrmCadastroClientes::applyFilter(int filter)
{
    static const QStringList prompts = {QStringLiteral("Digite o nome do Cliente desejado:"),
                                        QStringLiteral("Digite o CPF do Cliente desejado:"),
                                        QStringLiteral("Digite o CNPJ do Cliente desejado:")};
    // An id outside 0..2 returns false and leaves the filter, the prompt and the search box
    // unchanged.
    if (filter < 0 || filter >= prompts.size())
        return false;
    m_filter = Filter(filter);
    // The button is checked only if it is not checked yet, so a filter applied from code shows as
    // chosen.
    if (QAbstractButton *rb = grpFiltros->button(filter); rb && !rb->isChecked())
        rb->setChecked(true);
    prompt()->setText(prompts.at(filter));
    searchBox()->setEnabled(true);
    // Focus goes into the search box only when the list page is on screen, so building the window,
    // or a filter applied while another page is shown, does not take the focus.
    if (isVisible() && pages()->currentWidget() == listPage())
        searchBox()->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfrmCadastroClientes::edtlocalizaclienteExit()
{
    // A filter must be chosen again before typing another search.
    searchBox()->setEnabled(false);
}

ListQuery TfrmCadastroClientes::searchStatement(const QString &typed) const
{
    // m_filter indexes the matched column: 0 is cliente, 1 is cpf and 2 is cnpj, the same order as
    // the filter buttons and the prompts.
    static const QStringList columns = {QStringLiteral("cliente"), QStringLiteral("cpf"), QStringLiteral("cnpj")};
    return ClientStatements::search(columns.at(m_filter), typed);
}

void TfrmCadastroClientes::setDefaults()
{
    // A new client gets today's date from the system service and starts as PESSOA FISICA.
    table()->setValue(QStringLiteral("dtcadastro"), SystemServices::instance().now().date());
    table()->setValue(QStringLiteral("tipofj"), PessoaFisica);
}

void TfrmCadastroClientes::stateChanged()
{
    // The record controls follow the state, and the kind is then reapplied because visibility and
    // clearing depend on the row loaded now.
    const bool ativos = editing();
    for (QWidget *w : std::as_const(m_controls))
        w->setEnabled(ativos);
    rgTipoFJClick();
}

void TfrmCadastroClientes::rgTipoFJClick()
{
    const bool juridica = rbJuridica->isChecked();
    const bool fisica = rbFisica->isChecked();
    // A row of no known kind shows every document and loses none; with no row the page shows a
    // person's documents, the kind a new client starts as.
    const bool semTipo = !juridica && !fisica && !table()->isEmpty();
    // Four cases. Jurídica shows only CNPJ and IE, física shows only the CPF, birth-date,
    // issuing-body, RG and issue-date group, neither kind with a row shows both groups, and
    // neither kind with no row shows only the física group.
    const bool mostraPJ = juridica || semTipo;
    const bool mostraPF = !juridica;
    for (QWidget *w : {static_cast<QWidget *>(lblCNPJ), static_cast<QWidget *>(edtCNPJ),
                       static_cast<QWidget *>(lblIE), static_cast<QWidget *>(edtIE)})
        w->setVisible(mostraPJ);
    for (QWidget *w : {static_cast<QWidget *>(lblCPF), static_cast<QWidget *>(edtCPF),
                       static_cast<QWidget *>(lblDtNascimento), static_cast<QWidget *>(edtDtNascimento),
                       static_cast<QWidget *>(lblOrgExp), static_cast<QWidget *>(edtOrgExp),
                       static_cast<QWidget *>(lblRG), static_cast<QWidget *>(edtRG),
                       static_cast<QWidget *>(lblDtEmissaoRG), static_cast<QWidget *>(edtDtEmissaoRG)})
        w->setVisible(mostraPF);
    // Choosing a kind empties some of the other kind's widgets: jurídica empties CPF, RG and the
    // RG issue date, and física empties CNPJ and IE. The birth date and the issuing body are
    // hidden but keep their text.
    if (juridica) {
        edtCPF->clear();
        edtRG->clear();
        edtDtEmissaoRG->clear();
    } else if (fisica) {
        edtCNPJ->clear();
        edtIE->clear();
    }
}

bool TfrmCadastroClientes::heldByAnother(const QString &column, const QString &value) const
{
    // While inserting, the row has no saved key, so a null key is passed; otherwise the current
    // codcli is passed along with the column and value to DuplicateCheck.
    const QVariant codcli = table()->key();
    return DuplicateCheck::heldByAnother(QStringLiteral("cadcliente"), column, QStringLiteral("codcli"), value,
                                         state() != Inserting ? codcli : QVariant());
}

bool TfrmCadastroClientes::checkDuplicate(const QString &column, const QString &value, const QString &warning)
{
    bool free = false;
    try {
        // A failing query shows the error and returns false without changing Salvar.
        free = !heldByAnother(column, value);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return false;
    }
    if (!free)
        Msg::warning(this, warning);
    // Salvar follows the result of the last check run, so the value is free exactly when Salvar
    // becomes enabled here.
    btnSalvar()->setEnabled(free);
    return free;
}

void TfrmCadastroClientes::askToCorrect(MaskedEdit *edt, const QString &question)
{
    // Yes sends the focus back to the field for correction, and no clears the field.
    if (Msg::question(this, question))
        edt->setFocus(Qt::OtherFocusReason);
    else
        edt->clear();
}

void TfrmCadastroClientes::edtClienteExit()
{
    if (!editing())
        return;
    // A name of spaces alone trims to empty: Salvar is disabled and the warning is shown.
    const bool temNome = !edtCliente->text().trimmed().isEmpty();
    btnSalvar()->setEnabled(temNome);
    if (!temNome)
        Msg::warning(this, AvisoNome);
}

void TfrmCadastroClientes::checkDocument(MaskedEdit *edt, bool valid, const QString &question,
                                         const QString &column, const QString &warning)
{
    // The check is skipped outside editing and for the hidden document of the other kind.
    if (!editing() || edt->isHidden())
        return;
    if (!valid)
        askToCorrect(edt, question);
    // The duplicate check runs whether or not the value was valid, on the value left after the
    // user's answer.
    checkDuplicate(column, edt->value(), warning);
}

void TfrmCadastroClientes::edtCPFExit()
{
    // The validator's result is converted to bool to decide whether to ask for a correction.
    checkDocument(edtCPF, bool(Validador::cpf(edtCPF->value())),
                      QStringLiteral("O CPF informado está incorreto. Deseja corrigí-lo agora?"), QStringLiteral("cpf"),
                      AvisoCPF);
}

void TfrmCadastroClientes::edtCNPJExit()
{
    checkDocument(edtCNPJ, bool(Validador::cnpj(edtCNPJ->value())),
                      QStringLiteral("O CNPJ informado está incorreto. Deseja corrigí-lo agora?"),
                  QStringLiteral("cnpj"), AvisoCNPJ);
}

void TfrmCadastroClientes::edtRGExit()
{
    if (!editing() || edtRG->isHidden())
        return;
    // The RG has no format check, only the uniqueness check, and it uses the field's raw text.
    checkDuplicate(QStringLiteral("rg"), edtRG->text(), AvisoRG);
}

bool TfrmCadastroClientes::beforeSave()
{
    // Salvar is reached without leaving the fields too (a click on the toolbar keeps the focus where it
    // is), and the checks of the fields left last decide the button: the name and the uniqueness of the
    // documents are checked once more here.
    if (table()->value(QStringLiteral("cliente")).toString().trimmed().isEmpty()) {
        Msg::warning(this, AvisoNome);
        edtCliente->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // All three documents are checked whatever the kind, each with its own warning and the field
    // to focus.
    const struct {
        const char *coluna;
        const QString &aviso;
        QWidget *campo;
    } documentos[] = {{"cpf", AvisoCPF, edtCPF}, {"cnpj", AvisoCNPJ, edtCNPJ}, {"rg", AvisoRG, edtRG}};
    for (const auto &d : documentos)
        if (heldByAnother(QLatin1String(d.coluna), table()->value(QLatin1String(d.coluna)).toString())) {
            Msg::warning(this, d.aviso);
            // A hidden field cannot take the focus, so only the warning is shown for it.
            if (d.campo->isVisible())
                d.campo->setFocus(Qt::OtherFocusReason);
            return false;
        }

    // A client saved without an issue date gets the day of saving; a blank date mask counts as empty.
    QString emissao = edtDtEmissaoRG->displayText();
    emissao.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (Fmt::isBlankMasked(emissao))
        emissao.clear();
    // Fewer than five characters left counts as no date; for example "12/3" has four and is
    // replaced with today's date.
    if (emissao.size() < 5)
        table()->setValue(QStringLiteral("dtemissaorg"), SystemServices::instance().now().date());
    return true;
}

void TfrmCadastroClientes::deleteDeclined()
{
    // The pending change is dropped; the client stays open for changing.
    table()->cancel();
    // cancel drops the pending values first, and edit then reopens the same row, so the user goes
    // on editing its stored values.
    table()->edit();
    Msg::information(this, QStringLiteral("Operação abortada com sucesso."), QStringLiteral("Atenção"));
}
