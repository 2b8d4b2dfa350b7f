#include "report.h"
#include "platform/systemservices.h"
#include "reportcontext.h"
#include <QFontMetricsF>
#include <QPageSize>
#include <algorithm>

static void initReportResources()
{
    // The resources live in a static library: registering them here links them in.
    Q_INIT_RESOURCE(resources);
}

namespace {

// Texts are measured at a fixed high resolution, so that the layout is the same for every device.
constexpr double kMeasureDpi = 1200.0;
// Space under the lowest item of a band that has no fixed height.
constexpr double kBandGap = 0.8;

const QPaintDevice *measureDevice()
{
    static const QImage device = [] {
        QImage img(8, 8, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        img.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return img;
    }();
    return &device;
}

double toMm(double devicePixels) { return devicePixels * 25.4 / kMeasureDpi; }
double toPx(double mm) { return mm * kMeasureDpi / 25.4; }

}

Report::Report(const QString &title, Orientation orientation) : m_title(title), m_orientation(orientation)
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

QSizeF Report::pageSize() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return m_orientation == Landscape ? a4.transposed() : a4;
}

double Report::width() const
{
    return pageSize().width() - m_marginLeft - m_marginRight;
}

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

QFont Report::font(const ReportStyle &style) const
{
    QFont f = m_font;
    if (style.pointSize > 0)
        f.setPointSizeF(style.pointSize);
    f.setBold(style.isBold);
    f.setItalic(style.isItalic);
    return f;
}

double Report::lineHeight(const ReportStyle &style) const
{
    return toMm(QFontMetricsF(font(style), measureDevice()).lineSpacing());
}

void Report::setRows(ReportRows &rows)
{
    m_table = ReportTable::read(rows);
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
    m_table = ReportTable(columns, rows);
}

ReportGroup &Report::addGroup(const QString &keyColumn)
{
    m_groups.push_back(std::make_unique<ReportGroup>(keyColumn));
    return *m_groups.back();
}

QImage Report::logo()
{
    initReportResources();
    static const QImage image(QStringLiteral(":/logo.png"));
    return image;
}

// The layout pass: walks the rows once, placing bands page by page.
class ReportLayout
{
public:
    explicit ReportLayout(Report &r) : m_r(r), m_t(r.m_table) {}

    std::optional<ReportDocument> run(const ReportProgress &progress);

private:
    double bandHeight(const ReportBand &band);
    double lineHeight(const ReportStyle &style);
    const QFontMetricsF &metrics(const QFont &font);
    void newPage(int nextRow);
    void ensure(double height, int nextRow);
    void place(const ReportBand &band, double height, int row, int first, int last);
    void placeHeader(int level, int first);
    void placeFooter(int level, int last);
    void finish();

    Report &m_r;
    const ReportTable &m_t;
    ReportDocument m_doc;
    QDateTime m_printedAt;
    int m_rows = 0;
    int m_levels = 0;
    std::vector<std::vector<int>> m_groupFirst, m_groupLast; // per level, per row
    std::vector<int> m_open;                                 // per level: first row of the open group, or -1
    std::vector<double> m_headerH, m_footerH;
    double m_pageHeaderH = 0, m_titlesH = 0, m_detailH = 0, m_summaryH = 0;
    double m_y = 0, m_bottom = 0;
    bool m_bodyOnPage = false;
    QHash<QString, QFontMetricsF> m_metrics; // by font key
};

const QFontMetricsF &ReportLayout::metrics(const QFont &font)
{
    const QString key = font.key();
    auto it = m_metrics.find(key);
    if (it == m_metrics.end())
        it = m_metrics.insert(key, QFontMetricsF(font, measureDevice()));
    return *it;
}

double ReportLayout::lineHeight(const ReportStyle &style)
{
    return toMm(metrics(m_r.font(style)).lineSpacing());
}

