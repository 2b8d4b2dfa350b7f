/*
 * Hosts two tabs: the producer list and the pending-commission details. The details page gets the
 * current producer code through a callback rather than holding a copy, and it first shows every
 * producer's entries. Choosing a producer lists that producer's entries due from day 1 of the
 * current month to today. Pesquisar runs the details page's own search. Both paths switch to the
 * details tab.
 */
#include "tfrmbaixacomissao.h"
#include "commissiondetailspage.h"
#include "producerlistpage.h"
#include "forms/forms.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QPushButton>
#include <QTabWidget>

TfrmBaixaComissao::TfrmBaixaComissao(QWidget *parent) : TfrmModelo(parent)
{
    setObjectName(QStringLiteral("frmBaixaComissao"));
    setWindowTitle(QStringLiteral("Baixa de Comissão dos Produtores"));

    btnPesquisar = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"));
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {btnPesquisar}, btnSair);

    PageControl1 = Forms::pages(pnlConteudo());
    tsProdutores = new ProducerListPage;
    // The lambda reads the producer list each time it is called, so the details page always sees
    // the row that is current at that moment.
    tsDetalhes = new CommissionDetailsPage([this] { return tsProdutores->currentCode(); });
    PageControl1->addTab(tsProdutores, QStringLiteral("Listagem de Produtores"));
    PageControl1->addTab(tsDetalhes, QStringLiteral("Detalhes da Comissão"));

    connect(btnPesquisar, &QPushButton::clicked, this, &TfrmBaixaComissao::btnPesquisarClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(tsProdutores, &ProducerListPage::chosen, this, &TfrmBaixaComissao::grdProdutoresDblClick);

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(1180, 560);

    // The period is set once here from the system services clock; it is not recomputed while the
    // window stays open.
    const QDate hoje = SystemServices::instance().now().date();
    m_dataInicial = QDate(hoje.year(), hoje.month(), 1);
    m_dataFinal = hoje;
    tsProdutores->reload();
    // Before a producer is chosen, every producer's pending entries.
    tsDetalhes->listAll();
    PageControl1->setCurrentWidget(tsProdutores);
}

void TfrmBaixaComissao::grdProdutoresDblClick()
{
    tsDetalhes->listPeriod(tsProdutores->currentCode(), m_dataInicial, m_dataFinal);
    PageControl1->setCurrentWidget(tsDetalhes);
}

void TfrmBaixaComissao::btnPesquisarClick()
{
    tsDetalhes->search();
    PageControl1->setCurrentWidget(tsDetalhes);
}
