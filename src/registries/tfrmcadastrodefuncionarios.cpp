#include "tfrmcadastrodefuncionarios.h"
#include "formulario.h"
#include "relacaofuncionarios.h"
#include "platform/report/report.h"
#include "platform/report/reportoutputdialog.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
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

using namespace Formulario;

namespace {

RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Prestadores de Funcionários");
    c.table = QStringLiteral("cadfunc");
    c.keyColumn = QStringLiteral("codfunc");
    c.nameColumn = QStringLiteral("nome");
    c.listSelect = QStringLiteral("select * from cadfunc");
    // The key breaks ties between equal names, so that the list's pages follow each other.
    c.orderBy = QStringLiteral("order by nome, codfunc");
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
class NegritoComFoco : public QObject
{
public:
    explicit NegritoComFoco(QWidget *w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            auto *w = static_cast<QWidget *>(watched);
            QFont f = w->font();
            f.setBold(event->type() == QEvent::FocusIn);
            w->setFont(f);
        }
        return false;
    }
};

}

TfrmCadastroDeFuncionarios::TfrmCadastroDeFuncionarios(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    montarDetalhes();
    montarListagem();

    // Employees are never deleted.
    btnExcluir()->hide();

    // The window enables the record controls itself; the key and the registration date are shown only.
    binder()->setAutoReadOnly(false);
    edtCodFunc->setReadOnly(true);
    edtDtCadastro->setReadOnly(true);

    connect(tabela(), &RecordTable::currentChanged, this, &TfrmCadastroDeFuncionarios::rgRecebeComissaoClick);
    connect(rgRecebeComissao, &QButtonGroup::buttonToggled, this,
            &TfrmCadastroDeFuncionarios::rgRecebeComissaoClick);
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int) {
        if (paginas()->currentWidget() == pagDetalhes())
            rgRecebeComissaoClick();
    });

    resize(960, 620);
    // The record page opens on the first employee, read-only.
    tabela()->first();
    aplicarTipo(TipoAtivo);
    iniciar();
}

