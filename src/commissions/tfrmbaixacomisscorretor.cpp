/*
 * Lists the policies whose instalments carry brokerage commission. The list is filtered by
 * settlement type through the toolbar radios and by a typed code, policy number or client name,
 * and rows are coloured by their parcelado state. A double-click acts by that state: settled rows
 * only get a message. Rows with further instalments either open TfrmBaixaComissaoCorretor2 or are
 * closed out when nothing is pending. Any other row opens the settlement panel with the policy's
 * total commission. The grid is disabled while the panel is open; Gerar records the payment
 * through BrokerageReceipt::record, and Gerar and Fechar both enable the grid and read the list
 * again.
 */
#include "tfrmbaixacomisscorretor.h"
#include "brokeragereceipt.h"
#include "brokeragesettlementpanel.h"
#include "pointamountedit.h"
#include "tfrmbaixacomissaocorretor2.h"
#include "forms/forms.h"
#include "forms/windowrunner.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace BrokerageStatements;

namespace {

const QString kQuitada = QStringLiteral("Esta comissão já está totalmente quitada!!!");
// Indexed by the filter radio id, which reload also casts to Filter, so this order must match the
// radio items: code, policy number, insured name.
const QString kPrompts[] = {QStringLiteral("Digite o Código do Seguro Desejado:"),
                            QStringLiteral("Digite Número da Apólice Desejada:"),
                            QStringLiteral("Digite o Nome do Segurado Desejado:")};

}

TfrmBaixaComissCorretor::TfrmBaixaComissCorretor(QWidget *parent) : TfrmModelo(parent)
{
    setObjectName(QStringLiteral("frmBaixaComissCorretor"));
    setWindowTitle(QStringLiteral("Baixa de Comissão da Corretor"));

    // Toolbar: the type filter and "Sair".
    auto *barra = new QHBoxLayout(pnlBotoes());
    barra->setContentsMargins(6, 0, 6, 2);
    rgTipos = Forms::named(new QGroupBox(QStringLiteral("Tipos:"), pnlBotoes()), "rgTipos");
    tipos = Forms::radioItems(rgTipos, QStringLiteral("rb"),
                              {QStringLiteral("Abertos"), QStringLiteral("Parcelados"), QStringLiteral("Quitados"),
                               QStringLiteral("Todos")});
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    barra->addWidget(rgTipos);
    barra->addStretch(1);
    barra->addWidget(btnSair);

    auto *layout = new QVBoxLayout(pnlConteudo());
    layout->setContentsMargins(6, 6, 6, 6);
    auto *filtro = new QHBoxLayout;
    edtFiltro = Forms::named(new UpperLineEdit(80, pnlConteudo()), "edtFiltro", 300);
    // The prompt starts on the policy-number text, to match the radio checked below.
    lblFiltro = Forms::label(kPrompts[Apolice], edtFiltro, pnlConteudo());
    lblFiltro->setObjectName(QStringLiteral("lblFiltro"));
    auto *prompt = new QVBoxLayout;
    prompt->addWidget(lblFiltro);
    prompt->addWidget(edtFiltro);
    filtro->addLayout(prompt);
    rgFiltros = Forms::named(new QGroupBox(QStringLiteral("Filtros:"), pnlConteudo()), "rgFiltros");
    filtros = Forms::radioItems(rgFiltros, QStringLiteral("rb"),
                                {QStringLiteral("Cód. Seguro"), QStringLiteral("Apólice"), QStringLiteral("Segurado")});
    filtros->button(Apolice)->setChecked(true);
    filtro->addWidget(rgFiltros);
    filtro->addStretch(1);
    layout->addLayout(filtro);

    auto *meio = new QHBoxLayout;
    qryLista = new ListModel(this);
    const Qt::Alignment centro = Qt::AlignHCenter;
    qryLista->setColumns({{QStringLiteral("codseguros"), QStringLiteral("Cód. Seguro"), ListModel::Integer, 75},
                          {QStringLiteral("apolice"), QStringLiteral("Apólice"), ListModel::Integer, 90},
                          {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 260},
                          {QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 170},
                          {QStringLiteral("dtremessa"), QStringLiteral("Remessa"), ListModel::Date, 92, centro},
                          {QStringLiteral("iniciovigencia"), QStringLiteral("Vigência"), ListModel::Date, 92, centro},
                          {QStringLiteral("totalcomiss"), QStringLiteral("Total Comiss."), ListModel::Amount, 95}});
    // "S" rows (further instalments) are bold black on yellow; "Q" rows (settled) are bold,
    // struck-out white on black; any other value keeps the default colours.
    qryLista->setRowColours([](const QSqlRecord &row) {
        ListModel::Colours c;
        const QString estado = row.value(QStringLiteral("parcelado")).toString();
        if (estado == QLatin1String("S")) {
            c.background = Qt::yellow;
            c.foreground = Qt::black;
            c.bold = true;
        } else if (estado == QLatin1String("Q")) {
            c.background = Qt::black;
            c.foreground = Qt::white;
            c.bold = true;
            c.strikeOut = true;
        }
        return c;
    });
    grdLista = Forms::named(new QTableView(pnlConteudo()), "grdLista");
    ListModel::setupView(grdLista, qryLista);
    meio->addWidget(grdLista, 1);
    pnlParcelamento = new BrokerageSettlementPanel(pnlConteudo());
    meio->addWidget(pnlParcelamento, 0, Qt::AlignTop);
    layout->addLayout(meio, 1);
    memoComando = Forms::named(new QPlainTextEdit(pnlConteudo()), "memoComando");
    memoComando->setReadOnly(true);
    memoComando->setFixedHeight(90);
    // Hidden until F5 is pressed; it holds the last statement from Gerar, also after a failure.
    memoComando->hide();
    layout->addWidget(memoComando);

    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    // Choosing a type reads the list again. Choosing a filter kind only changes the prompt, and
    // the new kind takes effect at the next read.
    connect(tipos, &QButtonGroup::idClicked, this, [this] { reload(); });
    connect(filtros, &QButtonGroup::idClicked, this, &TfrmBaixaComissCorretor::filterKindChosen);
    connect(edtFiltro, &QLineEdit::textChanged, this, [this] { reload(); });
    connect(grdLista, &QTableView::doubleClicked, this, &TfrmBaixaComissCorretor::grdListaDblClick);
    connect(pnlParcelamento->btnGerar, &QPushButton::clicked, this, &TfrmBaixaComissCorretor::btnGerarClick);
    connect(pnlParcelamento->btnFechar, &QPushButton::clicked, this, &TfrmBaixaComissCorretor::btnFecharClick);

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(1240, 600);
    reload();
}

