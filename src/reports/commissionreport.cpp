/*
 * Lays out the two producer commission reports grouped by line. There is a shared page header with
 * the period, broker, producer and user, and a group on codramo whose header repeats on each page.
 * Below it come one detail line per policy and a summary built from parameters. The analytic and
 * general reports differ only in their title and in the first line of the group header.
 */
#include "commissionreport.h"
#include "platform/report/report.h"
#include "reportpageheader.h"

using V = ReportValue;

namespace {

// Columns across the 277 mm of the landscape page.
struct Col {
    double x, w;
};
// Most columns start two past the previous end (cSeguradora ends at 62, cApolice starts at 64);
// cPerc starts at 262 and ends at 262 + 15 = 277.
constexpr Col cSeguradora{0, 62}, cApolice{64, 24}, cProposta{90, 24}, cCliente{116, 86}, cVigencia{204, 20},
    cPremio{226, 18}, cComissao{246, 16}, cPerc{262, 15};

void header(Report &r, const ReportValue &title)
{
    // The shared header gets an empty title and its returned position is not used, because the
    // group header carries the column titles.
    ReportPageHeader::add(r, QString(),
                          {ReportPageHeader::pageOf(), "Impresso em :" + V::printDate() + " ás " + V::printTime(),
                           "Usuário(a): " + V::param(QStringLiteral("USUARIO"))},
                          {"Período de " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2")),
                           "Corretor: " + V::param(QStringLiteral("CORRETOR")),
                           "Produtor:" + V::param(QStringLiteral("PRODUTOR"))});
    // The title may hold a parameter: it is written here rather than by the shared header.
    r.pageHeader().text(0, 1, 0, title, ReportStyle().center().bold().size(12));
}

// The titles are drawn in each line's group header, not in the page header, at the same positions
// as the detail line.
void titles(ReportBand &band, double y)
{
    const ReportStyle b = ReportStyle().bold();
    band.text(cSeguradora.x, y, cSeguradora.w, "Seguradora", b)
        .text(cApolice.x, y, cApolice.w, "Apólice", b)
        .text(cProposta.x, y, cProposta.w, "Propósta", b)
        .text(cCliente.x, y, cCliente.w, "Segurado", b)
        .text(cVigencia.x, y, cVigencia.w, "Ini. Vigência", b.center())
        .text(cPremio.x, y, cPremio.w, "Prêmio", b.right())
        .text(cComissao.x, y, cComissao.w, "Comissão", b.right())
        .text(cPerc.x, y, cPerc.w, "% Comis.", b.right());
}

// The line's header: a rule, what `first` puts on its first line, a rule, the column titles, a rule.
ReportGroup &lineGroup(Report &r, std::shared_ptr<const ReportTable> ramos,
                       const std::function<void(ReportBand &, double)> &first)
{
    // Vertical layout with line height h: rule at 0.5, first line at 1.5, rule at 2 + h, titles at
    // 2.5 + h, closing rule at 3 + 2h. With h = 4 these are 0.5, 1.5, 6, 6.5 and 11.
    const double h = r.lineHeight();
    ReportGroup &g = r.addGroup(QStringLiteral("codramo"));
    g.setMaster(std::move(ramos));
    g.header().rule(0.5);
    first(g.header(), 1.5);
    g.header().rule(2 + h);
    titles(g.header(), 2.5 + h);
    g.header().rule(3 + 2 * h);
    // Repeating the header keeps the line's name and the column titles on a page where that line's
    // policies continue.
    g.setRepeatHeader(true);
    return g;
}

void detailAndTotals(Report &r)
{
    const ReportStyle right = ReportStyle().right();
    r.detail()
        .text(cSeguradora.x, 0, cSeguradora.w, V::field(QStringLiteral("seguradora")))
        .text(cApolice.x, 0, cApolice.w, V::field(QStringLiteral("apolice")))
        .text(cProposta.x, 0, cProposta.w, V::field(QStringLiteral("proposta")))
        .text(cCliente.x, 0, cCliente.w, V::field(QStringLiteral("cliente")))
        .text(cVigencia.x, 0, cVigencia.w, V::date(QStringLiteral("iniciovigencia")), ReportStyle().center())
        .text(cPremio.x, 0, cPremio.w, V::amount(QStringLiteral("premio_liq")), right)
        .text(cComissao.x, 0, cComissao.w, V::amount(QStringLiteral("vlcomissao")), right)
        .text(cPerc.x, 0, cPerc.w, V::percent(QStringLiteral("per_comiss"), 3), right);
    const ReportStyle b = ReportStyle().bold();
    r.summary()
        .rule(0.5)
        .text(0, 1.5, 32, "Total de Propóstas:", b)
        .text(32, 1.5, 20, V::param(QStringLiteral("QTDE")))
        .text(90, 1.5, 32, "Total da Comissão:", b)
        .text(122, 1.5, 30, V::param(QStringLiteral("COMISSAO")))
        .text(180, 1.5, 25, "Prêmio Total:", b)
        .text(205, 1.5, 30, V::param(QStringLiteral("SOMA")));
}

}

void CommissionReport::analitica(Report &r, std::shared_ptr<const ReportTable> ramos)
{
    const QString title = QStringLiteral("Relatório de Produção - Analítico");
    r.setTitle(title);
    r.setOrientation(Report::Landscape);
    header(r, title);
    const ReportStyle b = ReportStyle().bold();
    // The analytic header reads the line's count, commission and base total from the master row,
    // under the column names the lines statement returns, count(*) included.
    lineGroup(r, std::move(ramos), [&](ReportBand &band, double y) {
        band.text(0, y, 12, "Ramo:", b)
            .text(12, y, 80, V::field(QStringLiteral("ramo")))
            .text(100, y, 12, "Qtde:", b)
            .text(112, y, 20, V::field(QStringLiteral("count(*)")))
            .text(140, y, 20, "Vl. Comis.:", b)
            .text(160, y, 30, V::amount(QStringLiteral("vlcomissao")))
            .text(200, y, 22, "Tot. Prêmio:", b)
            .text(222, y, 30, V::amount(QStringLiteral("tot_premio")));
    });
    detailAndTotals(r);
}

void CommissionReport::geral(Report &r, std::shared_ptr<const ReportTable> ramos)
{
    // The window title takes TIPO's value now, while the printed title reads it through V::param.
    r.setTitle(QStringLiteral("Relatório de Comissões ") + r.parameter(QStringLiteral("TIPO")) + QStringLiteral("- Analítico"));
    r.setOrientation(Report::Landscape);
    header(r, "Relatório de Comissões " + V::param(QStringLiteral("TIPO")) + " - Analítico");
    const ReportStyle b = ReportStyle().bold();
    lineGroup(r, std::move(ramos), [&](ReportBand &band, double y) {
        band.text(0, y, 12, "Ramo:", b).text(12, y, 120, V::field(QStringLiteral("ramo")));
    });
    detailAndTotals(r);
}
