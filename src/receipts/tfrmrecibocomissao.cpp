/*
 * Lists the commission paid to each producer per payment day within a chosen period, and prints a
 * receipt for one listed row on the matrix printer. The constructor builds the toolbar with the
 * two period dates and a tab holding the grid, whose context menu offers Imprimir. It then sets
 * the dates to the current month and runs the search once. btnPesquisarClick reloads qryLista for
 * the period, and each model reset, as well as the end of each search, enables Imprimir only while
 * rows exist. mnuImprimirClick gives ReceiptLayout::print a builder that, when called, reads the
 * current row and the company row, along with m_receipt.
 */
#include "tfrmrecibocomissao.h"
#include "receiptcompany.h"
#include "receiptlayout.h"
#include "forms/forms.h"
#include "platform/extenso.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Recibo de Pagamento de Comissão");
// Prefix of the tab's caption; each search appends both dates as the editors display them, joined
// by " a ".
const QString kTituloPagina = QStringLiteral("Listagem de Comissões Pagas no Período de: ");

// Paid commission per payment day and producer. The period is bound as dates; the order is that of
// the grouping, so that the list's pages follow each other.
const QString kComandoLista = QStringLiteral(
    "SELECT COMISSAO_PRODUTOR.CODFUNC,cadfunc.nome,cadfunc.cpf , COMISSAO_PRODUTOR.DTPAGAMENTO, "
    "SUM(COMISSAO_PRODUTOR.VLCOMISSAO) VLCOMISSAO FROM COMISSAO_PRODUTOR,CADFUNC "
    "WHERE CADFUNC.codfunc=COMISSAO_PRODUTOR.codfunc "
    "and COMISSAO_PRODUTOR.DTPAGAMENTO between ? and ? "
    "GROUP BY COMISSAO_PRODUTOR.DTPAGAMENTO,COMISSAO_PRODUTOR.CODFUNC,cadfunc.nome,cadfunc.cpf "
    "HAVING COMISSAO_PRODUTOR.DTPAGAMENTO IS NOT NULL "
    "ORDER BY COMISSAO_PRODUTOR.DTPAGAMENTO,COMISSAO_PRODUTOR.CODFUNC");


}

TfrmReciboComissao::TfrmReciboComissao(QWidget *parent) : TfrmModelo(parent)
{
    setObjectName(QStringLiteral("frmReciboComissao"));
    setWindowTitle(kCaption);

    auto *barra = new QHBoxLayout(pnlBotoes());
    barra->setContentsMargins(6, 4, 6, 4);
    btnPesquisar = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"));
    auto *lblInicial = new QLabel(QStringLiteral("Pe&ríodo de:"), pnlBotoes());
    edtDataInicial = new DateEdit(pnlBotoes());
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    lblInicial->setBuddy(edtDataInicial);
    auto *lblFinal = new QLabel(QStringLiteral("&a"), pnlBotoes());
    edtDataFinal = new DateEdit(pnlBotoes());
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    lblFinal->setBuddy(edtDataFinal);
    // Both date editors get the same 90-pixel width so the toolbar keeps its shape.
    for (DateEdit *e : {edtDataInicial, edtDataFinal})
        e->setFixedWidth(90);
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    barra->addWidget(btnPesquisar);
    barra->addSpacing(12);
    barra->addWidget(lblInicial);
    barra->addWidget(edtDataInicial);
    barra->addWidget(lblFinal);
    barra->addWidget(edtDataFinal);
    barra->addStretch(1);
    barra->addWidget(btnSair);

    PageControl1 = Forms::pages(pnlConteudo());
    tsListagem = new QWidget;
    tsListagem->setObjectName(QStringLiteral("tsListagem"));
    PageControl1->addTab(tsListagem, kTituloPagina);
    auto *listagem = new QVBoxLayout(tsListagem);
    listagem->setContentsMargins(2, 2, 2, 2);

    // The first entry of each column is a column name from kComandoLista's select list;
    // currentLine reads the row through these same names.
    qryLista = new ListModel(this);
    qryLista->setColumns({{QStringLiteral("CODFUNC"), QStringLiteral("Código"), ListModel::Integer, 60},
                          {QStringLiteral("nome"), QStringLiteral("Nome"), ListModel::Text, 290},
                          {QStringLiteral("cpf"), QStringLiteral("CPF"), ListModel::Text, 110},
                          {QStringLiteral("DTPAGAMENTO"), QStringLiteral("Pagamento"), ListModel::Date, 90},
                          {QStringLiteral("VLCOMISSAO"), QStringLiteral("Comissão"), ListModel::Amount, 100}});
    grdLista = new QTableView(tsListagem);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    ListModel::setupView(grdLista, qryLista);
    listagem->addWidget(grdLista);

    mnuImprimir = new QAction(QStringLiteral("Imprimir"), this);
    mnuImprimir->setObjectName(QStringLiteral("mnuImprimir"));
    // With ActionsContextMenu, right-clicking the grid shows Imprimir, which is this window's only
    // way to print.
    grdLista->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdLista->addAction(mnuImprimir);

    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmReciboComissao::btnPesquisarClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(mnuImprimir, &QAction::triggered, this, &TfrmReciboComissao::mnuImprimirClick);
    // Any clear or reload of the list resets the model, so Imprimir follows the row count even
    // outside btnPesquisarClick.
    connect(qryLista, &QAbstractItemModel::modelReset, this, &TfrmReciboComissao::updatePrintAction);

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(760, 460);

    // The month so far.
    const QDate hoje = ReceiptLayout::today();
    // The period runs from the first of the current month to today, and the search runs at once so
    // the window opens with data.
    edtDataInicial->setDate(QDate(hoje.year(), hoje.month(), 1));
    edtDataFinal->setDate(hoje);
    btnPesquisarClick();
}

