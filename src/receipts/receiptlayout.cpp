/*
 * Draws the parts both receipts share on a MatrixPage, and runs the ask, build and preview
 * sequence that prints a receipt.
 */
#include "receiptlayout.h"
#include "platform/formats.h"
#include "platform/matrixpreview.h"
#include "platform/messages.h"
#include "platform/systemservices.h"

void ReceiptLayout::rule(MatrixPage &page, int line, QChar c, MatrixPage::Style style, const QColor &colour)
{
    page.text(line, 1, QString(page.columns(), c), style, colour);
}

int ReceiptLayout::amountBox(MatrixPage &page, int firstLine, const QString &amountLabel, const QString &words)
{
    // Inside the frame's two sides: columns 2 to 79.
    constexpr int First = 2, Last = 79;
    const QString text = QStringLiteral("(") + words + QStringLiteral(")");
    // Example: words that fit one line give wordLines 1 and a frame from firstLine to firstLine +
    // 3; three lines end it at firstLine + 5. qMax keeps one line even if wrap returns none.
    const int wordLines = qMax(1, int(MatrixPage::wrap(text, First, Last, MatrixPage::Bold).size()));
    const int lastLine = firstLine + 2 + wordLines;
    page.frame(firstLine, 1, lastLine, 80);
    page.text(firstLine + 1, First, amountLabel, MatrixPage::Bold);
    page.wrapped(firstLine + 2, First, Last, text, MatrixPage::Bold);
    // The frame's last line is returned so a caller can place text below it.
    return lastLine;
}

QString ReceiptLayout::cityAndDate(const QString &city, const QDate &date)
{
    return city + QStringLiteral(", ") + Fmt::date(date);
}

QDate ReceiptLayout::today()
{
    return SystemServices::instance().now().date();
}

bool ReceiptLayout::print(QWidget *window, const std::function<MatrixPage()> &build, MatrixPage *shown,
                          const QString &fileName)
{
    // On No, nothing is built, *shown keeps its earlier page, and the result is false.
    if (!Msg::question(window, QStringLiteral("Deseja imprimir o Recibo agora?"), QStringLiteral("Atenção"),
                       QMessageBox::Information))
        return false;
    try {
        *shown = build();
    } catch (const std::exception &e) {
        Msg::exception(window, e);
        return false;
    }
    MatrixPreview preview(*shown, QStringLiteral("Recibo"), window);
    if (!fileName.isEmpty())
        preview.setFileName(fileName);
    preview.exec();
    // True once the preview has been shown, whatever the user then did in it.
    return true;
}
