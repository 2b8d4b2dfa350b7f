#pragma once
#include <QString>
#include <QVariantList>
#include <memory>

class Report;

// The printed list "Relação de Funcionários": A4 landscape, a four-line block per employee.
namespace RelacaoFuncionarios {

// Lays the layout over an empty report (rows are given by the caller).
void define(Report &report);
// The report over the rows of the statement, in their order (throws DbError).
std::unique_ptr<Report> create(const QString &sql, const QVariantList &values);

}
