/*
 * Binds the proposal summary page's amount, observation, entry-date and instalment-count fields to
 * the policy row through the shared RecordBinder. It also caps the observation's length and hangs
 * exit handlers on the amounts and the count. Leaving any of the twelve premium amounts runs
 * PremiumFields::leave for its column and then emits premiumsChanged, which the policy window
 * answers by computing the totals again. The instalments grid is a read-only ListModel filled by
 * reloadInstalments. applyKind hides rows by the policy's kind, and amounts() gathers the block's
 * values for the totals computation.
 */
#include "summarypage.h"
#include "ui_summarypage.h"
#include "premiumfields.h"
#include "data/policystatements.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"

namespace {
// The longest observation the row takes.
constexpr int TamanhoObs = 200;
}

SummaryPage::SummaryPage(RecordBinder *binder, QWidget *parent)
    : QWidget(parent), ui(new Ui::SummaryPage), m_binder(binder)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("tsResumo"));

    // Each amount edit is paired with the column it shows, so that the binder formats it as an
    // amount; edtVlEntrada and edtVlParcelas are bound here but get no exit handler below.
    const struct {
        QLineEdit *edit;
        const char *column;
    } amounts[] = {{ui->edtPremioLiqAuto, "premio_liq_auto"},
                   {ui->edtPremioLiqAcess, "premio_liq_acess"},
                   {ui->edtPremioLiqRCF, "premio_liq_rcf"},
                   {ui->edtPremioLiqAPP, "premio_liq_app"},
                   {ui->edtPremioLiq24hs, "premio_liq_24hs"},
                   {ui->edtResumoDMH, "premio_DMH"},
                   {ui->edtPremioLiqTotal, "premio_liq_total"},
                   {ui->edtDesconto, "desconto"},
                   {ui->edtAdicFracionamento, "adic_fracionamento"},
                   {ui->edtCustoApolice, "custo_apolice"},
                   {ui->edtIOF, "iof"},
                   {ui->edtPremioTotal, "premio_total"},
                   {ui->edtVlEntrada, "vl_entrada"},
                   {ui->edtVlParcelas, "vl_parcelas"}};
    for (const auto &a : amounts)
        binder->bindAmount(a.edit, QLatin1String(a.column));
    binder->bindText(ui->memObs, QStringLiteral("obs"));
    binder->bindText(ui->edtDtEntrada, QStringLiteral("dtentrada"));
    binder->bindInteger(ui->edtQtParcelas, QStringLiteral("qt_parcelas"));

    // The observation keeps to the column's width.
    connect(ui->memObs, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = ui->memObs->toPlainText();
        // Pasting 250 characters keeps the first 200 and puts the cursor at position 200;
        // setPlainText fires textChanged again, but the text then has exactly 200 characters, so
        // the handler stops there.
        if (text.size() > TamanhoObs) {
            QTextCursor cursor = ui->memObs->textCursor();
            ui->memObs->setPlainText(text.left(TamanhoObs));
            cursor.setPosition(TamanhoObs);
            ui->memObs->setTextCursor(cursor);
        }
    });

    // The five per-cover net amounts pass a second column to PremiumFields::leave, such as
    // premio_auto for premio_liq_auto; the amounts below pass an empty mirror.
    amountExit(ui->edtPremioLiqAuto, QStringLiteral("premio_liq_auto"), QStringLiteral("premio_auto"));
    amountExit(ui->edtPremioLiqAcess, QStringLiteral("premio_liq_acess"), QStringLiteral("premio_acess"));
    amountExit(ui->edtPremioLiqRCF, QStringLiteral("premio_liq_rcf"), QStringLiteral("premio_rcf"));
    amountExit(ui->edtPremioLiqAPP, QStringLiteral("premio_liq_app"), QStringLiteral("premio_app"));
    amountExit(ui->edtPremioLiq24hs, QStringLiteral("premio_liq_24hs"), QStringLiteral("premio_24hs"));
    amountExit(ui->edtResumoDMH, QStringLiteral("premio_DMH"));
    amountExit(ui->edtPremioLiqTotal, QStringLiteral("premio_liq_total"));
    amountExit(ui->edtDesconto, QStringLiteral("desconto"));
    amountExit(ui->edtAdicFracionamento, QStringLiteral("adic_fracionamento"));
    amountExit(ui->edtCustoApolice, QStringLiteral("custo_apolice"));
    amountExit(ui->edtIOF, QStringLiteral("iof"));
    amountExit(ui->edtPremioTotal, QStringLiteral("premio_total"));
    // The instalment count gets its own exit rule instead of amountExit, so leaving it never emits
    // premiumsChanged.
    PremiumFields::onExit(ui->edtQtParcelas, m_binder->table(), [this] { edtQtParcelasExit(); });

    // The grid only displays rows: parcela as text, vlliq as an amount, and both dates centred;
    // the widths are in pixels.
    qryParcelas = new ListModel(this);
    qryParcelas->setObjectName(QStringLiteral("qryParcelas"));
    qryParcelas->setColumns({{QStringLiteral("parcela"), QStringLiteral("Parcela"), ListModel::Text, 70},
                             {QStringLiteral("vlliq"), QStringLiteral("Vl. Parcela"), ListModel::Amount, 110},
                             {QStringLiteral("dtfaturamento"), QStringLiteral("Faturamento"), ListModel::Date, 100,
                              Qt::AlignCenter},
                             {QStringLiteral("dtvencimento"), QStringLiteral("Vencimento"), ListModel::Date, 100,
                              Qt::AlignCenter}});
    ListModel::setupView(ui->grdParcelas, qryParcelas);
}

