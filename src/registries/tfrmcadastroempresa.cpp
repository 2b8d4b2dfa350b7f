/*
 * Runs the company dialog: a four-button toolbar over three tabs of captioned boxes, each box
 * bound to a column of the cadempresa row through m_binder. The constructor moves the table to its
 * first row and starts in Browsing. "Alterar" edits that row or inserts one, "Salvar" stores it
 * with Forms::save, and "Cancelar" drops the edit and reloads the boxes; setState enables the
 * boxes only while editing, except the three always-enabled ones. Leaving the company CNPJ box or
 * a CPF box runs check against Validador's check digits, kept quiet by m_changingState and
 * m_checking while the window moves the focus itself.
 */
#include "tfrmcadastroempresa.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "forms/tfrmmodelo.h"
#include "forms/windowbehaviour.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/validador.h"
#include "platform/widgets.h"
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The characters at the given 1-based positions of `texto`; empty when a position is missing or holds
// something else than a digit (or, with `capitais`, a capital letter): a blank or incomplete number.
QString digitosNasPosicoes(const QString &texto, std::initializer_list<int> posicoes, bool capitais = false)
{
    // Example: "123.456.789-09" with positions {1,2,3,5,6,7,9,10,11} gives "123456789", and with
    // {13,14} gives "09"; anything else than a digit in one of those positions makes the result
    // empty.
    QString digitos;
    for (int p : posicoes) {
        // Positions are 1-based, so p - 1 indexes the string; a position past the end reads a null
        // QChar, which is neither digit nor capital and so empties the result.
        const QChar c = p > texto.size() ? QChar() : texto.at(p - 1);
        const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // Capitals count only when asked for, so a CNPJ base may hold "AB" while its check digits
        // and every CPF position must be digits.
        const bool capital = capitais && c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        if (!digito && !capital)
            return QString();
        digitos += c;
    }
    return digitos;
}

// One page laid out as rows of captioned boxes, each caption above its box.
class Page
{
public:
    // The layout is installed on the page widget and every caption and box is parented to it, so a
    // stack-local Page can go out of scope once its tab is built.
    explicit Page(QWidget *pagina) : m_pagina(pagina), m_layout(new QVBoxLayout(pagina))
    {
        m_layout->setContentsMargins(12, 8, 12, 8);
        m_layout->setSpacing(4);
    }
    // Must come before the first box of each row, because box adds to m_linha, which starts null.
    void newRow()
    {
        m_linha = new QHBoxLayout;
        m_linha->setSpacing(8);
        m_layout->addLayout(m_linha);
    }
    // A caption over a box; width 0 stretches the box.
    template <class T>
    T *box(T *w, const QString &caption, const QString &nome, int largura = 0)
    {
        // Example: a box named "edtCNPJ" gets a caption named "lblCNPJ" (the name minus its first
        // three characters), and the caption is the box's buddy.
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
        // A fixed-width box gets stretch 0 and keeps its width; a width-0 box takes stretch 1, so
        // Bairro and Cidade share the row's spare room evenly beside the 40-wide UF.
        m_linha->addLayout(celula, largura > 0 ? 0 : 1);
        return w;
    }
    // Trailing stretch packs a row of fixed-width boxes to the left; rows holding a stretched box
    // don't need it.
    void endRow() { m_linha->addStretch(1); }
    // An empty text gives a blank bold line plus spacing, used here only as a separator before the
    // second partner block.
    void heading(const QString &texto)
    {
        auto *t = new QLabel(texto, m_pagina);
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        m_layout->addSpacing(4);
        m_layout->addWidget(t);
    }
    void finish() { m_layout->addStretch(1); }

private:
    QWidget *m_pagina;
    QVBoxLayout *m_layout;
    QHBoxLayout *m_linha = nullptr;
};

