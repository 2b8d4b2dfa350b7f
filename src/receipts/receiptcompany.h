#pragma once
#include <QString>

// The company data the receipts print: the first row of cadempresa. A column that is null, or a
// table without rows, reads as empty text.
struct ReceiptCompany
{
    QString fantasia;
    QString cidade;
    QString cnpj;
    QString ie;
    QString telefone;
    QString fax;
    QString mensagem;

    // Reads the first row (lowest codempresa); throws DbError.
    static ReceiptCompany read();
};
