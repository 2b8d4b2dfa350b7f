/*
 * Builds the employee registry window, in which employees are never deleted. The constructor
 * builds the record page and the list-page extras, a Tipo filter and a print button. It hides
 * Excluir and turns off the binder's automatic read-only, so that stateChanged enables the record
 * controls itself. m_kind, set only through applyKind, is shared by the search statement and the
 * caption of the print button. Printing builds a RelacaoFuncionarios report from the query and
 * values the list last ran. The commission group is shown only while Comissionado is Sim, and this
 * is checked again on a row change, a toggle, a switch to the record page and a state change.
 */
#include "tfrmcadastrodefuncionarios.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "relacaofuncionarios.h"
#include "data/employeestatements.h"
#include "platform/report/report.h"
#include "platform/report/reportoutputdialog.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Forms;

namespace {

RegistryWindow::Config configuration()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Prestadores de Funcionários");
    c.table = QStringLiteral("cadfunc");
    c.keyColumn = QStringLiteral("codfunc");
    c.nameColumn = QStringLiteral("nome");
    // The list comes from EmployeeStatements. Typed searches go through searchStatement, which
    // adds the current kind.
    c.listSelect = EmployeeStatements::Select;
    c.orderBy = EmployeeStatements::Order;
    c.searchPrompt = QStringLiteral("Digite um nome do Funcionário: ");
    c.gridColumns = {{QStringLiteral("codfunc"), QStringLiteral("Código"), ListModel::Integer, 60},
                     {QStringLiteral("nome"), QStringLiteral("Nome"), ListModel::Text, 240},
                     {QStringLiteral("endereco"), QStringLiteral("Endereço"), ListModel::Text, 220},
                     {QStringLiteral("bairro"), QStringLiteral("Bairro"), ListModel::Text, 140},
                     {QStringLiteral("cidade"), QStringLiteral("Cidade"), ListModel::Text, 140},
                     {QStringLiteral("cep"), QStringLiteral("Cep"), ListModel::Text, 85},
                     {QStringLiteral("cpf"), QStringLiteral("Cpf"), ListModel::Text, 110},
                     {QStringLiteral("identidade"), QStringLiteral("Identidade"), ListModel::Text, 110},
                     {QStringLiteral("ctps"), QStringLiteral("CTPS"), ListModel::Text, 100},
                     {QStringLiteral("pis"), QStringLiteral("PIS"), ListModel::Text, 110},
                     {QStringLiteral("titulo"), QStringLiteral("Tíitulo de Eleitor"), ListModel::Text, 120},
                     {QStringLiteral("reservista"), QStringLiteral("Reservista"), ListModel::Text, 110},
                     {QStringLiteral("sro"), QStringLiteral("SRO"), ListModel::Text, 80},
                     {QStringLiteral("dtnascimento"), QStringLiteral("Dt. Nascimento"), ListModel::Date, 100},
                     {QStringLiteral("dtadmissao"), QStringLiteral("Dt. Admissão"), ListModel::Date, 100},
                     {QStringLiteral("dtdemissao"), QStringLiteral("Dt. Demissão"), ListModel::Date, 100},
                     {QStringLiteral("sexo"), QStringLiteral("Sexo"), ListModel::Text, 45},
                     {QStringLiteral("funcao"), QStringLiteral("Função"), ListModel::Text, 160},
                     {QStringLiteral("dtcadastro"), QStringLiteral("Dt. Cadastro"), ListModel::Date, 100}};
    return c;
}

// Bold while the control holds the focus (the focus colour paints it yellow), regular otherwise.
class BoldWhileFocused : public QObject
{
public:
    // The filter is parented to the widget, so it is destroyed with it.
    explicit BoldWhileFocused(QWidget *w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            auto *w = static_cast<QWidget *>(watched);
            QFont f = w->font();
            f.setBold(event->type() == QEvent::FocusIn);
            w->setFont(f);
        }
        // Returning false lets the widget still handle the focus event after the font change.
        return false;
    }
};

}

