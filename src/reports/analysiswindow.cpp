/*
 * Base class for the analysis windows. It puts a tab widget in place of the filter window's list,
 * adds "Salvar Gráfico" to the toolbar, and builds the printout from the chart returned by
 * graficoAtual(). Subclasses supply graficoAtual(), add their pages with addPagina, read chart
 * items through grafico() and caption them with descricao(). Saving and printing both stop with
 * the same warning when the chart shown is empty.
 */
#include "analysiswindow.h"
#include "forms/forms.h"
#include "platform/chart/chartexport.h"
#include "platform/chart/chartpanel.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/report/report.h"
#include "reports/reportpageheader.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QFrame>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shared by every analysis window for as long as the program runs; it stays empty until a chart is
// first saved.
QString g_lastFolder; // where the last chart was saved, for the next one

}

AnalysisWindow::AnalysisWindow(QWidget *parent) : ReportFilterWindow(parent)
{
    btnSalvarGrafico = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Salvar Gráfico"), QStringLiteral("btnSalvarGrafico"));
    addToToolbar(btnSalvarGrafico);
    pgcPaginas = new QTabWidget(pnlConteudo());
    pgcPaginas->setObjectName(QStringLiteral("pgcPaginas"));
    // The pages take the list's place in the body layout, at the same index and with stretch 1.
    corpo()->insertWidget(corpo()->indexOf(grdLista), pgcPaginas, 1);
    // The list, if the analysis has one, goes on a page of its own.
    corpo()->removeWidget(grdLista);
    grdLista->hide();
    setSearchBeforePrinting(false); // the chart printed is the one on screen
    connect(btnSalvarGrafico, &QPushButton::clicked, this, &AnalysisWindow::btnSalvarGraficoClick);
}

void AnalysisWindow::addPagina(QWidget *page, const QString &caption, const QString &name)
{
    page->setObjectName(name);
    pgcPaginas->addTab(page, caption);
}

ReportFilterRow *AnalysisWindow::filtroDaSeguradora()
{
    return addFilter({QStringLiteral("Seguradora"), QStringLiteral("Usar o Filtro"), QStringLiteral("Selecione a Seguradora:"),
                      QStringLiteral("Todas as Seguradoras"), QStringLiteral("select * from cadseguradora order by seguradora"),
                      QStringLiteral("codseguradora"), QStringLiteral("seguradora"), true},
                     false);
}

QString AnalysisWindow::descricao(const QString &what, const QDate &inicio, const QDate &fim) const
{
    // For example, "Desempenho" with a start and an end date gives "Desempenho - Remessas de",
    // followed by the two dates in Fmt::date's format.
    return QStringLiteral("%1 - Remessas de %2 a %3").arg(what, Fmt::date(inicio), Fmt::date(fim));
}

ChartData AnalysisWindow::grafico(const Sql::Statement &statement, int kind, const QString &label, const QString &value,
                                  int marks)
{
    // The caption describes the read to Sql::exec. kind is cast to ChartData::Kind, so callers
    // must pass one of that enum's values.
    QSqlQuery q = Sql::exec(statement.sql, statement.values, QStringLiteral("Lendo o gráfico"));
    return ChartData::fromQuery(q, ChartData::Kind(kind), label, value, marks);
}

bool AnalysisWindow::salvarGrafico(const QString &path)
{
    QString error;
    if (ChartExport::save(graficoAtual()->data(), path, &error))
        return true;
    Msg::error(this, error);
    return false;
}

void AnalysisWindow::btnSalvarGraficoClick()
{
    // Checked before the dialog opens, so no file name is asked for an empty chart.
    if (graficoAtual()->isEmpty()) {
        Msg::warning(this, QStringLiteral("Não há dados no gráfico para o período selecionado."));
        return;
    }
    QFileDialog dialog(this, QStringLiteral("Salvar Gráfico"));
    dialog.setObjectName(QStringLiteral("chartFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Imagem PNG (*.png)"), QStringLiteral("Documento PDF (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the default suffix in step with the chosen filter, so a name typed without an
    // extension ends in .pdf under the PDF filter and in .png otherwise.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(filter.contains(QLatin1String("pdf")) ? QStringLiteral("pdf") : QStringLiteral("png"));
    });
    QString folder = g_lastFolder;
    // Falls back to the pictures folder on first use, or when the last folder no longer exists.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog.setDirectory(folder);
    dialog.selectFile(QStringLiteral("grafico.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered even if the save that follows fails.
    g_lastFolder = QFileInfo(path).absolutePath();
    // The result is not needed here, because salvarGrafico shows its own error.
    salvarGrafico(path);
}

std::unique_ptr<Report> AnalysisWindow::criarRelatorio()
{
    const ChartPanel *chart = graficoAtual();
    if (chart->isEmpty()) {
        Msg::warning(this, QStringLiteral("Não há dados no gráfico para o período selecionado."));
        return nullptr;
    }
    auto r = std::make_unique<Report>(windowTitle(), Report::Landscape);
    parametrosPadrao(*r);
    // header is the height the page header takes; below, the chart gets the page height minus 20,
    // minus that header, minus 4 more.
    const double header = ReportPageHeader::add(*r, windowTitle(),
                          {ReportPageHeader::pageOf(),
                           "Impresso em: " + ReportValue::printDate() + " às " + ReportValue::printTime(),
                           "Usuário: " + ReportValue::param(QStringLiteral("USUARIO"))},
                          {ReportValue(chart->data().description)});
    // The chart fills the rest of the page (a chart wider than the page goes on over further pages).
    ChartExport::addToReport(chart->data(), *r, r->pageSize().height() - 20 - header - 4);
    return r;
}
