#include "tfrmcadastroclientes.h"
#include "formulario.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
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

using namespace Formulario;

namespace {

const QString PessoaJuridica = QStringLiteral("PESSOA JURIDICA");
const QString PessoaFisica = QStringLiteral("PESSOA FISICA");
const QString AvisoNome = QStringLiteral("Não posso salvar um cadastro sem conter o nome do cliente.");
const QString AvisoCPF = QStringLiteral("Já existe esse cliente cadastrado com esse CPF.");
const QString AvisoCNPJ = QStringLiteral("Já existe esse cliente cadastrado com esse CNPJ.");
const QString AvisoRG = QStringLiteral("Já existe esse cliente cadastrado com esse RG.");

RegistryWindow::Config configuracao()
{
    RegistryWindow::Config c;
    c.caption = QStringLiteral("Cadastro de Clientes");
    c.table = QStringLiteral("cadcliente");
    c.keyColumn = QStringLiteral("codcli");
    c.nameColumn = QStringLiteral("cliente");
    c.listSelect = QStringLiteral("select * from cadcliente");
    // The key breaks ties between equal names, so that the list's pages follow each other.
    c.orderBy = QStringLiteral("order by cliente, codcli");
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
    return c;
}

// Re-reads a look-up list when the mouse opens it, so that rows added meanwhile appear.
class RelerAoClicar : public QObject
{
public:
    RelerAoClicar(QComboBox *combo, std::function<void()> reler) : QObject(combo), m_reler(std::move(reler))
    {
        combo->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_reler();
        return false;
    }
private:
    std::function<void()> m_reler;
};

}

TfrmCadastroClientes::TfrmCadastroClientes(QWidget *parent) : RegistryWindow(configuracao(), parent)
{
    montarDetalhes();
    montarObservacoes();
    montarFiltros();

    // The windows that change the look-up's table may run meanwhile: read it again when opened.
    new RelerAoClicar(lcbCodFunc, [this] {
        try {
            binder()->reloadLookups(lcbCodFunc);
        } catch (const std::exception &e) {
            Msg::exception(this, e);
        }
    });

    // The window enables the record controls itself; the key is never typed into.
    binder()->setAutoReadOnly(false);
    edtCodCli->setReadOnly(true);

    // The documents shown follow the kind of the row loaded, the kind chosen, and "Detalhes" shown.
    connect(tabela(), &RecordTable::currentChanged, this, &TfrmCadastroClientes::rgTipoFJClick);
    connect(rgTipoFJ, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            rgTipoFJClick();
    });
    connect(paginas(), &QTabWidget::currentChanged, this, [this](int) {
        if (paginas()->currentWidget() == pagDetalhes())
            rgTipoFJClick();
    });

    new AoSair(edtCliente, [this](Qt::FocusReason) { edtClienteExit(); });
    new AoSair(edtCPF, [this](Qt::FocusReason) { edtCPFExit(); });
    new AoSair(edtCNPJ, [this](Qt::FocusReason) { edtCNPJExit(); });
    new AoSair(edtRG, [this](Qt::FocusReason) { edtRGExit(); });
    new AoSair(edtPesquisa(), [this](Qt::FocusReason) { edtlocalizaclienteExit(); });
    // Going on from the last document of either kind leads back to the name. Only forward keyboard
    // navigation: a click elsewhere keeps the focus where the user put it.
    for (QWidget *ultimo : {static_cast<QWidget *>(edtDtEmissaoRG), static_cast<QWidget *>(edtIE)})
        new AoSair(ultimo, [this](Qt::FocusReason reason) {
            if (reason == Qt::TabFocusReason && editando() && edtCliente->isEnabled())
                edtCliente->setFocus(Qt::TabFocusReason);
        });

    resize(940, 640);
    aplicarFiltro(FiltroCliente);
    iniciar();
}

