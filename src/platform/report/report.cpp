/*
 * Turns a Report's settings, bands, groups and rows into a ReportDocument. Report only holds
 * configuration: title, orientation, margins, base font, the row table and the groups in nesting
 * order. layout() builds a ReportLayout, which copies all of this into a shared ReportPlan,
 * reorders the rows by the outermost group's master, registers the bands and their fonts, and
 * computes the group bounds per row. It then walks the rows once, recording for each page which
 * band lands at which height with which row range. Painting the text is left to ReportPlan::page.
 * Sizes are in millimetres.
 */
#include "report.h"
#include "platform/systemservices.h"
#include "reportcontext.h"
#include "reportplan.h"
#include <stdexcept>
#include <QFontMetricsF>
#include <QPageSize>
#include <algorithm>

static void initReportResources()
{
    // The resources live in a static library: registering them here links them in.
    Q_INIT_RESOURCE(resources);
}

namespace {

// Space under the lowest item of a band that has no fixed height.
constexpr double kBandGap = 0.8;

}

// Starts with an empty row table, so a report laid out without setRows still works; the base font
// is 8 pt Arial.
Report::Report(const QString &title, Orientation orientation)
    : m_title(title), m_orientation(orientation), m_table(std::make_shared<const ReportTable>())
{
    setFont(QStringLiteral("Arial"), 8);
}

Report::~Report() = default;

void Report::setMargins(double left, double top, double right, double bottom)
{
    m_marginLeft = left;
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
}

// Always A4 in millimetres; Landscape swaps the sides, turning 210 × 297 into 297 × 210.
QSizeF Report::pageSize() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return m_orientation == Landscape ? a4.transposed() : a4;
}

// The printable width, for example 210 − 10 − 10 = 190 for a portrait page with 10 mm side
// margins.
double Report::width() const
{
    return pageSize().width() - m_marginLeft - m_marginRight;
}

