/*
 * Provides shared builders for the registry windows: toolbar buttons and bars, the tab pages,
 * captions, read-only boxes, button groups, grid rows and tab order. It also provides event
 * filters that react to the Enter key and to focus leaving a field. Grade adds rows to its
 * QGridLayout in call order, and fim stretches the row after the last one, so it belongs after the
 * last row. AoSair defers its action until the focus change has finished. VerificacoesAoSair runs
 * each field's check through AoSair when the focus leaves it, and again from antesDeSalvar for the
 * field still focused when saving.
 */
#include "formulario.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Parented to the grid, so the filter is deleted with it; only Return and keypad Enter are
// consumed, and every other event passes on.
class EnterAbre : public QObject
{
public:
    EnterAbre(QWidget *grade, std::function<void()> abrir) : QObject(grade), m_abrir(std::move(abrir))
    {
        grade->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_abrir();
                return true;
            }
        }
        return false;
    }
private:
    std::function<void()> m_abrir;
};

}

// With autoDefault off, Enter in a field never presses the button; with TabFocus, a click leaves
// the focus, and so sends no focus-out, in the field being edited, a case that antesDeSalvar
// covers.
QPushButton *Formulario::botao(QWidget *parent, const QString &texto, const QString &nome)
{
    auto *b = new QPushButton(texto, parent);
    b->setObjectName(nome);
    b->setMinimumWidth(80);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QHBoxLayout *Formulario::barraDeBotoes(QWidget *painel, const QList<QPushButton *> &botoes, QPushButton *sair)
{
    // Passing the panel to the constructor installs the layout on it, and the stretch keeps sair
    // at the right end.
    auto *barra = new QHBoxLayout(painel);
    barra->setContentsMargins(6, 4, 6, 4);
    for (QPushButton *b : botoes)
        barra->addWidget(b);
    barra->addStretch(1);
    if (sair)
        barra->addWidget(sair);
    return barra;
}

QTabWidget *Formulario::paginas(QWidget *painel)
{
    auto *conteudo = new QVBoxLayout(painel);
    conteudo->setContentsMargins(4, 4, 4, 4);
    auto *p = new QTabWidget(painel);
    p->setObjectName(QStringLiteral("PageControl1"));
    conteudo->addWidget(p);
    return p;
}

void Formulario::enterAbre(QWidget *grade, std::function<void()> abrir)
{
    // The pointer is not kept, because the grid owns the filter as its QObject parent.
    new EnterAbre(grade, std::move(abrir));
}

bool Formulario::gravar(QWidget *janela, RecordBinder *binder, RecordTable *tabela)
{
    try {
        // The controls are written into the row before it is posted; if commit throws, post never
        // runs.
        binder->commit();
        tabela->post();
    } catch (const std::exception &e) {
        Msg::exception(janela, e);
        return false;
    }
    return true;
}

QLabel *Formulario::rotulo(const QString &texto, QWidget *campo, QWidget *parent)
{
    auto *l = new QLabel(texto, parent);
    l->setBuddy(campo);
    return l;
}

QLineEdit *Formulario::somenteLeitura(QWidget *parent, const QString &nome)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QButtonGroup *Formulario::grupo(QObject *dono, const QString &nome, const QList<QAbstractButton *> &botoes)
{
    auto *g = new QButtonGroup(dono);
    g->setObjectName(nome);
    for (QAbstractButton *b : botoes)
        g->addButton(b);
    return g;
}

QButtonGroup *Formulario::opcoes(QGroupBox *caixa, const QString &prefixo, const QStringList &itens)
{
    auto *g = new QButtonGroup(caixa);
    auto *h = new QHBoxLayout(caixa);
    h->setContentsMargins(8, 2, 8, 2);
    for (int i = 0; i < itens.size(); ++i) {
        auto *rb = new QRadioButton(itens.at(i), caixa);
        rb->setObjectName(prefixo + itens.at(i));
        g->addButton(rb, i);
        h->addWidget(rb);
    }
    return g;
}

void Formulario::linha(QGridLayout *grid, QLabel *caption, const QList<QWidget *> &controles, bool estica)
{
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    auto *h = new QHBoxLayout;
    h->setSpacing(6);
    for (QWidget *w : controles)
        h->addWidget(w, estica && controles.size() == 1 ? 1 : 0);
    if (!estica)
        h->addStretch(1);
    grid->addLayout(h, row, 1);
}

void Formulario::ordemDeTabulacao(QWidget *pagina, QList<QWidget *> ordem)
{
    // Controls that can never take focus are dropped, so they cannot break the chain.
    ordem.removeIf([](QWidget *w) { return w->focusPolicy() == Qt::NoFocus; });
    if (ordem.isEmpty())
        return;
    // Walks the focus chain from the page to its first focusable descendant, stopping if the chain
    // comes back to the page.
    QWidget *primeiro = pagina->nextInFocusChain();
    while (primeiro != pagina && !(pagina->isAncestorOf(primeiro) && primeiro->focusPolicy() != Qt::NoFocus))
        primeiro = primeiro->nextInFocusChain();
    // The first listed control is chained right after that descendant, unless it is that same
    // control; the remaining controls follow in list order.
    if (primeiro != pagina && primeiro != ordem.first())
        QWidget::setTabOrder(primeiro, ordem.first());
    for (int i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem.at(i - 1), ordem.at(i));
}

Formulario::Grade::Grade(QWidget *pagina) : m_pagina(pagina), m_grade(new QGridLayout(pagina))
{
    m_grade->setContentsMargins(12, 12, 12, 12);
    m_grade->setHorizontalSpacing(8);
    m_grade->setVerticalSpacing(8);
}

void Formulario::Grade::campo(const QString &texto, QWidget *campo, QWidget *foco)
{
    m_grade->addWidget(rotulo(texto, foco ? foco : campo, m_pagina), m_linha, 0, Qt::AlignRight | Qt::AlignVCenter);
    // A maximum width still at QWIDGETSIZE_MAX means the width was never fixed, so the field fills
    // the column; a fixed-width field gets a trailing stretch and stays at the left.
    if (campo->maximumWidth() >= QWIDGETSIZE_MAX) {
        m_grade->addWidget(campo, m_linha, 1);
    } else {
        auto *h = new QHBoxLayout;
        h->addWidget(campo);
        h->addStretch(1);
        m_grade->addLayout(h, m_linha, 1);
    }
    ++m_linha;
}

void Formulario::Grade::campos(const QList<QPair<QString, QWidget *>> &campos)
{
    // Requires a non-empty list: the first caption goes in column 0, and the later captions sit
    // inline before their own fields.
    m_grade->addWidget(rotulo(campos.first().first, campos.first().second, m_pagina), m_linha, 0,
                       Qt::AlignRight | Qt::AlignVCenter);
    auto *h = new QHBoxLayout;
    h->setSpacing(8);
    bool elastica = false;
    for (int i = 0; i < campos.size(); ++i) {
        QWidget *campo = campos.at(i).second;
        const bool livre = campo->maximumWidth() >= QWIDGETSIZE_MAX;
        // For example, a fixed 90-pixel date followed by a free-width name lets the name take the
        // rest of the row, while two fixed fields get a trailing stretch and stay at the left.
        elastica = elastica || livre;
        if (i > 0) {
            h->addSpacing(10);
            h->addWidget(rotulo(campos.at(i).first, campo, m_pagina));
        }
        h->addWidget(campo, livre ? 1 : 0);
    }
    if (!elastica)
        h->addStretch(1);
    m_grade->addLayout(h, m_linha, 1);
    ++m_linha;
}

void Formulario::Grade::fim()
{
    m_grade->setColumnStretch(1, 1);
    m_grade->setRowStretch(m_linha, 1);
}

Formulario::AoSair::AoSair(QWidget *campo, std::function<void(Qt::FocusReason)> acao, std::function<bool()> suspenso)
    : QObject(campo), m_acao(std::move(acao)), m_suspenso(std::move(suspenso))
{
    campo->installEventFilter(this);
}

bool Formulario::AoSair::eventFilter(QObject *, QEvent *event)
{
    // m_pendente drops further focus-outs until the queued call has run, so one departure runs the
    // action only once.
    if (event->type() != QEvent::FocusOut || m_pendente)
        return false;
    // The window losing activation (to a message box) or a popup opening is not leaving the field.
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || (m_suspenso && m_suspenso()))
        return false;
    // After the focus change is complete, so that the action may put the focus back.
    m_pendente = true;
    // The zero-delay timer runs the action after the focus has settled, letting it move the focus
    // back without fighting the ongoing change.
    QTimer::singleShot(0, this, [this, motivo] {
        m_pendente = false;
        m_acao(motivo);
    });
    // The event is never consumed, so the field still handles its own focus-out.
    return false;
}

