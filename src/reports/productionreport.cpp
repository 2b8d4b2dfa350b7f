/*
 * Defines the two layouts of the synthetic production printout, portrait and on the same title.
 * They share the page header, the detail line and the totals block through the helpers below.
 * RvProject1 names the broker in the page header and places the column titles there. RvProject2
 * instead groups the rows on codcorretor, and each broker's group header carries the titles. In
 * both layouts, header runs first because the titles are placed at the height it returns.
 */
#include "productionreport.h"
#include "platform/report/report.h"
#include "reportpageheader.h"

using V = ReportValue;

namespace {

const QString kTitulo = QStringLiteral("Relatório de Produção Sintético");

// Column positions of the lines, in millimetres across the 190 of the page.
constexpr double xSeguradora = 0, wSeguradora = 84, xRamo = 86, wRamo = 46, xPremio = 132, wPremio = 26,
                 xQtde = 160, wQtde = 12, xPerc = 172, wPerc = 18;

// Writes the column headings at height y in any band, using the detail line's positions. Value,
// count and percent are right-aligned to match their figures.
void titles(ReportBand &band, double y)
{
    const ReportStyle b = ReportStyle().bold();
    band.text(xSeguradora, y, wSeguradora, "Seguradora", b)
        .text(xRamo, y, wRamo, "Ramo", b)
        .text(xPremio, y, wPremio, "Vl Prêmio", b.right())
        .text(xQtde, y, wQtde, "Qtde", b.right())
        .text(xPerc, y, wPerc, "% Total", b.right());
}

void header(Report &r, bool umCorretor)
{
    // The centred header lines always include the period; the broker line is added only for a
    // single broker.
    QList<ReportValue> centred{"Período de " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2"))};
    if (umCorretor)
        centred << "Corretor(a): " + V::param(QStringLiteral("CORRETOR"));
    const double y = ReportPageHeader::add(
        r, kTitulo,
        {ReportPageHeader::pageOf(), "Emitido em: " + V::printDate() + " às " + V::printTime(),
         "Usuário: " + V::param(QStringLiteral("USUARIO"))},
        centred);
    // With one broker, the titles and their rule go in the page header. Otherwise the page header
    // ends at y, and the titles move into each broker's group header.
    if (umCorretor) {
        titles(r.pageHeader(), y);
        r.pageHeader().rule(y + r.lineHeight() + 0.3);
    } else {
        r.pageHeader().setHeight(y);
    }
}

void detailAndTotals(Report &r)
{
    const ReportStyle right = ReportStyle().right();
    // The quantity field is named by its expression, "count(*)", as the statement returns it. The
    // percentage is printed with 3 decimals.
    r.detail()
        .text(xSeguradora, 0, wSeguradora, V::field(QStringLiteral("seguradora")))
        .text(xRamo, 0, wRamo, V::field(QStringLiteral("ramo")))
        .text(xPremio, 0, wPremio, V::amount(QStringLiteral("premio_liq")), right)
        .text(xQtde, 0, wQtde, V::field(QStringLiteral("count(*)")), right)
        .text(xPerc, 0, wPerc, V::percent(QStringLiteral("perc"), 3), right);
    const double h = r.lineHeight();
    const ReportStyle b = ReportStyle().bold();
    // Two lines, one line height apart. Labels span 100 to 145 and values 145 to 190, so the
    // values are right-aligned at the page's right edge.
    r.summary()
        .rule(0.5)
        .text(100, 1.5, 45, "Qtde de Seguros:", b)
        .text(145, 1.5, 45, V::param(QStringLiteral("QTDE")), right)
        .text(100, 1.5 + h, 45, "Valor Total do Prêmio:", b)
        .text(145, 1.5 + h, 45, V::param(QStringLiteral("SOMA")), right);
}

}

void ProductionReport::RvProject1(Report &r)
{
    r.setTitle(kTitulo);
    r.setOrientation(Report::Portrait);
    header(r, true);
    detailAndTotals(r);
}

void ProductionReport::RvProject2(Report &r, std::shared_ptr<const ReportTable> totCorretor)
{
    r.setTitle(kTitulo);
    r.setOrientation(Report::Portrait);
    header(r, false);
    const double h = r.lineHeight();
    const ReportStyle b = ReportStyle().bold();
    // The group breaks on codcorretor. Its header reads corretor, PERC and the premium sum, whose
    // column is named by its expression, from totCorretor.
    ReportGroup &g = r.addGroup(QStringLiteral("codcorretor"));
    g.setMaster(std::move(totCorretor));
    // The vertical layout inside the header: first rule at 0.5, broker line at 1.5, second rule at
    // 2 + h, titles at 2.5 + h and last rule at 3 + 2h. With h = 4 mm, the rules fall at 0.5, 6
    // and 11 and the titles at 6.5.
    g.header()
        .rule(0.5)
        .text(0, 1.5, 18, "Corretor:", b)
        .text(18, 1.5, 100, V::field(QStringLiteral("corretor")))
        .text(120, 1.5, 14, "% Tot.:", b)
        .text(134, 1.5, 16, V::percent(QStringLiteral("PERC"), 3), ReportStyle().right())
        .text(152, 1.5, 10, "Total:", b)
        .text(162, 1.5, 28, V::amount(QStringLiteral("sum(cadseguros.premio_liq_total)")), ReportStyle().right())
        .rule(2 + h);
    titles(g.header(), 2.5 + h);
    g.header().rule(3 + 2 * h);
    g.setRepeatHeader(true);
    detailAndTotals(r);
}
