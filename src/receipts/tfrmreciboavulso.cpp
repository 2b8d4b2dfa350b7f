#include "tfrmreciboavulso.h"
#include "receiptlayout.h"
#include "tfrmpesquisaclienteavulso.h"
#include "data/session.h"
#include "forms/forms.h"
#include "forms/windowrunner.h"
#include "platform/extenso.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

namespace {

UpperLineEdit *field(QWidget *parent, const QString &nome, int tamanho)
{
    auto *e = new UpperLineEdit(tamanho, parent);
    e->setObjectName(nome);
    return e;
}

// The amount as typed in this window: digits with "." as the decimal mark (every "," is typed as
// "."); digits alone are a whole number. Throws ConversionError for anything else.
double readAmount(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^(\\d{1,12}(\\.\\d*)?|\\.\\d+)$"));
    const QString t = texto.trimmed();
    if (!numero.match(t).hasMatch())
        throw ConversionError(QStringLiteral("'%1' não é um valor numérico válido").arg(t));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        throw ConversionError(QStringLiteral("'%1' não é um valor numérico válido").arg(t));
    // Whole centavos, so that the figures and the words say the same.
    return double(qRound64(v * 100.0)) / 100.0;
}

}

TfrmReciboAvulso::TfrmReciboAvulso(QWidget *parent) : TfrmModelo(parent)
{
    setObjectName(QStringLiteral("frmReciboAvulso"));
    setWindowTitle(QStringLiteral("Emissão de Recibo Avulso"));

    btnPesquisar = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"));
    btnImprimir = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Imprimir"), QStringLiteral("btnImprimir"));
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {btnPesquisar, btnImprimir}, btnSair);

    QWidget *c = pnlConteudo();
    // Room for the rewritten form of the largest amount in words, "R$ -999.999.999.999,99": a shorter
    // limit would cut the rewritten amount, and the receipt would print another figure than its words.
    edtValor = field(c, QStringLiteral("edtValor"), 22);
    edtExtenso = field(c, QStringLiteral("edtExtenso"), 200);
    edtExtenso->setReadOnly(true);
    edtExtenso->setFocusPolicy(Qt::NoFocus);
    edtCliente = field(c, QStringLiteral("edtCliente"), 80);
    edtEndereco = field(c, QStringLiteral("edtEndereco"), 50);
    edtBairro = field(c, QStringLiteral("edtBairro"), 30);
    edtCidade = field(c, QStringLiteral("edtCidade"), 30);
    edtUF = field(c, QStringLiteral("edtUF"), 2);
    edtUF->setFixedWidth(40);
    // What fits on the receipt's line at 10 characters per inch.
    edtReferente = field(c, QStringLiteral("edtReferente"), 66);
    edtValor->setFixedWidth(160);

    auto *grade = new QGridLayout(c);
    grade->setContentsMargins(12, 12, 12, 12);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(8);
    int linha = 0;
    const auto rotulo = [&](const QString &texto, QLineEdit *buddy) {
        auto *l = new QLabel(texto, c);
        l->setBuddy(buddy);
        return l;
    };
    grade->addWidget(rotulo(QStringLiteral("&Valor:"), edtValor), linha, 0);
    grade->addWidget(edtValor, linha++, 1, Qt::AlignLeft);
    grade->addWidget(rotulo(QStringLiteral("Valor por e&xtenso:"), edtExtenso), linha, 0);
    grade->addWidget(edtExtenso, linha++, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("C&liente:"), edtCliente), linha, 0);
    grade->addWidget(edtCliente, linha++, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("&Endereço:"), edtEndereco), linha, 0);
    grade->addWidget(edtEndereco, linha++, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("&Bairro:"), edtBairro), linha, 0);
    grade->addWidget(edtBairro, linha++, 1, 1, 3);
    grade->addWidget(rotulo(QStringLiteral("&Cidade:"), edtCidade), linha, 0);
    grade->addWidget(edtCidade, linha, 1);
    grade->addWidget(rotulo(QStringLiteral("&UF"), edtUF), linha, 2, Qt::AlignRight);
    grade->addWidget(edtUF, linha++, 3);
    grade->addWidget(rotulo(QStringLiteral("&Referente a:"), edtReferente), linha, 0);
    grade->addWidget(edtReferente, linha++, 1, 1, 3);
    grade->setRowStretch(linha, 1);
    grade->setColumnStretch(1, 1);

    m_filteredFields = {edtValor, edtExtenso, edtCliente, edtEndereco, edtBairro, edtCidade, edtUF, edtReferente};
    for (QLineEdit *e : m_filteredFields)
        e->installEventFilter(this);

    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmReciboAvulso::btnPesquisarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmReciboAvulso::btnImprimirClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    // The words are the window's own: shown on the panel's colour, as a field that takes no typing.
    QPalette somenteLeitura = edtExtenso->palette();
    somenteLeitura.setColor(QPalette::Base, palette().color(QPalette::Window));
    edtExtenso->setPalette(somenteLeitura);
    resize(620, 300);

    m_company = ReceiptCompany::read();
}

bool TfrmReciboAvulso::eventFilter(QObject *watched, QEvent *event)
{
    for (QLineEdit *field : std::as_const(m_filteredFields))
        if (watched == field)
            return fieldEvent(field, event);
    return TfrmModelo::eventFilter(watched, event);
}

