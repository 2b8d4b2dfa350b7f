/*
 * Lets the user receive the pending instalments of one policy's brokerage commission, one at a
 * time. The header values come from a row of the settlement list through headerOf and do not
 * change. reload lists the pending instalments through BrokerageStatements::Pending, keyed by
 * broker, policy code, policy number and client. A double-click stores the instalment's
 * codcomissao, opens the receipt panel and disables the grid. Baixar writes the receipt for that
 * stored key. Fechar reads the list again, closes the policy out when nothing is pending, and
 * hides the panel.
 */
#include "tfrmbaixacomissaocorretor2.h"
#include "brokeragestatements.h"
#include "pointamountedit.h"
#include "data/session.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A sunken, framed label that shows a value the user cannot edit.
QLabel *valueBox(QWidget *parent, const char *name, int width)
{
    auto *l = Forms::named(new QLabel(parent), name, width);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

}

TfrmBaixaComissaoCorretor2::Header TfrmBaixaComissaoCorretor2::headerOf(const QSqlRecord &r)
{
    // Reads the columns by name, so the settlement list's query must supply codcli, codseguros,
    // codcorretor1, apolice, cliente, seguradora and corretor; apolice stays a QVariant so that a
    // null number is kept.
    Header h;
    h.policy.codcli = r.value(QStringLiteral("codcli")).toLongLong();
    h.policy.codseguros = r.value(QStringLiteral("codseguros")).toInt();
    h.policy.codcorretor1 = r.value(QStringLiteral("codcorretor1")).toInt();
    h.policy.apolice = r.value(QStringLiteral("apolice"));
    h.cliente = r.value(QStringLiteral("cliente")).toString();
    h.seguradora = r.value(QStringLiteral("seguradora")).toString();
    h.corretor = r.value(QStringLiteral("corretor")).toString();
    return h;
}

TfrmBaixaComissaoCorretor2::TfrmBaixaComissaoCorretor2(const Header &header, QWidget *parent)
    : TfrmModelo(parent), m_header(header)
{
    setObjectName(QStringLiteral("frmBaixaComissaoCorretor2"));
    setWindowTitle(QStringLiteral("Baixa de Comissão de Corretor"));

    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {}, btnSair);

    auto *layout = new QVBoxLayout(pnlConteudo());
    layout->setContentsMargins(6, 6, 6, 6);
    auto *cabecalho = new QGridLayout;
    lblCliente = valueBox(pnlConteudo(), "lblCliente", 320);
    lblApolice = valueBox(pnlConteudo(), "lblApolice", 120);
    lblCodSeguro = valueBox(pnlConteudo(), "lblCodSeguro", 120);
    lblSeguradora = valueBox(pnlConteudo(), "lblSeguradora", 320);
    lblCorretor = valueBox(pnlConteudo(), "lblCorretor", 320);
    int row = 0;
    for (auto [caption, box] : {std::pair{"Cliente:", lblCliente}, {"Apólice:", lblApolice},
                                {"Cód. Seguro:", lblCodSeguro}, {"Seguradora:", lblSeguradora},
                                {"Corretor:", lblCorretor}}) {
        cabecalho->addWidget(Forms::label(QString::fromUtf8(caption), box, pnlConteudo()), row, 0, Qt::AlignRight);
        cabecalho->addWidget(box, row, 1, Qt::AlignLeft);
        ++row;
    }
    // The empty third column takes all the extra width, which keeps the captions and value boxes
    // packed at the left.
    cabecalho->setColumnStretch(2, 1);
    layout->addLayout(cabecalho);
    lblCliente->setText(header.cliente);
    // A null policy number shows as an empty box; any other is shown as a whole number, so 12345
    // reads "12345".
    lblApolice->setText(header.policy.apolice.isNull() ? QString() : QString::number(header.policy.apolice.toLongLong()));
    lblCodSeguro->setText(QString::number(header.policy.codseguros));
    lblSeguradora->setText(header.seguradora);
    lblCorretor->setText(header.corretor);

    auto *meio = new QHBoxLayout;
    qryParcelas = new ListModel(this);
    const Qt::Alignment centro = Qt::AlignHCenter;
    qryParcelas->setColumns({{QStringLiteral("dtgeracao"), QStringLiteral("Dt Geração"), ListModel::Date, 85, centro},
                             {QStringLiteral("dtvencimento"), QStringLiteral("Dt. Vencimento"), ListModel::Date, 95, centro},
                             {QStringLiteral("parcela"), QStringLiteral("Parcela"), ListModel::Integer, 60},
                             {QStringLiteral("vlcomissao"), QStringLiteral("Vl. Comissão"), ListModel::Amount, 100}});
    grdParcelas = Forms::named(new QTableView(pnlConteudo()), "grdParcelas");
    ListModel::setupView(grdParcelas, qryParcelas);
    meio->addWidget(grdParcelas, 1);

    pnlBaixa = Forms::named(new QGroupBox(QStringLiteral("Baixa de Comissão"), pnlConteudo()), "pnlBaixa");
    auto *painel = new QGridLayout(pnlBaixa);
    btnFechar = Forms::named(new QPushButton(QStringLiteral("&X Fechar"), pnlBaixa), "btnFechar");
    // With auto-default off, these panel buttons do not become the dialog's default button, so
    // Enter in an edit box does not press them.
    btnFechar->setAutoDefault(false);
    lblValorComissao = valueBox(pnlBaixa, "lblValorComissao", 110);
    edtValorPago = Forms::named(new PointAmountEdit(pnlBaixa), "edtValorPago", 110);
    // Starts at "0", the same text the field-exit handler puts back when the box is left empty.
    edtValorPago->setText(QStringLiteral("0"));
    edtPagamento = Forms::named(new DateEdit(pnlBaixa), "edtPagamento", 100);
    btnBaixar = Forms::named(new QPushButton(QStringLiteral("Baixar"), pnlBaixa), "btnBaixar");
    btnBaixar->setAutoDefault(false);
    painel->addWidget(btnFechar, 0, 1, Qt::AlignRight);
    painel->addWidget(Forms::label(QStringLiteral("Valor da Comissão Total:"), lblValorComissao, pnlBaixa), 1, 0, Qt::AlignRight);
    painel->addWidget(lblValorComissao, 1, 1);
    painel->addWidget(Forms::label(QStringLiteral("Valor &Pago:"), edtValorPago, pnlBaixa), 2, 0, Qt::AlignRight);
    painel->addWidget(edtValorPago, 2, 1);
    painel->addWidget(Forms::label(QStringLiteral("Pa&gamento:"), edtPagamento, pnlBaixa), 3, 0, Qt::AlignRight);
    painel->addWidget(edtPagamento, 3, 1);
    painel->addWidget(btnBaixar, 4, 1);
    // Stays hidden until a row is double-clicked.
    pnlBaixa->hide();
    meio->addWidget(pnlBaixa, 0, Qt::AlignTop);
    layout->addLayout(meio, 1);
    Forms::setTabOrder(pnlBaixa, {edtValorPago, edtPagamento, btnBaixar, btnFechar});

    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(grdParcelas, &QTableView::doubleClicked, this, &TfrmBaixaComissaoCorretor2::grdParcelasDblClick);
    connect(btnBaixar, &QPushButton::clicked, this, &TfrmBaixaComissaoCorretor2::btnBaixarClick);
    connect(btnFechar, &QPushButton::clicked, this, &TfrmBaixaComissaoCorretor2::btnFecharClick);
    // Leaving the amount box empty writes "0" back, so the box is never shown blank.
    new FieldExit(edtValorPago, [this](Qt::FocusReason) {
        if (edtValorPago->text().trimmed().isEmpty())
            edtValorPago->setText(QStringLiteral("0"));
    });

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(820, 420);
    reload();
}

