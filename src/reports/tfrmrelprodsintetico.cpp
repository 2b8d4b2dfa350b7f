/*
 * Builds the synthetic production window. It has four filters (broker, insurer, producer, line), a
 * choice between remittance and cover-start dates, a list per insurer and line with premium, count
 * and share of the total, and two total labels. executarPesquisa stores the period in m_filtro and
 * reads the total row first. It then passes the total into the list statement as the base of each
 * row's share. criarRelatorio builds the printed report from the labels and the list rows, picking
 * one of two layouts by whether the broker filter is on.
 */
#include "tfrmrelprodsintetico.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/widgets.h"
#include "reports/productionreport.h"
#include <QButtonGroup>
#include <QLabel>
#include <QSqlQuery>

TfrmRelProdSintetico::TfrmRelProdSintetico(QWidget *parent) : ReportFilterWindow(parent)
{
    setObjectName(QStringLiteral("frmRelProdSintetico"));
    setWindowTitle(QStringLiteral("Relatório Sintético de Produção"));
    addDateKinds(QStringLiteral("Tipo de datas:"),
                 {QStringLiteral("Data de Remessa"), QStringLiteral("Data de Início da Vigência")});
    filtroCorretor = addFilter({QStringLiteral("Corretor"), QStringLiteral("Usa o Filtro do Corretor?"),
                                QStringLiteral("Selecione o Corretor Desejado:"), QStringLiteral("TODOS OS CORRETORES"),
                                QStringLiteral("select * from cadcorretor order by corretor"), QStringLiteral("codcorretor"),
                                QStringLiteral("corretor")});
    filtroSeguradora = addFilter({QStringLiteral("Seguradora"), QStringLiteral("Usa o Filtro da Seguradora?"),
                                  QStringLiteral("Selecione a Seguradora Desejada::"), QStringLiteral("TODAS AS SEGURADORAS"),
                                  QStringLiteral("select * from cadseguradora order by seguradora"),
                                  QStringLiteral("codseguradora"), QStringLiteral("seguradora"), true});
    filtroProdutor = addFilter({QStringLiteral("Produtor"), QStringLiteral("Usa o Filtro do Produtor?"),
                                QStringLiteral("Selecione o Produtor Desejado:"), QStringLiteral("TODOS OS PRODUTORES"),
                                QStringLiteral("select * from cadfunc where recebecomissao='S' order by nome"),
                                QStringLiteral("codfunc"), QStringLiteral("nome")});
    filtroRamo = addFilter({QStringLiteral("Ramo"), QStringLiteral("Usa o Filtro do Ramo?"),
                            QStringLiteral("Selecione o Ramo Desejado:"), QStringLiteral("TODOS OS RAMOS"),
                            QStringLiteral("select * from cadramos order by RAMO"), QStringLiteral("codramo"),
                            QStringLiteral("ramo"), true});
    // The keys are the result's column names; the quantity column is keyed by the expression text
    // count(*), so the list statement's column must carry that name.
    qryLista->setColumns({{QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 300},
                          {QStringLiteral("ramo"), QStringLiteral("Ramo"), ListModel::Text, 200},
                          {QStringLiteral("premio_liq"), QStringLiteral("Produção"), ListModel::Amount, 110},
                          {QStringLiteral("count(*)"), QStringLiteral("Qtde"), ListModel::Integer, 60, Qt::AlignRight},
                          {QStringLiteral("perc"), QStringLiteral("% Total"), ListModel::Percent3, 90}});
    // Filled only by executarPesquisa, and read back by criarRelatorio as the printed totals.
    lblQtde = addTotal(QStringLiteral("Qtde. de Propóstas:"), QStringLiteral("lblQtde"));
    lblTotal = addTotal(QStringLiteral("Total do Prêmio:"), QStringLiteral("lblTotal"));
    setEmptyWarning(QStringLiteral("Não informações para o período solicitado."));
    resize(900, 600);
    iniciar();
}

ProductionFilter TfrmRelProdSintetico::filtro() const
{
    // Starts from m_filtro, so the period is the last searched one while the filter values are
    // read live at each call.
    ProductionFilter f = m_filtro;
    // dateKind 1 is the second choice, the cover-start date; any other value means remittance
    // date.
    f.inicioVigencia = dateKind() == 1;
    f.corretor = filtroCorretor->value();
    f.seguradora = filtroSeguradora->value();
    f.produtor = filtroProdutor->value();
    f.ramo = filtroRamo->value();
    return f;
}

void TfrmRelProdSintetico::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    m_filtro.d1 = inicio;
    m_filtro.d2 = fim;
    const ProductionFilter f = filtro();
    const Sql::Statement total = ProductionStatements::total(f);
    // The total row: value(0) is the premium sum and value(1) the count, as the labels below read
    // them.
    m_total = linhaUnica(total.sql, total.values);
    // The total is handed to the list statement as the base of the "% Total" column, so the list
    // must be built after the total.
    const Sql::Statement lista = ProductionStatements::lista(f, m_total.value(0));
    qryLista->setQuery(lista.sql, lista.values);
    // An empty period has no total: nothing is shown rather than zeros.
    if (!m_total.value(0).isNull()) {
        lblQtde->setText(QString::number(m_total.value(1).toLongLong()));
        lblTotal->setText(Fmt::amount(m_total.value(0).toDouble()));
    }
}

std::unique_ptr<Report> TfrmRelProdSintetico::criarRelatorio()
{
    auto r = std::make_unique<Report>();
    parametrosPadrao(*r);
    // D1 carries the period text prefixed with the label of the chosen date kind, " Início de
    // Vigência: " or " Remessa: ".
    r->setParameter(QStringLiteral("D1"), (dateKind() == 1 ? QStringLiteral(" Início de Vigência: ")
                                                            : QStringLiteral(" Remessa: "))
                                              + d1->displayText());
    // The totals are taken from the labels, so the report prints what the last search showed.
    r->setParameter(QStringLiteral("QTDE"), lblQtde->text());
    r->setParameter(QStringLiteral("SOMA"), lblTotal->text());
    r->setRows(linhasDaLista());
    // With the broker filter on, the single-broker layout; otherwise a second query gives
    // per-broker totals for the grouped layout.
    if (filtroCorretor->isOn()) {
        r->setParameter(QStringLiteral("CORRETOR"), filtroCorretor->currentName());
        ProductionReport::RvProject1(*r);
    } else {
        r->setParameter(QStringLiteral("CORRETOR"), QStringLiteral("TODOS EM GERAL"));
        // Calls filtro() again, so the per-broker totals use the filters as they stand now with
        // the period of the last search.
        const Sql::Statement s = ProductionStatements::totCorretor(filtro());
        ProductionReport::RvProject2(*r, linhasDe(s.sql, s.values));
    }
    return r;
}
