#include "tfrmcadastroempresa.h"
#include "shell/tfrmmodelo.h"
#include "formulario.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The digits at the given 1-based positions of `texto`; empty when a position is missing or is not
// a digit (a blank or incomplete number).
QString digitosNasPosicoes(const QString &texto, std::initializer_list<int> posicoes)
{
    QString digitos;
    for (int p : posicoes) {
        if (p > texto.size() || !texto.at(p - 1).isDigit() || texto.at(p - 1).unicode() > '9')
            return QString();
        digitos += texto.at(p - 1);
    }
    return digitos;
}

// One page laid out as rows of captioned boxes, each caption above its box.
class Pagina
{
public:
    explicit Pagina(QWidget *pagina) : m_pagina(pagina), m_layout(new QVBoxLayout(pagina))
    {
        m_layout->setContentsMargins(12, 8, 12, 8);
        m_layout->setSpacing(4);
    }
    void novaLinha()
    {
        m_linha = new QHBoxLayout;
        m_linha->setSpacing(8);
        m_layout->addLayout(m_linha);
    }
    // A caption over a box; width 0 stretches the box.
    template <class T>
    T *caixa(T *w, const QString &caption, const QString &nome, int largura = 0)
    {
        w->setParent(m_pagina);
        w->setObjectName(nome);
        auto *celula = new QVBoxLayout;
        celula->setSpacing(1);
        auto *rotulo = new QLabel(caption, m_pagina);
        rotulo->setObjectName(QStringLiteral("lbl") + nome.mid(3));
        rotulo->setBuddy(w);
        celula->addWidget(rotulo);
        celula->addWidget(w);
        if (largura > 0)
            w->setFixedWidth(largura);
        m_linha->addLayout(celula, largura > 0 ? 0 : 1);
        return w;
    }
    void fimDaLinha() { m_linha->addStretch(1); }
    void titulo(const QString &texto)
    {
        auto *t = new QLabel(texto, m_pagina);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        m_layout->addSpacing(4);
        m_layout->addWidget(t);
    }
    void fim() { m_layout->addStretch(1); }

private:
    QWidget *m_pagina;
    QVBoxLayout *m_layout;
    QHBoxLayout *m_linha = nullptr;
};

UpperLineEdit *maiusculas(int tamanho) { return new UpperLineEdit(tamanho); }
LowerLineEdit *minusculas(int tamanho) { return new LowerLineEdit(tamanho); }
QLineEdit *comoDigitado(int tamanho)
{
    auto *e = new QLineEdit;
    e->setMaxLength(tamanho);
    return e;
}
MaskedEdit *mascara(const QString &m) { return new MaskedEdit(m); }

}

TfrmCadastroEmpresa::TfrmCadastroEmpresa(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Cadastro da Empresa"));
    setSizeGripEnabled(false);
    m_tbl = new RecordTable(QStringLiteral("cadempresa"), QStringLiteral("codempresa"), this);
    m_binder = new RecordBinder(m_tbl, this);
    montarTela();
    setFixedSize(Largura, Altura);

    // The window enables its boxes itself (three of them are enabled at all times).
    m_binder->setAutoReadOnly(false);
    m_tbl->first();
    PageControl1->setCurrentIndex(0);
    setEstado(Navegando);
}