void TfrmCadastroDeFuncionarios::montarDetalhes()
{
    QWidget *p = pagDetalhes();
    auto *grid = new QGridLayout(p);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);

    edtCodFunc = nomeado(new QLineEdit(p), "edtCodFunc", 100);
    edtCodFunc->setFocusPolicy(Qt::NoFocus);
    rbComissionadoSim = nomeado(new QRadioButton(QStringLiteral("Sim"), p), "rbComissionadoSim");
    rbComissionadoNao = nomeado(new QRadioButton(QStringLiteral("Não"), p), "rbComissionadoNao");
    rgRecebeComissao = grupo(this, QStringLiteral("rgRecebeComissao"), {rbComissionadoSim, rbComissionadoNao});
    auto *rbMasculino = nomeado(new QRadioButton(QStringLiteral("Masculino"), p), "rbMasculino");
    auto *rbFeminino = nomeado(new QRadioButton(QStringLiteral("Feminino"), p), "rbFeminino");
    rgSexo = grupo(this, QStringLiteral("rgSexo"), {rbMasculino, rbFeminino});

    gbComissao = nomeado(new QGroupBox(QStringLiteral("Percentuais de Comissão:"), p), "gbComissao");
    edtPercComiss = nomeado(new QLineEdit(gbComissao), "edtPercComiss", 80);
    edtPercComissRCF = nomeado(new QLineEdit(gbComissao), "edtPercComissRCF", 80);
    edtPercComissAPP = nomeado(new QLineEdit(gbComissao), "edtPercComissAPP", 80);
    edtPercComiss24hs = nomeado(new QLineEdit(gbComissao), "edtPercComiss24hs", 80);
    auto *comissao = new QHBoxLayout(gbComissao);
    comissao->setContentsMargins(8, 4, 8, 6);
    comissao->setSpacing(6);
    comissao->addWidget(rotulo(QStringLiteral("% &Comissão"), edtPercComiss, gbComissao));
    comissao->addWidget(edtPercComiss);
    comissao->addSpacing(12);
    comissao->addWidget(rotulo(QStringLiteral("% Comissão &RCF"), edtPercComissRCF, gbComissao));
    comissao->addWidget(edtPercComissRCF);
    comissao->addSpacing(12);
    comissao->addWidget(rotulo(QStringLiteral("% Comissão &APP"), edtPercComissAPP, gbComissao));
    comissao->addWidget(edtPercComissAPP);
    comissao->addSpacing(12);
    comissao->addWidget(rotulo(QStringLiteral("% Comissão 2&4hs"), edtPercComiss24hs, gbComissao));
    comissao->addWidget(edtPercComiss24hs);
    comissao->addStretch(1);

    rbAtivoSim = nomeado(new QRadioButton(QStringLiteral("Sim"), p), "rbAtivoSim");
    rbAtivoNao = nomeado(new QRadioButton(QStringLiteral("Não"), p), "rbAtivoNao");
    rgAtivo = grupo(this, QStringLiteral("rgAtivo"), {rbAtivoSim, rbAtivoNao});

    edtNome = nomeado(new UpperLineEdit(50, p), "edtNome");
    edtEndereco = nomeado(new UpperLineEdit(50, p), "edtEndereco");
    edtBairro = nomeado(new UpperLineEdit(30, p), "edtBairro", 240);
    edtCidade = nomeado(new UpperLineEdit(30, p), "edtCidade", 240);
    edtCep = nomeado(new MaskedEdit(Masks::Cep, p), "edtCep", 90);
    edtCpf = nomeado(new MaskedEdit(Masks::Cpf, p), "edtCpf", 130);
    edtIdentidade = nomeado(new UpperLineEdit(20, p), "edtIdentidade", 150);
    edtCtps = nomeado(new UpperLineEdit(15, p), "edtCtps", 130);
    edtPis = nomeado(new UpperLineEdit(20, p), "edtPis", 150);
    edtTitulo = nomeado(new UpperLineEdit(20, p), "edtTitulo", 150);
    edtReservista = nomeado(new UpperLineEdit(20, p), "edtReservista", 150);
    edtSro = nomeado(new UpperLineEdit(10, p), "edtSro", 100);
    edtDtNascimento = nomeado(new DateEdit(p), "edtDtNascimento", 100);
    edtDtAdmissao = nomeado(new DateEdit(p), "edtDtAdmissao", 100);
    edtDtDemissao = nomeado(new DateEdit(p), "edtDtDemissao", 100);
    edtDtCadastro = nomeado(new DateEdit(p), "edtDtCadastro", 100);
    edtFuncao = nomeado(new UpperLineEdit(50, p), "edtFuncao", 360);
    edtTel1 = nomeado(new MaskedEdit(Masks::Phone, p), "edtTel1", 110);
    edtTel2 = nomeado(new MaskedEdit(Masks::Phone, p), "edtTel2", 110);
    edtTel3 = nomeado(new MaskedEdit(Masks::Phone, p), "edtTel3", 110);

    linha(grid, rotulo(QStringLiteral("Código:"), edtCodFunc, p), {edtCodFunc});
    linha(grid, rotulo(QStringLiteral("Co&missionado:"), rbComissionadoSim, p), {rbComissionadoSim, rbComissionadoNao});
    linha(grid, rotulo(QStringLiteral("Se&xo:"), rbMasculino, p), {rbMasculino, rbFeminino});
    grid->addWidget(gbComissao, grid->rowCount(), 0, 1, 2);
    linha(grid, rotulo(QStringLiteral("A&tivo:"), rbAtivoSim, p), {rbAtivoSim, rbAtivoNao});
    linha(grid, rotulo(QStringLiteral("&Nome:"), edtNome, p), {edtNome}, true);
    linha(grid, rotulo(QStringLiteral("&Endereço:"), edtEndereco, p), {edtEndereco}, true);
    linha(grid, rotulo(QStringLiteral("&Bairro:"), edtBairro, p),
          {edtBairro, rotulo(QStringLiteral("C&idade:"), edtCidade, p), edtCidade});
    linha(grid, rotulo(QStringLiteral("Ce&p:"), edtCep, p),
          {edtCep, rotulo(QStringLiteral("CP&F:"), edtCpf, p), edtCpf,
           rotulo(QStringLiteral("I&dentidade:"), edtIdentidade, p), edtIdentidade,
           rotulo(QStringLiteral("CTP&S:"), edtCtps, p), edtCtps});
    linha(grid, rotulo(QStringLiteral("PIS:"), edtPis, p),
          {edtPis, rotulo(QStringLiteral("Tít&ulo Eleitor:"), edtTitulo, p), edtTitulo,
           rotulo(QStringLiteral("Reser&vista:"), edtReservista, p), edtReservista,
           rotulo(QStringLiteral("SR&O:"), edtSro, p), edtSro});
    linha(grid, rotulo(QStringLiteral("Data Nascimento:"), edtDtNascimento, p),
          {edtDtNascimento, rotulo(QStringLiteral("Data Admissão:"), edtDtAdmissao, p), edtDtAdmissao,
           rotulo(QStringLiteral("Data Demissão:"), edtDtDemissao, p), edtDtDemissao,
           rotulo(QStringLiteral("Data Cadastro:"), edtDtCadastro, p), edtDtCadastro});
    linha(grid, rotulo(QStringLiteral("Função:"), edtFuncao, p), {edtFuncao});
    linha(grid, rotulo(QStringLiteral("Telefone &1:"), edtTel1, p),
          {edtTel1, rotulo(QStringLiteral("Telefone &2:"), edtTel2, p), edtTel2,
           rotulo(QStringLiteral("Telefone &3:"), edtTel3, p), edtTel3});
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
    ordemDeTabulacao(p, ordem);

    RecordBinder *b = binder();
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

    m_controles = {edtCodFunc, rbComissionadoSim, rbComissionadoNao, rbMasculino, rbFeminino, gbComissao,
                   rbAtivoSim, rbAtivoNao, edtNome, edtEndereco, edtBairro, edtCidade, edtCep, edtCpf,
                   edtIdentidade, edtCtps, edtPis, edtTitulo, edtReservista, edtSro, edtDtNascimento,
                   edtDtAdmissao, edtDtDemissao, edtDtCadastro, edtFuncao, edtTel1, edtTel2, edtTel3};
}

