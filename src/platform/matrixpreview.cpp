/*
 * Shows matrix-printer pages in a modal dialog, each drawn on a simulated continuous-form sheet,
 * and lets the user print them to a raw queue, save their ESC/P bytes to a file, or cancel. The
 * dialog keeps its own copy of the pages, and the file-local sheet widget points at that copy to
 * draw whichever page showPage() selects. Printing is asynchronous: print() sets the sending state
 * and hands the bytes to RawPrinter with a callback, then sent() clears the state and either
 * accepts the dialog or reports the error. While a job is being sent, reject() ignores Esc and the
 * close box.
 */
#include "matrixpreview.h"
#include "platform/messages.h"
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Paper margin around the printable area, and the grey desk around the paper, in inches.
constexpr qreal kPaperMargin = 10.0 / 25.4;
constexpr qreal kDesk = 0.2;

// One page drawn on its sheet of paper at the widget's resolution.
class SheetView : public QWidget
{
public:
    // The pointer must stay valid for the widget's whole life; the dialog passes the address of
    // its own member copy.
    SheetView(const MatrixPage *pages, QWidget *parent) : QWidget(parent), m_pages(pages)
    {
        setObjectName(QStringLiteral("sheet"));
        setAccessibleName(QStringLiteral("sheet"));
        // The size is fixed once, from the DPI at construction, so the scroll area scrolls instead
        // of shrinking the sheet.
        setFixedSize(sheetSize());
    }

    void setPage(int page)
    {
        m_page = page;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Everything is scaled by the horizontal logical DPI, so one inch of paper is dpi pixels
        // wide; at 96 dpi the 10/25.4-inch margin is about 37.8 px.
        const qreal dpi = logicalDpiX();
        const qreal desk = kDesk * dpi;
        const qreal margin = kPaperMargin * dpi;
        const QSizeF area = m_pages->pageSize(dpi);
        // The paper starts one desk width in from the corner and spans the printable area plus one
        // margin on each side.
        const QRectF paper(desk, desk, area.width() + 2 * margin, area.height() + 2 * margin);

        QPainter p(this);
        p.fillRect(rect(), QColor(0x5f, 0x63, 0x68));
        // The shadow is the paper shifted 3 px right and 4 px down, painted first so only its
        // right and bottom edges stay visible.
        p.fillRect(paper.translated(3, 4), QColor(0, 0, 0, 70)); // shadow
        p.fillRect(paper, QColor(0xff, 0xfe, 0xf8));
        // Perforated top and bottom edges of a continuous form.
        QPen perforation(QColor(0xb8, 0xb8, 0xb0), 1, Qt::DashLine);
        p.setPen(perforation);
        // The half-pixel offset keeps the 1 px pen inside the paper instead of straddling its
        // edge.
        p.drawLine(QPointF(paper.left(), paper.top() + 0.5), QPointF(paper.right(), paper.top() + 0.5));
        p.drawLine(QPointF(paper.left(), paper.bottom() - 0.5), QPointF(paper.right(), paper.bottom() - 0.5));

        m_pages->paint(&p, m_page, dpi, paper.topLeft() + QPointF(margin, margin));
    }

private:
    QSize sheetSize() const
    {
        const qreal dpi = logicalDpiX();
        const QSizeF area = m_pages->pageSize(dpi);
        // Desk and margin count twice, once per side: at 96 dpi this is 2 × (0.2 + 0.3937) × 96 ≈
        // 114 px, and qCeil rounds the fractional total up to whole pixels.
        const qreal border = 2 * (kDesk + kPaperMargin) * dpi;
        return QSize(qCeil(area.width() + border), qCeil(area.height() + border));
    }

    const MatrixPage *m_pages;
    int m_page = 0;
};

}