void TfrmReciboComissao::btnPesquisarClick()
{
    try {
        // Clearing first means that a rejected date or a failed query leaves the grid empty
        // instead of showing the previous period's rows.
        qryLista->clear();
        const QDate inicial = Forms::periodDate(edtDataInicial, QStringLiteral("inicial"));
        const QDate final_ = Forms::periodDate(edtDataFinal, QStringLiteral("final"));
        qryLista->setQuery(kComandoLista, {inicial, final_});
        PageControl1->setTabText(PageControl1->indexOf(tsListagem),
                                 kTituloPagina + edtDataInicial->displayText() + QStringLiteral(" a ")
                                     + edtDataFinal->displayText());
        // Putting the cursor on the first row gives currentLine, and so the receipt, a definite
        // row right after a search.
        if (qryLista->rowCount() > 0)
            grdLista->setCurrentIndex(qryLista->index(0, 0));
    } catch (const ConversionError &e) {
        // A ConversionError, such as an unusable period date, is shown as a plain error with its
        // own message; any other exception goes through Msg::exception.
        Msg::error(this, e.message());
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
    // This runs after the try block, even when an exception was caught, so the action matches
    // whatever the list holds.
    updatePrintAction();
}

void TfrmReciboComissao::updatePrintAction()
{
    mnuImprimir->setEnabled(qryLista->rowCount() > 0);
}

TfrmReciboComissao::Line TfrmReciboComissao::currentLine() const
{
    Line l;
    // Without a current index the row is -1 and falls back to the first row; an empty list returns
    // a default Line with a null date and a zero amount.
    int row = grdLista->currentIndex().row();
    if (qryLista->rowCount() == 0)
        return l;
    if (row < 0)
        row = 0;
    l.nome = qryLista->value(row, QStringLiteral("nome")).toString();
    l.cpf = qryLista->value(row, QStringLiteral("cpf")).toString();
    l.pagamento = qryLista->value(row, QStringLiteral("DTPAGAMENTO")).toDate();
    l.valor = qryLista->value(row, QStringLiteral("VLCOMISSAO")).toDouble();
    return l;
}

void TfrmReciboComissao::mnuImprimirClick()
{
    // A receipt is made of a listed line only: with no line there is nothing to sign for.
    if (qryLista->rowCount() == 0)
        return;
    ReceiptLayout::print(
        this, [this] { return buildReceipt(currentLine(), ReceiptCompany::read(), ReceiptLayout::today()); },
        &m_receipt);
}

MatrixPage TfrmReciboComissao::buildReceipt(const Line &linha, const ReceiptCompany &empresa, const QDate &hoje)
{
    const QColor azul(Qt::blue);
    const QColor vermelho(Qt::red);
    // The page is 33 lines by 96 columns, and every line number used below stays within 1 to 33.
    MatrixPage p(33, 96);

    // Page header.
    ReceiptLayout::rule(p, 1, QLatin1Char('='), MatrixPage::Default, azul);
    p.centeredOn(5, 50, QStringLiteral("RECIBO DE PAGAMENTO DE COMISSAO"), MatrixPage::Title, vermelho);
    ReceiptLayout::rule(p, 8, QLatin1Char('='), MatrixPage::Default, azul);

    // Body.
    p.text(9, 1, QStringLiteral("EU, ") + linha.nome, MatrixPage::Normal);
    p.text(10, 1, QStringLiteral("DECLARO TER RECEBIDO NO DIA ") + Fmt::date(linha.pagamento), MatrixPage::Normal);
    // The boxed amount shows the formatted value, and Extenso writes the same value in words
    // beneath it.
    ReceiptLayout::amountBox(p, 15, QStringLiteral("A IMPORTANCIA DE: ") + Fmt::amount(linha.valor),
                        Extenso::amount(linha.valor));
    p.text(21, 1, QStringLiteral("REFERENTE A:"), MatrixPage::Normal);
    p.text(22, 1, QStringLiteral("COMISSAO PAGA POR TRABALHOS PRESTADOS A EMPRESA: "), MatrixPage::Normal);
    p.text(23, 1, empresa.fantasia, MatrixPage::Bold);
    p.text(25, 1, ReceiptLayout::cityAndDate(empresa.cidade, hoje), MatrixPage::Normal);
    p.text(28, 1, QStringLiteral("ASSINATUTA DO PRODUTOR: _____________________________"), MatrixPage::Normal);
    p.text(29, 30, linha.nome, MatrixPage::Bold);
    p.text(30, 30, QStringLiteral("CPF: ") + linha.cpf, MatrixPage::Bold);
    // A bold dashed rule on the last line closes the receipt.
    ReceiptLayout::rule(p, 33, QLatin1Char('-'), MatrixPage::Bold, Qt::black);
    return p;
}
