#pragma once
#include "reportband.h"
#include "reportdocument.h"
#include "reportgroup.h"
#include "reportrows.h"
#include "reporttable.h"
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlQuery;
class QSqlQueryModel;

// Called while a long report is laid out or painted: `done` of `total` steps. Returning false cancels.
using ReportProgress = std::function<bool(int done, int total)>;

// A band report: rows from a query or a row provider, named text parameters, and bands. Laid out once
// into pages (so "Página X de Y" knows Y), then painted on any device by ReportOutput.
//
// Master/detail over two queries: a group's master rows (ReportGroup::setMaster) give its header the
// master's figures, and for the outermost group the order of the groups.
//
// Page by page: the page header, then the column titles, then the body: for each row its group
// headers (when a group starts), the detail, and its group footers (when a group ends); after the last
// row the summary. A band that does not fit on the page moves to the next one, which starts again with
// the page header and the column titles; a group header never stays alone at the foot of a page.
//
//     Report r(QStringLiteral("Relação de Funcionários"), Report::Landscape);
//     r.setRows(query);                            // read at once
//     r.setParameter(QStringLiteral("USUARIO"), UsuarioLogado);
//     r.pageHeader()
//         .picture(0, 0, 15, 0, Report::logo())
//         .text(0, 2, r.width(), "Relação de Funcionários", ReportStyle().center().bold().size(12))
//         .text(0, 2, r.width(), "Página " + ReportValue::pageNumber() + " de " + ReportValue::pageCount(),
//               ReportStyle().right())
//         .rule(19);
//     r.detail()
//         .text(0, 0, 20, "Nome:", ReportStyle().bold()).text(20, 0, 100, ReportValue::field("nome"));
//     ReportOutputDialog::run(this, r);
//
// The default font is Arial 8 pt ("Liberation Sans", its metric twin, where Arial is missing); page
// margins are 10 mm. Positions are millimetres.
class Report
{
public:
    enum Orientation { Portrait, Landscape };

    explicit Report(const QString &title = QString(), Orientation orientation = Portrait);
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation orientation) { m_orientation = orientation; }
    void setMargins(double left, double top, double right, double bottom);
    // A4 as oriented, in millimetres.
    QSizeF pageSize() const;
    // The width between the left and right margins: the bands' width.
    double width() const;
    // The height of one line of text in the style, in millimetres (for placing lines in a band).
    double lineHeight(const ReportStyle &style = ReportStyle()) const;

    void setFont(const QString &family, double pointSize);
    // The report's font as a style changes it.
    QFont font(const ReportStyle &style = ReportStyle()) const;

    void setParameter(const QString &name, const QString &value) { m_parameters.insert(name, value); }
    QString parameter(const QString &name) const { return m_parameters.value(name); }
    // The moment printed by ReportValue::printDate()/printTime(); the system clock when not set.
    void setPrintedAt(const QDateTime &when) { m_printedAt = when; }

    // The rows, read at once, in order. Without rows the report prints its headers and summary.
    void setRows(ReportRows &rows);
    // Rows already read (a list's rows, shared with it: nothing is copied).
    void setRows(std::shared_ptr<const ReportTable> rows);
    // An executed query's rows (Sql::exec), from its first row.
    void setRows(QSqlQuery &query);
    // A list's rows as it stands: the values, not the shown texts.
    void setRows(QSqlQueryModel *model);
    void setRows(const QStringList &columns, const QList<QVariantList> &rows);
    const ReportTable &rows() const { return *m_table; }

    ReportBand &pageHeader() { return m_pageHeader; }
    ReportBand &columnTitles() { return m_columnTitles; }
    ReportBand &detail() { return m_detail; }
    ReportBand &summary() { return m_summary; }
    // A group on a key column; groups nest in the order they are added, the first outermost. A group may
    // take its header's figures from a master query (ReportGroup::setMaster).
    ReportGroup &addGroup(const QString &keyColumn);

    // Lays the report out into pages, walking the rows once; the pages' elements are built as each page
    // is painted. Throws std::invalid_argument for a column the rows (and masters) do not have.
    ReportDocument layout();
    // The same, reporting progress per row; nothing when cancelled.
    std::optional<ReportDocument> layout(const ReportProgress &progress);

    // The brokerage's logo (117 × 133 pixels), for the top left of reports and printouts.
    static QImage logo();

private:
    friend class ReportLayout;
    QString m_title;
    Orientation m_orientation;
    double m_marginLeft = 10, m_marginTop = 10, m_marginRight = 10, m_marginBottom = 10;
    QFont m_font;
    QHash<QString, QString> m_parameters;
    QDateTime m_printedAt;
    std::shared_ptr<const ReportTable> m_table;
    ReportBand m_pageHeader, m_columnTitles, m_detail, m_summary;
    std::vector<std::unique_ptr<ReportGroup>> m_groups;
};
