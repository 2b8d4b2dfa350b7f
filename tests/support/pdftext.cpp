/*
 * Turns a laid-out report into one text per page for assertions, and can keep the PDF or a painted
 * window on disk for viewing when REPORT_SAMPLE_DIR is set. The PDF is written to a temporary
 * folder, copied out if asked, then read back through pdftotext, whose output is split on form
 * feeds.
 */
#include "pdftext.h"
#include "platform/report/reportoutput.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

QStringList pdfPages(const ReportDocument &doc, const QString &keepAs)
{
    // The folder and the PDF in it are deleted on return, so the copy has to happen here.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    QString error;
    // On failure a one-element list holding the error is returned, so the test's page comparison
    // fails and shows why.
    if (ReportOutput::writePdf(doc, pdf, &error) != ReportOutput::Result::Done)
        return {QStringLiteral("PDF not written: ") + error};
    const QString keep = qEnvironmentVariable("REPORT_SAMPLE_DIR");
    if (!keep.isEmpty() && !keepAs.isEmpty()) {
        QDir().mkpath(keep);
        QFile::remove(QDir(keep).filePath(keepAs));
        QFile::copy(pdf, QDir(keep).filePath(keepAs));
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

void keepSnapshot(QWidget &window, const QString &name)
{
    const QString keep = qEnvironmentVariable("REPORT_SAMPLE_DIR");
    if (keep.isEmpty())
        return;
    QDir().mkpath(keep);
    window.show();
    window.grab().save(QDir(keep).filePath(name + QStringLiteral(".png")));
}