void TfrmBaixaComissCorretor::filterKindChosen(int kind)
{
    lblFiltro->setText(kPrompts[kind]);
}

void TfrmBaixaComissCorretor::reload()
{
    try {
        // checkedId gives each group's radio id, which is cast straight to the statement's Filter
        // and Type.
        const Sql::Statement s = policies(Filter(filtros->checkedId()), Type(tipos->checkedId()), edtFiltro->text());
        qryLista->setQuery(s.sql, s.values);
        if (qryLista->rowCount() > 0)
            grdLista->setCurrentIndex(qryLista->index(0, 0));
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

int TfrmBaixaComissCorretor::currentRow() const
{
    // -1 when the list is empty; otherwise the current row, or row 0 when no cell is current.
    return qryLista->rowCount() == 0 ? -1 : qMax(0, grdLista->currentIndex().row());
}

void TfrmBaixaComissCorretor::grdListaDblClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const QSqlRecord r = qryLista->record(row);
    const QString estado = r.value(QStringLiteral("parcelado")).toString();
    try {
        // The three branches follow the parcelado column: "Q" is settled, "S" has further
        // instalments, and anything else is not yet settled.
        if (estado == QLatin1String("Q")) {
            Msg::information(this, kQuitada);
        } else if (estado == QLatin1String("S")) {
            const BrokerageReceipt::Policy p = TfrmBaixaComissaoCorretor2::headerOf(r).policy;
            const QVariantList chave = {p.codcorretor1, p.codseguros, BrokerageReceipt::apoliceText(p.apolice), p.codcli};
            // Uses the same key and order as TfrmBaixaComissaoCorretor2::reload, so this check and
            // that window's list agree on what is pending.
            if (!Sql::exists(Pending, chave, QStringLiteral("Procurando as parcelas pendentes"))) {
                Msg::information(this, kQuitada);
                // No instalment is left pending, so the policy is closed out here and the list
                // read again; the row then shows as settled without opening the receipt window.
                Sql::exec(CloseOut, {p.codseguros, p.codseguros},
                          QStringLiteral("Quitando a comissão"));
                reload();
            } else {
                const TfrmBaixaComissaoCorretor2::Header h = TfrmBaixaComissaoCorretor2::headerOf(r);
                // The header is copied into the factory, so the window keeps its own values apart
                // from the list model.
                WindowRunner::run(this, [h](QWidget *owner) { return new TfrmBaixaComissaoCorretor2(h, owner); });
                // Its "Sair" reads the settlement list again.
                reload();
            }
        } else {
            // The panel starts from the row's total commission. The grid stays disabled until
            // Gerar succeeds or Fechar is pressed.
            pnlParcelamento->open(r.value(QStringLiteral("totalcomiss")).toDouble());
            grdLista->setEnabled(false);
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void TfrmBaixaComissCorretor::btnGerarClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    BrokerageReceipt::Terms t;
    try {
        t.expected = pnlParcelamento->expected();
        // amount() throws ConversionError for non-numeric text. An empty box reads 0, so the check
        // below catches both a blank box and zero.
        t.paid = pnlParcelamento->edtValorPago->amount();
        if (pnlParcelamento->edtValorPago->text().trimmed().isEmpty() || t.paid == 0.0) {
            Msg::warning(this, QStringLiteral("Por favor, informe um valor válido para o campo de valor recebido!"));
            return;
        }
        // Answering no skips recording, but control still falls through to closing the panel and
        // reading the list again.
        if (Msg::question(this, QStringLiteral("Deseja baixar / gerar essa comissão?"), QStringLiteral("Pergunta"))) {
            t.instalments = pnlParcelamento->parcelado();
            // Only with further instalments are the count, their amount and the first due date
            // read; an invalid due date raises the same ConversionError as a bad amount.
            if (t.instalments) {
                t.count = pnlParcelamento->count();
                t.amount = pnlParcelamento->edtValorProximas->amount();
                t.firstDue = pnlParcelamento->edtProximoVencimento->date();
                if (!t.firstDue.isValid())
                    throw ConversionError(QStringLiteral("'%1' não é uma data válida.")
                                              .arg(pnlParcelamento->edtProximoVencimento->displayText()));
            }
            // The policy key comes from the row that was current when Gerar was pressed.
            const QSqlRecord r = qryLista->record(row);
            const BrokerageReceipt::Policy p = TfrmBaixaComissaoCorretor2::headerOf(r).policy;
            QString last;
            try {
                // record fills last with the most recent statement it ran. The memo shows that
                // statement whether the call succeeds or throws, and the exception is rethrown to
                // the handlers below.
                BrokerageReceipt::record(p, t, &last);
            } catch (...) {
                memoComando->setPlainText(last);
                throw;
            }
            memoComando->setPlainText(last);
            Msg::information(this, QStringLiteral("Comissionamento concluído com sucesso!!!"));
        }
    } catch (const ConversionError &e) {
        // A bad amount or date is reported, and the panel stays open for correction.
        Msg::error(this, e.message());
        return;
    } catch (const std::exception &e) {
        // Nothing was written: the panel stays as it was.
        Msg::exception(this, e);
        return;
    }
    // Reached on success or after declining the question: the panel closes, the grid is enabled
    // and the list is read again to show the new state.
    pnlParcelamento->close();
    grdLista->setEnabled(true);
    reload();
}

void TfrmBaixaComissCorretor::btnFecharClick()
{
    // Closes without recording; reading the list again shows any state change made by earlier
    // actions.
    pnlParcelamento->close();
    grdLista->setEnabled(true);
    reload();
}

void TfrmBaixaComissCorretor::keyPressEvent(QKeyEvent *event)
{
    // F5 and F6 are handled here; every other key goes to TfrmModelo.
    if (event->key() == Qt::Key_F5) {
        memoComando->show();
        return;
    }
    if (event->key() == Qt::Key_F6) {
        memoComando->hide();
        return;
    }
    TfrmModelo::keyPressEvent(event);
}
