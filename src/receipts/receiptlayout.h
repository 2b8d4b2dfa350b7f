#pragma once
#include "platform/matrixpage.h"
#include <QDate>
#include <QString>
#include <functional>

class QWidget;

// What both receipts print and do alike.
namespace ReceiptLayout {

// A full-width rule of `c` at `line`.
void rule(MatrixPage &page, int line, QChar c, MatrixPage::Style style, const QColor &colour);
// The amount box: a double-line frame over `firstLine`..`firstLine` + 3, columns 1 to 80, with
// `amountLabel` on its second line and "(<words>)" on its third, both bold from column 2.
void amountBox(MatrixPage &page, int firstLine, const QString &amountLabel, const QString &words);
// "<cidade>, dd/mm/yyyy".
QString cityAndDate(const QString &city, const QDate &date);
// Today as the system's services tell it.
QDate today();

// The print-a-receipt flow: asks "Deseja imprimir o Recibo agora?" ("Atenção", Yes/No); on Yes builds
// the page (an error is shown and nothing printed), keeps it in *shown and opens the matrix preview
// ("Recibo"), from which the user prints, saves (as `fileName` when given) or cancels. False when
// nothing was shown.
bool print(QWidget *window, const std::function<MatrixPage()> &build, MatrixPage *shown,
           const QString &fileName = QString());

}
