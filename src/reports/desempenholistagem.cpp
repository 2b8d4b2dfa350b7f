/*
 * Builds the listing page: a panel of period totals and a table of per-insurer figures side by
 * side, with the window's own grid below them, and fills the panel by summing the insurer rows.
 * The constructor makes the seven value labels from one caption list and hands them to the public
 * label pointers by position. qrySeguradoras is filled from outside. mostrarTotais reads whatever
 * rows it holds at that moment, and limpar empties both the model and the labels.
 */
#include "desempenholistagem.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The totals statement's columns the panel shows, in the panel's order.
const QStringList kSomas{QStringLiteral("premio_total"), QStringLiteral("premio_auto"), QStringLiteral("premio_24hs"),
                         QStringLiteral("premio_app"), QStringLiteral("premio_acess"), QStringLiteral("premio_DMH")};

}

DesempenhoListagem::DesempenhoListagem(QTableView *grid, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *top = new QHBoxLayout;
    layout->addLayout(top);

    auto *panel = new QGroupBox(QStringLiteral("Totais do período"), this);
    panel->setObjectName(QStringLiteral("pnlTotaisPeriodo"));
    auto *form = new QGridLayout(panel);
    // Caption and object-name pairs. The first six follow kSomas's order and the seventh is the
    // count, because mostrarTotais pairs these labels with kSomas by index.
    const QList<QPair<QString, QString>> captions{
        {QStringLiteral("Total Prêmio Total:"), QStringLiteral("lblPremioTotal")},
        {QStringLiteral("Total Prêmio Auto:"), QStringLiteral("lblPremioAuto")},
        {QStringLiteral("Total Prêmio 24hs:"), QStringLiteral("lblPremio24hs")},
        {QStringLiteral("Total Prêmio APP:"), QStringLiteral("lblPremioAPP")},
        {QStringLiteral("Total Prêmio Acess.:"), QStringLiteral("lblPremioAcess")},
        {QStringLiteral("Total Prêmio DMH:"), QStringLiteral("lblPremioDMH")},
        {QStringLiteral("Quantidade Total:"), QStringLiteral("lblQuantidade")}};
    QList<QLabel *> values;
    for (int i = 0; i < captions.size(); ++i) {
        auto *caption = new QLabel(captions.at(i).first, panel);
        auto *value = new QLabel(panel);
        value->setObjectName(captions.at(i).second);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(110);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        caption->setBuddy(value);
        form->addWidget(caption, i, 0);
        form->addWidget(value, i, 1);
        values << value;
    }
    // The labels are taken by position in captions, so reordering captions changes which pointer
    // gets which label and which sum it shows.
    lblPremioTotal = values.at(0);
    lblPremioAuto = values.at(1);
    lblPremio24hs = values.at(2);
    lblPremioAPP = values.at(3);
    lblPremioAcess = values.at(4);
    lblPremioDMH = values.at(5);
    lblQuantidade = values.at(6);
    top->addWidget(panel);

    qrySeguradoras = new ListModel(this);
    qrySeguradoras->setWholeResult(true);
    // Each column gives a field name, heading, kind, width and, for qtde, an alignment. The field
    // names must match "qtde" and kSomas, because mostrarTotais looks them up by name.
    qrySeguradoras->setColumns({{QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 170},
                                {QStringLiteral("qtde"), QStringLiteral("Qtde"), ListModel::Integer, 44, Qt::AlignRight},
                                {QStringLiteral("premio_total"), QStringLiteral("Prêmio Total"), ListModel::Amount, 88},
                                {QStringLiteral("premio_auto"), QStringLiteral("Prêmio Auto"), ListModel::Amount, 82},
                                {QStringLiteral("premio_24hs"), QStringLiteral("Prêmio 24hs"), ListModel::Amount, 80},
                                {QStringLiteral("premio_app"), QStringLiteral("Prêmio APP"), ListModel::Amount, 80},
                                {QStringLiteral("premio_acess"), QStringLiteral("Prêmio Acess."), ListModel::Amount, 90},
                                {QStringLiteral("premio_DMH"), QStringLiteral("Prêmio DMH"), ListModel::Amount, 80}});
    grdSeguradoras = new QTableView(this);
    grdSeguradoras->setObjectName(QStringLiteral("grdSeguradoras"));
    grdSeguradoras->setAccessibleName(QStringLiteral("Totais por seguradora"));
    ListModel::setupView(grdSeguradoras, qrySeguradoras);
    // Rows are one text line plus 6 pixels high; a 16-pixel font gives 22-pixel rows.
    grdSeguradoras->verticalHeader()->setDefaultSectionSize(grdSeguradoras->fontMetrics().height() + 6);
    auto *perInsurer = new QGroupBox(QStringLiteral("Por seguradora"), this);
    auto *perInsurerLayout = new QVBoxLayout(perInsurer);
    perInsurerLayout->addWidget(grdSeguradoras);
    top->addWidget(perInsurer, 1);
    // Both boxes are fixed at the panel's natural height, so the insurer table matches the
    // seven-line panel instead of stretching. The grid below, added with stretch 1, takes the
    // remaining height.
    panel->setFixedHeight(panel->sizeHint().height());
    perInsurer->setFixedHeight(panel->sizeHint().height());

    // setParent hides a widget, so the grid must be shown again after it moves into this page.
    grid->setParent(this);
    grid->show();
    layout->addWidget(grid, 1);
}

void DesempenhoListagem::mostrarTotais()
{
    // Columns are found by name. A missing column gives index -1, and row.value(-1) returns a null
    // QVariant, which adds 0.
    const QStringList fields = qrySeguradoras->fieldNames();
    const QList<QVariantList> rows = qrySeguradoras->rows();
    // With no insurer rows, the labels are blanked rather than showing zeros.
    if (rows.isEmpty()) {
        limpar();
        return;
    }
    QList<double> sums(kSomas.size(), 0.0);
    long long count = 0;
    for (const QVariantList &row : rows) {
        // Example: two insurers with qtde 3 and 5 and premio_total 100.50 and 200 give a count of
        // 8 and a Prêmio Total of 300.50.
        count += row.value(fields.indexOf(QStringLiteral("qtde"))).toLongLong();
        for (int i = 0; i < kSomas.size(); ++i)
            sums[i] += row.value(fields.indexOf(kSomas.at(i))).toDouble();
    }
    // These labels are listed in kSomas order so that sums[i] lands on its own label. The count is
    // written separately as a whole number.
    const QList<QLabel *> labels{lblPremioTotal, lblPremioAuto, lblPremio24hs, lblPremioAPP, lblPremioAcess, lblPremioDMH};
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(Fmt::amount(sums.at(i)));
    lblQuantidade->setText(QString::number(count));
}

void DesempenhoListagem::limpar()
{
    // Clears the model rows as well as all seven labels, so a later mostrarTotais finds nothing
    // left over.
    qrySeguradoras->clear();
    for (QLabel *l : {lblPremioTotal, lblPremioAuto, lblPremio24hs, lblPremioAPP, lblPremioAcess, lblPremioDMH, lblQuantidade})
        l->clear();
}