void TfrmBaixaComissaoCorretor2::reload()
{
    const BrokerageReceipt::Policy &p = m_header.policy;
    // Uses the same four values, in the same order, as the pending-instalment check in
    // TfrmBaixaComissCorretor::grdListaDblClick.
    qryParcelas->setQuery(BrokerageStatements::Pending,
                          {p.codcorretor1, p.codseguros, BrokerageReceipt::apoliceText(p.apolice), p.codcli});
    if (qryParcelas->rowCount() > 0)
        grdParcelas->setCurrentIndex(qryParcelas->index(0, 0));
}

void TfrmBaixaComissaoCorretor2::grdParcelasDblClick()
{
    if (qryParcelas->rowCount() == 0)
        return;
    const int row = qMax(0, grdParcelas->currentIndex().row());
    // The instalment's key is kept here because the grid is disabled next and Baixar acts on this
    // stored key, not on the current row.
    m_receiving = qryParcelas->value(row, QStringLiteral("codcomissao")).toLongLong();
    // Shown with a comma in place of the point, so 1234.5 becomes "1234,5".
    lblValorComissao->setText(PointAmountEdit::plain(qryParcelas->value(row, QStringLiteral("vlcomissao")).toDouble())
                                  .replace(QLatin1Char('.'), QLatin1Char(',')));
    edtPagamento->setDate(SystemServices::instance().now().date());
    pnlBaixa->show();
    // Disabling the grid keeps the stored key and the selected row together until Fechar enables
    // it again.
    grdParcelas->setEnabled(false);
    edtValorPago->setFocus(Qt::OtherFocusReason);
    // Selecting all lets typing replace the "0" outright.
    edtValorPago->selectAll();
}

void TfrmBaixaComissaoCorretor2::btnBaixarClick()
{
    // Answering no closes the whole window, not only the panel.
    if (!Msg::question(this, QStringLiteral("Deseja baixar essa comissão?"))) {
        close();
        return;
    }
    try {
        // amount() throws ConversionError for text such as "12,5". The date check below raises the
        // same error type, so both appear as a plain error message.
        const double pago = edtValorPago->amount();
        const QDate pagamento = edtPagamento->date();
        if (!pagamento.isValid())
            throw ConversionError(QStringLiteral("'%1' não é uma data válida.").arg(edtPagamento->displayText()));
        // Binds the user's name, the user code, the amount, the payment date and the stored
        // instalment key, in that order. On success the panel stays open, and the list is not read
        // again until Fechar.
        Sql::exec(BrokerageStatements::Receive,
                  {Session::UsuarioLogado(), Session::CodUsuarioLogado().toInt(), pago, pagamento, m_receiving},
                  QStringLiteral("Baixando a parcela da comissão"));
    } catch (const ConversionError &e) {
        Msg::error(this, e.message());
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmBaixaComissaoCorretor2::btnFecharClick()
{
    // Enabled first, so the grid is usable even if reload throws.
    grdParcelas->setEnabled(true);
    try {
        reload();
        // When the list comes back empty, every instalment has been received, so the policy is
        // closed out through CloseOut.
        if (qryParcelas->rowCount() == 0) {
            Msg::information(this, QStringLiteral("Esta comissão já está totalmente quitada!!!"));
            Sql::exec(BrokerageStatements::CloseOut, {m_header.policy.codseguros, m_header.policy.codseguros},
                      QStringLiteral("Quitando a comissão"));
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
    // This is outside the try, so the panel hides even after an error.
    pnlBaixa->hide();
}
