#pragma once
// Shared by the receipt tests: the amount box of a receipt page holds its label and the whole amount in
// words inside its frame, on the page, in the ESC/P bytes and in the preview.
#include "platform/matrixpage.h"
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QStringList>

namespace AmountBoxCheck {

// The frame's inner line as lineText() shows it.
inline QString boxed(const QString &inner)
{
    return QStringLiteral("║") + inner.leftJustified(78) + QStringLiteral("║");
}

inline QString edge(bool top)
{
    return (top ? QStringLiteral("╔") : QStringLiteral("╚")) + QString(78, QChar(u'═'))
           + (top ? QStringLiteral("╗") : QStringLiteral("╝"));
}

// Empty when the box from `firstLine` on holds `label` and "(<words>)" in `wordLines` lines, each word
// whole and inside the frame (columns 2 to 79); otherwise what is wrong.
inline QString problem(const MatrixPage &page, int firstLine, const QString &label, const QString &words,
                       int wordLines)
{
    const int lastLine = firstLine + 2 + wordLines;
    if (page.lineText(0, firstLine) != edge(true))
        return QStringLiteral("no top edge at line %1: %2").arg(firstLine).arg(page.lineText(0, firstLine));
    if (page.lineText(0, lastLine) != edge(false))
        return QStringLiteral("no bottom edge at line %1: %2").arg(lastLine).arg(page.lineText(0, lastLine));
    if (page.lineText(0, firstLine + 1) != boxed(MatrixPage::transliterate(label)))
        return QStringLiteral("label line: ") + page.lineText(0, firstLine + 1);
    QStringList shown;
    for (int line = firstLine + 2; line < lastLine; ++line) {
        const QString text = page.lineText(0, line);
        if (text.size() != 80 || !text.startsWith(QStringLiteral("║")) || !text.endsWith(QStringLiteral("║")))
            return QStringLiteral("line %1 is not inside the frame: %2").arg(line).arg(text);
        shown << text.mid(1, 78).trimmed();
    }
    const QString whole = QStringLiteral("(") + MatrixPage::transliterate(words) + QStringLiteral(")");
    if (shown.join(QLatin1Char(' ')) != whole)
        return QStringLiteral("the words read \"%1\", not \"%2\"").arg(shown.join(QStringLiteral(" / ")), whole);

    // Every text of the box starts at column 2 and ends by column 79 (preview and paper place it there).
    for (const MatrixPage::Item &item : page.items(0)) {
        if (item.line <= firstLine || item.line >= lastLine || item.text.startsWith(QStringLiteral("║")))
            continue;
        if (item.column() != 2 || item.x + item.width() > 79 * MatrixPage::ColumnUnits)
            return QStringLiteral("line %1: \"%2\" runs from column %3 to unit %4").arg(item.line).arg(item.text)
                .arg(item.column()).arg(item.x + item.width());
    }

    // Paper: the job carries each line of words, and one pair of side bars (C9.. BA in code page 437)
    // per inner line of the box.
    const QByteArray job = page.escp();
    for (const QString &line : shown)
        if (!job.contains(line.toLatin1()))
            return QStringLiteral("the printer's bytes lack \"%1\"").arg(line);
    if (job.count(char(0xBA)) != 2 * (lastLine - firstLine - 1))
        return QStringLiteral("%1 side bars in the printer's bytes").arg(job.count(char(0xBA)));

    // Preview: nothing is painted right of the frame on the box's lines.
    const qreal dpi = 120;
    const QSizeF size = page.pageSize(dpi);
    QImage image(size.toSize() + QSize(1, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        page.paint(&p, 0, dpi, QPointF(0, 0));
    }
    const qreal unit = dpi / MatrixPage::UnitsPerInch;
    const int right = qCeil(80 * MatrixPage::ColumnUnits * unit) + 2;
    for (int y = qFloor((firstLine - 1) * MatrixPage::LineUnits * unit);
         y < qMin(image.height(), qCeil(lastLine * MatrixPage::LineUnits * unit)); ++y)
        for (int x = right; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return QStringLiteral("the preview paints at %1,%2, right of the frame").arg(x).arg(y);
    return QString();
}

}
