/*
 * Builds the printed employee list. define lays out a page header with a logo, the title and
 * "Página n de m" above a rule, plus a four-line detail block per employee. create applies that
 * layout to a new Report and gives it the rows of the statement it runs.
 */
#include "relacaofuncionarios.h"
#include "platform/report/report.h"
#include "platform/sql.h"

using V = ReportValue;

void RelacaoFuncionarios::define(Report &r)
{
    r.setTitle(QStringLiteral("Relação de Funcionários"));
    r.setOrientation(Report::Landscape);
    const ReportStyle b = ReportStyle().bold();
    // Each detail line sits one line height below the last, so the block's lines start at 0, h, 2h
    // and 3h.
    const double h = r.lineHeight();
    r.pageHeader()
        .picture(0, 0, 14, 0, Report::logo())
        .text(0, 5, 0, QStringLiteral("Relação de Funcionários"), ReportStyle().center().bold().size(12))
        .text(0, 5, 0, QStringLiteral("Página ") + V::pageNumber() + QStringLiteral(" de ") + V::pageCount(),
              ReportStyle().right())
        .rule(18);
    // The captions are bold and each is followed by its field. Four lines hold name and address,
    // district and city, CPF, RG and birth date, then the three phones, and a rule at 4h + 0.5
    // closes the block.
    r.detail()
        .text(0, 0, 22, QStringLiteral("Nome:"), b).text(22, 0, 110, V::field(QStringLiteral("nome")))
        .text(140, 0, 22, QStringLiteral("Endereço:"), b).text(162, 0, 0, V::field(QStringLiteral("endereco")))
        .text(0, h, 22, QStringLiteral("Bairro:"), b).text(22, h, 110, V::field(QStringLiteral("bairro")))
        .text(140, h, 22, QStringLiteral("Cidade:"), b).text(162, h, 0, V::field(QStringLiteral("cidade")))
        .text(0, 2 * h, 22, QStringLiteral("CPF:"), b).text(22, 2 * h, 40, V::field(QStringLiteral("cpf")))
        .text(70, 2 * h, 10, QStringLiteral("RG:"), b).text(80, 2 * h, 50, V::field(QStringLiteral("identidade")))
        .text(140, 2 * h, 25, QStringLiteral("Dt. Nascimento:"), b)
        .text(165, 2 * h, 30, V::date(QStringLiteral("dtnascimento")))
        .text(0, 3 * h, 22, QStringLiteral("Fones:"), b).text(22, 3 * h, 35, V::field(QStringLiteral("tel1")))
        .text(60, 3 * h, 35, V::field(QStringLiteral("tel2"))).text(100, 3 * h, 35, V::field(QStringLiteral("tel3")))
        .rule(4 * h + 0.5);
}

std::unique_ptr<Report> RelacaoFuncionarios::create(const QString &sql, const QVariantList &values)
{
    auto report = std::make_unique<Report>();
    // The layout is set before the rows are given, so the report is complete when it is returned.
    define(*report);
    // The statement runs with its bound values; a failure leaves this function before any report
    // is returned.
    QSqlQuery q = Sql::exec(sql, values, QStringLiteral("Lendo os funcionários"));
    report->setRows(q);
    return report;
}
