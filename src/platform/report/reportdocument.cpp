#include "reportdocument.h"
#include <QPageSize>

QStringList ReportPage::texts() const
{
    QStringList out;
    for (const ReportElement &e : elements)
        if (e.kind == ReportElement::Text)
            out << e.text;
    return out;
}

const ReportElement *ReportPage::find(const QString &text) const
{
    for (const ReportElement &e : elements)
        if (e.kind == ReportElement::Text && e.text == text)
            return &e;
    return nullptr;
}

QPageLayout ReportDocument::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