void TfrmCadastroClientes::montarDetalhes()
{
    QWidget *p = pagDetalhes();
    auto *grid = new QGridLayout(p);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);

    edtCodCli = nomeado(new QLineEdit(p), "edtCodCli", 100);
    edtCodCli->setFocusPolicy(Qt::NoFocus);
    edtCNPJ = nomeado(new MaskedEdit(Masks::Cnpj, p), "edtCNPJ", 160);
    edtIE = nomeado(new QLineEdit(p), "edtIE", 200);
    edtIE->setMaxLength(25);
    edtCPF = nomeado(new MaskedEdit(Masks::Cpf, p), "edtCPF", 130);
    edtDtNascimento = nomeado(new DateEdit(p), "edtDtNascimento", 100);
    rbJuridica = nomeado(new QRadioButton(QStringLiteral("Pessoa Jurídica"), p), "rbJuridica");
    rbFisica = nomeado(new QRadioButton(QStringLiteral("Pessao Física"), p), "rbFisica");
    rgTipoFJ = grupo(this, QStringLiteral("rgTipoFJ"), {rbJuridica, rbFisica});
    edtOrgExp = nomeado(new UpperLineEdit(10, p), "edtOrgExp", 100);
    edtRG = nomeado(new QLineEdit(p), "edtRG", 160);
    edtRG->setMaxLength(20);
    edtDtEmissaoRG = nomeado(new DateEdit(p), "edtDtEmissaoRG", 100);
    edtCliente = nomeado(new UpperLineEdit(80, p), "edtCliente");
    edtEndereco = nomeado(new UpperLineEdit(50, p), "edtEndereco");
    edtBairro = nomeado(new UpperLineEdit(30, p), "edtBairro", 230);
    edtCidade = nomeado(new UpperLineEdit(30, p), "edtCidade", 230);
    edtUF = nomeado(new UpperLineEdit(2, p), "edtUF", 40);
    edtComplemento = nomeado(new UpperLineEdit(70, p), "edtComplemento");
    edtCEP = nomeado(new MaskedEdit(Masks::Cep, p), "edtCEP", 90);
    edtTel1 = nomeado(new MaskedEdit(Masks::Phone, p), "edtTel1", 110);
    edtTel2 = nomeado(new MaskedEdit(Masks::Phone, p), "edtTel2", 110);
    edtTel3 = nomeado(new MaskedEdit(Masks::Phone, p), "edtTel3", 110);
    auto *rbCasado = nomeado(new QRadioButton(QStringLiteral("Casado"), p), "rbCasado");
    auto *rbSolteiro = nomeado(new QRadioButton(QStringLiteral("Solteiro"), p), "rbSolteiro");
    rgEstadoCivil = grupo(this, QStringLiteral("rgEstadoCivil"), {rbCasado, rbSolteiro});
    auto *rbFeminino = nomeado(new QRadioButton(QStringLiteral("Feminino"), p), "rbFeminino");
    auto *rbMasculino = nomeado(new QRadioButton(QStringLiteral("Masculino"), p), "rbMasculino");
    rgSexo = grupo(this, QStringLiteral("rgSexo"), {rbFeminino, rbMasculino});

    lblCNPJ = rotulo(QStringLiteral("CNP&J:"), edtCNPJ, p);
    lblIE = rotulo(QStringLiteral("Inscriação Es&tadual:"), edtIE, p);
    lblCPF = rotulo(QStringLiteral("CP&F:"), edtCPF, p);
    lblDtNascimento = rotulo(QStringLiteral("&Data Nascimento:"), edtDtNascimento, p);
    lblOrgExp = rotulo(QStringLiteral("Or&g. Expeditor:"), edtOrgExp, p);
    lblRG = rotulo(QStringLiteral("&RG:"), edtRG, p);
    lblDtEmissaoRG = rotulo(QStringLiteral("Dt. Emi&ssão:"), edtDtEmissaoRG, p);

    linha(grid, rotulo(QStringLiteral("Código:"), edtCodCli, p), {edtCodCli});
    linha(grid, lblCNPJ, {edtCNPJ});
    linha(grid, lblIE, {edtIE});
    linha(grid, lblCPF, {edtCPF});
    linha(grid, lblDtNascimento, {edtDtNascimento});
    linha(grid, rotulo(QStringLiteral("Tip&o:"), rbJuridica, p), {rbJuridica, rbFisica});
    linha(grid, lblOrgExp, {edtOrgExp});
    linha(grid, lblRG, {edtRG});
    linha(grid, lblDtEmissaoRG, {edtDtEmissaoRG});
    linha(grid, rotulo(QStringLiteral("&Nome:"), edtCliente, p), {edtCliente}, true);
    linha(grid, rotulo(QStringLiteral("&Endereço:"), edtEndereco, p), {edtEndereco}, true);
    linha(grid, rotulo(QStringLiteral("&Bairro:"), edtBairro, p),
          {edtBairro, rotulo(QStringLiteral("C&idade:"), edtCidade, p), edtCidade,
           rotulo(QStringLiteral("&UF"), edtUF, p), edtUF});
    linha(grid, rotulo(QStringLiteral("Co&mplemento:"), edtComplemento, p), {edtComplemento}, true);
    linha(grid, rotulo(QStringLiteral("CE&P:"), edtCEP, p),
          {edtCEP, rotulo(QStringLiteral("Telefone &1:"), edtTel1, p), edtTel1,
           rotulo(QStringLiteral("Telefone &2:"), edtTel2, p), edtTel2,
           rotulo(QStringLiteral("Telefone &3:"), edtTel3, p), edtTel3});
    linha(grid, rotulo(QStringLiteral("Est&ado Civil:"), rbCasado, p), {rbCasado, rbSolteiro});
    linha(grid, rotulo(QStringLiteral("Se&xo:"), rbFeminino, p), {rbFeminino, rbMasculino});
    grid->setRowStretch(grid->rowCount(), 1);
    // The fields keep their place whichever kind's captions are shown.
    grid->setColumnMinimumWidth(0, lblIE->sizeHint().width());

    // Tab order: name, code, address, district, city, UF, complement, CEP, the telephones, CNPJ, state
    // registration, CPF, birth date, issuing body, RG, issue date, type, marital status, sex.
    const QList<QWidget *> ordem = {edtCliente, edtCodCli, edtEndereco, edtBairro, edtCidade, edtUF,
                                    edtComplemento, edtCEP, edtTel1, edtTel2, edtTel3, edtCNPJ, edtIE, edtCPF,
                                    edtDtNascimento, edtOrgExp, edtRG, edtDtEmissaoRG, rbJuridica, rbFisica,
                                    rbCasado, rbSolteiro, rbFeminino, rbMasculino};
    ordemDeTabulacao(p, ordem);

    RecordBinder *b = binder();
    b->bindInteger(edtCodCli, QStringLiteral("codcli"));
    b->bindText(edtCNPJ, QStringLiteral("cnpj"));
    b->bindText(edtIE, QStringLiteral("ie"));
    b->bindText(edtCPF, QStringLiteral("cpf"));
    b->bindText(edtDtNascimento, QStringLiteral("dtnascimento"));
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

    m_controles = {edtCNPJ, edtIE, edtCPF, edtDtNascimento, rbJuridica, rbFisica, edtOrgExp, edtRG, edtDtEmissaoRG,
                   edtCliente, edtEndereco, edtBairro, edtCidade, edtUF, edtComplemento, edtCEP, edtTel1, edtTel2,
                   edtTel3, rbCasado, rbSolteiro, rbFeminino, rbMasculino};
}

