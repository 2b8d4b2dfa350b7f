/*
 * Builds a horizontal strip of sunken panels, each with an optional 16x16 icon beside a label.
 * m_paineis and m_textos grow in step, so one index addresses both a panel's frame and its label.
 * New panels are inserted ahead of a trailing stretch, which keeps fixed-width panels packed at
 * the left.
 */
#include "barrastatus.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

BarraStatus::BarraStatus(QWidget *parent) : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    // Fixed panels start at the left; a panel of width 0 takes what is left.
    layout->addStretch(0);
    setFixedHeight(24);
}

int BarraStatus::adicionarPainel(int largura, const QString &texto, Qt::Alignment alinhamento, const QIcon *icone)
{
    auto *painel = new QFrame(this);
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(painel);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    if (icone && !icone->isNull()) {
        auto *imagem = new QLabel(painel);
        imagem->setPixmap(icone->pixmap(16, 16));
        imagem->setFixedSize(16, 16);
        layout->addWidget(imagem);
    }
    auto *rotulo = new QLabel(texto, painel);
    rotulo->setAlignment(alinhamento | Qt::AlignVCenter);
    // Object names run painel1, painel2 and so on, one more than the 0-based index returned.
    rotulo->setObjectName(QStringLiteral("painel%1").arg(m_textos.size() + 1));
    layout->addWidget(rotulo, 1);
    auto *linha = static_cast<QHBoxLayout *>(this->layout());
    if (largura > 0)
        painel->setFixedWidth(largura);
    // count() - 1 is the position of the trailing stretch, so each panel lands just before it. A
    // width of 0 or less gets stretch factor 1 and shares the free room.
    linha->insertWidget(linha->count() - 1, painel, largura > 0 ? 0 : 1);
    m_paineis << painel;
    m_textos << rotulo;
    return m_textos.size() - 1;
}

void BarraStatus::setTexto(int painel, const QString &texto)
{
    // An out-of-range index is ignored here. texto and painel answer it with an empty string and
    // nullptr.
    if (painel >= 0 && painel < m_textos.size())
        m_textos.at(painel)->setText(texto);
}

QString BarraStatus::texto(int painel) const
{
    return painel >= 0 && painel < m_textos.size() ? m_textos.at(painel)->text() : QString();
}

QWidget *BarraStatus::painel(int painel) const
{
    return painel >= 0 && painel < m_paineis.size() ? m_paineis.at(painel) : nullptr;
}