TfrmCadastroDeFuncionarios::TfrmCadastroDeFuncionarios(QWidget *parent) : RegistryWindow(configuration(), parent)
{
    buildDetailsPage();
    buildListPage();

    // Employees are never deleted.
    btnExcluir()->hide();

    // The window enables the record controls itself; the key and the registration date are shown only.
    binder()->setAutoReadOnly(false);
    edtCodFunc->setReadOnly(true);
    edtDtCadastro->setReadOnly(true);

    // These three connections keep gbComissao in step with the shown row: a new current row, a
    // Sim/Não toggle (which fires for both buttons, harmlessly, since the slot only reads the
    // state) and a switch to the record page.
    connect(table(), &RecordTable::currentChanged, this, &TfrmCadastroDeFuncionarios::rgRecebeComissaoClick);
    connect(rgRecebeComissao, &QButtonGroup::buttonToggled, this,
            &TfrmCadastroDeFuncionarios::rgRecebeComissaoClick);
    connect(pages(), &QTabWidget::currentChanged, this, [this](int) {
        if (pages()->currentWidget() == detailsPage())
            rgRecebeComissaoClick();
    });

    resize(960, 620);
    // The record page opens on the first employee, read-only.
    table()->first();
    applyKind(EmployeeStatements::Active);
    initialize();
}

