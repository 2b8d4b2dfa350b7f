/*
 * Lays out the paid or pending brokerage commission list on a Report from one shared definition.
 * It writes the title, a page header with the filter parameters, ten columns that print their
 * title in the page header and their value in the detail band, and a summary with the total
 * parameter.
 */
#include "brokeragereport.h"
#include "platform/report/report.h"
#include "reportpageheader.h"

using V = ReportValue;

namespace {

void definir(Report &r, bool pagas)
{
    const QString title = pagas ? QStringLiteral("Relação de Comissões Pagas - Corretores")
                                : QStringLiteral("Relação de Comissões Pendentes - Corretores");
    r.setTitle(title);
    r.setOrientation(Report::Landscape);
    QList<ReportValue> filtros{"Seguradora: " + V::param(QStringLiteral("SEGURADORA")),
                               "Ramo: " + V::param(QStringLiteral("RAMO")),
                               "Corretor: " + V::param(QStringLiteral("CORRETOR"))};
    // Only the paid list has a period; the pending statements use no dates.
    if (pagas)
        filtros << "Período :" + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2"));
    const double y = ReportPageHeader::add(r, title,
                                           {ReportPageHeader::pageOf(), "Usuário(a): " + V::param(QStringLiteral("USUARIO")),
                                            "Impresso em " + V::printDate() + " às " + V::printTime()},
                                           filtros);
    const QString data = pagas ? QStringLiteral("dtpagamento") : QStringLiteral("dtremessa");
    // kind selects formatting and alignment: amounts right-aligned, dates centred, text left.
    struct Col {
        QString title, field;
        double x, w;
        int kind; // 0 text, 1 amount, 3 date
    };
    const QList<Col> cols = {
        {QStringLiteral("Apólice"), QStringLiteral("apolice"), 0, 22, 0},
        {QStringLiteral("Seguro"), QStringLiteral("codseguros"), 23, 15, 0},
        {QStringLiteral("Segurado"), QStringLiteral("cliente"), 39, 62, 0},
        {pagas ? QStringLiteral("Pagamento") : QStringLiteral("Remessa"), data, 102, 18, 3},
        {QStringLiteral("Corretor"), QStringLiteral("corretor"), 121, 42, 0},
        {QStringLiteral("Ramo"), QStringLiteral("ramo"), 164, 30, 0},
        {QStringLiteral("Seguradora"), QStringLiteral("seguradora"), 195, 40, 0},
        {QStringLiteral("Parc."), QStringLiteral("parcela"), 236, 8, 0},
        {QStringLiteral("Cód.Seg."), QStringLiteral("codseguros"), 245, 14, 0},
        {QStringLiteral("Vl. Comissão"), QStringLiteral("vlcomissao"), 259, 18, 1},
    };
    for (const Col &c : cols) {
        const ReportStyle s = c.kind == 1 ? ReportStyle().right() : c.kind == 3 ? ReportStyle().center() : ReportStyle();
        // The title takes the column's alignment, made bold.
        r.pageHeader().text(c.x, y, c.w, c.title, ReportStyle(s).bold());
        r.detail().text(c.x, 0, c.w, c.kind == 1 ? V::amount(c.field) : c.kind == 3 ? V::date(c.field) : V::field(c.field), s);
    }
    // The rule sits just under the title line, at y plus one line height plus 0.3.
    r.pageHeader().rule(y + r.lineHeight() + 0.3);
    // The total is printed from the TOTAL parameter as the window formatted it; the report does
    // not sum the rows.
    r.summary()
        .rule(0.5)
        .text(200, 1.5, 35, "Total de Comissão:", ReportStyle().bold())
        .text(235, 1.5, 42, V::param(QStringLiteral("TOTAL")), ReportStyle().right().bold());
}

}

void BrokerageReport::pagas(Report &r)
{
    definir(r, true);
}

void BrokerageReport::pendentes(Report &r)
{
    definir(r, false);
}
