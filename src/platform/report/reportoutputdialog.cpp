/*
 * Lets the user choose where a report goes, then lays it out and sends it there. run shows the
 * choice dialog, lays the report out behind a progress box, and hands the document to send, which
 * picks the printer, preview or PDF helper. Each helper opens its own dialog, paints through
 * ReportOutput and shows an error box on failure; only a Done result counts as success. The last
 * destination and PDF folder are kept in file-level globals, so later dialogs in the same run
 * start from them. ProgressBox wraps a window-modal QProgressDialog whose callback drives the
 * layout and painting steps and passes the Cancel button back.
 */
#include "reportoutputdialog.h"
#include "platform/dberror.h"
#include "platform/messages.h"
#include "report.h"
#include "reportoutput.h"
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

// The last choices of this run, offered again next time.
ReportOutputDialog::Destination g_lastDestination = ReportOutputDialog::Preview;
// Empty until a PDF has been saved. toPdf falls back to the Documents folder while it is empty,
// and also when the remembered folder no longer exists.
QString g_lastFolder;

// A progress box for a long step; it shows itself only when the step takes a while.
class ProgressBox
{
public:
    // The range 0..0 shows a busy bar until the first callback sets the maximum. The box appears
    // only when the step looks like it will take over 600 ms. Auto reset and close are off, so
    // reaching the total neither resets nor hides it; it stays until the box is destroyed.
    ProgressBox(QWidget *parent, const QString &label)
        : m_dialog(label, QStringLiteral("Cancelar"), 0, 0, parent)
    {
        m_dialog.setObjectName(QStringLiteral("reportProgress"));
        m_dialog.setWindowTitle(QStringLiteral("Aguarde"));
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(600);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
    }
    // The callback captures this, so it must not outlive the box. It returns false once Cancelar
    // was pressed, which callers treat as a request to stop.
    ReportProgress callback()
    {
        return [this](int done, int total) {
            // The maximum is set only when total changes. At 200 or more steps, the value is set
            // only at multiples of total/100; with total 1000 that is every 10 rows. Below 200
            // every step updates, and that test also keeps total/100 from ever being zero.
            if (m_dialog.maximum() != total)
                m_dialog.setMaximum(total);
            // Painting a page is slow, a row is quick: update at most every 1 % of the rows.
            if (done == total || total < 200 || done % (total / 100) == 0)
                m_dialog.setValue(done);
            return !m_dialog.wasCanceled();
        };
    }

private:
    QProgressDialog m_dialog;
};

QString pdfFileName(const QString &title)
{
    QString name = title.trimmed();
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral(" "));
    name = name.simplified();
    return (name.isEmpty() ? QStringLiteral("Relatório") : name) + QStringLiteral(".pdf");
}

// The layout comes from the document, so paper and orientation match the laid-out pages. Full page
// puts the painter's origin at the paper corner, which ReportOutput::paint expects.
void preparePrinter(QPrinter &printer, const ReportDocument &document)
{
    printer.setPageLayout(document.pageLayout());
    printer.setFullPage(true);
    printer.setDocName(document.title);
    printer.setCreator(QStringLiteral("Vendral"));
}

// Returns true only when the chosen pages were all painted. It returns false when the print dialog
// is cancelled, the range is empty, painting is cancelled, or painting fails; a failure is also
// shown in an error box.
bool toPrinter(QWidget *parent, const ReportDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document);
    // The dialog counts pages from 1 and the document from 0. The range starts as the whole report
    // and cannot go past its page count.
    printer.setFromTo(1, document.pageCount());
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("reportPrintDialog"));
    dialog.setMinMax(1, document.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setFullPage(true);

    // Pages chosen in the dialog.
    int from = 0, to = document.pageCount() - 1;
    // A fromPage of 0 means no range was chosen. Otherwise the range is clamped: 3 to 99 in a
    // 5-page report paints indices 2 to 4, while 7 to 9 gives to 4 < from 6 and prints nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage()) - 1;
        to = std::min(document.pageCount(), printer.toPage()) - 1;
        if (to < from)
            return false;
    }
    ProgressBox progress(parent, QStringLiteral("Imprimindo o relatório..."));
    const ReportProgress step = progress.callback();
    const ReportOutput::Result result = ReportOutput::paint(
        document, &printer,
        [&](int done, int total) {
            if (step(done, total))
                return true;
            // Aborting the printer ends the print job before paint stops with Cancelled.
            printer.abort();
            return false;
        },
        from, to);
    if (result == ReportOutput::Result::Failed) {
        Msg::error(parent, QStringLiteral("Não foi possível imprimir o relatório."));
        return false;
    }
    // A cancelled run returns false without a message.
    return result == ReportOutput::Result::Done;
}

// The zoom box's index is cleared first, so choosing 100% still fires a change when it was already
// current. The preview widget is then also set directly to custom zoom 1.0.
void showAtFullSize(QPrintPreviewDialog *dialog)
{
    // Through the dialog's own zoom box, so that its "fit" buttons let go too.
    for (QComboBox *box : dialog->findChildren<QComboBox *>()) {
        const int full = box->findText(QStringLiteral("100%"));
        if (full >= 0) {
            box->setCurrentIndex(-1);
            box->setCurrentIndex(full);
            break;
        }
    }
    if (auto *view = dialog->findChild<QPrintPreviewWidget *>()) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
}