void TfrmCadastroClientes::montarObservacoes()
{
    tsObservacoes = new QWidget;
    tsObservacoes->setObjectName(QStringLiteral("tsObservacoes"));
    paginas()->insertTab(1, tsObservacoes, QStringLiteral("Observações"));
    auto *v = new QVBoxLayout(tsObservacoes);
    lcbCodFunc = nomeado(new QComboBox(tsObservacoes), "lcbCodFunc", 360);
    memObs = nomeado(new QPlainTextEdit(tsObservacoes), "memObs");
    auto *linhaProdutor = new QHBoxLayout;
    linhaProdutor->addWidget(rotulo(QStringLiteral("&Produtor:"), lcbCodFunc, tsObservacoes));
    linhaProdutor->addWidget(lcbCodFunc);
    linhaProdutor->addStretch(1);
    v->addLayout(linhaProdutor);
    v->addWidget(rotulo(QStringLiteral("&Observações:"), memObs, tsObservacoes));
    v->addWidget(memObs, 1);

    binder()->bindLookup(lcbCodFunc, QStringLiteral("codfunc"), QStringLiteral("select * from cadfunc order by nome"),
                         {}, QStringLiteral("codfunc"), QStringLiteral("nome"));
    binder()->bindText(memObs, QStringLiteral("obs"));
    m_controles << lcbCodFunc << memObs;
}