// ui is a raw pointer created in the constructor and owned by the page alone, so it is deleted
// here.
SummaryPage::~SummaryPage()
{
    delete ui;
}

// The lambda captures the column names by value because it runs long after this call returns, each
// time the edit is left.
void SummaryPage::amountExit(QLineEdit *edit, const QString &column, const QString &mirror)
{
    PremiumFields::onExit(edit, m_binder->table(), [this, edit, column, mirror] {
        PremiumFields::leave(edit, m_binder->table(), column, mirror);
        emit premiumsChanged();
    });
}

void SummaryPage::edtQtParcelasExit()
{
    // A blank count becomes "0" and nothing else is checked; text that does not parse as an
    // integer is left as typed.
    const QString text = ui->edtQtParcelas->text().trimmed();
    if (text.isEmpty()) {
        ui->edtQtParcelas->setText(QStringLiteral("0"));
        return;
    }
    bool ok = false;
    const int quantidade = text.toInt(&ok);
    // Only the upper bound is enforced: "15" gives the warning and becomes "12", while "12" or any
    // smaller number passes unchanged.
    if (ok && quantidade > 12) {
        Msg::warning(this, QStringLiteral("Não posso parcelar nessa quantidade de parcelas, somente até 12 parcelas."));
        ui->edtQtParcelas->setText(QStringLiteral("12"));
    }
}

// The per-cover rows are shown only when especie is exactly "VEICULOS".
void SummaryPage::applyKind(const QString &especie)
{
    if (especie.isEmpty())
        return;
    const bool vehicle = especie == QLatin1String("VEICULOS");
    const QList<QWidget *> perCover = {ui->lblPremioLiqAuto,  ui->edtPremioLiqAuto, ui->lblPremioLiqAcess,
                                       ui->edtPremioLiqAcess, ui->lblPremioLiqRCF,  ui->edtPremioLiqRCF,
                                       ui->lblPremioLiqAPP,   ui->edtPremioLiqAPP,  ui->lblPremioLiq24hs,
                                       ui->edtPremioLiq24hs,  ui->lblResumoDMH,     ui->edtResumoDMH};
    for (QWidget *w : perCover)
        w->setVisible(vehicle);
    // Only the edit of the total is hidden for "SAUDE" and "VIDA"; every other kind, vehicles
    // included, shows it.
    ui->edtPremioTotal->setVisible(especie != QLatin1String("SAUDE") && especie != QLatin1String("VIDA"));
}

// Reads ten inputs of the totals computation through the same rule the exit handlers use, so a
// field that does not convert throws here. premio_liq_total and premio_total are left out because
// they are the computation's results.
PremiumAmounts SummaryPage::amounts() const
{
    const RecordTable *tbl = m_binder->table();
    const auto read = [tbl](const QLineEdit *edit, const char *column) {
        return PremiumFields::amount(edit, tbl, QLatin1String(column));
    };
    PremiumAmounts a;
    a.premio_liq_auto = read(ui->edtPremioLiqAuto, "premio_liq_auto");
    a.premio_liq_acess = read(ui->edtPremioLiqAcess, "premio_liq_acess");
    a.premio_liq_rcf = read(ui->edtPremioLiqRCF, "premio_liq_rcf");
    a.premio_liq_app = read(ui->edtPremioLiqAPP, "premio_liq_app");
    a.premio_liq_24hs = read(ui->edtPremioLiq24hs, "premio_liq_24hs");
    a.premio_DMH = read(ui->edtResumoDMH, "premio_DMH");
    a.desconto = read(ui->edtDesconto, "desconto");
    a.adic_fracionamento = read(ui->edtAdicFracionamento, "adic_fracionamento");
    a.custo_apolice = read(ui->edtCustoApolice, "custo_apolice");
    a.iof = read(ui->edtIOF, "iof");
    return a;
}

// A null code, as on an empty table, empties the grid without querying; otherwise the Instalments
// statement runs with the code as its only parameter.
void SummaryPage::reloadInstalments(const QVariant &codseguros)
{
    if (codseguros.isNull())
        qryParcelas->clear();
    else
        qryParcelas->setQuery(PolicyStatements::Instalments, {codseguros});
}

// The policy window enables and disables these together by mode; the grid is included, so it also
// goes disabled while navigating.
QList<QWidget *> SummaryPage::dataControls() const
{
    return {ui->edtPremioLiqAuto, ui->edtPremioLiqAcess, ui->edtPremioLiqRCF,     ui->edtPremioLiqAPP,
            ui->edtPremioLiq24hs, ui->edtResumoDMH,      ui->edtPremioLiqTotal,   ui->edtDesconto,
            ui->edtAdicFracionamento, ui->edtCustoApolice, ui->edtIOF,            ui->edtPremioTotal,
            ui->memObs,           ui->edtVlEntrada,      ui->edtDtEntrada,        ui->edtVlParcelas,
            ui->edtQtParcelas,    ui->grdParcelas};
}
