/*
 * Reads the parameters row that applies: the company's own row when branch is set, otherwise the
 * first row.
 */
#include "parameterstatements.h"
#include "platform/sql.h"

QSqlRecord ParameterStatements::read(int companyCode, bool branch)
{
    const QString purpose = QStringLiteral("Leitura dos parâmetros do sistema");
    QSqlQuery q = branch ? Sql::exec(OfCompany, {companyCode}, purpose) : Sql::exec(All, {}, purpose);
    if (q.next())
        return q.record();
    return QSqlRecord();
}
