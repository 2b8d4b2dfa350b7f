/*
 * Defines the landscape "Renovações a Vencer" printout. The shared page header carries the
 * end-of-cover period and the FILTROS line. Ten columns are passed to ReportPageHeader::addColumns
 * as heading, value, x, width and, for some, a flag. A three-line totals block comes from the
 * QTDE, RENOVADAS and SOMA parameters. The field names must match those of the renewal list
 * statement.
 */
#include "renewalreport.h"
#include "platform/report/report.h"
#include "reportpageheader.h"

using V = ReportValue;

void RenewalReport::definir(Report &r)
{
    const QString title = QStringLiteral("Renovações a Vencer");
    r.setTitle(title);
    r.setOrientation(Report::Landscape);
    const double y = ReportPageHeader::add(
        r, title,
        {ReportPageHeader::pageOf(), "Impresso em: " + V::printDate() + " às " + V::printTime(),
         "Usuário: " + V::param(QStringLiteral("USUARIO"))},
        {"Fim de vigência de " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2")),
         V::param(QStringLiteral("FILTROS"))});
    // Millimetres across the 277 of the landscape page.
    ReportPageHeader::addColumns(
        r, y,
        {{QStringLiteral("Fim Vigência"), V::date(QStringLiteral("fimvigencia")), 0, 20},
         {QStringLiteral("Dias"), V::field(QStringLiteral("dias")), 21, 9, true},
         {QStringLiteral("Cliente"), V::field(QStringLiteral("cliente")), 32, 54},
         {QStringLiteral("Telefones"), V::field(QStringLiteral("telefones")), 87, 43},
         {QStringLiteral("Seguradora"), V::field(QStringLiteral("seguradora")), 131, 30},
         {QStringLiteral("Ramo"), V::field(QStringLiteral("ramo")), 162, 22},
         {QStringLiteral("Apólice"), V::field(QStringLiteral("apolice")), 185, 16, true},
         {QStringLiteral("Prêmio Líq."), V::amount(QStringLiteral("premio_liq_total")), 202, 20, true},
         {QStringLiteral("Produtor"), V::field(QStringLiteral("produtor")), 224, 41},
         {QStringLiteral("Renov."), V::field(QStringLiteral("renovada")), 266, 11}});

    const double h = r.lineHeight();
    const ReportStyle b = ReportStyle().bold();
    const ReportStyle right = ReportStyle().right();
    // Three lines, one line height apart. Labels span 200 to 245 and values 245 to 277, so the
    // figures are right-aligned at the page's right edge.
    r.summary()
        .rule(0.5)
        .text(200, 1.5, 45, "Qtde. de Apólices:", b)
        .text(245, 1.5, 32, V::param(QStringLiteral("QTDE")), right)
        .text(200, 1.5 + h, 45, "Já renovadas:", b)
        .text(245, 1.5 + h, 32, V::param(QStringLiteral("RENOVADAS")), right)
        .text(200, 1.5 + 2 * h, 45, "Total do Prêmio Líquido:", b)
        .text(245, 1.5 + 2 * h, 32, V::param(QStringLiteral("SOMA")), right);
}