void TfrmCadastroClientes::montarFiltros()
{
    edtPesquisa()->setObjectName(QStringLiteral("edtlocalizacliente"));
    rgFiltros = nomeado(new QGroupBox(QStringLiteral("Filtros"), painelPesquisa()), "rgFiltros");
    grpFiltros = opcoes(rgFiltros, QStringLiteral("rbFiltro"),
                        {QStringLiteral("Cliente"), QStringLiteral("CPF"), QStringLiteral("CNPJ")});
    painelPesquisa()->layout()->addWidget(rgFiltros);
    // Clicking a filter, even the one already chosen, gives the search box back.
    connect(grpFiltros, &QButtonGroup::idClicked, this, &TfrmCadastroClientes::rgFiltrosClick);
}

bool TfrmCadastroClientes::editando() const
{
    return estado() == Inserindo || estado() == Alterando;
}

void TfrmCadastroClientes::rgFiltrosClick(int filtro)
{
    if (aplicarFiltro(filtro))
        atualizarLista();
}

bool TfrmCadastroClientes::aplicarFiltro(int filtro)
{
    static const QStringList prompts = {QStringLiteral("Digite o nome do Cliente desejado:"),
                                        QStringLiteral("Digite o CPF do Cliente desejado:"),
                                        QStringLiteral("Digite o CNPJ do Cliente desejado:")};
    if (filtro < 0 || filtro >= prompts.size())
        return false;
    m_filtro = Filtro(filtro);
    if (QAbstractButton *rb = grpFiltros->button(filtro); rb && !rb->isChecked())
        rb->setChecked(true);
    lblPrompt()->setText(prompts.at(filtro));
    edtPesquisa()->setEnabled(true);
    if (isVisible() && paginas()->currentWidget() == pagListagem())
        edtPesquisa()->setFocus(Qt::OtherFocusReason);
    return true;
}

void TfrmCadastroClientes::edtlocalizaclienteExit()
{
    // A filter must be chosen again before typing another search.
    edtPesquisa()->setEnabled(false);
}

QString TfrmCadastroClientes::comandoPesquisa(const QString &texto, QVariantList *values) const
{
    static const QStringList colunas = {QStringLiteral("cliente"), QStringLiteral("cpf"), QStringLiteral("cnpj")};
    QString sql = QStringLiteral("select * from cadcliente");
    if (!texto.isEmpty()) {
        sql += QStringLiteral(" where ") + colunas.at(m_filtro) + QStringLiteral(" like ?") + Sql::likeEscape();
        *values << Sql::likePrefix(texto);
    }
    return sql + QLatin1Char(' ') + config().orderBy;
}

void TfrmCadastroClientes::valoresPadrao()
{
    tabela()->setValue(QStringLiteral("dtcadastro"), SystemServices::instance().now().date());
    tabela()->setValue(QStringLiteral("tipofj"), PessoaFisica);
}

bool TfrmCadastroClientes::excluirHabilitado(Estado estado) const
{
    return estado == Alterando;
}

void TfrmCadastroClientes::estadoMudou()
{
    const bool ativos = editando();
    for (QWidget *w : std::as_const(m_controles))
        w->setEnabled(ativos);
    rgTipoFJClick();
}

void TfrmCadastroClientes::rgTipoFJClick()
{
    const bool juridica = rbJuridica->isChecked();
    const bool fisica = rbFisica->isChecked();
    // A row of no known kind shows every document and loses none; with no row the page shows a
    // person's documents, the kind a new client starts as.
    const bool semTipo = !juridica && !fisica && !tabela()->isEmpty();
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
    if (juridica) {
        edtCPF->clear();
        edtRG->clear();
        edtDtEmissaoRG->clear();
    } else if (fisica) {
        edtCNPJ->clear();
        edtIE->clear();
    }
}

bool TfrmCadastroClientes::duplicado(const QString &column, const QString &value) const
{
    // An empty document is nobody's.
    if (value.trimmed().isEmpty())
        return false;
    QString sql = QStringLiteral("select * from cadcliente where %1 = ?").arg(column);
    QVariantList values{value};
    const QVariant codcli = tabela()->key();
    if (estado() != Inserindo && !codcli.isNull()) {
        sql += QStringLiteral(" and codcli <> ?");
        values << codcli;
    }
    return Sql::exists(sql, values, QStringLiteral("Procurando outro cliente com o mesmo %1").arg(column.toUpper()));
}

