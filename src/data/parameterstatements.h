#pragma once
#include <QSqlRecord>
#include <QString>

// The system parameters (cadparametos): one row per company.
namespace ParameterStatements {

// Every row: the parameters as long as no branch was chosen (the first row applies).
inline const QString All = QStringLiteral("select * from cadparametos");
// The row of one company, bound with its code.
inline const QString OfCompany = QStringLiteral("select * from cadparametos where codempresa=?");
// The date of the last backup, bound, into every row: the backup covers every company of the database.
inline const QString SetLastBackup = QStringLiteral("update cadparametos set UltBackup = ?");

// The row that applies: the company's own when `branch`, else the first one. An empty record when
// there is none. Throws DbError.
QSqlRecord read(int companyCode, bool branch);

}
