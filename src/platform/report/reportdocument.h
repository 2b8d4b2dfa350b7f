#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// One thing drawn on a laid-out page. Positions are millimetres from the paper's top-left corner.
struct ReportElement
{
    enum Kind { Text, Line, Box, Fill, Picture };
    Kind kind = Text;
    QRectF rect;        // text column, box, strip or picture
    QLineF line;        // a line
    QString text;
    QFont font;         // point size, so it is the same on every device
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor color = Qt::black;
    double penWidth = 0; // millimetres
    QImage image;
};

// A laid-out page: its elements in drawing order (strips are drawn first).
struct ReportPage
{
    QList<ReportElement> elements;
    // The page's texts, in the order they were laid out.
    QStringList texts() const;
    // The first text element whose text equals `text`; nullptr when none.
    const ReportElement *find(const QString &text) const;
};

// A report laid out into pages, independent of the device: painted as it stands on a preview, a printer
// or a PDF file (ReportOutput).
class ReportDocument
{
public:
    QString title;
    QSizeF pageSize;          // millimetres, as oriented
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // A4 in the report's orientation, without margins (the layout holds its own).
    QPageLayout pageLayout() const;
};
