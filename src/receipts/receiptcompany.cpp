/*
 * Fills a ReceiptCompany from the lowest-coded row of cadempresa, reading the same columns as
 * EmpresaRecibo::ler.
 */
#include "receiptcompany.h"
#include "platform/sql.h"
#include <QSqlQuery>

ReceiptCompany ReceiptCompany::read()
{
    ReceiptCompany c;
    // "limit 1" fetches only that row. With no rows, every field stays empty.
    QSqlQuery q = Sql::exec(QStringLiteral("select * from cadempresa order by codempresa limit 1"), {},
                            QStringLiteral("Ler os dados da empresa"));
    if (!q.next())
        return c;
    const auto text = [&q](const char *column) { return q.value(QLatin1String(column)).toString(); };
    c.fantasia = text("fantasia");
    c.cidade = text("cidade");
    c.cnpj = text("cnpj");
    c.ie = text("ie");
    c.telefone = text("telefone");
    c.fax = text("fax");
    c.mensagem = text("mensagem");
    return c;
}
