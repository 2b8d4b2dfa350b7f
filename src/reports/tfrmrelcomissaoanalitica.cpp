/*
 * Shows one producer's commissions per policy for the policies sent in a period, optionally for
 * one broker. m_filtro keeps the period of the last search, and filtro() adds the current producer
 * and broker choices to it. executarPesquisa loads the list and fills the three total labels from
 * a one-row total statement built with the same filter. criarRelatorio copies the filters and
 * label texts into report parameters and adds a per-line statement for the grouped printout.
 */
#include "tfrmrelcomissaoanalitica.h"
#include "forms/lookupcombo.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "reports/commissionreport.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

TfrmRelComissaoAnalitica::TfrmRelComissaoAnalitica(QWidget *parent) : ReportFilterWindow(parent)
{
    setObjectName(QStringLiteral("frmRelComissaoAnalitica"));
    setWindowTitle(QStringLiteral("Relação de Comissão Analítica - Por Ramo"));
    lblPeriodo->setText(QStringLiteral("Período de Início de Remessa:"));
    btnSair->setText(QStringLiteral("S&air"));
    // When checked, the broker filter is switched off, so every broker counts.
    chkTodosCorretores = new QCheckBox(QStringLiteral("Todos os Corretores"));
    chkTodosCorretores->setObjectName(QStringLiteral("chkTodosCorretores"));
    addToToolbar(chkTodosCorretores);
    filtroProdutor = addFilter({QStringLiteral("Produtor"), QString(), QStringLiteral("Selecione o Produtor:"), QString(),
                                QStringLiteral("select * from cadfunc where recebecomissao='S' order by nome"),
                                QStringLiteral("codfunc"), QStringLiteral("nome"), true});
    filtroCorretor = addFilter({QStringLiteral("Corretor"), QString(), QStringLiteral("Selecione o Corretor:"),
                                QStringLiteral("TODOS OS CORRETORES"), QStringLiteral("select * from cadcorretor  order by corretor"),
                                QStringLiteral("codcorretor"), QStringLiteral("corretor"), true});
    // Toggling the checkbox turns the broker filter off or on and then tells the base window that
    // the filters changed.
    connect(chkTodosCorretores, &QCheckBox::toggled, this, [this](bool todos) {
        filtroCorretor->setOn(!todos);
        aoMudarFiltro();
    });
    qryLista->setColumns({{QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 200},
                          {QStringLiteral("apolice"), QStringLiteral("Apólice"), ListModel::Text, 90},
                          {QStringLiteral("proposta"), QStringLiteral("Propósta"), ListModel::Text, 90},
                          {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 230},
                          {QStringLiteral("iniciovigencia"), QStringLiteral("Vigência"), ListModel::Date, 85},
                          {QStringLiteral("premio_liq"), QStringLiteral("Prêmio Líquido"), ListModel::Amount, 100},
                          {QStringLiteral("vlcomissao"), QStringLiteral("Comissão"), ListModel::Amount, 90},
                          {QStringLiteral("per_comiss"), QStringLiteral("% Comissão"), ListModel::Percent3, 90}});
    // The labels are filled by executarPesquisa and read back as report parameters, so the
    // printout shows the totals of the last search.
    lblQtde = addTotal(QStringLiteral("Total de Propóstas"), QStringLiteral("lblQtde"));
    lblComissao = addTotal(QStringLiteral("Total da Comissão:"), QStringLiteral("lblComissao"));
    lblPremio = addTotal(QStringLiteral("Prêmio Total:"), QStringLiteral("lblPremio"));
    setEmptyWarning(QStringLiteral("Não há comissão nesse período escolhido."));
    resize(1020, 600);
    iniciar();
}

CommissionFilter TfrmRelComissaoAnalitica::filtro() const
{
    // The period is taken from the last search, while producer and broker are read from the
    // widgets at the moment of the call.
    CommissionFilter f = m_filtro;
    f.produtor = filtroProdutor->value();
    f.corretor = filtroCorretor->value();
    return f;
}

void TfrmRelComissaoAnalitica::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    // The period is stored before filtro() is called, so the list and the total use this search's
    // dates.
    m_filtro.d1 = inicio;
    m_filtro.d2 = fim;
    const CommissionFilter f = filtro();
    const Sql::Statement lista = CommissionStatements::analiticaLista(f);
    qryLista->setQuery(lista.sql, lista.values);
    const Sql::Statement total = CommissionStatements::analiticaTotal(f);
    // The total row's columns are read by position as quantity, commission and premium. A missing
    // column gives an empty value, which reads as 0.
    const QVariantList t = linhaUnica(total.sql, total.values);
    lblQtde->setText(QString::number(t.value(0).toLongLong()));
    lblComissao->setText(Fmt::amount(t.value(1).toDouble()));
    lblPremio->setText(Fmt::amount(t.value(2).toDouble()));
}

std::unique_ptr<Report> TfrmRelComissaoAnalitica::criarRelatorio()
{
    auto r = std::make_unique<Report>();
    parametrosPadrao(*r);
    // The broker parameter is the filter's displayed text and the producer parameter is the chosen
    // name, matching the two filters' different defaults.
    r->setParameter(QStringLiteral("CORRETOR"), filtroCorretor->displayText());
    r->setParameter(QStringLiteral("PRODUTOR"), filtroProdutor->currentName());
    r->setParameter(QStringLiteral("QTDE"), lblQtde->text());
    r->setParameter(QStringLiteral("COMISSAO"), lblComissao->text());
    r->setParameter(QStringLiteral("SOMA"), lblPremio->text());
    r->setRows(linhasDaLista());
    // The grouped part of the report runs its own per-line statement with the current filter, next
    // to the list rows already set.
    const Sql::Statement s = CommissionStatements::analiticaRamos(filtro());
    CommissionReport::analitica(*r, linhasDe(s.sql, s.values));
    return r;
}