// Hinting and kerning are turned off, so text metrics do not depend on a device's pixel grid or on
// letter pairs.
void Report::setFont(const QString &family, double pointSize)
{
    QFont f;
    // Arial where it exists, its metric twin elsewhere.
    f.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPointSizeF(pointSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    m_font = f;
}

// A pointSize of zero or less keeps the base size. Bold and italic are always taken from the
// style, so a plain style clears any bold in the base font.
QFont Report::font(const ReportStyle &style) const
{
    QFont f = m_font;
    if (style.pointSize > 0)
        f.setPointSizeF(style.pointSize);
    f.setBold(style.isBold);
    f.setItalic(style.isItalic);
    return f;
}

// The font's line spacing, measured on ReportPlan::measureDevice and converted to millimetres.
double Report::lineHeight(const ReportStyle &style) const
{
    return ReportPlan::toMm(QFontMetricsF(font(style), ReportPlan::measureDevice()).lineSpacing());
}

// The rows are read once into an immutable table that the plan and its documents share.
void Report::setRows(ReportRows &rows)
{
    m_table = std::make_shared<const ReportTable>(ReportTable::read(rows));
}

// A null pointer gives an empty table, so m_table is never null.
void Report::setRows(std::shared_ptr<const ReportTable> rows)
{
    m_table = rows ? std::move(rows) : std::make_shared<const ReportTable>();
}

void Report::setRows(QSqlQuery &query)
{
    setRows(*ReportRows::fromQuery(query));
}

void Report::setRows(QSqlQueryModel *model)
{
    setRows(*ReportRows::fromModel(model));
}

void Report::setRows(const QStringList &columns, const QList<QVariantList> &rows)
{
    m_table = std::make_shared<const ReportTable>(columns, rows);
}

// Call order sets nesting: the first group added is level 0, the outermost. The returned reference
// stays valid because each group is held through its own unique_ptr.
ReportGroup &Report::addGroup(const QString &keyColumn)
{
    m_groups.push_back(std::make_unique<ReportGroup>(keyColumn));
    return *m_groups.back();
}

// Resources are registered before the path is opened. The image is decoded on the first call only,
// and each call returns a copy of it.
QImage Report::logo()
{
    initReportResources();
    static const QImage image(QStringLiteral(":/logo.png"));
    return image;
}

// The layout pass: walks the rows once, placing bands page by page. It records where each band lands
// with which rows; the texts are written when a page is built (ReportPlan::page).
class ReportLayout
{
public:
    explicit ReportLayout(Report &r) : m_r(r), m_plan(std::make_shared<ReportPlan>()) {}

    std::optional<ReportDocument> run(const ReportProgress &progress);

private:
    int addBand(const ReportBand &band, bool groupBand = false);
    int fontIndex(const ReportStyle &style);
    double bandHeight(int band);
    void checkColumns();
    void regroup();
    void newPage(int nextRow);
    void ensure(double height, int nextRow);
    void place(int band, double height, int row, int first, int last);
    void placeHeader(int level, int first);
    void placeFooter(int level, int last);

    Report &m_r;
    std::shared_ptr<ReportPlan> m_plan;
    const ReportTable *m_t = nullptr;
    QHash<QString, int> m_fontIndex; // by font key
    int m_rows = 0;
    int m_levels = 0;
    std::vector<std::vector<int>> m_groupFirst, m_groupLast; // per level, per row
    std::vector<int> m_open;                                 // per level: first row of the open group, or -1
    int m_pageHeader = 0, m_titles = 0, m_detail = 0, m_summary = 0;
    std::vector<int> m_header, m_footer;                     // band per level
    std::vector<double> m_height;                            // per band
    double m_y = 0, m_bottom = 0;
    bool m_bodyOnPage = false;
};

// Fonts are deduplicated by QFont::key, so each distinct font appears once in plan->fonts and
// items refer to it by index.
int ReportLayout::fontIndex(const ReportStyle &style)
{
    const QFont font = m_r.font(style);
    const QString key = font.key();
    auto it = m_fontIndex.find(key);
    if (it == m_fontIndex.end()) {
        m_plan->fonts.emplace_back(font);
        it = m_fontIndex.insert(key, int(m_plan->fonts.size()) - 1);
    }
    return *it;
}

// groupBand, bands, itemFonts and m_height are parallel vectors indexed by band number, and a
// non-text item gets font -1. itemFonts must be filled before bandHeight runs, because bandHeight
// reads it.
int ReportLayout::addBand(const ReportBand &band, bool groupBand)
{
    m_plan->groupBand.push_back(groupBand);
    std::vector<int> fonts;
    for (const ReportBand::Item &i : band.items())
        fonts.push_back(i.kind == ReportBand::Item::Text ? fontIndex(i.style) : -1);
    m_plan->bands.push_back(band);
    m_plan->itemFonts.push_back(std::move(fonts));
    const int index = int(m_plan->bands.size()) - 1;
    m_height.push_back(bandHeight(index));
    return index;
}

// A fixed height of zero or more wins, and an empty band takes no space. Otherwise the height is
// the lowest item bottom plus kBandGap; a text at y 2 with a 3.5 mm line gives 2 + 3.5 + 0.8 =
// 6.3. k walks itemFonts in step with the items.
double ReportLayout::bandHeight(int index)
{
    const ReportBand &band = m_plan->bands.at(index);
    if (band.fixedHeight() >= 0)
        return band.fixedHeight();
    if (band.items().isEmpty())
        return 0;
    double bottom = 0;
    int k = 0;
    for (const ReportBand::Item &i : band.items()) {
        switch (i.kind) {
        case ReportBand::Item::Text:
            bottom = std::max(bottom, i.y + m_plan->fonts.at(m_plan->itemFonts.at(index).at(k)).lineMm);
            break;
        case ReportBand::Item::Line:
            bottom = std::max(bottom, std::max(i.y, i.height) + i.thickness / 2);
            break;
        case ReportBand::Item::Box:
            bottom = std::max(bottom, i.y + i.height + i.thickness / 2);
            break;
        case ReportBand::Item::Shade:
        case ReportBand::Item::Picture:
            bottom = std::max(bottom, i.y + i.height);
            break;
        }
        ++k;
    }
    return bottom + kBandGap;
}

// Every column a band prints must exist before anything is laid out, so that a misspelt column stops
// the report instead of printing blanks (or failing half-way through painting).
void ReportLayout::checkColumns()
{
    for (const ReportBand &band : m_plan->bands)
        for (const ReportBand::Item &i : band.items()) {
            if (i.kind != ReportBand::Item::Text)
                continue;
            const QStringList summed = i.value.summedColumns();
            for (const QString &column : i.value.columns()) {
                if (m_t->columnIndex(column) >= 0)
                    continue;
                bool inMaster = false;
                if (!summed.contains(column, Qt::CaseInsensitive))
                    for (const ReportMaster &m : m_plan->masters)
                        inMaster = inMaster || (!m.isNull() && m.rows().columnIndex(column) >= 0);
                if (!inMaster)
                    m_t->requireColumn(column); // throws, naming the column
            }
        }
}

// The outermost group's master sets the order: the detail rows gathered under its rows.
void ReportLayout::regroup()
{
    if (m_plan->masters.empty() || m_plan->masters.front().isNull())
        return;
    const ReportMaster &master = m_plan->masters.front();
    const ReportTable &rows = *m_plan->table;
    const int key = rows.requireColumn(master.detailKeyColumn());
    std::vector<std::vector<int>> buckets(master.rows().rowCount() + 1);
    for (int r = 0; r < rows.rowCount(); ++r) {
        const int m = master.rowOf(rows.value(r, key));
        buckets[m >= 0 ? m : buckets.size() - 1].push_back(r);
    }
    std::vector<int> order;
    order.reserve(rows.rowCount());
    for (const std::vector<int> &b : buckets)
        order.insert(order.end(), b.begin(), b.end());
    m_plan->table = std::make_shared<const ReportTable>(rows.reordered(order));
}

// An empty band records nothing and takes no space. The placement goes on the last page, so
// newPage must have run first.
void ReportLayout::place(int band, double height, int row, int first, int last)
{
    if (m_plan->bands.at(band).isEmpty())
        return;
    m_plan->pages.back().push_back(ReportPlan::Placement{band, row, first, last, m_y});
    m_y += height;
}

// A nextRow of −1 (after the last row, or with no rows) gives the page bands the last row, which
// is −1 when there are none. Headers of groups still open and marked repeatHeader are repeated
// with their full row span.
void ReportLayout::newPage(int nextRow)
{
    m_plan->pages.emplace_back();
    m_y = m_r.m_marginTop;
    const int row = nextRow >= 0 ? nextRow : m_rows - 1;
    place(m_pageHeader, m_height[m_pageHeader], row, 0, m_rows - 1);
    place(m_titles, m_height[m_titles], row, 0, m_rows - 1);
    for (int k = 0; k < m_levels; ++k)
        if (m_open[k] >= 0 && m_r.m_groups[k]->repeatHeader())
            place(m_header[k], m_height[m_header[k]], m_open[k], m_open[k], m_groupLast[k][m_open[k]]);
    m_bodyOnPage = false;
}

// The 1e-6 absorbs floating-point rounding, so a band ending exactly at m_bottom still fits.
void ReportLayout::ensure(double height, int nextRow)
{
    // A band taller than an empty page is placed anyway rather than pushed on forever.
    if (m_bodyOnPage && m_y + height > m_bottom + 1e-6)
        newPage(nextRow);
}

// Nothing is checked here; run() has already reserved room for the headers and the first detail.
void ReportLayout::placeHeader(int level, int first)
{
    place(m_header[level], m_height[m_header[level]], first, first, m_groupLast[level][first]);
    m_open[level] = first;
    m_bodyOnPage = true;
}

// The group is closed even when its footer is empty, so a later page does not repeat its header.
void ReportLayout::placeFooter(int level, int last)
{
    const int first = m_groupFirst[level][last];
    m_open[level] = -1;
    if (!m_plan->bands.at(m_footer[level]).isEmpty()) {
        ensure(m_height[m_footer[level]], last);
        place(m_footer[level], m_height[m_footer[level]], last, first, last);
        m_bodyOnPage = true;
    }
}

std::optional<ReportDocument> ReportLayout::run(const ReportProgress &progress)
{
    ReportPlan &plan = *m_plan;
    plan.title = m_r.m_title;
    plan.pageSize = m_r.pageSize();
    plan.orientation = m_r.m_orientation == Report::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    plan.left = m_r.m_marginLeft;
    plan.width = m_r.width();
    plan.parameters = m_r.m_parameters;
    // The print time is fixed once, so every page shows the same moment.
    plan.printedAt = m_r.m_printedAt.isValid() ? m_r.m_printedAt : SystemServices::instance().now();
    plan.table = m_r.m_table;
    m_levels = int(m_r.m_groups.size());
    plan.masters.reserve(m_levels);
    for (const auto &g : m_r.m_groups)
        plan.masters.push_back(g->master());
    // Pointers are taken only after every master is added, so no later push_back moves what they
    // point to.
    for (const ReportMaster &m : plan.masters)
        plan.masterPointers.push_back(m.isNull() ? nullptr : &m);
    // regroup may replace plan.table, so m_t is taken only afterwards.
    regroup();
    m_t = plan.table.get();
    m_rows = m_t->rowCount();
    m_bottom = plan.pageSize.height() - m_r.m_marginBottom;

    // Band numbers are fixed: 0 page header, 1 column titles, 2 detail, 3 summary, then a header
    // and a footer for each level in order.
    m_pageHeader = addBand(m_r.m_pageHeader);
    m_titles = addBand(m_r.m_columnTitles);
    m_detail = addBand(m_r.m_detail);
    m_summary = addBand(m_r.m_summary);
    for (const auto &g : m_r.m_groups) {
        m_header.push_back(addBand(g->header(), true));
        m_footer.push_back(addBand(g->footer(), true));
    }
    checkColumns();

    // Group bounds: a group of level k ends where its key, or the key of an outer group, changes.
    std::vector<int> keyColumns;
    for (const auto &g : m_r.m_groups)
        keyColumns.push_back(m_t->requireColumn(g->keyColumn()));
    // m_levels means no group starts at that row, and row 0 starts every level. With two levels
    // and keys (A,1), (A,2), (B,2), startsAt is 0, 1, 0.
    std::vector<int> startsAt(m_rows, m_levels); // outermost level starting at each row
    for (int i = 0; i < m_rows; ++i) {
        if (i == 0) {
            startsAt[i] = 0;
            continue;
        }
        for (int k = 0; k < m_levels; ++k)
            if (m_t->value(i, keyColumns[k]) != m_t->value(i - 1, keyColumns[k])) {
                startsAt[i] = k;
                break;
            }
    }
    m_groupFirst.assign(m_levels, std::vector<int>(m_rows));
    m_groupLast.assign(m_levels, std::vector<int>(m_rows));
    // For the example above, level 1 row 1 starts at 1, level 0 row 1 starts at 0, and
    // groupLast[0][0] is 1, because row 2 starts level 0.
    for (int k = 0; k < m_levels; ++k) {
        for (int i = 0; i < m_rows; ++i)
            m_groupFirst[k][i] = startsAt[i] <= k ? i : m_groupFirst[k][i - 1];
        for (int i = m_rows - 1; i >= 0; --i)
            m_groupLast[k][i] = (i == m_rows - 1 || startsAt[i + 1] <= k) ? i : m_groupLast[k][i + 1];
    }
    m_open.assign(m_levels, -1);

    // The first page opens before the loop so the page bands come first; with no rows, nextRow is
    // −1.
    newPage(m_rows > 0 ? 0 : -1);
    for (int i = 0; i < m_rows; ++i) {
        const int from = startsAt[i];
        // Groups that ended at the previous row get their footers, innermost first.
        if (i > 0)
            for (int k = m_levels - 1; k >= from; --k)
                placeFooter(k, i - 1);
        // The new groups' headers stay with their first detail.
        double needed = m_height[m_detail];
        for (int k = from; k < m_levels; ++k)
            needed += m_height[m_header[k]];
        ensure(needed, i);
        for (int k = from; k < m_levels; ++k)
            placeHeader(k, i);
        // Checked again for the detail alone, because the headers just placed set m_bodyOnPage.
        ensure(m_height[m_detail], i);
        // The detail's range runs from the first row of the innermost open group to this row; with
        // no groups it runs from row 0.
        const int innerFirst = m_levels > 0 ? m_groupFirst[m_levels - 1][i] : 0;
        place(m_detail, m_height[m_detail], i, innerFirst, i);
        m_bodyOnPage = true;
        // A progress callback returning false cancels the layout, and no document is returned.
        if (progress && !progress(i + 1, m_rows))
            return std::nullopt;
    }
    if (m_rows > 0)
        for (int k = m_levels - 1; k >= 0; --k)
            placeFooter(k, m_rows - 1);
    // The summary spans every row and is passed row m_rows − 1, which is −1 when there are no
    // rows.
    if (!m_plan->bands.at(m_summary).isEmpty()) {
        ensure(m_height[m_summary], -1);
        place(m_summary, m_height[m_summary], m_rows - 1, 0, m_rows - 1);
    }
    return ReportDocument(std::move(m_plan));
}

ReportDocument Report::layout()
{
    // An empty ReportProgress never cancels, so the optional always holds a document here.
    return *layout(ReportProgress());
}

std::optional<ReportDocument> Report::layout(const ReportProgress &progress)
{
    return ReportLayout(*this).run(progress);
}