double ReportLayout::bandHeight(const ReportBand &band)
{
    if (band.fixedHeight() >= 0)
        return band.fixedHeight();
    if (band.items().isEmpty())
        return 0;
    double bottom = 0;
    for (const ReportBand::Item &i : band.items()) {
        switch (i.kind) {
        case ReportBand::Item::Text:
            bottom = std::max(bottom, i.y + lineHeight(i.style));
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
    }
    return bottom + kBandGap;
}

void ReportLayout::place(const ReportBand &band, double height, int row, int first, int last)
{
    if (band.isEmpty())
        return;
    const ReportContext context(m_t, m_r.m_parameters, m_printedAt, row, first, last, m_doc.pageCount());
    ReportPage &page = m_doc.pages.last();
    const double left = m_r.m_marginLeft;
    const double top = m_y;
    for (const ReportBand::Item &i : band.items()) {
        ReportElement e;
        switch (i.kind) {
        case ReportBand::Item::Text:
            e.kind = ReportElement::Text;
            e.font = m_r.font(i.style);
            e.rect = QRectF(left + i.x, top + i.y, i.width > 0 ? i.width : m_r.width() - i.x,
                            lineHeight(i.style));
            e.text = i.value.evaluate(context);
            e.alignment = i.style.alignment & Qt::AlignHorizontal_Mask;
            e.color = i.style.color;
            break;
        case ReportBand::Item::Line:
            e.kind = ReportElement::Line;
            e.line = i.fullWidth ? QLineF(left, top + i.y, left + m_r.width(), top + i.y)
                                 : QLineF(left + i.x, top + i.y, left + i.width, top + i.height);
            e.penWidth = i.thickness;
            e.color = i.color;
            break;
        case ReportBand::Item::Box:
            e.kind = ReportElement::Box;
            e.rect = QRectF(left + i.x, top + i.y, i.width, i.height);
            e.penWidth = i.thickness;
            e.color = i.color;
            break;
        case ReportBand::Item::Shade:
            e.kind = ReportElement::Fill;
            e.rect = QRectF(left + i.x, top + i.y, i.width, i.height);
            e.color = i.color;
            break;
        case ReportBand::Item::Picture:
            e.kind = ReportElement::Picture;
            e.rect = QRectF(left + i.x, top + i.y, i.width, i.height);
            e.image = i.image;
            break;
        }
        page.elements.append(e);
    }
    m_y += height;
}

void ReportLayout::newPage(int nextRow)
{
    m_doc.pages.append(ReportPage());
    m_y = m_r.m_marginTop;
    const int row = nextRow >= 0 ? nextRow : m_rows - 1;
    place(m_r.m_pageHeader, m_pageHeaderH, row, 0, m_rows - 1);
    place(m_r.m_columnTitles, m_titlesH, row, 0, m_rows - 1);
    for (int k = 0; k < m_levels; ++k)
        if (m_open[k] >= 0 && m_r.m_groups[k]->repeatHeader())
            place(m_r.m_groups[k]->header(), m_headerH[k], m_open[k], m_open[k], m_groupLast[k][m_open[k]]);
    m_bodyOnPage = false;
}

void ReportLayout::ensure(double height, int nextRow)
{
    // A band taller than an empty page is placed anyway rather than pushed on forever.
    if (m_bodyOnPage && m_y + height > m_bottom + 1e-6)
        newPage(nextRow);
}

void ReportLayout::placeHeader(int level, int first)
{
    place(m_r.m_groups[level]->header(), m_headerH[level], first, first, m_groupLast[level][first]);
    m_open[level] = first;
    m_bodyOnPage = true;
}

void ReportLayout::placeFooter(int level, int last)
{
    const int first = m_groupFirst[level][last];
    m_open[level] = -1;
    if (!m_r.m_groups[level]->footer().isEmpty()) {
        ensure(m_footerH[level], last);
        place(m_r.m_groups[level]->footer(), m_footerH[level], last, first, last);
        m_bodyOnPage = true;
    }
}

std::optional<ReportDocument> ReportLayout::run(const ReportProgress &progress)
{
    m_printedAt = m_r.m_printedAt.isValid() ? m_r.m_printedAt : SystemServices::instance().now();
    m_doc.title = m_r.m_title;
    m_doc.pageSize = m_r.pageSize();
    m_doc.orientation = m_r.m_orientation == Report::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    m_rows = m_t.rowCount();
    m_levels = int(m_r.m_groups.size());
    m_bottom = m_doc.pageSize.height() - m_r.m_marginBottom;

    // Group bounds: a group of level k ends where its key, or the key of an outer group, changes.
    std::vector<int> keyColumns;
    for (const auto &g : m_r.m_groups)
        keyColumns.push_back(m_t.requireColumn(g->keyColumn()));
    std::vector<int> startsAt(m_rows, m_levels); // outermost level starting at each row
    for (int i = 0; i < m_rows; ++i) {
        if (i == 0) {
            startsAt[i] = 0;
            continue;
        }
        for (int k = 0; k < m_levels; ++k)
            if (m_t.value(i, keyColumns[k]) != m_t.value(i - 1, keyColumns[k])) {
                startsAt[i] = k;
                break;
            }
    }
    m_groupFirst.assign(m_levels, std::vector<int>(m_rows));
    m_groupLast.assign(m_levels, std::vector<int>(m_rows));
    for (int k = 0; k < m_levels; ++k) {
        for (int i = 0; i < m_rows; ++i)
            m_groupFirst[k][i] = startsAt[i] <= k ? i : m_groupFirst[k][i - 1];
        for (int i = m_rows - 1; i >= 0; --i)
            m_groupLast[k][i] = (i == m_rows - 1 || startsAt[i + 1] <= k) ? i : m_groupLast[k][i + 1];
    }
    m_open.assign(m_levels, -1);

    m_pageHeaderH = bandHeight(m_r.m_pageHeader);
    m_titlesH = bandHeight(m_r.m_columnTitles);
    m_detailH = bandHeight(m_r.m_detail);
    m_summaryH = bandHeight(m_r.m_summary);
    for (const auto &g : m_r.m_groups) {
        m_headerH.push_back(bandHeight(g->header()));
        m_footerH.push_back(bandHeight(g->footer()));
    }

    newPage(m_rows > 0 ? 0 : -1);
    for (int i = 0; i < m_rows; ++i) {
        const int from = startsAt[i];
        if (i > 0)
            for (int k = m_levels - 1; k >= from; --k)
                placeFooter(k, i - 1);
        // The new groups' headers stay with their first detail.
        double needed = m_detailH;
        for (int k = from; k < m_levels; ++k)
            needed += m_headerH[k];
        ensure(needed, i);
        for (int k = from; k < m_levels; ++k)
            placeHeader(k, i);
        ensure(m_detailH, i);
        const int innerFirst = m_levels > 0 ? m_groupFirst[m_levels - 1][i] : 0;
        place(m_r.m_detail, m_detailH, i, innerFirst, i);
        m_bodyOnPage = true;
        if (progress && !progress(i + 1, m_rows))
            return std::nullopt;
    }
    if (m_rows > 0)
        for (int k = m_levels - 1; k >= 0; --k)
            placeFooter(k, m_rows - 1);
    if (!m_r.m_summary.isEmpty()) {
        ensure(m_summaryH, -1);
        place(m_r.m_summary, m_summaryH, m_rows - 1, 0, m_rows - 1);
    }
    finish();
    return std::move(m_doc);
}

void ReportLayout::finish()
{
    const QString count = QString::number(m_doc.pageCount());
    for (ReportPage &page : m_doc.pages) {
        for (ReportElement &e : page.elements) {
            if (e.kind != ReportElement::Text)
                continue;
            e.text.replace(ReportValue::pageCountMarker(), count);
            const QFontMetricsF &fm = metrics(e.font);
            const double room = toPx(e.rect.width());
            if (fm.horizontalAdvance(e.text) > room + 0.5)
                e.text = fm.elidedText(e.text, Qt::ElideRight, room);
        }
        std::stable_partition(page.elements.begin(), page.elements.end(),
                              [](const ReportElement &e) { return e.kind == ReportElement::Fill; });
    }
}

ReportDocument Report::layout()
{
    return *layout(ReportProgress());
}

std::optional<ReportDocument> Report::layout(const ReportProgress &progress)
{
    return ReportLayout(*this).run(progress);
}