bool TfrmCadastroClientes::verificaDuplicado(const QString &column, const QString &value, const QString &aviso)
{
    bool livre = false;
    try {
        livre = !duplicado(column, value);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return false;
    }
    if (!livre)
        Msg::warning(this, aviso);
    btnSalvar()->setEnabled(livre);
    return livre;
}

void TfrmCadastroClientes::perguntaCorrecao(MaskedEdit *edt, const QString &pergunta)
{
    if (Msg::question(this, pergunta))
        edt->setFocus(Qt::OtherFocusReason);
    else
        edt->clear();
}

void TfrmCadastroClientes::edtClienteExit()
{
    if (!editando())
        return;
    const bool temNome = !edtCliente->text().trimmed().isEmpty();
    btnSalvar()->setEnabled(temNome);
    if (!temNome)
        Msg::warning(this, AvisoNome);
}

void TfrmCadastroClientes::verificaDocumento(MaskedEdit *edt, bool valido, const QString &pergunta,
                                             const QString &column, const QString &aviso)
{
    if (!editando() || edt->isHidden())
        return;
    if (!valido)
        perguntaCorrecao(edt, pergunta);
    verificaDuplicado(column, edt->value(), aviso);
}

void TfrmCadastroClientes::edtCPFExit()
{
    verificaDocumento(edtCPF, bool(Validador::cpf(edtCPF->value())),
                      QStringLiteral("O CPF informado está incorreto. Deseja corrigí-lo agora?"), QStringLiteral("cpf"),
                      AvisoCPF);
}

void TfrmCadastroClientes::edtCNPJExit()
{
    verificaDocumento(edtCNPJ, bool(Validador::cnpj(edtCNPJ->value())),
                      QStringLiteral("O CNPJ informado está incorreto. Deseja corrigí-lo agora?"),
                      QStringLiteral("cnpj"), AvisoCNPJ);
}

void TfrmCadastroClientes::edtRGExit()
{
    if (!editando() || edtRG->isHidden())
        return;
    verificaDuplicado(QStringLiteral("rg"), edtRG->text(), AvisoRG);
}

bool TfrmCadastroClientes::antesDeSalvar()
{
    // Salvar is reached without leaving the fields too (a click on the toolbar keeps the focus where it
    // is), and the checks of the fields left last decide the button: the name and the uniqueness of the
    // documents are checked once more here.
    if (tabela()->value(QStringLiteral("cliente")).toString().trimmed().isEmpty()) {
        Msg::warning(this, AvisoNome);
        edtCliente->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const struct {
        const char *coluna;
        const QString &aviso;
        QWidget *campo;
    } documentos[] = {{"cpf", AvisoCPF, edtCPF}, {"cnpj", AvisoCNPJ, edtCNPJ}, {"rg", AvisoRG, edtRG}};
    for (const auto &d : documentos)
        if (duplicado(QLatin1String(d.coluna), tabela()->value(QLatin1String(d.coluna)).toString())) {
            Msg::warning(this, d.aviso);
            if (d.campo->isVisible())
                d.campo->setFocus(Qt::OtherFocusReason);
            return false;
        }

    // A client saved without an issue date gets the day of saving; a blank date mask counts as empty.
    QString emissao = edtDtEmissaoRG->displayText();
    emissao.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (Fmt::isBlankMasked(emissao))
        emissao.clear();
    if (emissao.size() < 5)
        tabela()->setValue(QStringLiteral("dtemissaorg"), SystemServices::instance().now().date());
    return true;
}

bool TfrmCadastroClientes::confirmarExclusao()
{
    if (Msg::question(this, QStringLiteral("Tem certeza que deseja excluir esse cliente?")))
        return true;
    // The pending change is dropped; the client stays open for changing.
    tabela()->cancel();
    tabela()->edit();
    Msg::information(this, QStringLiteral("Operação abortada com sucesso."), QStringLiteral("Atenção"));
    return false;
}

bool TfrmCadastroClientes::podeExcluir()
{
    if (!Sql::exists(QStringLiteral("select * from cadseguros where codcli = ?"), {tabela()->key()},
                     QStringLiteral("Procurando propostas do cliente")))
        return true;
    Msg::warning(this, QStringLiteral("Exitem propostas de seguros cadastradas com esse cliente. Não posso excluir."));
    return false;
}

void TfrmCadastroClientes::aposExcluir()
{
    Msg::information(this, QStringLiteral("Operação concluída com sucesso."), QStringLiteral("Atenção"));
}
