/*
 * Builds the commission settlement group box, which stays hidden until open. Leaving "Valor
 * Pago:", "Qt. Parcelas:" or "Valor Próximas Parcelas:" recomputes the difference, the instalment
 * count and the total. Choosing "Sim" or "Não" shows or hides the instalment fields and fills
 * them. The window reads the result through expected(), difference(), count() and parcelado().
 */
#include "brokeragesettlementpanel.h"
#include "pointamountedit.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

BrokerageSettlementPanel::BrokerageSettlementPanel(QWidget *parent)
    : QGroupBox(QStringLiteral("Parcelamento / Baixa de Comissão"), parent)
{
    setObjectName(QStringLiteral("pnlParcelamento"));
    auto *grid = new QGridLayout(this);

    btnFechar = Forms::named(new QPushButton(QStringLiteral("&X Fechar"), this), "btnFechar");
    btnFechar->setAutoDefault(false);
    auto *topo = new QHBoxLayout;
    topo->addStretch(1);
    topo->addWidget(btnFechar);
    grid->addLayout(topo, 0, 0, 1, 2);

    lblValorTotal = Forms::named(new QLabel(this), "lblValorTotal", 120);
    lblValorTotal->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *parcelado = new QWidget(this);
    parcelado->setObjectName(QStringLiteral("rgParcelado"));
    auto *h = new QHBoxLayout(parcelado);
    h->setContentsMargins(0, 0, 0, 0);
    rbSim = Forms::named(new QRadioButton(QStringLiteral("Sim"), parcelado), "rbSim");
    rbNao = Forms::named(new QRadioButton(QStringLiteral("Não"), parcelado), "rbNao");
    h->addWidget(rbSim);
    h->addWidget(rbNao);
    h->addStretch(1);
    rgParcelado = new QButtonGroup(this);
    // Button ids are 0 for "Sim" and 1 for "Não".
    rgParcelado->addButton(rbSim, 0);
    rgParcelado->addButton(rbNao, 1);
    rbNao->setChecked(true);
    edtQtParcelas = Forms::named(new QLineEdit(QStringLiteral("1"), this), "edtQtParcelas", 60);
    // The validator allows 0 to 999 but still lets the field be emptied, which typedCount's
    // callers handle.
    edtQtParcelas->setValidator(new QIntValidator(0, 999, edtQtParcelas));
    edtValorPago = Forms::named(new PointAmountEdit(this), "edtValorPago", 120);
    edtValorPago->setText(QStringLiteral("0"));
    edtValorProximas = Forms::named(new PointAmountEdit(this), "edtValorProximas", 120);
    edtProximoVencimento = Forms::named(new DateEdit(this), "edtProximoVencimento", 100);
    edtTotalParcelas = Forms::readOnlyBox(this, QStringLiteral("edtTotalParcelas"));
    edtTotalParcelas->setFixedWidth(120);
    btnGerar = Forms::named(new QPushButton(QStringLiteral("Gerar / Baixar"), this), "btnGerar");
    btnGerar->setAutoDefault(false);

    // Grid rows start at 1 because row 0 holds the close button.
    int row = 1;
    // Returns the label so the instalment labels can be hidden together with their fields.
    auto add = [&](const QString &caption, QWidget *field) {
        QLabel *l = Forms::label(caption, field, this);
        grid->addWidget(l, row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1, Qt::AlignLeft);
        ++row;
        return l;
    };
    add(QStringLiteral("Valor da Comissão Total:"), lblValorTotal);
    add(QStringLiteral("Parcelado:"), parcelado);
    QLabel *lQt = add(QStringLiteral("&Qt. Parcelas:"), edtQtParcelas);
    add(QStringLiteral("Valor &Pago:"), edtValorPago);
    QLabel *lProx = add(QStringLiteral("Valor Pró&ximas Parcelas:"), edtValorProximas);
    QLabel *lVenc = add(QStringLiteral("Próximo &Vencimento:"), edtProximoVencimento);
    QLabel *lTotal = add(QStringLiteral("Total das Parcelas:"), edtTotalParcelas);
    grid->addWidget(btnGerar, row, 1, Qt::AlignLeft);
    // Only these widgets are toggled by showInstalments; the total, "Parcelado:", "Valor Pago:"
    // and the button stay visible.
    m_instalmentFields = {lQt, edtQtParcelas, lProx, edtValorProximas, lVenc, edtProximoVencimento, lTotal,
                          edtTotalParcelas};
    showInstalments(false);
    Forms::setTabOrder(this, {rbSim, rbNao, edtQtParcelas, edtValorPago, edtValorProximas, edtProximoVencimento,
                              btnGerar, btnFechar});

    // idClicked is emitted on clicks, not on setChecked, so open() hides the fields itself instead
    // of relying on applyChoice.
    connect(rgParcelado, &QButtonGroup::idClicked, this, [this] { applyChoice(); });
    auto closed = [this] { return !isVisible(); };
    new FieldExit(edtValorPago, [this](Qt::FocusReason) { edtValorPagoExit(); }, closed);
    new FieldExit(edtQtParcelas, [this](Qt::FocusReason) { edtQtParcelasExit(); }, closed);
    new FieldExit(edtValorProximas, [this](Qt::FocusReason) { edtValorProximasExit(); }, closed);
    hide();
}

