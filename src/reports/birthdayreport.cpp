/*
 * Lays out the birthday list on a Report: the title and landscape page, then the shared page
 * header with the page count, print date and time, user, period and producer parameters, then one
 * title and one detail value per column.
 */
#include "birthdayreport.h"
#include "platform/report/report.h"
#include "reportpageheader.h"

using V = ReportValue;

void BirthdayReport::definir(Report &r)
{
    const QString title = QStringLiteral("Relação de Aniversariantes");
    r.setTitle(title);
    r.setOrientation(Report::Landscape);
    // The returned y is where the column titles go, below the header lines; addColumns places them
    // there.
    const double y = ReportPageHeader::add(
        r, title,
        {ReportPageHeader::pageOf(), "Impresso em: " + V::printDate() + " às " + V::printTime(),
         "Usuário: " + V::param(QStringLiteral("USUARIO"))},
        {"Período: " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2")),
         "Produtor: " + V::param(QStringLiteral("PRODUTOR"))});
    // Each column is title, field, x and width: x steps one past the previous end (Cliente 0 + 62
    // = 62, Endereço at 63), and the last column ends at 255 + 22 = 277.
    ReportPageHeader::addColumns(r, y,
                                 {{QStringLiteral("Cliente"), V::field(QStringLiteral("cliente")), 0, 62},
                                  {QStringLiteral("Endereço"), V::field(QStringLiteral("endereco")), 63, 60},
                                  {QStringLiteral("Bairro"), V::field(QStringLiteral("bairro")), 124, 32},
                                  {QStringLiteral("Cidade"), V::field(QStringLiteral("cidade")), 157, 32},
                                  {QStringLiteral("Fone1"), V::field(QStringLiteral("tel1")), 190, 21},
                                  {QStringLiteral("Fone2"), V::field(QStringLiteral("tel2")), 212, 21},
                                  {QStringLiteral("Fone3"), V::field(QStringLiteral("tel3")), 234, 21},
                                  {QStringLiteral("Dt. Nascimento"), V::date(QStringLiteral("dtnascimento")), 255, 22, true}});
}
