/*
 * Sets up the common dialog frame: a fixed-height toolbar frame over a stretching content frame,
 * in a layout without margins or spacing, with WindowBehaviour moving the focus on Enter. The size
 * is fixed on the first show, so derived constructors can resize or change layouts freely until
 * then.
 */
#include "tfrmmodelo.h"
#include "windowbehaviour.h"
#include "platform/systemservices.h"
#include <QCoreApplication>
#include <QFrame>
#include <QVBoxLayout>

TfrmModelo::TfrmModelo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // Closing destroys the window, so no pointer to it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pnlBotoes = new QFrame(this);
    m_pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    m_pnlBotoes->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_pnlBotoes->setFixedHeight(ToolbarHeight);
    layout->addWidget(m_pnlBotoes);

    m_pnlConteudo = new QFrame(this);
    m_pnlConteudo->setObjectName(QStringLiteral("pnlConteudo"));
    m_pnlConteudo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(m_pnlConteudo, 1);

    new WindowBehaviour(this, [this] { focusNextChild(); });
}

void TfrmModelo::setVisible(bool visible)
{
    // m_sized makes this run on the first show only; later hides and shows keep the size fixed
    // then.
    if (visible && !m_sized) {
        m_sized = true;
        // The size it was given, or the size its layouts ask for.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        // A window is never shown empty: at least the toolbar panel and a strip of content.
        setFixedSize(size().expandedTo(QSize(160, ToolbarHeight + 40)));
    }
    QDialog::setVisible(visible);
}

void TfrmModelo::LiberaMemoria()
{
    // Failures to trim memory are swallowed so the pending events are still processed.
    try {
        SystemServices::instance().trimWorkingSet();
    } catch (...) {
    }
    QCoreApplication::processEvents();
}