bool BrokerageSettlementPanel::parcelado() const
{
    return rbSim->isChecked();
}

void BrokerageSettlementPanel::open(double expected)
{
    // m_difference and m_count are not reset here; they keep their previous values until the next
    // recompute.
    m_expected = expected;
    // A plain number with the decimal comma.
    lblValorTotal->setText(PointAmountEdit::plain(expected).replace(QLatin1Char('.'), QLatin1Char(',')));
    rbNao->setChecked(true);
    showInstalments(false);
    show();
    // Focus goes to "Valor Pago:" with its text selected, so typing replaces it.
    edtValorPago->setFocus(Qt::OtherFocusReason);
    edtValorPago->selectAll();
}

void BrokerageSettlementPanel::close()
{
    showInstalments(false);
    hide();
}

void BrokerageSettlementPanel::showInstalments(bool shown)
{
    for (QWidget *w : std::as_const(m_instalmentFields))
        w->setVisible(shown);
}

int BrokerageSettlementPanel::typedCount() const
{
    bool ok = false;
    // "" and "abc" both throw, and the message quotes the untrimmed text. Callers check for
    // emptiness or fill a default first.
    const int n = edtQtParcelas->text().trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um número válido.").arg(edtQtParcelas->text()));
    return n;
}

void BrokerageSettlementPanel::recompute()
{
    const double paid = edtValorPago->amount();
    // The difference is absolute: with 100 expected, a payment of 40 and a payment of 160 both
    // give 60.
    m_difference = std::fabs(m_expected - paid);
    // The count and total change only for a positive count; a count of 0 leaves the previous count
    // and total in place. With count 3 and difference 60 the total is 180.
    if (!edtQtParcelas->text().trimmed().isEmpty() && typedCount() > 0) {
        m_count = typedCount();
        edtTotalParcelas->setText(PointAmountEdit::plain(m_count * m_difference));
    }
}

void BrokerageSettlementPanel::applyChoice()
{
    const bool sim = parcelado();
    showInstalments(sim);
    // On "Sim" the next-instalment amount is overwritten with the difference each time, including
    // after every leave of "Valor Pago:" or "Qt. Parcelas:". The due date is today plus one month
    // from SystemServices.
    if (sim) {
        edtValorProximas->setAmount(m_difference);
        edtProximoVencimento->setDate(SystemServices::instance().now().date().addMonths(1));
    }
}

void BrokerageSettlementPanel::leaveRecomputing(QLineEdit *field, const QString &whenEmpty)
{
    // The default is filled in before the recompute, so an emptied field counts as 0 paid or as 1
    // instalment.
    if (field->text().trimmed().isEmpty())
        field->setText(whenEmpty);
    try {
        recompute();
    } catch (const ConversionError &e) {
        Msg::error(this, e.message());
        return;
    }
    applyChoice();
}

void BrokerageSettlementPanel::edtValorPagoExit()
{
    leaveRecomputing(edtValorPago, QStringLiteral("0"));
}

void BrokerageSettlementPanel::edtQtParcelasExit()
{
    leaveRecomputing(edtQtParcelas, QStringLiteral("1"));
}

void BrokerageSettlementPanel::edtValorProximasExit()
{
    // Both fields default to 0 here. With a count of 0, m_count keeps its previous value for the
    // total.
    if (edtValorProximas->text().trimmed().isEmpty())
        edtValorProximas->setText(QStringLiteral("0"));
    if (edtQtParcelas->text().trimmed().isEmpty())
        edtQtParcelas->setText(QStringLiteral("0"));
    try {
        const double amount = edtValorProximas->amount();
        if (typedCount() > 0)
            m_count = typedCount();
        // This total uses the typed amount instead of the difference: count 4 times 25 gives 100.
        // applyChoice is not called, so the typed amount survives.
        edtTotalParcelas->setText(PointAmountEdit::plain(m_count * amount));
    } catch (const ConversionError &e) {
        Msg::error(this, e.message());
    }
}
