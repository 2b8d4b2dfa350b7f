#pragma once
#include <QColor>
#include <Qt>

// How a text item of a report band is written: alignment inside its column, weight, size and colour.
// Built by chaining from the default (left, regular, the report's font size, black):
//     ReportStyle().right()            ReportStyle().center().bold().size(12)
struct ReportStyle
{
    Qt::Alignment alignment = Qt::AlignLeft;
    bool isBold = false;
    bool isItalic = false;
    double pointSize = 0; // 0: the report's font size
    QColor color = Qt::black;

    ReportStyle left() const { ReportStyle s = *this; s.alignment = Qt::AlignLeft; return s; }
    ReportStyle center() const { ReportStyle s = *this; s.alignment = Qt::AlignHCenter; return s; }
    ReportStyle right() const { ReportStyle s = *this; s.alignment = Qt::AlignRight; return s; }
    ReportStyle bold(bool on = true) const { ReportStyle s = *this; s.isBold = on; return s; }
    ReportStyle italic(bool on = true) const { ReportStyle s = *this; s.isItalic = on; return s; }
    ReportStyle size(double points) const { ReportStyle s = *this; s.pointSize = points; return s; }
    ReportStyle colored(const QColor &c) const { ReportStyle s = *this; s.color = c; return s; }
};
