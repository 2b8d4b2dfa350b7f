/*
 * Wraps a shared ReportPlan, building each page from it on request; a default-constructed document
 * has no plan, counts 0 pages and returns empty pages.
 */
#include "reportdocument.h"
#include "reportplan.h"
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
    // The pointer points into this page's list, so it is valid only while the page lives.
    for (const ReportElement &e : elements)
        if (e.kind == ReportElement::Text && e.text == text)
            return &e;
    return nullptr;
}

QPageLayout ReportDocument::pageLayout() const
{
    // Zero margins because element positions are already measured from the paper's corner.
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

ReportDocument::ReportDocument(std::shared_ptr<const ReportPlan> plan) : m_plan(std::move(plan))
{
    if (m_plan) {
        title = m_plan->title;
        pageSize = m_plan->pageSize;
        orientation = m_plan->orientation;
    }
}

int ReportDocument::pageCount() const
{
    return m_plan ? m_plan->pageCount() : 0;
}

ReportPage ReportDocument::page(int index) const
{
    return m_plan ? m_plan->page(index) : ReportPage();
}
