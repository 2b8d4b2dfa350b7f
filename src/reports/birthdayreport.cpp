#include "birthdayreport.h"
#include "platform/report/report.h"
#include "reportpageheader.h"

using V = ReportValue;

void BirthdayReport::definir(Report &r)
{
    const QString title = QStringLiteral("Relação de Aniversariantes");
    r.setTitle(title);
    r.setOrientation(Report::Landscape);
    const double y = ReportPageHeader::add(
        r, title,
        {ReportPageHeader::pageOf(), "Impresso em: " + V::printDate() + " às " + V::printTime(),
         "Usuário: " + V::param(QStringLiteral("USUARIO"))},
        {"Período: " + V::param(QStringLiteral("D1")) + " a " + V::param(QStringLiteral("D2")),
         "Produtor: " + V::param(QStringLiteral("PRODUTOR"))});
    struct Col {
        QString title, field;
        double x, w;
    };
    const QList<Col> cols = {
        {QStringLiteral("Cliente"), QStringLiteral("cliente"), 0, 62},
        {QStringLiteral("Endereço"), QStringLiteral("endereco"), 63, 60},
        {QStringLiteral("Bairro"), QStringLiteral("bairro"), 124, 32},
        {QStringLiteral("Cidade"), QStringLiteral("cidade"), 157, 32},
        {QStringLiteral("Fone1"), QStringLiteral("tel1"), 190, 21},
        {QStringLiteral("Fone2"), QStringLiteral("tel2"), 212, 21},
        {QStringLiteral("Fone3"), QStringLiteral("tel3"), 234, 21},
    };
    const ReportStyle b = ReportStyle().bold();
    for (const Col &c : cols) {
        r.pageHeader().text(c.x, y, c.w, c.title, b);
        r.detail().text(c.x, 0, c.w, V::field(c.field));
    }
    r.pageHeader().text(255, y, 22, "Dt. Nascimento", b.right());
    r.detail().text(255, 0, 22, V::date(QStringLiteral("dtnascimento")), ReportStyle().right());
    r.pageHeader().rule(y + r.lineHeight() + 0.3);
}