void TfrmCadastroDeFuncionarios::buildDetailsPage()
{
    QWidget *p = detailsPage();
    auto *grid = new QGridLayout(p);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);

    edtCodFunc = named(new QLineEdit(p), "edtCodFunc", 100);
    // The code box never takes the focus, even though it appears in the tab order below.
    edtCodFunc->setFocusPolicy(Qt::NoFocus);
    rbComissionadoSim = named(new QRadioButton(QStringLiteral("Sim"), p), "rbComissionadoSim");
    rbComissionadoNao = named(new QRadioButton(QStringLiteral("Não"), p), "rbComissionadoNao");
    rgRecebeComissao = buttonGroup(this, QStringLiteral("rgRecebeComissao"), {rbComissionadoSim, rbComissionadoNao});
    auto *rbMasculino = named(new QRadioButton(QStringLiteral("Masculino"), p), "rbMasculino");
    auto *rbFeminino = named(new QRadioButton(QStringLiteral("Feminino"), p), "rbFeminino");
    rgSexo = buttonGroup(this, QStringLiteral("rgSexo"), {rbMasculino, rbFeminino});

    // gbComissao is in m_controls, so enabling or disabling the group also covers the four
    // percentage boxes inside it.
    gbComissao = named(new QGroupBox(QStringLiteral("Percentuais de Comissão:"), p), "gbComissao");
    edtPercComiss = named(new QLineEdit(gbComissao), "edtPercComiss", 80);
    edtPercComissRCF = named(new QLineEdit(gbComissao), "edtPercComissRCF", 80);
    edtPercComissAPP = named(new QLineEdit(gbComissao), "edtPercComissAPP", 80);
    edtPercComiss24hs = named(new QLineEdit(gbComissao), "edtPercComiss24hs", 80);
    auto *comissao = new QHBoxLayout(gbComissao);
    comissao->setContentsMargins(8, 4, 8, 6);
    comissao->setSpacing(6);
    comissao->addWidget(label(QStringLiteral("% &Comissão"), edtPercComiss, gbComissao));
    comissao->addWidget(edtPercComiss);
    comissao->addSpacing(12);
    comissao->addWidget(label(QStringLiteral("% Comissão &RCF"), edtPercComissRCF, gbComissao));
    comissao->addWidget(edtPercComissRCF);
    comissao->addSpacing(12);
    comissao->addWidget(label(QStringLiteral("% Comissão &APP"), edtPercComissAPP, gbComissao));
    comissao->addWidget(edtPercComissAPP);
    comissao->addSpacing(12);
    comissao->addWidget(label(QStringLiteral("% Comissão 2&4hs"), edtPercComiss24hs, gbComissao));
    comissao->addWidget(edtPercComiss24hs);
    comissao->addStretch(1);

    rbAtivoSim = named(new QRadioButton(QStringLiteral("Sim"), p), "rbAtivoSim");
    rbAtivoNao = named(new QRadioButton(QStringLiteral("Não"), p), "rbAtivoNao");
    rgAtivo = buttonGroup(this, QStringLiteral("rgAtivo"), {rbAtivoSim, rbAtivoNao});

    edtNome = named(new UpperLineEdit(50, p), "edtNome");
    edtEndereco = named(new UpperLineEdit(50, p), "edtEndereco");
    edtBairro = named(new UpperLineEdit(30, p), "edtBairro", 240);
    edtCidade = named(new UpperLineEdit(30, p), "edtCidade", 240);
    edtCep = named(new MaskedEdit(Masks::Cep, p), "edtCep", 90);
    edtCpf = named(new MaskedEdit(Masks::Cpf, p), "edtCpf", 130);
    edtIdentidade = named(new UpperLineEdit(20, p), "edtIdentidade", 150);
    edtCtps = named(new UpperLineEdit(15, p), "edtCtps", 130);
    edtPis = named(new UpperLineEdit(20, p), "edtPis", 150);
    edtTitulo = named(new UpperLineEdit(20, p), "edtTitulo", 150);
    edtReservista = named(new UpperLineEdit(20, p), "edtReservista", 150);
    edtSro = named(new UpperLineEdit(10, p), "edtSro", 100);
    edtDtNascimento = named(new DateEdit(p), "edtDtNascimento", 100);
    edtDtAdmissao = named(new DateEdit(p), "edtDtAdmissao", 100);
    edtDtDemissao = named(new DateEdit(p), "edtDtDemissao", 100);
    edtDtCadastro = named(new DateEdit(p), "edtDtCadastro", 100);
    edtFuncao = named(new UpperLineEdit(50, p), "edtFuncao", 360);
    edtTel1 = named(new MaskedEdit(Masks::Phone, p), "edtTel1", 110);
    edtTel2 = named(new MaskedEdit(Masks::Phone, p), "edtTel2", 110);
    edtTel3 = named(new MaskedEdit(Masks::Phone, p), "edtTel3", 110);

    row(grid, label(QStringLiteral("Código:"), edtCodFunc, p), {edtCodFunc});
    row(grid, label(QStringLiteral("Co&missionado:"), rbComissionadoSim, p), {rbComissionadoSim, rbComissionadoNao});
    row(grid, label(QStringLiteral("Se&xo:"), rbMasculino, p), {rbMasculino, rbFeminino});
    // The commission group spans both grid columns on a row of its own.
    grid->addWidget(gbComissao, grid->rowCount(), 0, 1, 2);
    row(grid, label(QStringLiteral("A&tivo:"), rbAtivoSim, p), {rbAtivoSim, rbAtivoNao});
    row(grid, label(QStringLiteral("&Nome:"), edtNome, p), {edtNome}, true);
    row(grid, label(QStringLiteral("&Endereço:"), edtEndereco, p), {edtEndereco}, true);
    row(grid, label(QStringLiteral("&Bairro:"), edtBairro, p),
          {edtBairro, label(QStringLiteral("C&idade:"), edtCidade, p), edtCidade});
    row(grid, label(QStringLiteral("Ce&p:"), edtCep, p),
          {edtCep, label(QStringLiteral("CP&F:"), edtCpf, p), edtCpf,
           label(QStringLiteral("I&dentidade:"), edtIdentidade, p), edtIdentidade,
           label(QStringLiteral("CTP&S:"), edtCtps, p), edtCtps});
    row(grid, label(QStringLiteral("PIS:"), edtPis, p),
          {edtPis, label(QStringLiteral("Tít&ulo Eleitor:"), edtTitulo, p), edtTitulo,
           label(QStringLiteral("Reser&vista:"), edtReservista, p), edtReservista,
           label(QStringLiteral("SR&O:"), edtSro, p), edtSro});
    row(grid, label(QStringLiteral("Data Nascimento:"), edtDtNascimento, p),
          {edtDtNascimento, label(QStringLiteral("Data Admissão:"), edtDtAdmissao, p), edtDtAdmissao,
           label(QStringLiteral("Data Demissão:"), edtDtDemissao, p), edtDtDemissao,
           label(QStringLiteral("Data Cadastro:"), edtDtCadastro, p), edtDtCadastro});
    row(grid, label(QStringLiteral("Função:"), edtFuncao, p), {edtFuncao});
    row(grid, label(QStringLiteral("Telefone &1:"), edtTel1, p),
          {edtTel1, label(QStringLiteral("Telefone &2:"), edtTel2, p), edtTel2,
           label(QStringLiteral("Telefone &3:"), edtTel3, p), edtTel3});
    // The stretch row below the last field keeps the fields at the top of the page.
    grid->setRowStretch(grid->rowCount(), 1);

    // Tab order: job title, the dates, SRO, CTPS, identity, military certificate, voter registration,
    // CEP, CPF, PIS, district, address, name, code, city, sex, the telephones, Ativo, the commission
    // group, Comissionado.
    const QList<QWidget *> ordem = {edtFuncao, edtDtNascimento, edtDtAdmissao, edtDtDemissao, edtDtCadastro,
                                    edtSro, edtCtps, edtIdentidade, edtReservista, edtTitulo, edtCep, edtCpf,
                                    edtPis, edtBairro, edtEndereco, edtNome, edtCodFunc, edtCidade, rbMasculino,
                                    rbFeminino, edtTel1, edtTel2, edtTel3, rbAtivoSim, rbAtivoNao, edtPercComiss,
                                    edtPercComissRCF, edtPercComissAPP, edtPercComiss24hs, rbComissionadoSim,
                                    rbComissionadoNao};
    Forms::setTabOrder(p, ordem);

    RecordBinder *b = binder();
    // The stored values line up with the buttons in the order the groups were built: Sim with S
    // and Não with N, Masculino with M and Feminino with F.
    const QStringList simNao = {QStringLiteral("S"), QStringLiteral("N")};
    b->bindInteger(edtCodFunc, QStringLiteral("codfunc"));
    b->bindRadio(rgRecebeComissao, QStringLiteral("recebecomissao"), simNao);
    b->bindRadio(rgSexo, QStringLiteral("sexo"), {QStringLiteral("M"), QStringLiteral("F")});
    b->bindAmount(edtPercComiss, QStringLiteral("perccomiss"));
    b->bindAmount(edtPercComissRCF, QStringLiteral("percomiss_rcf"));
    b->bindAmount(edtPercComissAPP, QStringLiteral("percomiss_app"));
    b->bindAmount(edtPercComiss24hs, QStringLiteral("percomiss_24hs"));
    b->bindRadio(rgAtivo, QStringLiteral("ativo"), simNao);
    b->bindText(edtNome, QStringLiteral("nome"));
    b->bindText(edtEndereco, QStringLiteral("endereco"));
    b->bindText(edtBairro, QStringLiteral("bairro"));
    b->bindText(edtCidade, QStringLiteral("cidade"));
    b->bindText(edtCep, QStringLiteral("cep"));
    b->bindText(edtCpf, QStringLiteral("cpf"));
    b->bindText(edtIdentidade, QStringLiteral("identidade"));
    b->bindText(edtCtps, QStringLiteral("ctps"));
    b->bindText(edtPis, QStringLiteral("pis"));
    b->bindText(edtTitulo, QStringLiteral("titulo"));
    b->bindText(edtReservista, QStringLiteral("reservista"));
    b->bindText(edtSro, QStringLiteral("sro"));
    b->bindText(edtDtNascimento, QStringLiteral("dtnascimento"));
    b->bindText(edtDtAdmissao, QStringLiteral("dtadmissao"));
    b->bindText(edtDtDemissao, QStringLiteral("dtdemissao"));
    b->bindText(edtDtCadastro, QStringLiteral("dtcadastro"));
    b->bindText(edtFuncao, QStringLiteral("funcao"));
    b->bindText(edtTel1, QStringLiteral("tel1"));
    b->bindText(edtTel2, QStringLiteral("tel2"));
    b->bindText(edtTel3, QStringLiteral("tel3"));

    // These are the widgets that stateChanged enables or disables; the list-page controls are not
    // included. edtCodFunc and edtDtCadastro stay read-only when enabled.
    m_controls = {edtCodFunc, rbComissionadoSim, rbComissionadoNao, rbMasculino, rbFeminino, gbComissao,
                   rbAtivoSim, rbAtivoNao, edtNome, edtEndereco, edtBairro, edtCidade, edtCep, edtCpf,
                   edtIdentidade, edtCtps, edtPis, edtTitulo, edtReservista, edtSro, edtDtNascimento,
                   edtDtAdmissao, edtDtDemissao, edtDtCadastro, edtFuncao, edtTel1, edtTel2, edtTel3};
}