// The preview asks for its pages through paintRequested, and each request paints the whole report
// behind a new progress box. The function returns true whatever the dialog's result.
bool toPreview(QWidget *parent, const ReportDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("reportPreview"));
    if (!document.title.isEmpty())
        dialog.setWindowTitle(document.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
        target->setFullPage(true);
        ProgressBox progress(&dialog, QStringLiteral("Preparando a visualização..."));
        ReportOutput::paint(document, target, progress.callback());
    });
    // The dialog is sized to 90% of the available screen area; 1920×1040 gives 1728×936. With no
    // parent, the primary screen is used.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        dialog.resize(area.width() * 9 / 10, area.height() * 9 / 10);
    }
    // 100 %: set now and again once the dialog has fitted the page on showing.
    showAtFullSize(&dialog);
    // The zero-delay timer fires only once exec's event loop is running, after the dialog has
    // shown and fitted its page.
    QTimer::singleShot(0, &dialog, [&dialog] { showAtFullSize(&dialog); });
    dialog.exec();
    return true;
}

// The folder of the chosen path is remembered before writing, so it is kept even when writing
// fails or is cancelled. writePdf fills error with the reason, which becomes the error box text.
bool toPdf(QWidget *parent, const ReportDocument &document)
{
    QFileDialog dialog(parent, QStringLiteral("Salvar Relatório em PDF"));
    dialog.setObjectName(QStringLiteral("reportPdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Arquivos PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    QString folder = g_lastFolder;
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(folder);
    dialog.selectFile(pdfFileName(document.title));
    // A rejected dialog, or one with no file selected, returns false without writing anything.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    g_lastFolder = QFileInfo(path).absolutePath();

    ProgressBox progress(parent, QStringLiteral("Gravando o arquivo PDF..."));
    QString error;
    const ReportOutput::Result result = ReportOutput::writePdf(document, path, &error, progress.callback());
    if (result == ReportOutput::Result::Failed)
        Msg::error(parent, error);
    return result == ReportOutput::Result::Done;
}

}

// The choice starts at the destination last chosen in this run, or Preview at first. The fixed
// size is the layout's hint widened to at least 280 pixels, and the dialog cannot be resized.
ReportOutputDialog::ReportOutputDialog(const QString &reportTitle, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReportOutputDialog"));
    setWindowTitle(QStringLiteral("Saída do Relatório"));
    auto *layout = new QVBoxLayout(this);
    if (!reportTitle.isEmpty()) {
        auto *title = new QLabel(reportTitle, this);
        title->setObjectName(QStringLiteral("reportTitle"));
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        layout->addWidget(title);
    }
    auto *group = new QGroupBox(QStringLiteral("Destino:"), this);
    auto *groupLayout = new QVBoxLayout(group);
    m_preview = new QRadioButton(QStringLiteral("&Visualizar na tela"), group);
    m_preview->setObjectName(QStringLiteral("previewButton"));
    m_printer = new QRadioButton(QStringLiteral("&Impressora"), group);
    m_printer->setObjectName(QStringLiteral("printerButton"));
    m_pdf = new QRadioButton(QStringLiteral("Arquivo &PDF"), group);
    m_pdf->setObjectName(QStringLiteral("pdfButton"));
    groupLayout->addWidget(m_preview);
    groupLayout->addWidget(m_printer);
    groupLayout->addWidget(m_pdf);
    layout->addWidget(group);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setDestination(g_lastDestination);
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));
}

// Reads which button is checked and falls back to Preview when none is.
ReportOutputDialog::Destination ReportOutputDialog::destination() const
{
    if (m_printer->isChecked())
        return Printer;
    if (m_pdf->isChecked())
        return PdfFile;
    return Preview;
}

// The three buttons share the group box as parent and are auto-exclusive, so checking one unchecks
// the others.
void ReportOutputDialog::setDestination(Destination destination)
{
    (destination == Printer ? m_printer : destination == PdfFile ? m_pdf : m_preview)->setChecked(true);
}

// The choice dialog is destroyed in its own scope before layout starts, so it is gone while the
// progress box shows. The destination is stored even if layout then fails. Database errors and
// other exceptions are shown and return false, as does a layout that gives no document.
bool ReportOutputDialog::run(QWidget *parent, Report &report)
{
    Destination destination;
    {
        ReportOutputDialog dialog(report.title(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        destination = dialog.destination();
        g_lastDestination = destination;
    }
    std::optional<ReportDocument> document;
    try {
        ProgressBox progress(parent, QStringLiteral("Preparando o relatório..."));
        document = report.layout(progress.callback());
    } catch (const DbError &e) {
        Msg::dbError(parent, e);
        return false;
    } catch (const std::exception &e) {
        Msg::exception(parent, e);
        return false;
    }
    if (!document)
        return false;
    return send(parent, *document, destination);
}

bool ReportOutputDialog::send(QWidget *parent, const ReportDocument &document, Destination destination)
{
    switch (destination) {
    case Printer:
        return toPrinter(parent, document);
    case Preview:
        return toPreview(parent, document);
    case PdfFile:
        return toPdf(parent, document);
    }
    // Reached only with a value outside the enum.
    return false;
}
