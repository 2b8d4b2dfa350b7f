#pragma once
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class RecordBinder;
class RecordTable;

// What the registry windows build alike: toolbar, pages, record-page controls and rows, checks on leaving a field.
namespace Formulario {

// A toolbar button: 80 wide at least, never default, reached by Tab but not focused by a click.
QPushButton *botao(QWidget *parent, const QString &texto, const QString &nome);
// Lays `botoes` left to right on a toolbar panel and `sair` (when given) at its right end.
QHBoxLayout *barraDeBotoes(QWidget *painel, const QList<QPushButton *> &botoes, QPushButton *sair);
// The window's pages ("PageControl1"), filling `painel` within a 4-pixel margin.
QTabWidget *paginas(QWidget *painel);
// Runs `abrir` when Enter is pressed in `grade`; the key goes no further.
void enterAbre(QWidget *grade, std::function<void()> abrir);
// Writes the controls into the row and posts it; a failure is shown and gives false, the row still pending.
bool gravar(QWidget *janela, RecordBinder *binder, RecordTable *tabela);

// Names a control and, with `largura` > 0, fixes its width; returns the control.
template <class W>
W *nomeado(W *w, const char *nome, int largura = 0)
{
    w->setObjectName(QLatin1String(nome));
    if (largura > 0)
        w->setFixedWidth(largura);
    return w;
}
// A caption whose access letter reaches `campo`.
QLabel *rotulo(const QString &texto, QWidget *campo, QWidget *parent);
// A box that only shows a value (a code): read-only and never focused.
QLineEdit *somenteLeitura(QWidget *parent, const QString &nome);
// An exclusive group of `botoes`, owned by `dono`.
QButtonGroup *grupo(QObject *dono, const QString &nome, const QList<QAbstractButton *> &botoes);
// Radio items side by side in `caixa`: item i gets id i and objectName `prefixo` + its text.
QButtonGroup *opcoes(QGroupBox *caixa, const QString &prefixo, const QStringList &itens);

// One row of a record page: its caption in the first column, its controls left to right.
void linha(QGridLayout *grid, QLabel *caption, const QList<QWidget *> &controles, bool estica = false);
// Sets the tab order of a page's controls, the first one first on the page; unfocusable ones are left out.
void ordemDeTabulacao(QWidget *pagina, QList<QWidget *> ordem);

// A record page laid out in rows, each caption right-aligned before its fields.
class Grade
{
public:
    explicit Grade(QWidget *pagina);
    // A field alone on its row (a free-width one fills it); the caption's letter reaches `foco` or the field.
    void campo(const QString &texto, QWidget *campo, QWidget *foco = nullptr);
    // Captioned fields side by side: free-width ones share the row, fixed-width ones keep to the left.
    void campos(const QList<QPair<QString, QWidget *>> &campos);
    // Ends the page: the fields' column takes the spare width, the rows stay at the top.
    void fim();

private:
    QWidget *m_pagina;
    QGridLayout *m_grade;
    int m_linha = 0;
};

// Runs `acao` once the focus has settled on another control of this window (not a popup), unless `suspenso`.
class AoSair : public QObject
{
public:
    AoSair(QWidget *campo, std::function<void(Qt::FocusReason)> acao, std::function<bool()> suspenso = {});
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void(Qt::FocusReason)> m_acao;
    std::function<bool()> m_suspenso;
    bool m_pendente = false;
};

// What a field's check did with the field.
enum class Saida {
    Mantido,   // the value stays (valid, or only warned about)
    Apagado,   // invalid: cleared, the user goes on
    Corrigir   // invalid: cleared and the focus put back for the user to type it again
};

// The checks a window runs as the focus leaves its fields, and on saving for the field still focused.
class VerificacoesAoSair
{
public:
    explicit VerificacoesAoSair(QWidget *janela) : m_janela(janela) {}
    // Runs `verificacao` whenever the focus leaves `campo`.
    void adicionar(QLineEdit *campo, std::function<Saida()> verificacao);
    // Asks `pergunta` ("Atenção") and clears the field; Yes puts the focus back into it (no check runs).
    Saida pedirCorrecao(QLineEdit *campo, const QString &pergunta);
    // Salvar's check of the field still focused: false while it is to be retyped; a cleared one is written again.
    bool antesDeSalvar(RecordBinder *binder);

private:
    QWidget *m_janela;
    QList<QPair<QLineEdit *, std::function<Saida()>>> m_campos;
    bool m_devolvendoFoco = false;
};

}
