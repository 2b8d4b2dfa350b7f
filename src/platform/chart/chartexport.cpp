#include "chartexport.h"
#include "datachart.h"
#include "platform/report/report.h"
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <memory>

namespace {

const QSize kMinimum(1100, 620);

// The chart laid out alone at a size, on a scene of its own (not the window's).
class Drawing
{
public:
    Drawing(const ChartData &data, const QSizeF &size)
    {
        m_chart = new DataChart;
        m_scene.addItem(m_chart); // owns it
        m_chart->setData(data);
        m_chart->resize(size);
        if (m_chart->layout())
            m_chart->layout()->activate();
        m_scene.setSceneRect(QRectF(QPointF(0, 0), size));
    }
    // Paints the part `source` of the chart into `target` of the painter's device.
    void paint(QPainter &painter, const QRectF &target, const QRectF &source)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        m_scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
    }
    QImage image(const QRectF &source, double scale)
    {
        return image(source, source.width(), scale);
    }
    // The part `source` at the left of a white picture `width` wide (a page's part of a long chart).
    QImage image(const QRectF &source, double width, double scale)
    {
        QImage img((QSizeF(width, source.height()) * scale).toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        paint(p, QRectF(QPointF(0, 0), source.size() * scale), source);
        return img;
    }
    const DataChart *chart() const { return m_chart; }

private:
    QGraphicsScene m_scene;
    DataChart *m_chart;
};

QString cannotWrite(const QString &path)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path);
}

}

QSize ChartExport::size(const ChartData &data)
{
    DataChart probe;
    probe.setData(data);
    return probe.preferredSize(QSizeF(kMinimum)).toSize();
}

QImage ChartExport::image(const ChartData &data, const QSize &size, double scale)
{
    Drawing d(data, size);
    return d.image(QRectF(QPointF(0, 0), size), scale);
}

bool ChartExport::savePng(const ChartData &data, const QString &path, QString *error)
{
    if (image(data, size(data)).save(path, "PNG"))
        return true;
    if (error)
        *error = cannotWrite(path);
    return false;
}

bool ChartExport::savePdf(const ChartData &data, const QString &path, QString *error)
{
    const QSize px = size(data);
    {
        QPdfWriter pdf(path);
        pdf.setCreator(QStringLiteral("Vendral"));
        pdf.setTitle(data.description);
        pdf.setResolution(96);
        // One page the chart's size (a pixel is 0.75 point at 96 per inch), drawn as lines and text.
        pdf.setPageSize(QPageSize(QSizeF(px) * 0.75, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        if (!p.begin(&pdf)) {
            if (error)
                *error = cannotWrite(path);
            return false;
        }
        Drawing d(data, px);
        d.paint(p, QRectF(0, 0, pdf.width(), pdf.height()), QRectF(QPointF(0, 0), px));
    }
    if (QFileInfo(path).size() > 0)
        return true;
    if (error)
        *error = cannotWrite(path);
    return false;
}

bool ChartExport::save(const ChartData &data, const QString &path, QString *error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return savePdf(data, path, error);
    return savePng(data, suffix == QLatin1String("png") ? path : path + QStringLiteral(".png"), error);
}

void ChartExport::addToReport(const ChartData &data, Report &report, double height)
{
    // Drawn at the minimum height, a page's width of chart being the report's width at that scale. Bars
    // wider than that go on over further pages, a part per page; a pie is drawn whole, as large as its
    // labels need, and scaled into the page.
    const double aspect = report.width() / height;
    const double page = kMinimum.height() * aspect;
    DataChart probe;
    probe.setData(data);
    const QSizeF want = probe.preferredSize(QSizeF(page, kMinimum.height()));
    QList<QVariantList> rows;
    if (data.kind == ChartData::Pie) {
        const double w = std::max(want.width(), want.height() * aspect);
        Drawing d(data, QSizeF(w, w / aspect));
        rows.append({QVariant(d.image(QRectF(0, 0, w, w / aspect), 2.0))});
    } else {
        const int parts = std::max(1, int(std::ceil(want.width() / page - 0.02)));
        const QSizeF whole(parts * page, kMinimum.height());
        Drawing d(data, whole);
        // A page ends between two bars, never across one.
        const QRectF plot = d.chart()->plotArea();
        const double slot = plot.width() / std::max(1, data.count());
        for (double start = 0; start < whole.width() - 0.5;) {
            double end = std::min(start + page, whole.width());
            if (end < whole.width() && slot > 0) {
                const double snapped = plot.left() + std::floor((end - plot.left()) / slot) * slot;
                if (snapped > start + 1)
                    end = snapped;
            }
            rows.append({QVariant(d.image(QRectF(start, 0, end - start, whole.height()), page, 2.0))});
            start = end;
        }
    }
    report.setRows({QStringLiteral("grafico")}, rows);
    report.detail().picture(0, 0, report.width(), height, QStringLiteral("grafico"));
}
