#pragma once
#include "forms/tfrmmodelo.h"
#include <QDate>

class CommissionDetailsPage;
class ProducerListPage;
class QPushButton;
class QTabWidget;

// Settlement of producer commissions: a producer's pending commission entries, narrowed by period,
// insurer, policy number, client or policy code, are paid one at a time by setting their payment date.
class TfrmBaixaComissao : public TfrmModelo
{
    Q_OBJECT
public:
    explicit TfrmBaixaComissao(QWidget *parent = nullptr);

    // The period of the double-click: the first day of the current month to today.
    QDate dataInicial() const { return m_dataInicial; }
    QDate dataFinal() const { return m_dataFinal; }

    QPushButton *btnPesquisar = nullptr;
    QPushButton *btnSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    ProducerListPage *tsProdutores = nullptr;
    CommissionDetailsPage *tsDetalhes = nullptr;

public slots:
    void btnPesquisarClick();
    // Double-click or Enter on a producer: the producer's entries due within the period.
    void grdProdutoresDblClick();

private:
    QDate m_dataInicial;
    QDate m_dataFinal;
};