void TfrmCadastroDeFuncionarios::buildListPage()
{
    searchBox()->setObjectName(QStringLiteral("edtBuscaFuncionario"));
    new BoldWhileFocused(searchBox());

    rgTipo = named(new QGroupBox(QStringLiteral("Tipo:"), searchPanel()), "rgTipo");
    grpTipo = radioItems(rgTipo, QStringLiteral("rbTipo"),
                     {QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), searchPanel());
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setAutoDefault(false);
    btnImprimir->setMinimumWidth(130);
    searchPanel()->layout()->addWidget(rgTipo);
    searchPanel()->layout()->addWidget(btnImprimir);

    // idToggled also fires for the button being unchecked, so only a newly checked kind counts.
    // When applyKind checks a button itself, m_kind already holds that kind, so this handler does
    // not start a second refresh.
    connect(grpTipo, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
        if (checked && kind != m_kind)
            rgTipoClick(kind);
    });
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmCadastroDeFuncionarios::btnImprimirClick);
}

void TfrmCadastroDeFuncionarios::rgTipoClick(int kind)
{
    // The list is refreshed only for a kind that applyKind accepts.
    if (applyKind(kind))
        refreshList();
}

bool TfrmCadastroDeFuncionarios::applyKind(int kind)
{
    static const QStringList captions = {QStringLiteral("Imprimir Ativos"), QStringLiteral("Imprimir Inativos"),
                                         QStringLiteral("Imprimir Todos")};
    if (kind < 0 || kind >= captions.size())
        return false;
    m_kind = Kind(kind);
    // The button is checked only when it is not checked already, which avoids a needless toggle.
    if (QAbstractButton *rb = grpTipo->button(kind); rb && !rb->isChecked())
        rb->setChecked(true);
    btnImprimir->setText(captions.at(kind));
    return true;
}

