#pragma once
#include "platform/matrixpage.h"
#include <QDate>
#include <QString>
#include <functional>

class QEvent;
class QObject;

// The company data the receipts print: the first row of cadempresa. A column that is null, or a
// table without rows, reads as empty text.
struct EmpresaRecibo
{
    QString fantasia;
    QString cidade;
    QString cnpj;
    QString ie;
    QString telefone;
    QString fax;
    QString mensagem;

    // Reads the first row (lowest codempresa); throws DbError.
    static EmpresaRecibo ler();
};

// Pieces both receipts print alike.
namespace Recibo {

// A full-width rule of `c` at `line`.
void regua(MatrixPage &page, int line, QChar c, MatrixPage::Style style, const QColor &colour);
// The amount box: a double-line frame over `firstLine`..`firstLine` + 3, columns 1 to 80, with
// "<rotulo><valor>" on its second line and "(<extenso>)" on its third, both bold from column 2.
void quadroValor(MatrixPage &page, int firstLine, const QString &rotuloValor, const QString &extenso);
// "<cidade>, dd/mm/yyyy".
QString cidadeData(const QString &cidade, const QDate &data);
// Today as the system's services tell it.
QDate hoje();
// Passes every event of `alvo` to `filtro` before `alvo` sees it; true from `filtro` consumes the
// event. The filter lives as long as `alvo`.
void filtrarEventos(QObject *alvo, std::function<bool(QObject *, QEvent *)> filtro);

}
