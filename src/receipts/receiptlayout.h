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
// The amount box: a double-line frame over columns 1 to 80 from `firstLine`, with `amountLabel` on its
// second line and "(<words>)" from its third, both bold from column 2. The words are wrapped at blanks
// within the frame (columns 2 to 79) and the frame grows a line for each further line they take: four
// lines in all for words that fit one line, six for the longest amount in words. Returns the frame's
// last line.
int amountBox(MatrixPage &page, int firstLine, const QString &amountLabel, const QString &words);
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
