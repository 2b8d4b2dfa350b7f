/*
 * Defines the layout of the paid-commission printout: a landscape page with the shared page header
 * carrying the period, producer filter and user parameters, and then one line per commission row.
 * Each of the eleven columns is drawn twice from the same table entry: as a bold heading in the
 * page header and as a value in the detail band. Because of this, a heading and its value always
 * share position, width and alignment. The summary prints the TOTAL parameter.
 */
#include "paidcommissionreport.h"
#include "platform/report/report.h"
#include "reportpageheader.h"

using V = ReportValue;

void PaidCommissionReport::definir(Report &r)
{
    const QString title = QStringLiteral("Relação de Comissões Pagas");
    r.setTitle(title);
    r.setOrientation(Report::Landscape);
    const double y = ReportPageHeader::add(
        r, title,
        {ReportPageHeader::pageOf(), "Usuário(a): " + V::param(QStringLiteral("USUARIO")),
         "Impresso em " + V::printDate() + " às " + V::printTime()},
        {"Período: " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2")),
         "Filtro: " + V::param(QStringLiteral("PRODUTOR"))});
    struct Col {
        const char *title;
        const char *field;
        double x, w;
        int kind; // 0 text, 1 amount, 2 percent, 3 date
    };
    // x and width are in millimetres, with a 1 mm gap between columns; for example, Apólice spans
    // 0 to 22 and Seguro starts at 23. The last column ends at 259 + 18 = 277.
    static const Col cols[] = {
        {"Apólice", "apolice", 0, 22, 0},          {"Seguro", "codseguros", 23, 16, 0},
        {"Segurado", "cliente", 40, 70, 0},        {"Dt. Pgto.", "dtpagamento", 111, 18, 3},
        {"Produtor", "nome", 130, 50, 0},          {"% 24hs", "per24hs", 181, 13, 2},
        {"% APP", "perapp", 195, 13, 2},           {"% RCF", "perrcf", 209, 13, 2},
        {"Base Comissão", "vlbasecomissao", 223, 20, 1}, {"% Comiss.", "percomiss", 244, 14, 2},
        {"Vl. Comissão", "vlcomissao", 259, 18, 1},
    };
    const ReportStyle b = ReportStyle().bold();
    for (const Col &c : cols) {
        // Text is left-aligned, dates are centred, and amounts and percents are right-aligned. The
        // heading reuses the value's alignment, made bold.
        const ReportStyle s = c.kind == 0 ? ReportStyle() : c.kind == 3 ? ReportStyle().center() : ReportStyle().right();
        r.pageHeader().text(c.x, y, c.w, QString::fromUtf8(c.title), ReportStyle(s).bold());
        const QString field = QString::fromLatin1(c.field);
        r.detail().text(c.x, 0, c.w,
                        c.kind == 1   ? V::amount(field)
                        : c.kind == 2 ? V::percent(field, 2)
                        : c.kind == 3 ? V::date(field)
                                      : V::field(field),
                        s);
    }
    // The rule sits 0.3 mm below the heading line, which starts at y and is one line height tall.
    r.pageHeader().rule(y + r.lineHeight() + 0.3);
    // The label spans 200 to 235 and the value 235 to 277, so the total is right-aligned with Vl.
    // Comissão.
    r.summary()
        .rule(0.5)
        .text(200, 1.5, 35, "Total de Comissão:", b)
        .text(235, 1.5, 42, V::param(QStringLiteral("TOTAL")), ReportStyle().right().bold());
}