UpperLineEdit *upperBox(int tamanho) { return new UpperLineEdit(tamanho); }
LowerLineEdit *lowerBox(int tamanho) { return new LowerLineEdit(tamanho); }
QLineEdit *asTypedBox(int tamanho)
{
    auto *e = new QLineEdit;
    e->setMaxLength(tamanho);
    return e;
}
MaskedEdit *maskedBox(const QString &m) { return new MaskedEdit(m); }

}

// The table and binder must exist before buildScreen, which binds every box to a column of m_tbl.
TfrmCadastroEmpresa::TfrmCadastroEmpresa(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Cadastro da Empresa"));
    setSizeGripEnabled(false);
    m_tbl = new RecordTable(QStringLiteral("cadempresa"), QStringLiteral("codempresa"), this);
    m_binder = new RecordBinder(m_tbl, this);
    buildScreen();
    setFixedSize(Largura, Altura);
    new WindowBehaviour(this);

    // The window enables its boxes itself (three of them are enabled at all times).
    m_binder->setAutoReadOnly(false);
    // Positions on the first row before setState, so the company's data shows while browsing;
    // Alterar repeats first() when the table still looks empty.
    m_tbl->first();
    PageControl1->setCurrentIndex(0);
    setState(Browsing);
}

void TfrmCadastroEmpresa::buildScreen()
{
    // No margins or spacing: the toolbar and the sunken content frame fill the dialog edge to
    // edge.
    auto *janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->setSpacing(0);

    auto *pnlBotoes = new QFrame(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    pnlBotoes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlBotoes->setFixedHeight(TfrmModelo::ToolbarHeight);
    // A click on a button does not take the focus, so it never runs the check of the box being typed in.
    using Forms::toolbarButton;
    btnAlterar = toolbarButton(pnlBotoes, QStringLiteral("Alterar"), QStringLiteral("btnAlterar"));
    btnSalvar = toolbarButton(pnlBotoes, QStringLiteral("Salvar"), QStringLiteral("btnSalvar"));
    btnCancelar = toolbarButton(pnlBotoes, QStringLiteral("Cancelar"), QStringLiteral("btnCancelar"));
    btnSair = toolbarButton(pnlBotoes, QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes, {btnAlterar, btnSalvar, btnCancelar}, btnSair);
    janela->addWidget(pnlBotoes);
    connect(btnAlterar, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnAlterarClick);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnSalvarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &TfrmCadastroEmpresa::btnSairClick);

    auto *conteudo = new QFrame(this);
    conteudo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PageControl1 = Forms::pages(conteudo);
    janela->addWidget(conteudo, 1);

    // "Dados da Empresa"
    auto *tsEmpresa = new QWidget;
    tsEmpresa->setObjectName(QStringLiteral("tsEmpresa"));
    PageControl1->addTab(tsEmpresa, QStringLiteral("Dados da Empresa"));
    Page p1(tsEmpresa);
    p1.newRow();
    edtCNPJ = p1.box(maskedBox(Masks::Cnpj), QStringLiteral("CNPJ:"), QStringLiteral("edtCNPJ"), 150);
    edtIE = p1.box(asTypedBox(25), QStringLiteral("Incrição Estadual:"), QStringLiteral("edtIE"), 170);
    edtDtConstituicao = p1.box(new DateEdit, QStringLiteral("Data Constituição:"),
                                 QStringLiteral("edtDtConstituicao"), 100);
    p1.endRow();
    p1.newRow();
    edtRazaoSocial = p1.box(upperBox(50), QStringLiteral("Razão Social:"), QStringLiteral("edtRazaoSocial"));
    p1.newRow();
    edtFantasia = p1.box(upperBox(50), QStringLiteral("Nome Fantasia:"), QStringLiteral("edtFantasia"));
    p1.newRow();
    edtEndereco = p1.box(upperBox(50), QStringLiteral("Endereço:"), QStringLiteral("edtEndereco"));
    p1.newRow();
    edtBairro = p1.box(upperBox(30), QStringLiteral("Bairro:"), QStringLiteral("edtBairro"));
    edtCidade = p1.box(upperBox(30), QStringLiteral("Cidade:"), QStringLiteral("edtCidade"));
    edtUF = p1.box(upperBox(2), QStringLiteral("UF"), QStringLiteral("edtUF"), 40);
    p1.newRow();
    edtCEP = p1.box(maskedBox(Masks::Cep), QStringLiteral("CEP:"), QStringLiteral("edtCEP"), 100);
    edtTelefone = p1.box(maskedBox(Masks::Phone), QStringLiteral("Telefone:"), QStringLiteral("edtTelefone"), 120);
    edtTelefone2 = p1.box(maskedBox(Masks::Phone), QStringLiteral("Telefone2 :"), QStringLiteral("edtTelefone2"), 120);
    edtFax = p1.box(maskedBox(Masks::Phone), QStringLiteral("Fax:"), QStringLiteral("edtFax"), 120);
    p1.endRow();
    p1.newRow();
    edtEmail = p1.box(lowerBox(50), QStringLiteral("E-mail:"), QStringLiteral("edtEmail"), 320);
    p1.endRow();
    p1.newRow();
    edtMensagem = p1.box(upperBox(60), QStringLiteral("Mensagem OS:"), QStringLiteral("edtMensagem"));
    edtMensagem->setToolTip(QStringLiteral("Esta mensagem devertá conter até 50 caracteres"));
    p1.finish();

    // "Dados Sócios": two identical blocks.
    auto *tsSocios = new QWidget;
    tsSocios->setObjectName(QStringLiteral("tsSocios"));
    PageControl1->addTab(tsSocios, QStringLiteral("Dados Sócios"));
    Page p2(tsSocios);
    // Pointers to the member pointers, so one loop fills both partner blocks: block i writes
    // through socios[i].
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
        // n ("1" or "2") suffixes every object name in the block, e.g. "edtCPFSocio2".
        const QString n = QString::number(i + 1);
        if (i == 1)
            p2.heading(QString());
        p2.newRow();
        *s.nome = p2.box(upperBox(50), i == 0 ? QStringLiteral("Primeiro Sócio:") : QStringLiteral("Segundo Sócio:"),
                           QStringLiteral("edtSocio") + n);
        p2.newRow();
        *s.endereco = p2.box(upperBox(50), QStringLiteral("Endereço:"), QStringLiteral("edtEnderecoSocio") + n);
        p2.newRow();
        *s.bairro = p2.box(upperBox(30), QStringLiteral("Bairro:"), QStringLiteral("edtBairroSocio") + n);
        *s.cidade = p2.box(upperBox(30), QStringLiteral("Cidade:"), QStringLiteral("edtCidadeSocio") + n);
        *s.uf = p2.box(upperBox(2), QStringLiteral("UF"), QStringLiteral("edtUFSocio") + n, 40);
        p2.newRow();
        *s.cpf = p2.box(maskedBox(Masks::Cpf), QStringLiteral("CPF:"), QStringLiteral("edtCPFSocio") + n, 120);
        *s.identidade = p2.box(upperBox(20), QStringLiteral("Identidade:"), QStringLiteral("edtIdentidadeSocio") + n, 150);
        *s.tel = p2.box(maskedBox(Masks::Phone), QStringLiteral("Telefone:"), QStringLiteral("edtTelSocio") + n, 120);
        *s.cel = p2.box(maskedBox(Masks::Phone), QStringLiteral("Celular:"), QStringLiteral("edtCelSocio") + n, 120);
        p2.endRow();
    }
    p2.finish();

    // "Dados Contador"
    auto *tsContador = new QWidget;
    tsContador->setObjectName(QStringLiteral("tsContador"));
    PageControl1->addTab(tsContador, QStringLiteral("Dados Contador"));
    Page p3(tsContador);
    p3.newRow();
    edtEmpCont = p3.box(upperBox(50), QStringLiteral("Empresa:"), QStringLiteral("edtEmpCont"));
    edtCNPJCont = p3.box(maskedBox(Masks::Cnpj), QStringLiteral("CNPJ:"), QStringLiteral("edtCNPJCont"), 150);
    p3.newRow();
    edtEnderecoCont = p3.box(upperBox(50), QStringLiteral("Endereço:"), QStringLiteral("edtEnderecoCont"));
    edtNumeroCont = p3.box(asTypedBox(9), QStringLiteral("Número:"), QStringLiteral("edtNumeroCont"), 80);
    p3.newRow();
    edtComplementoCont = p3.box(asTypedBox(20), QStringLiteral("Complemento do Endereço:"),
                                  QStringLiteral("edtComplementoCont"), 200);
    edtCodMuniIbgeCont = p3.box(asTypedBox(9), QStringLiteral("Cód. Município IBGE:"),
                                  QStringLiteral("edtCodMuniIbgeCont"), 130);
    p3.endRow();
    p3.newRow();
    edtBairroCont = p3.box(upperBox(30), QStringLiteral("Bairro:"), QStringLiteral("edtBairroCont"));
    edtCidadeCont = p3.box(upperBox(30), QStringLiteral("Cidade:"), QStringLiteral("edtCidadeCont"));
    edtUFCont = p3.box(upperBox(2), QStringLiteral("UF"), QStringLiteral("edtUFCont"), 40);
    p3.newRow();
    edtCEPCont = p3.box(maskedBox(Masks::Cep), QStringLiteral("CEP:"), QStringLiteral("edtCEPCont"), 100);
    edtTelCont = p3.box(maskedBox(Masks::Phone), QStringLiteral("Telefone:"), QStringLiteral("edtTelCont"), 120);
    edtFaxCont = p3.box(maskedBox(Masks::Phone), QStringLiteral("Fax:"), QStringLiteral("edtFaxCont"), 120);
    edtCelCont = p3.box(maskedBox(Masks::Phone), QStringLiteral("Celular:"), QStringLiteral("edtCelCont"), 120);
    p3.endRow();
    p3.newRow();
    edtContador = p3.box(upperBox(50), QStringLiteral("Contator Responsável:"), QStringLiteral("edtContador"));
    p3.newRow();
    edtCRCCont = p3.box(upperBox(20), QStringLiteral("CRC:"), QStringLiteral("edtCRCCont"), 150);
    edtCPFCont = p3.box(maskedBox(Masks::Cpf), QStringLiteral("CPF:"), QStringLiteral("edtCPFCont"), 120);
    edtIdentidadeCont = p3.box(upperBox(20), QStringLiteral("Identidade:"), QStringLiteral("edtIdentidadeCont"), 150);
    p3.endRow();
    p3.newRow();
    edtEmailCont = p3.box(lowerBox(50), QStringLiteral("E-mail:"), QStringLiteral("edtEmailCont"), 320);
    p3.endRow();
    p3.finish();

    // Whole numbers, taken as typed.
    for (QLineEdit *e : {edtNumeroCont, edtCodMuniIbgeCont})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), e));

    // Pairs each text box with its column; the two integer boxes are bound apart below.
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
    // Every bound box also goes into m_boxes, which setState walks to enable or disable them.
    for (const Ligacao &l : textos) {
        m_binder->bindText(l.caixa, QString::fromLatin1(l.coluna));
        m_boxes << l.caixa;
    }
    // Number and IBGE code are bound as integers; the validator above lets only digits through,
    // nine at most.
    m_binder->bindInteger(edtNumeroCont, QStringLiteral("numerocont"));
    m_binder->bindInteger(edtCodMuniIbgeCont, QStringLiteral("codmuni_ibge_cont"));
    m_boxes << edtNumeroCont << edtCodMuniIbgeCont;
    // setState keeps these three enabled in Browsing by checking membership in this list.
    m_alwaysEnabled = {edtNumeroCont, edtComplementoCont, edtCodMuniIbgeCont};

    // Typing into an always-enabled box while browsing puts the row into edit by itself; only a
    // later "Alterar" and "Salvar" store it.
    for (QLineEdit *e : m_alwaysEnabled)
        connect(e, &QLineEdit::textEdited, this, [this] {
            // Both states are tested so only the first keystroke calls edit(); btnAlterarClick
            // then sees isEditing() and keeps that edit, with the typed text, instead of starting
            // another.
            if (m_state == Browsing && m_tbl->state() == RecordTable::Browse)
                m_tbl->edit();
        });

    // The checks run after the focus colours (installed later, so they filter first); every masked
    // box is watched so that an empty one is typed into from its first position. A check runs only
    // on a move to another control of this window: not the window losing the focus to a message box
    // or a menu, and not the window itself disabling or hiding its boxes.
    for (MaskedEdit *e : findChildren<MaskedEdit *>())
        e->installEventFilter(this);
    // Only the company CNPJ and the three CPF boxes get an exit check; the second lambda is the
    // skip test, whose conditions check() repeats on entry.
    for (MaskedEdit *e : {edtCNPJ, edtCPFSocio1, edtCPFSocio2, edtCPFCont})
        new FieldExit(
            e, [this, e](Qt::FocusReason) { check(e); },
            [this, e] { return m_changingState || m_checking || !e->isEnabled() || !isVisible(); });
    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
}