bool TfrmReciboAvulso::fieldEvent(QLineEdit *field, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // "," is typed as "." in every field.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == QStringLiteral(",")) {
            QKeyEvent ponto(QEvent::KeyPress, Qt::Key_Period, key->modifiers(), QStringLiteral("."),
                            key->isAutoRepeat(), ushort(key->count()));
            QCoreApplication::sendEvent(field, &ponto);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        // A click on the amount empties it for a new amount.
        if (field == edtValor && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            edtValor->clear();
        return false;
    case QEvent::FocusOut: {
        if (field != edtValor)
            return false;
        // Only a move to another control of the window counts as leaving; a message box or a menu
        // taking the focus for a while does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // Handled once the focus has settled, so that the message and the return to the field do
        // not run inside the focus change.
        QTimer::singleShot(0, this, [this] {
            if (!isVisible())
                return;
            if (!edtValorExit())
                edtValor->setFocus(Qt::OtherFocusReason);
        });
        return false;
    }
    default:
        return false;
    }
}

bool TfrmReciboAvulso::edtValorExit()
{
    const QString texto = edtValor->text().trimmed();
    // The amount as the window wrote it, entered and left unchanged; or a field emptied by a click
    // and left without a new amount, which gets its amount back.
    if (texto == m_shownAmount || texto.isEmpty()) {
        edtValor->setText(m_shownAmount);
        return true;
    }
    double valor = 0.0;
    try {
        valor = readAmount(texto);
    } catch (const ConversionError &e) {
        Msg::error(this, e.message());
        return false;
    }
    m_shownAmount = QStringLiteral("R$ ") + Fmt::amount(valor);
    edtExtenso->setText(Extenso::amount(valor));
    edtValor->setText(m_shownAmount);
    return true;
}

void TfrmReciboAvulso::btnPesquisarClick()
{
    WindowRunner::run<TfrmPesquisaClienteAvulso>(this);
}

TfrmReciboAvulso::Fields TfrmReciboAvulso::fields() const
{
    Fields c;
    c.valor = edtValor->text();
    c.extenso = edtExtenso->text();
    c.cliente = edtCliente->text();
    c.endereco = edtEndereco->text();
    c.bairro = edtBairro->text();
    c.cidade = edtCidade->text();
    c.uf = edtUF->text();
    c.referente = edtReferente->text();
    return c;
}

void TfrmReciboAvulso::btnImprimirClick()
{
    // An amount still being typed is taken as if the field had been left.
    if (focusWidget() == edtValor && edtValor->text().trimmed() != m_shownAmount && !edtValorExit())
        return;
    ReceiptLayout::print(
        this,
        [this] {
            m_company = ReceiptCompany::read();
            return buildReceipt(fields(), m_company, Session::UsuarioLogado(), ReceiptLayout::today());
        },
        &m_receipt, QStringLiteral("recibo_avulso.prn"));
}

MatrixPage TfrmReciboAvulso::buildReceipt(const Fields &campos, const ReceiptCompany &empresa,
                                          const QString &emitente, const QDate &hoje)
{
    const QColor azul(Qt::blue);
    const QColor vermelho(Qt::red);
    MatrixPage p(33, 80);

    // Letterhead.
    ReceiptLayout::rule(p, 1, QLatin1Char('='), MatrixPage::Default, azul);
    p.centeredOn(2, 40, empresa.fantasia, MatrixPage::Title, azul);
    p.text(3, 5, QStringLiteral("CNPJ: ") + empresa.cnpj + QStringLiteral(" INSCRIÇÃO ESTADUAL: ") + empresa.ie,
           MatrixPage::Normal, azul);
    p.text(4, 20, QStringLiteral("TELEFONE: ") + empresa.telefone + QStringLiteral("  FAX: ") + empresa.fax,
           MatrixPage::Bold, azul);
    p.text(5, 10, empresa.mensagem.left(70), MatrixPage::Bold, vermelho);
    ReceiptLayout::rule(p, 6, QLatin1Char('='), MatrixPage::Default, azul);
    p.centeredOn(7, 40, QStringLiteral("R E C I B O "), MatrixPage::Title, vermelho);
    ReceiptLayout::rule(p, 8, QLatin1Char('-'), MatrixPage::Default, azul);

    // Body.
    p.text(9, 1, QStringLiteral("RECEBEMOS DO(A) SR(A): "), MatrixPage::Normal);
    p.text(10, 1, campos.cliente, MatrixPage::Bold);
    p.text(12, 1, QStringLiteral("ENDEREÇO:              "), MatrixPage::Normal);
    p.text(13, 1, campos.endereco + QStringLiteral(" - ") + campos.bairro, MatrixPage::Bold);
    p.text(14, 1, campos.cidade + QStringLiteral(" - ") + campos.uf, MatrixPage::Bold);
    ReceiptLayout::amountBox(p, 17, QStringLiteral("A IMPORTÂNCIA DE: ") + campos.valor, campos.extenso);
    p.text(23, 1, QStringLiteral("REFERENTE A:"), MatrixPage::Normal);
    p.text(24, 1, campos.referente, MatrixPage::Normal);
    p.text(27, 1, ReceiptLayout::cityAndDate(empresa.cidade, hoje), MatrixPage::Normal);
    p.text(30, 1, QStringLiteral("ASSINATUTA DO EMITENTE: _____________________________"), MatrixPage::Normal);
    p.text(31, 30, emitente, MatrixPage::Bold);
    return p;
}
