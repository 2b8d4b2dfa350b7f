#pragma once
#include <QString>
#include <QStringList>

class ReportDocument;

// A laid-out report written to a PDF file and read back with pdftotext -layout: one text per page. With
// REPORT_SAMPLE_DIR set, the PDF is kept there as `keepAs` (for looking at).
QStringList pdfPages(const ReportDocument &document, const QString &keepAs = QString());

class QWidget;
// With REPORT_SAMPLE_DIR set, the window as painted is kept there as `name`.png (for looking at).
void keepSnapshot(QWidget &window, const QString &name);
