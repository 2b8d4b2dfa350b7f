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
#include <memory>

class ReportPlan;

// One thing drawn on a laid-out page. Positions are millimetres from the paper's top-left corner.
struct ReportElement
{
    enum Kind { Text, Line, Box, Fill, Picture };
    Kind kind = Text;
    QRectF rect;        // text column, box, strip or picture
    QPointF origin;     // a text: where its baseline starts, aligned in its column
    QLineF line;        // a line
    QString text;
    QFont font;         // point size, so it is the same on every device
    int fontId = -1;    // the same number for the same font throughout a document (-1: none)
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
// or a PDF file (ReportOutput). It keeps where each band lands; a page's elements are built when the page
// is asked for, so that painting a long report holds the page being painted, not every page. Copies
// share the layout.
class ReportDocument
{
public:
    QString title;
    QSizeF pageSize;          // millimetres, as oriented
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    ReportDocument() = default;
    explicit ReportDocument(std::shared_ptr<const ReportPlan> plan);

    int pageCount() const;
    // The page at `index` (from 0), built now; an empty page out of range.
    ReportPage page(int index) const;
    // A4 in the report's orientation, without margins (the layout holds its own).
    QPageLayout pageLayout() const;

private:
    std::shared_ptr<const ReportPlan> m_plan;
};