void Formulario::VerificacoesAoSair::adicionar(QLineEdit *campo, std::function<Saida()> verificacao)
{
    // The pair is kept so that antesDeSalvar can run the same check on the field that still holds
    // the focus.
    m_campos.append({campo, verificacao});
    new AoSair(
        campo,
        [this, verificacao](Qt::FocusReason) {
            try {
                verificacao();
            } catch (const std::exception &e) {
                Msg::exception(m_janela, e);
            }
        },
        [this] { return m_devolvendoFoco; });
}

Formulario::Saida Formulario::VerificacoesAoSair::pedirCorrecao(QLineEdit *campo, const QString &pergunta)
{
    const bool corrigir = Msg::question(m_janela, pergunta, QStringLiteral("Atenção"));
    // The field is cleared whatever the answer is.
    campo->clear();
    if (!corrigir)
        return Saida::Apagado;
    // The flag is set only around setFocus, because AoSair reads it when the focus-out happens,
    // not when its queued action runs.
    m_devolvendoFoco = true;
    campo->setFocus(Qt::OtherFocusReason);
    m_devolvendoFoco = false;
    return Saida::Corrigir;
}

bool Formulario::VerificacoesAoSair::antesDeSalvar(RecordBinder *binder)
{
    QWidget *foco = m_janela->focusWidget();
    Saida s = Saida::Mantido;
    for (const auto &c : std::as_const(m_campos))
        if (c.first == foco) {
            // Only the first check registered for the focused field runs; if that field has no
            // check, the result stays Mantido.
            s = c.second();
            break;
        }
    if (s == Saida::Corrigir)
        return false;
    if (s == Saida::Apagado)
        binder->commit();
    return true;
}