void TfrmCadastroDeFuncionarios::montarListagem()
{
    edtPesquisa()->setObjectName(QStringLiteral("edtBuscaFuncionario"));
    new NegritoComFoco(edtPesquisa());

    rgTipo = nomeado(new QGroupBox(QStringLiteral("Tipo:"), painelPesquisa()), "rgTipo");
    grpTipo = opcoes(rgTipo, QStringLiteral("rbTipo"),
                     {QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"), painelPesquisa());
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnImprimir->setAutoDefault(false);
    btnImprimir->setMinimumWidth(130);
    painelPesquisa()->layout()->addWidget(rgTipo);
    painelPesquisa()->layout()->addWidget(btnImprimir);

    connect(grpTipo, &QButtonGroup::idClicked, this, &TfrmCadastroDeFuncionarios::rgTipoClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmCadastroDeFuncionarios::btnImprimirClick);
}

void TfrmCadastroDeFuncionarios::rgTipoClick(int tipo)
{
    if (aplicarTipo(tipo))
        atualizarLista();
}

bool TfrmCadastroDeFuncionarios::aplicarTipo(int tipo)
{
    static const QStringList legendas = {QStringLiteral("Imprimir Ativos"), QStringLiteral("Imprimir Inativos"),
                                         QStringLiteral("Imprimir Todos")};
    if (tipo < 0 || tipo >= legendas.size())
        return false;
    m_tipo = Tipo(tipo);
    if (QAbstractButton *rb = grpTipo->button(tipo); rb && !rb->isChecked())
        rb->setChecked(true);
    btnImprimir->setText(legendas.at(tipo));
    return true;
}

QString TfrmCadastroDeFuncionarios::comandoPesquisa(const QString &texto, QVariantList *values) const
{
    QStringList condicoes;
    if (!texto.isEmpty()) {
        condicoes << QStringLiteral("nome like ?") + Sql::likeEscape();
        *values << Sql::likePrefix(texto);
    }
    if (m_tipo == TipoAtivo)
        condicoes << QStringLiteral("ativo = 'S'");
    else if (m_tipo == TipoInativo)
        condicoes << QStringLiteral("ativo = 'N'");
    QString sql = config().listSelect;
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    return sql + QLatin1Char(' ') + config().orderBy;
}

QString TfrmCadastroDeFuncionarios::comandoLista() const
{
    return lista()->query();
}

QVariantList TfrmCadastroDeFuncionarios::valoresLista() const
{
    return lista()->queryValues();
}

std::unique_ptr<Report> TfrmCadastroDeFuncionarios::relatorio() const
{
    return RelacaoFuncionarios::criar(comandoLista(), valoresLista());
}

void TfrmCadastroDeFuncionarios::btnImprimirClick()
{
    try {
        std::unique_ptr<Report> r = relatorio();
        ReportOutputDialog::run(this, *r);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmCadastroDeFuncionarios::valoresPadrao()
{
    tabela()->setValue(QStringLiteral("comissaoespecial"), 0.0);
    tabela()->setValue(QStringLiteral("ativo"), QStringLiteral("S"));
    tabela()->setValue(QStringLiteral("recebecomissao"), QStringLiteral("N"));
}

bool TfrmCadastroDeFuncionarios::antesDeSalvar()
{
    if (tabela()->value(QStringLiteral("ativo")).toString().trimmed().isEmpty())
        tabela()->setValue(QStringLiteral("ativo"), QStringLiteral("S"));
    return true;
}

void TfrmCadastroDeFuncionarios::aposSalvar()
{
    // The record page shows nothing until a row is opened again.
    tabela()->close();
}

void TfrmCadastroDeFuncionarios::estadoMudou()
{
    const bool ativos = estado() == Inserindo || estado() == Alterando;
    for (QWidget *w : std::as_const(m_controles))
        w->setEnabled(ativos);
    rgRecebeComissaoClick();
}

void TfrmCadastroDeFuncionarios::rgRecebeComissaoClick()
{
    // The percentages keep their values while the group is hidden.
    gbComissao->setVisible(rbComissionadoSim->isChecked());
}
