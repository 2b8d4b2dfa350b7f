#pragma once
#include <QFrame>
#include <QList>

class QLabel;
class QIcon;

// A status bar of fixed panels side by side, each with an optional icon and a text; a panel of width 0
// takes the remaining room.
class BarraStatus : public QFrame
{
    Q_OBJECT
public:
    explicit BarraStatus(QWidget *parent = nullptr);

    // Appends a panel and returns its index (0-based).
    int adicionarPainel(int largura, const QString &texto = QString(), Qt::Alignment alinhamento = Qt::AlignLeft,
                        const QIcon *icone = nullptr);
    int paineis() const { return m_textos.size(); }
    void setTexto(int painel, const QString &texto);
    QString texto(int painel) const;
    QWidget *painel(int painel) const;

private:
    QList<QFrame *> m_paineis;
    QList<QLabel *> m_textos;
};