MatrixPreview::MatrixPreview(const MatrixPage &pages, const QString &caption, QWidget *parent)
    : QDialog(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("MatrixPreview"));
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The sheet gets the address of m_pages, the dialog's member, not of the constructor argument,
    // so the caller's object need not outlive the dialog.
    m_sheet = new SheetView(&m_pages, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollPreview"));
    m_scroll->setAccessibleName(m_scroll->objectName());
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: #5f6368; border: none; }"));
    m_scroll->setWidget(m_sheet);

    btnAnterior = new QPushButton(QStringLiteral("< Anterior"), this);
    btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    btnProxima = new QPushButton(QStringLiteral("Próxima >"), this);
    btnProxima->setObjectName(QStringLiteral("btnProxima"));
    lblPagina = new QLabel(this);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    lblEnvio = new QLabel(QStringLiteral("Enviando para a impressora..."), this);
    lblEnvio->setObjectName(QStringLiteral("lblEnvio"));
    lblEnvio->setVisible(false);
    btnSalvar = new QPushButton(QStringLiteral("&Salvar em arquivo..."), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Only Imprimir keeps default-button behaviour, so Enter prints rather than pressing whichever
    // button has focus.
    for (QPushButton *b : {btnAnterior, btnProxima, btnSalvar, btnCancelar})
        b->setAutoDefault(false);
    btnImprimir->setDefault(true);

    auto *bar = new QHBoxLayout;
    bar->addWidget(btnAnterior);
    bar->addWidget(lblPagina);
    bar->addWidget(btnProxima);
    bar->addStretch();
    bar->addWidget(lblEnvio);
    bar->addWidget(btnSalvar);
    bar->addWidget(btnImprimir);
    bar->addWidget(btnCancelar);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(bar);

    connect(btnAnterior, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(btnProxima, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(btnImprimir, &QPushButton::clicked, this, &MatrixPreview::print);
    connect(btnSalvar, &QPushButton::clicked, this, &MatrixPreview::save);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    const bool several = m_pages.pageCount() > 1;
    btnAnterior->setVisible(several);
    btnProxima->setVisible(several);
    lblPagina->setVisible(several);

    // The whole sheet when the screen has room for it.
    const QSize sheet = m_sheet->size();
    // The extra 40 and 80 px leave room for the frame and the button bar; a 900 × 1200 sheet gives
    // resize(940, 900) and scrolls vertically.
    resize(qMin(sheet.width() + 40, 1200), qMin(sheet.height() + 80, 900));
    showPage(0);
}

void MatrixPreview::showPage(int index)
{
    // Out-of-range indexes are clamped, so the arrows and Page Up/Down need no checks: with 3
    // pages, showPage(5) shows index 2, labels it "Página 3 de 3" and disables Próxima.
    m_current = qBound(0, index, m_pages.pageCount() - 1);
    static_cast<SheetView *>(m_sheet)->setPage(m_current);
    lblPagina->setText(QStringLiteral("Página %1 de %2").arg(m_current + 1).arg(m_pages.pageCount()));
    btnAnterior->setEnabled(m_current > 0);
    btnProxima->setEnabled(m_current < m_pages.pageCount() - 1);
}

bool MatrixPreview::print()
{
    // A second request while a job is on its way does nothing and reports false.
    if (m_sending)
        return false;
    QStringList queues = RawPrinter::queues();
    const QString preferred = RawPrinter::defaultQueue();
    if (!preferred.isEmpty()) {
        // The default queue is moved to the front without appearing twice.
        queues.removeAll(preferred);
        queues.prepend(preferred);
    }
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("dlgFilaImpressao"));
    ask.setWindowTitle(QStringLiteral("Imprimir"));
    ask.setLabelText(QStringLiteral("Impressora (em branco: a padrão do sistema):"));
    // The combo is editable so an unlisted queue can be typed; a blank entry, after trimming, is
    // passed on as empty, which the label offers as the system default.
    ask.setComboBoxEditable(true);
    ask.setComboBoxItems(queues);
    ask.setTextValue(preferred);
    if (ask.exec() != QDialog::Accepted)
        return false;

    // The state is set before the job is handed over, so even a callback that runs at once finds
    // the state to clear.
    setSending(true);
    RawPrinter::send(ask.textValue().trimmed(), m_pages.escp(), this,
                     [this](bool ok, const QString &error) { sent(ok, error); });
    // true only means the job was started; its outcome arrives later through sent().
    return true;
}

void MatrixPreview::sent(bool ok, const QString &error)
{
    // Clearing the state first re-enables the buttons, so after a failure the user can retry, save
    // or cancel.
    setSending(false);
    if (!ok) {
        Msg::error(this, QStringLiteral("Não foi possível imprimir.\n%1").arg(error));
        return;
    }
    accept();
}

void MatrixPreview::setSending(bool sending)
{
    m_sending = sending;
    lblEnvio->setVisible(sending);
    // The page arrows are not in this list, so pages can still be browsed while a job is being
    // sent.
    for (QPushButton *b : {btnImprimir, btnSalvar, btnCancelar})
        b->setEnabled(!sending);
}

void MatrixPreview::reject()
{
    // Esc and the close box both go through reject(), so this one check blocks every way of
    // cancelling.
    if (m_sending)
        return; // the outcome of the job is on its way
    QDialog::reject();
}

bool MatrixPreview::save()
{
    QFileDialog ask(this, QStringLiteral("Salvar arquivo de impressão"));
    ask.setObjectName(QStringLiteral("dlgSalvarArquivo"));
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setNameFilters({QStringLiteral("Arquivos de impressão (*.prn)"), QStringLiteral("Todos os arquivos (*)")});
    // The suffix is added when the chosen name has none, so "recibo" becomes "recibo.prn".
    ask.setDefaultSuffix(QStringLiteral("prn"));
    ask.selectFile(m_fileName);
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty())
        return false;

    const QString path = ask.selectedFiles().constFirst();
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    // The first failing step stops the chain; the path and the file's error text are shown and the
    // dialog stays open.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_pages.escp()) < 0 || !file.commit()) {
        Msg::error(this, QStringLiteral("Não foi possível gravar o arquivo %1.\n%2").arg(path, file.errorString()));
        return false;
    }
    accept();
    return true;
}

void MatrixPreview::keyPressEvent(QKeyEvent *event)
{
    // Page keys are handled before the base class, which still receives every other key, including
    // Esc and Enter.
    if (event->key() == Qt::Key_PageDown) {
        showPage(m_current + 1);
        return;
    }
    if (event->key() == Qt::Key_PageUp) {
        showPage(m_current - 1);
        return;
    }
    QDialog::keyPressEvent(event);
}
