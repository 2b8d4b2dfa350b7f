/*
 * Shows the pending producer commissions in a grid with their summed total, narrowed by producer,
 * insurer, due period and a text filter, and settles one entry on a typed payment date. Each list
 * request builds a Conditions value and passes it to run(), which reads the list and the total
 * through PendingCommissionStatements. run() keeps the last conditions that succeeded so that
 * refresh() can repeat them after a settlement. Settling takes two steps: the context menu opens
 * the date panel, and leaving the date field asks for confirmation and writes the change.
 */
#include "commissiondetailspage.h"
#include "data/insurerstatements.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

using namespace PendingCommissionStatements;

namespace {

const QString kSemFiltro = QStringLiteral("Selecione um dos filtros ao lado >>>>>>>>>>>>>>>>>>>>>");
// Indexed by the chosen filter kind, so the order must stay apólice, segurado, código do seguro,
// the same order as the radio captions and the filter columns in the statements.
const QString kPrompts[] = {QStringLiteral("Digite o número da apólice desejada:"),
                            QStringLiteral("Digite o nome do segurado desejado:"),
                            QStringLiteral("Digite o código do seguro desejado:")};

}

CommissionDetailsPage::CommissionDetailsPage(std::function<int()> producer, QWidget *parent)
    : QWidget(parent), m_producer(std::move(producer))
{
    setObjectName(QStringLiteral("tsDetalhes"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);

    // Insurer filter.
    auto *seguradora = new QHBoxLayout;
    // The selector stays disabled until the insurer checkbox turns it on.
    lcbSeguradora = Forms::named(new QComboBox(this), "lcbSeguradora", 300);
    lcbSeguradora->setEnabled(false);
    chkSeguradora = Forms::named(new QCheckBox(QStringLiteral("Usar filtro da seguradora"), this), "chkSeguradora");
    seguradora->addWidget(Forms::label(QStringLiteral("S&eguradora:"), lcbSeguradora, this));
    seguradora->addWidget(lcbSeguradora);
    seguradora->addWidget(chkSeguradora);
    seguradora->addStretch(1);
    layout->addLayout(seguradora);

    // Text filter.
    auto *texto = new QHBoxLayout;
    rgFiltros = Forms::named(new QGroupBox(QStringLiteral("Filtros:"), this), "rgFiltros");
    filtros = Forms::radioItems(rgFiltros, QStringLiteral("rb"),
                                {QStringLiteral("Apólice"), QStringLiteral("Segurado"), QStringLiteral("Cód. Seguro")});
    edtFiltro = Forms::named(new UpperLineEdit(80, this), "edtFiltro", 260);
    lblFiltro = Forms::label(kSemFiltro, edtFiltro, this);
    lblFiltro->setObjectName(QStringLiteral("lblFiltro"));
    auto *prompt = new QVBoxLayout;
    prompt->addWidget(lblFiltro);
    prompt->addWidget(edtFiltro);
    texto->addLayout(prompt);
    texto->addWidget(rgFiltros);
    texto->addStretch(1);
    layout->addLayout(texto);

    // The pending entries.
    qryComissoes = new ListModel(this);
    const Qt::Alignment centro = Qt::AlignHCenter;
    qryComissoes->setColumns({
        {QStringLiteral("dtvencimento"), QStringLiteral("Vencimento"), ListModel::Date, 80, centro},
        {QStringLiteral("dtremessa"), QStringLiteral("Remessa"), ListModel::Date, 80, centro},
        {QStringLiteral("iniciovigencia"), QStringLiteral("Vigência"), ListModel::Date, 80, centro},
        {QStringLiteral("vlbasecomissao"), QStringLiteral("Vl. Base Comissão"), ListModel::Amount, 125},
        {QStringLiteral("percomiss"), QStringLiteral("% Comiss."), ListModel::Percent, 70},
        {QStringLiteral("perrcf"), QStringLiteral("% RCF"), ListModel::Percent, 65},
        {QStringLiteral("perapp"), QStringLiteral("% APP"), ListModel::Percent, 65},
        {QStringLiteral("per24hs"), QStringLiteral("% 24hs"), ListModel::Percent, 65},
        {QStringLiteral("vlcomissao"), QStringLiteral("Vl. Comissão"), ListModel::Amount, 90},
        {QStringLiteral("apolice"), QStringLiteral("Apólice"), ListModel::Integer, 90},
        {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 210},
        {QStringLiteral("codseguros"), QStringLiteral("Cód. Seguro"), ListModel::Integer, 75},
    });
    grdComissoes = Forms::named(new QTableView(this), "grdComissoes");
    ListModel::setupView(grdComissoes, qryComissoes);
    layout->addWidget(grdComissoes, 1);
    mnuBaixarComissao = new QAction(QStringLiteral("Baixar Comissão"), this);
    mnuBaixarComissao->setObjectName(QStringLiteral("mnuBaixarComissao"));
    grdComissoes->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdComissoes->addAction(mnuBaixarComissao);

    // Total, producer and the payment date.
    auto *rodape = new QHBoxLayout;
    lblValorPendente = Forms::named(new QLabel(this), "lblValorPendente", 120);
    lblValorPendente->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblValorPendente->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblProdutor = Forms::named(new QLabel(this), "lblProdutor", 280);
    lblProdutor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *tituloTotal = new QLabel(QStringLiteral("Valor da comissão pendente:"), this);
    tituloTotal->setBuddy(lblValorPendente);
    auto *tituloProdutor = new QLabel(QStringLiteral("Produtor:"), this);
    tituloProdutor->setBuddy(lblProdutor);
    // The total and the producer keep their height when the payment-date panel shows beside them.
    rodape->addWidget(tituloTotal, 0, Qt::AlignVCenter);
    rodape->addWidget(lblValorPendente, 0, Qt::AlignVCenter);
    rodape->addSpacing(16);
    rodape->addWidget(tituloProdutor, 0, Qt::AlignVCenter);
    rodape->addWidget(lblProdutor, 0, Qt::AlignVCenter);
    rodape->addStretch(1);
    pnlDataPagamento = Forms::named(new QGroupBox(QStringLiteral("Data de Pagamento de Comissão"), this),
                                    "pnlDataPagamento");
    auto *data = new QHBoxLayout(pnlDataPagamento);
    edtDataPagamento = Forms::named(new DateEdit(pnlDataPagamento), "edtDataPagamento", 100);
    data->addWidget(edtDataPagamento);
    pnlDataPagamento->hide();
    rodape->addWidget(pnlDataPagamento);
    layout->addLayout(rodape);

    // When the filter is switched on with nothing chosen, the first insurer is picked so that the
    // search is actually narrowed; switching it off also searches again, this time without the
    // insurer.
    connect(chkSeguradora, &QCheckBox::clicked, this, [this](bool on) {
        lcbSeguradora->setEnabled(on);
        if (on && lcbSeguradora->currentIndex() < 0 && lcbSeguradora->count() > 0)
            lcbSeguradora->setCurrentIndex(0);
        search();
    });
    // activated fires only on a choice by the user, so filling the list in reloadInsurers() does
    // not start a search.
    connect(lcbSeguradora, &QComboBox::activated, this, [this] { search(); });
    // Each time the mouse opens the selector, the insurers are read again.
    Forms::filterEvents(lcbSeguradora, [this](QObject *, QEvent *event) {
        // Returning false lets the press through, so the popup opens on the list just read.
        if (event->type() == QEvent::MouseButtonPress && lcbSeguradora->isEnabled())
            reloadInsurers();
        return false;
    });
    connect(filtros, &QButtonGroup::idClicked, this, &CommissionDetailsPage::filterKindChosen);
    connect(edtFiltro, &QLineEdit::textChanged, this, [this] { filter(); });
    connect(mnuBaixarComissao, &QAction::triggered, this, &CommissionDetailsPage::mnuBaixarComissaoClick);
    // After every reload the first row becomes current, so the producer label matches a row; with
    // an empty list it is cleared.
    connect(qryComissoes, &QAbstractItemModel::modelReset, this, [this] {
        if (qryComissoes->rowCount() > 0)
            grdComissoes->setCurrentIndex(qryComissoes->index(0, 0));
        showCurrentProducer();
    });
    connect(grdComissoes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CommissionDetailsPage::showCurrentProducer);
    // The settlement starts when the date field loses focus, not from a button.
    new FieldExit(edtDataPagamento, [this](Qt::FocusReason) { edtDataPagamentoExit(); });

    reloadInsurers();
}

void CommissionDetailsPage::reloadInsurers()
{
    // The chosen insurer is kept by its code, so a reload that changes the order of the list still
    // selects the same insurer.
    const QVariant chosen = lcbSeguradora->currentData();
    QSqlQuery q = Sql::exec(InsurerStatements::search(QString()).sql(), {},
                            QStringLiteral("Lendo as seguradoras"));
    lcbSeguradora->clear();
    while (q.next())
        lcbSeguradora->addItem(q.value(QStringLiteral("seguradora")).toString(),
                               q.value(QStringLiteral("codseguradora")));
    // findData gives -1 when the chosen insurer is gone, which leaves nothing selected;
    // searchConditions() then drops the insurer condition.
    lcbSeguradora->setCurrentIndex(chosen.isValid() ? lcbSeguradora->findData(chosen) : -1);
}

Filter CommissionDetailsPage::filterKind() const
{
    // checkedId() is -1 while no kind is checked; search() and filter() compare the result with
    // NoFilter.
    return Filter(filtros->checkedId());
}

void CommissionDetailsPage::filterKindChosen(int kind)
{
    // The prompt shows the chosen kind, and the text already typed is applied at once.
    lblFiltro->setText(kPrompts[kind]);
    filter();
}

void CommissionDetailsPage::run(const Conditions &c)
{
    try {
        // The list is read before anything is stored, so a failing query leaves m_conditions and
        // m_listed unchanged and refresh() repeats the last list that succeeded.
        const Sql::Statement lista = list(c);
        qryComissoes->setQuery(lista.sql, lista.values);
        m_conditions = c;
        m_listed = true;
        // The total is summed only for one producer; a list of every producer shows an empty
        // total.
        if (c.codfunc == 0) {
            lblValorPendente->clear();
        } else {
            const Sql::Statement soma = total(c);
            lblValorPendente->setText(
                Fmt::amount(Sql::scalar(soma.sql, soma.values, QStringLiteral("Somando a comissão pendente")).toDouble()));
        }
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void CommissionDetailsPage::listAll()
{
    run(Conditions());
}

void CommissionDetailsPage::listPeriod(int codfunc, const QDate &first, const QDate &last)
{
    Conditions c;
    c.codfunc = codfunc;
    c.period = true;
    c.first = first;
    c.last = last;
    run(c);
}

Conditions CommissionDetailsPage::searchConditions() const
{
    Conditions c;
    c.codfunc = m_producer();
    // A checked filter with no insurer chosen counts as no insurer filter.
    if (chkSeguradora->isChecked() && lcbSeguradora->currentIndex() >= 0) {
        c.insurer = true;
        c.codseguradora = lcbSeguradora->currentData().toLongLong();
    }
    return c;
}

void CommissionDetailsPage::search()
{
    Conditions c = searchConditions();
    // Unlike filter(), a search runs even without a kind; it then lists only by producer and
    // insurer.
    if (filterKind() != NoFilter) {
        c.filter = filterKind();
        c.typed = edtFiltro->text();
    }
    run(c);
}

void CommissionDetailsPage::filter()
{
    // textChanged calls this on each keystroke, so every character typed runs the query again
    // while a kind is chosen.
    if (filterKind() == NoFilter)
        return;
    Conditions c = searchConditions();
    c.filter = filterKind();
    c.typed = edtFiltro->text();
    run(c);
}

void CommissionDetailsPage::refresh()
{
    // Nothing runs before the first list, so a settlement on an empty page does not start a
    // listing.
    if (m_listed)
        run(m_conditions);
}

void CommissionDetailsPage::showCurrentProducer()
{
    const int row = grdComissoes->currentIndex().row();
    // Row -1 (no current row) clears the label.
    lblProdutor->setText(row >= 0 ? qryComissoes->value(row, QStringLiteral("nome")).toString() : QString());
}

void CommissionDetailsPage::mnuBaixarComissaoClick()
{
    if (qryComissoes->rowCount() == 0)
        return;
    // With no current row the first row is settled; the empty list was handled above.
    const int row = qMax(0, grdComissoes->currentIndex().row());
    // The entry code is stored now because the grid can change before the date field is left.
    m_settling = qryComissoes->value(row, QStringLiteral("codcomiss")).toInt();
    // Today comes from SystemServices rather than the system clock directly.
    edtDataPagamento->setDate(SystemServices::instance().now().date());
    pnlDataPagamento->show();
    edtDataPagamento->setFocus(Qt::OtherFocusReason);
}

void CommissionDetailsPage::edtDataPagamentoExit()
{
    // Focus can leave the date field while the panel is hidden; only a visible panel means a
    // settlement is in progress.
    if (!pnlDataPagamento->isVisible())
        return;
    if (Msg::question(this, QStringLiteral("Deseja realmente baixar essa comissão?"))) {
        try {
            const QDate pagamento = edtDataPagamento->date();
            // An unreadable date is turned into a ConversionError so that it takes the retry path
            // below instead of closing the panel.
            if (!pagamento.isValid())
                throw ConversionError(QStringLiteral("'%1' não é uma data válida.").arg(edtDataPagamento->displayText()));
            // Bound as the payment date first, then the entry code kept by
            // mnuBaixarComissaoClick().
            Sql::exec(Settle, {pagamento, m_settling}, QStringLiteral("Baixando a comissão"));
        } catch (const ConversionError &e) {
            // Nothing written: the date is to be typed again.
            Msg::error(this, e.message());
            edtDataPagamento->setFocus(Qt::OtherFocusReason);
            return;
        } catch (const std::exception &e) {
            Msg::exception(this, e);
            // On a database error the panel closes and nothing is refreshed.
            pnlDataPagamento->hide();
            return;
        }
        pnlDataPagamento->hide();
        // The settled entry leaves the list because the list shows only entries with no payment
        // date.
        refresh();
        return;
    }
    // Declining closes the panel without writing anything.
    pnlDataPagamento->hide();
}
