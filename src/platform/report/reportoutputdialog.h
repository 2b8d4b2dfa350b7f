#pragma once
#include <QDialog>

class QRadioButton;
class Report;
class ReportDocument;

// The report output operation: the user chooses printer, preview or PDF file, and the report goes there.
//     ReportOutputDialog::run(this, report);
// The printer goes through Qt's print dialog, the preview opens at 100 % zoom (and can print from there),
// the PDF file through a save dialog. Laying out and painting a long report shows a progress box whose
// "Cancelar" stops it.
class ReportOutputDialog : public QDialog
{
    Q_OBJECT
public:
    enum Destination { Printer, Preview, PdfFile };

    explicit ReportOutputDialog(const QString &reportTitle = QString(), QWidget *parent = nullptr);
    Destination destination() const;
    void setDestination(Destination destination);

    // Asks for the destination, lays the report out and sends it there; errors go to the error box.
    // True when the report was printed, shown or written.
    static bool run(QWidget *parent, Report &report);
    // Sends a laid-out report to a destination, through that destination's own dialog.
    static bool send(QWidget *parent, const ReportDocument &document, Destination destination);

private:
    QRadioButton *m_printer;
    QRadioButton *m_preview;
    QRadioButton *m_pdf;
};