void TfrmCadastroEmpresa::montarTela()
{
    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(0);

    auto *pnlBotoes = new QFrame(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    pnlBotoes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlBotoes->setFixedHeight(41);
    // A click on a button does not take the focus, so it never runs the check of the box being typed in.
    using Formulario::botao;
    btnAlterar = botao(pnlBotoes, QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    btnSalvar = botao(pnlBotoes, QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    btnCancelar = botao(pnlBotoes, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = botao(pnlBotoes, QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Formulario::barraDeBotoes(pnlBotoes, {btnAlterar, btnSalvar, btnCancelar}, btnSair);
    janela->addWidget(pnlBotoes);
    connect(btnAlterar, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnAlterarClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnSairClick);

    auto *conteudo = new QFrame(this);
    conteudo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PageControl1 = Formulario::paginas(conteudo);
    janela->addWidget(conteudo, 1);

    // "Dados da Empresa"
    auto *tsEmpresa = new QWidget;
    tsEmpresa->setObjectName(QStringLiteral("tsEmpresa"));
    PageControl1->addTab(tsEmpresa, QStringLiteral("Dados da Empresa"));
    Pagina p1(tsEmpresa);
    p1.novaLinha();
    edtCNPJ = p1.caixa(mascara(Masks::Cnpj), QStringLiteral("CNPJ:"), QStringLiteral("edtCNPJ"), 150);
    edtIE = p1.caixa(comoDigitado(25), QStringLiteral("Incrição Estadual:"), QStringLiteral("edtIE"), 170);
    edtDtConstituicao = p1.caixa(new DateEdit, QStringLiteral("Data Constituição:"),
                                 QStringLiteral("edtDtConstituicao"), 100);
    p1.fimDaLinha();
    p1.novaLinha();
    edtRazaoSocial = p1.caixa(maiusculas(50), QStringLiteral("Razão Social:"), QStringLiteral("edtRazaoSocial"));
    p1.novaLinha();
    edtFantasia = p1.caixa(maiusculas(50), QStringLiteral("Nome Fantasia:"), QStringLiteral("edtFantasia"));
    p1.novaLinha();
    edtEndereco = p1.caixa(maiusculas(50), QStringLiteral("Endereço:"), QStringLiteral("edtEndereco"));
    p1.novaLinha();
    edtBairro = p1.caixa(maiusculas(30), QStringLiteral("Bairro:"), QStringLiteral("edtBairro"));
    edtCidade = p1.caixa(maiusculas(30), QStringLiteral("Cidade:"), QStringLiteral("edtCidade"));
    edtUF = p1.caixa(maiusculas(2), QStringLiteral("UF"), QStringLiteral("edtUF"), 40);
    p1.novaLinha();
    edtCEP = p1.caixa(mascara(Masks::Cep), QStringLiteral("CEP:"), QStringLiteral("edtCEP"), 100);
    edtTelefone = p1.caixa(mascara(Masks::Phone), QStringLiteral("Telefone:"), QStringLiteral("edtTelefone"), 120);
    edtTelefone2 = p1.caixa(mascara(Masks::Phone), QStringLiteral("Telefone2 :"), QStringLiteral("edtTelefone2"), 120);
    edtFax = p1.caixa(mascara(Masks::Phone), QStringLiteral("Fax:"), QStringLiteral("edtFax"), 120);
    p1.fimDaLinha();
    p1.novaLinha();
    edtEmail = p1.caixa(minusculas(50), QStringLiteral("E-mail:"), QStringLiteral("edtEmail"), 320);
    p1.fimDaLinha();
    p1.novaLinha();
    edtMensagem = p1.caixa(maiusculas(60), QStringLiteral("Mensagem OS:"), QStringLiteral("edtMensagem"));
    edtMensagem->setToolTip(QStringLiteral("Esta mensagem devertá conter até 50 caracteres"));
    p1.fim();

    // "Dados Sócios": two identical blocks.
    auto *tsSocios = new QWidget;
    tsSocios->setObjectName(QStringLiteral("tsSocios"));
    PageControl1->addTab(tsSocios, QStringLiteral("Dados Sócios"));
    Pagina p2(tsSocios);
    struct Socio {
        QLineEdit **nome, **endereco, **bairro, **cidade, **uf, **identidade;
        MaskedEdit **cpf, **tel, **cel;
    };
    const Socio socios[2] = {
        {&edtSocio1, &edtEnderecoSocio1, &edtBairroSocio1, &edtCidadeSocio1, &edtUFSocio1, &edtIdentidadeSocio1,
         &edtCPFSocio1, &edtTelSocio1, &edtCelSocio1},
        {&edtSocio2, &edtEnderecoSocio2, &edtBairroSocio2, &edtCidadeSocio2, &edtUFSocio2, &edtIdentidadeSocio2,
         &edtCPFSocio2, &edtTelSocio2, &edtCelSocio2},
    };
    for (int i = 0; i < 2; ++i) {
        const Socio &s = socios[i];
        const QString n = QString::number(i + 1);
        if (i == 1)
            p2.titulo(QString());
        p2.novaLinha();
        *s.nome = p2.caixa(maiusculas(50), i == 0 ? QStringLiteral("Primeiro Sócio:") : QStringLiteral("Segundo Sócio:"),
                           QStringLiteral("edtSocio") + n);
        p2.novaLinha();
        *s.endereco = p2.caixa(maiusculas(50), QStringLiteral("Endereço:"), QStringLiteral("edtEnderecoSocio") + n);
        p2.novaLinha();
        *s.bairro = p2.caixa(maiusculas(30), QStringLiteral("Bairro:"), QStringLiteral("edtBairroSocio") + n);
        *s.cidade = p2.caixa(maiusculas(30), QStringLiteral("Cidade:"), QStringLiteral("edtCidadeSocio") + n);
        *s.uf = p2.caixa(maiusculas(2), QStringLiteral("UF"), QStringLiteral("edtUFSocio") + n, 40);
        p2.novaLinha();
        *s.cpf = p2.caixa(mascara(Masks::Cpf), QStringLiteral("CPF:"), QStringLiteral("edtCPFSocio") + n, 120);
        *s.identidade = p2.caixa(maiusculas(20), QStringLiteral("Identidade:"), QStringLiteral("edtIdentidadeSocio") + n, 150);
        *s.tel = p2.caixa(mascara(Masks::Phone), QStringLiteral("Telefone:"), QStringLiteral("edtTelSocio") + n, 120);
        *s.cel = p2.caixa(mascara(Masks::Phone), QStringLiteral("Celular:"), QStringLiteral("edtCelSocio") + n, 120);
        p2.fimDaLinha();
    }
    p2.fim();

    // "Dados Contador"
    auto *tsContador = new QWidget;
    tsContador->setObjectName(QStringLiteral("tsContador"));
    PageControl1->addTab(tsContador, QStringLiteral("Dados Contador"));
    Pagina p3(tsContador);
    p3.novaLinha();
    edtEmpCont = p3.caixa(maiusculas(50), QStringLiteral("Empresa:"), QStringLiteral("edtEmpCont"));
    edtCNPJCont = p3.caixa(mascara(Masks::Cnpj), QStringLiteral("CNPJ:"), QStringLiteral("edtCNPJCont"), 150);
    p3.novaLinha();
    edtEnderecoCont = p3.caixa(maiusculas(50), QStringLiteral("Endereço:"), QStringLiteral("edtEnderecoCont"));
    edtNumeroCont = p3.caixa(comoDigitado(9), QStringLiteral("Número:"), QStringLiteral("edtNumeroCont"), 80);
    p3.novaLinha();
    edtComplementoCont = p3.caixa(comoDigitado(20), QStringLiteral("Complemento do Endereço:"),
                                  QStringLiteral("edtComplementoCont"), 200);
    edtCodMuniIbgeCont = p3.caixa(comoDigitado(9), QStringLiteral("Cód. Município IBGE:"),
                                  QStringLiteral("edtCodMuniIbgeCont"), 130);
    p3.fimDaLinha();
    p3.novaLinha();
    edtBairroCont = p3.caixa(maiusculas(30), QStringLiteral("Bairro:"), QStringLiteral("edtBairroCont"));
    edtCidadeCont = p3.caixa(maiusculas(30), QStringLiteral("Cidade:"), QStringLiteral("edtCidadeCont"));
    edtUFCont = p3.caixa(maiusculas(2), QStringLiteral("UF"), QStringLiteral("edtUFCont"), 40);
    p3.novaLinha();
    edtCEPCont = p3.caixa(mascara(Masks::Cep), QStringLiteral("CEP:"), QStringLiteral("edtCEPCont"), 100);
    edtTelCont = p3.caixa(mascara(Masks::Phone), QStringLiteral("Telefone:"), QStringLiteral("edtTelCont"), 120);
    edtFaxCont = p3.caixa(mascara(Masks::Phone), QStringLiteral("Fax:"), QStringLiteral("edtFaxCont"), 120);
    edtCelCont = p3.caixa(mascara(Masks::Phone), QStringLiteral("Celular:"), QStringLiteral("edtCelCont"), 120);
    p3.fimDaLinha();
    p3.novaLinha();
    edtContador = p3.caixa(maiusculas(50), QStringLiteral("Contator Responsável:"), QStringLiteral("edtContador"));
    p3.novaLinha();
    edtCRCCont = p3.caixa(maiusculas(20), QStringLiteral("CRC:"), QStringLiteral("edtCRCCont"), 150);
    edtCPFCont = p3.caixa(mascara(Masks::Cpf), QStringLiteral("CPF:"), QStringLiteral("edtCPFCont"), 120);
    edtIdentidadeCont = p3.caixa(maiusculas(20), QStringLiteral("Identidade:"), QStringLiteral("edtIdentidadeCont"), 150);
    p3.fimDaLinha();
    p3.novaLinha();
    edtEmailCont = p3.caixa(minusculas(50), QStringLiteral("E-mail:"), QStringLiteral("edtEmailCont"), 320);
    p3.fimDaLinha();
    p3.fim();

    // Whole numbers, taken as typed.
    for (QLineEdit *e : {edtNumeroCont, edtCodMuniIbgeCont})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));

    struct Ligacao {
        QLineEdit *caixa;
        const char *coluna;
    };
    const Ligacao textos[] = {
        {edtCNPJ, "cnpj"}, {edtIE, "ie"}, {edtDtConstituicao, "dtconstituicao"}, {edtRazaoSocial, "razaosocial"},
        {edtFantasia, "fantasia"}, {edtEndereco, "endereco"}, {edtBairro, "bairro"}, {edtCidade, "cidade"},
        {edtUF, "uf"}, {edtCEP, "cep"}, {edtTelefone, "telefone"}, {edtTelefone2, "telefone2"}, {edtFax, "fax"},
        {edtEmail, "email"}, {edtMensagem, "mensagem"},
        {edtSocio1, "socio1"}, {edtEnderecoSocio1, "enderecosocio1"}, {edtBairroSocio1, "bairrosocio1"},
        {edtCidadeSocio1, "cidadesocio1"}, {edtUFSocio1, "ufsocio1"}, {edtCPFSocio1, "cpfsocio1"},
        {edtIdentidadeSocio1, "identidadesocio1"}, {edtTelSocio1, "telsocio1"}, {edtCelSocio1, "celsocio1"},
        {edtSocio2, "socio2"}, {edtEnderecoSocio2, "enderecosocio2"}, {edtBairroSocio2, "bairrosocio2"},
        {edtCidadeSocio2, "cidadesocio2"}, {edtUFSocio2, "ufsocio2"}, {edtCPFSocio2, "cpfsocio2"},
        {edtIdentidadeSocio2, "identidadesocio2"}, {edtTelSocio2, "telsocio2"}, {edtCelSocio2, "celsocio2"},
        {edtEmpCont, "empcont"}, {edtCNPJCont, "cnpjcont"}, {edtEnderecoCont, "enderecocont"},
        {edtComplementoCont, "complementocont"}, {edtBairroCont, "bairrocont"}, {edtCidadeCont, "cidadecont"},
        {edtUFCont, "ufcont"}, {edtCEPCont, "cepcont"}, {edtTelCont, "telcont"}, {edtFaxCont, "faxcont"},
        {edtCelCont, "celcont"}, {edtContador, "contador"}, {edtCRCCont, "crccont"}, {edtCPFCont, "cpfcont"},
        {edtIdentidadeCont, "identidadecont"}, {edtEmailCont, "emailcont"},
    };
    for (const Ligacao &l : textos) {
        m_binder->bindText(l.caixa, QString::fromLatin1(l.coluna));
        m_caixas << l.caixa;
    }
    m_binder->bindInteger(edtNumeroCont, QStringLiteral("numerocont"));
    m_binder->bindInteger(edtCodMuniIbgeCont, QStringLiteral("codmuni_ibge_cont"));
    m_caixas << edtNumeroCont << edtCodMuniIbgeCont;
    m_sempreHabilitadas = {edtNumeroCont, edtComplementoCont, edtCodMuniIbgeCont};

    // Typing into an always-enabled box while browsing puts the row into edit by itself; only a
    // later "Alterar" and "Salvar" store it.
    for (QLineEdit *e : m_sempreHabilitadas)
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (m_estado == Navegando && m_tbl->state() == RecordTable::Browse)
                m_tbl->edit();
        });

    // The checks run after the focus colours (installed later, so they filter first); every masked
    // box is watched so that an empty one is typed into from its first position. A check runs only
    // on a move to another control of this window: not the window losing the focus to a message box
    // or a menu, and not the window itself disabling or hiding its boxes.
    for (MaskedEdit *e : findChildren<MaskedEdit *>())
        e->installEventFilter(this);
    for (MaskedEdit *e : {edtCNPJ, edtCPFSocio1, edtCPFSocio2, edtCPFCont})
        new Formulario::AoSair(
            e, [this, e](Qt::FocusReason) { verificar(e); },
            [this, e] { return m_mudandoEstado || m_verificando || !e->isEnabled() || !isVisible(); });
    Ui2::highlightFocusAll(this);
    Ui2::nameUncaptionedControls(this);
}

void TfrmCadastroEmpresa::setEstado(Estado estado)
{
    m_estado = estado;
    const bool editando = estado == Editando;
    m_mudandoEstado = true;
    const auto fim = qScopeGuard([this] { m_mudandoEstado = false; });
    for (QWidget *w : m_caixas)
        w->setEnabled(editando || m_sempreHabilitadas.contains(static_cast<QLineEdit *>(w)));
    btnAlterar->setEnabled(!editando);
    btnSalvar->setEnabled(editando);
    btnCancelar->setEnabled(editando);
    btnSair->setEnabled(true);
}

void TfrmCadastroEmpresa::btnAlterarClick()
{
    try {
        m_mudandoEstado = true;
        const auto fim = qScopeGuard([this] { m_mudandoEstado = false; });
        PageControl1->setCurrentIndex(0);
        if (!m_tbl->isEditing()) {
            if (m_tbl->isEmpty())
                m_tbl->first();
            if (m_tbl->isEmpty())
                m_tbl->insert();
            else
                m_tbl->edit();
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    setEstado(Editando);
    edtCNPJ->setFocus();
}

void TfrmCadastroEmpresa::btnSalvarClick()
{
    if (m_estado != Editando)
        return;
    {
        m_mudandoEstado = true;
        const auto fim = qScopeGuard([this] { m_mudandoEstado = false; });
        PageControl1->setCurrentIndex(0);
    }
    // A failed save keeps the window in editing.
    if (!Formulario::gravar(this, m_binder, m_tbl))
        return;
    setEstado(Navegando);
}

void TfrmCadastroEmpresa::btnCancelarClick()
{
    if (m_estado != Editando)
        return;
    m_mudandoEstado = true;
    const auto fim = qScopeGuard([this] { m_mudandoEstado = false; });
    m_tbl->cancel();
    m_binder->load();
    PageControl1->setCurrentIndex(0);
    setEstado(Navegando);
}

void TfrmCadastroEmpresa::btnSairClick()
{
    m_mudandoEstado = true;
    m_tbl->close();
    close();
}

bool TfrmCadastroEmpresa::cnpjConfere(const QString &texto)
{
    const QString corpo = digitosNasPosicoes(texto, {1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15});
    const QString digitos = digitosNasPosicoes(texto, {17, 18});
    return !corpo.isEmpty() && !digitos.isEmpty() && Validador::cnpjCheckDigits(corpo) == digitos;
}

bool TfrmCadastroEmpresa::cpfConfere(const QString &texto)
{
    const QString corpo = digitosNasPosicoes(texto, {1, 2, 3, 5, 6, 7, 9, 10, 11});
    const QString digitos = digitosNasPosicoes(texto, {13, 14});
    return !corpo.isEmpty() && !digitos.isEmpty() && Validador::cpfCheckDigits(corpo) == digitos;
}

bool TfrmCadastroEmpresa::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // An empty masked box is typed into from its first position, wherever it was clicked.
        auto *caixa = qobject_cast<MaskedEdit *>(watched);
        if (caixa && caixa->isBlank()) {
            caixa->setCursorPosition(0);
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason) {
                QPointer<MaskedEdit> alvo(caixa);
                QTimer::singleShot(0, this, [alvo] {
                    if (alvo && alvo->isBlank())
                        alvo->setCursorPosition(0);
                });
            }
        }
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCadastroEmpresa::verificar(MaskedEdit *caixa)
{
    if (m_mudandoEstado || m_verificando || !isVisible() || !caixa->isEnabled())
        return;
    const bool cnpj = caixa == edtCNPJ;
    const QString texto = caixa->value();
    if (cnpj ? cnpjConfere(texto) : cpfConfere(texto))
        return;
    m_verificando = true;
    const auto fim = qScopeGuard([this] { m_verificando = false; });
    Msg::show(this, QMessageBox::NoIcon, QString(),
              cnpj ? QStringLiteral("Existe um erro do CNPJ informado") : QStringLiteral("Existe um erro do CPF informado"));
    if (caixa->isEnabled() && isVisible()) {
        PageControl1->setCurrentWidget(caixa->parentWidget());
        caixa->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmCadastroEmpresa::keyPressEvent(QKeyEvent *event)
{
    // Enter neither moves the focus nor presses a button; Esc does not close a window without a
    // close box ("Sair" does).
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmCadastroEmpresa::showEvent(QShowEvent *event)
{
    if (!m_centrada) {
        m_centrada = true;
        TfrmModelo::centralizar(this);
    }
    QDialog::showEvent(event);
}
