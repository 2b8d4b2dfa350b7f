#include "tfrmmodelo.h"
#include "platform/systemservices.h"
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QScreen>
#include <QVBoxLayout>

TfrmModelo::TfrmModelo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pnlBotoes = new QFrame(this);
    m_pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    m_pnlBotoes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pnlBotoes->setFixedHeight(AlturaBotoes);
    layout->addWidget(m_pnlBotoes);

    m_pnlConteudo = new QFrame(this);
    m_pnlConteudo->setObjectName(QStringLiteral("pnlConteudo"));
    m_pnlConteudo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(m_pnlConteudo, 1);

    // Keys pass through the window before they reach the focused control.
    qApp->installEventFilter(this);
}

TfrmModelo::~TfrmModelo()
{
    qApp->removeEventFilter(this);
}

bool TfrmModelo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto *w = static_cast<QWidget *>(watched);
    // Only the control that holds the focus in this window; the event then travels on to it (and, if
    // ignored, to its parents, which see it here again but are not the focus widget).
    if (w->window() != this || w != QApplication::focusWidget())
        return false;
    // In a multi-line text Enter starts a new line and the focus stays.
    if (qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w))
        return false;
    focusNextChild();
    return false;
}

void TfrmModelo::keyPressEvent(QKeyEvent *event)
{
    // Enter has moved the focus already (eventFilter); it must not press a default button, and Esc
    // does not close a window that has no close box.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TfrmModelo::showEvent(QShowEvent *event)
{
    if (!m_centrada) {
        m_centrada = true;
        // A window is never shown empty: at least the toolbar panel and a strip of content.
        setFixedSize(size().expandedTo(QSize(160, AlturaBotoes + 40)));
        centralizar(this);
    }
    QDialog::showEvent(event);
}

void TfrmModelo::centralizar(QWidget *janela)
{
    QScreen *tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    QRect r = janela->frameGeometry();
    r.moveCenter(tela->availableGeometry().center());
    janela->move(r.topLeft());
}

void TfrmModelo::LiberaMemoria()
{
    try {
        SystemServices::instance().trimWorkingSet();
    } catch (...) {
    }
    QCoreApplication::processEvents();
}