void TfrmCadastroEmpresa::setState(State state)
{
    m_state = state;
    const bool editing = state == Editing;
    // Raised while boxes are enabled or disabled, so a box losing focus because it is disabled
    // runs no check; the scope guard lowers it even if a call throws.
    m_changingState = true;
    const auto fim = qScopeGuard([this] { m_changingState = false; });
    for (QWidget *w : m_boxes)
        w->setEnabled(editing || m_alwaysEnabled.contains(static_cast<QLineEdit *>(w)));
    btnAlterar->setEnabled(!editing);
    btnSalvar->setEnabled(editing);
    btnCancelar->setEnabled(editing);
    btnSair->setEnabled(true);
}

void TfrmCadastroEmpresa::btnAlterarClick()
{
    // Any table error is shown and the window stays in Browsing with its boxes disabled.
    try {
        m_changingState = true;
        const auto fim = qScopeGuard([this] { m_changingState = false; });
        // The flag is up while the tab switches to page 0, so a CPF box losing focus on another
        // tab is not checked.
        PageControl1->setCurrentIndex(0);
        // An edit already started by typing into an always-enabled box is kept.
        if (!m_tbl->isEditing()) {
            // An empty-looking table is re-read from its first row once; only if it is still empty
            // is the company row inserted.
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
    setState(Editing);
    // Focus goes to the first box of the first tab, now enabled.
    edtCNPJ->setFocus();
}

void TfrmCadastroEmpresa::btnSalvarClick()
{
    if (m_state != Editing)
        return;
    {
        // The flag covers only the tab switch; it is down again before Forms::save runs.
        m_changingState = true;
        const auto fim = qScopeGuard([this] { m_changingState = false; });
        PageControl1->setCurrentIndex(0);
    }
    // A failed save keeps the window in editing.
    if (!Forms::save(this, m_binder, m_tbl))
        return;
    setState(Browsing);
}

void TfrmCadastroEmpresa::btnCancelarClick()
{
    if (m_state != Editing)
        return;
    // The flag stays up through cancel, reload and disabling, so none of those focus moves runs a
    // check.
    m_changingState = true;
    const auto fim = qScopeGuard([this] { m_changingState = false; });
    m_tbl->cancel();
    // Reloading after the cancel makes the boxes show the stored values again instead of the
    // discarded typing.
    m_binder->load();
    PageControl1->setCurrentIndex(0);
    setState(Browsing);
}

void TfrmCadastroEmpresa::btnSairClick()
{
    // Raised and left up: the window is closing, and no box should be checked as the focus leaves
    // it.
    m_changingState = true;
    m_tbl->close();
    close();
}

bool TfrmCadastroEmpresa::cnpjDigitsMatch(const QString &texto)
{
    // The base of an alphanumeric CNPJ holds capitals as well; the check digits are digits.
    const QString corpo = digitosNasPosicoes(texto, {1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15}, true);
    const QString digitos = digitosNasPosicoes(texto, {17, 18});
    // Either part empty means a blank or incomplete number, which fails before any computation.
    // Example: "AB.CDE.FGH/0001-95" gives the base "ABCDEFGH0001" and the digits "95", and the
    // result is whether Validador::cnpjCheckDigits of that base equals "95".
    return !corpo.isEmpty() && !digitos.isEmpty() && Validador::cnpjCheckDigits(corpo) == digitos;
}

bool TfrmCadastroEmpresa::cpfDigitsMatch(const QString &texto)
{
    // Positions follow "ddd.ddd.ddd-dd" and capitals are not accepted: "123.456.789-09" gives the
    // base "123456789" and the digits "09", compared with Validador::cpfCheckDigits of the base.
    const QString corpo = digitosNasPosicoes(texto, {1, 2, 3, 5, 6, 7, 9, 10, 11});
    const QString digitos = digitosNasPosicoes(texto, {13, 14});
    return !corpo.isEmpty() && !digitos.isEmpty() && Validador::cpfCheckDigits(corpo) == digitos;
}

bool TfrmCadastroEmpresa::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus-in is handled here; the filter is installed on every masked box in buildScreen.
    if (event->type() == QEvent::FocusIn) {
        // An empty masked box is typed into from its first position, wherever it was clicked.
        auto *caixa = qobject_cast<MaskedEdit *>(watched);
        if (caixa && caixa->isBlank()) {
            caixa->setCursorPosition(0);
            // A mouse press places the cursor at the click point after focus-in, so a zero-delay
            // timer moves it back to 0 once that press has been handled.
            if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason) {
                // QPointer lets the queued call skip a box deleted in the meantime, and isBlank is
                // tested again in case the box was filled.
                QPointer<MaskedEdit> alvo(caixa);
                QTimer::singleShot(0, this, [alvo] {
                    if (alvo && alvo->isBlank())
                        alvo->setCursorPosition(0);
                });
            }
        }
        // Returns false so the box still receives its focus-in.
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCadastroEmpresa::check(MaskedEdit *caixa)
{
    // Repeats the FieldExit skip test, since the check runs after the focus has moved and the
    // window's state may have changed since.
    if (m_changingState || m_checking || !isVisible() || !caixa->isEnabled())
        return;
    // edtCNPJ takes the CNPJ rule; the three other watched boxes take the CPF rule.
    const bool cnpj = caixa == edtCNPJ;
    const QString texto = caixa->value();
    if (cnpj ? cnpjDigitsMatch(texto) : cpfDigitsMatch(texto))
        return;
    // m_checking is up while the message box holds the focus and while the focus is sent back, so
    // neither move checks this or another box again.
    m_checking = true;
    const auto fim = qScopeGuard([this] { m_checking = false; });
    Msg::show(this, QMessageBox::NoIcon, QString(),
              cnpj ? QStringLiteral("Existe um erro do CNPJ informado") : QStringLiteral("Existe um erro do CPF informado"));
    // The window may have changed state while the message was open, so the focus returns only to a
    // box still enabled and visible.
    if (caixa->isEnabled() && isVisible()) {
        // The box's parent is its tab page (Page::box parents it there), so this brings the right
        // tab forward.
        PageControl1->setCurrentWidget(caixa->parentWidget());
        caixa->setFocus(Qt::OtherFocusReason);
    }
}