ListQuery TfrmCadastroDeFuncionarios::searchStatement(const QString &typed) const
{
    // The typed text is combined with the current kind, so a search in "Ativo" only looks among
    // that kind.
    return EmployeeStatements::search(typed, m_kind);
}

QString TfrmCadastroDeFuncionarios::listStatement() const
{
    // The report uses the list's current query and values, so it prints whatever the last search
    // or kind change selected.
    return list()->query();
}

QVariantList TfrmCadastroDeFuncionarios::listValues() const
{
    return list()->queryValues();
}

std::unique_ptr<Report> TfrmCadastroDeFuncionarios::report() const
{
    return RelacaoFuncionarios::create(listStatement(), listValues());
}

void TfrmCadastroDeFuncionarios::btnImprimirClick()
{
    // Any std::exception raised while building or running the report is shown in a message box
    // instead of escaping the click. The report is freed when the try block ends.
    try {
        std::unique_ptr<Report> r = report();
        ReportOutputDialog::run(this, *r);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmCadastroDeFuncionarios::setDefaults()
{
    // A new row starts as active, with no commission and comissaoespecial at 0, a column with no
    // widget on the page. The "N" keeps the commission group hidden.
    table()->setValue(QStringLiteral("comissaoespecial"), 0.0);
    table()->setValue(QStringLiteral("ativo"), QStringLiteral("S"));
    table()->setValue(QStringLiteral("recebecomissao"), QStringLiteral("N"));
}

bool TfrmCadastroDeFuncionarios::beforeSave()
{
    // A blank ativo is saved as "S". For example, a value of "" or one made only of spaces trims
    // to empty and becomes "S"; "N" is kept.
    if (table()->value(QStringLiteral("ativo")).toString().trimmed().isEmpty())
        table()->setValue(QStringLiteral("ativo"), QStringLiteral("S"));
    return true;
}

void TfrmCadastroDeFuncionarios::afterSave()
{
    // The record page shows nothing until a row is opened again.
    table()->close();
}

void TfrmCadastroDeFuncionarios::stateChanged()
{
    // Record controls are enabled only while inserting or editing; every other state disables all
    // of them.
    const bool ativos = state() == Inserting || state() == Editing;
    for (QWidget *w : std::as_const(m_controls))
        w->setEnabled(ativos);
    // The commission group is checked again, because a state change can bring in a row whose
    // Comissionado differs.
    rgRecebeComissaoClick();
}

void TfrmCadastroDeFuncionarios::rgRecebeComissaoClick()
{
    // The percentages keep their values while the group is hidden.
    gbComissao->setVisible(rbComissionadoSim->isChecked());
}
