#pragma once
#include "platform/matrixpage.h"
#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

// Preview of matrix-printer pages at 100 %: each page drawn on a sheet of paper at the screen's
// resolution, as it will print. The buttons print the pages to a raw printer queue (asking which
// one; the system's default is offered first), save the ESC/P bytes to a file, or cancel. With
// several pages "<" and ">" (and Page Up / Page Down) move between them.
//
// Printing does not hold the window up: the job goes to the queue in the background while the
// preview stays drawn and says "Enviando para a impressora..."; printing, saving and cancelling wait
// (and Esc or the close box do nothing) until the spooler has the job, then the preview closes (Accepted), or the
// failure is shown and the preview stays open to try again, save or cancel.
//
//     MatrixPreview preview(page, QStringLiteral("Recibo"), this);
//     preview.exec(); // Accepted once printed or saved
class MatrixPreview : public QDialog
{
    Q_OBJECT
public:
    explicit MatrixPreview(const MatrixPage &pages, const QString &caption = QStringLiteral("Recibo"),
                           QWidget *parent = nullptr);

    int currentPage() const { return m_current; }
    void showPage(int index);

    // The file name offered when saving (default "recibo.prn").
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    QPushButton *btnImprimir = nullptr;
    QPushButton *btnSalvar = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnAnterior = nullptr;
    QPushButton *btnProxima = nullptr;
    QLabel *lblPagina = nullptr;
    QLabel *lblEnvio = nullptr;

    // Whether a job is on its way to the printer queue.
    bool isSending() const { return m_sending; }

public slots:
    // Asks for the queue and starts sending the job; false when the choice was cancelled. The preview
    // closes (Accepted) once the job went through.
    bool print();
    // Asks for a file and writes the job to it; closes the preview (Accepted) when written.
    bool save();

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setSending(bool sending);
    void sent(bool ok, const QString &error);

    bool m_sending = false;
    MatrixPage m_pages;
    int m_current = 0;
    QString m_fileName = QStringLiteral("recibo.prn");
    QWidget *m_sheet = nullptr;
    QScrollArea *m_scroll = nullptr;
};
