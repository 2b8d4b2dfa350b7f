/*
 * Lists the paid producer commissions for a period of payment or of remittance, optionally for one
 * producer. The date-kind group, which starts on DtPagamento, sets both the period label's text
 * and filtro()'s porPagamento flag. executarPesquisa stores the period and runs the list and total
 * statements with the same filter. criarRelatorio prints the loaded rows with the producer's name
 * (or the all-producers text) and the total label as parameters.
 */
#include "tfrmrelcomissoespagas.h"
#include "forms/lookupcombo.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "reports/paidcommissionreport.h"
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TfrmRelComissoesPagas::TfrmRelComissoesPagas(QWidget *parent) : ReportFilterWindow(parent)
{
    setObjectName(QStringLiteral("frmRelComissoesPagas"));
    setWindowTitle(QStringLiteral("Relatório de Comissoes Pagas - Produtor"));
    // Payment date is the starting kind, with ids 0 and 1 matching the Datas enum.
    addDateKinds(QStringLiteral("Filtros:"), {QStringLiteral("Dt. Remessa"), QStringLiteral("Dt. Pagamento")}, DtPagamento);
    // A direct connection relabels the period as soon as a kind is clicked.
    connect(dateKinds(), &QButtonGroup::idClicked, this, &TfrmRelComissoesPagas::mostrarTipoDePeriodo,
            Qt::DirectConnection);
    // Called once so the label matches the starting kind before any click.
    mostrarTipoDePeriodo();
    filtroProdutor = addFilter({QStringLiteral("Produtor"), QStringLiteral("Filtrar pelo produtor"),
                                QStringLiteral("Selecione o Produtor Desejado:"), QStringLiteral("TODOS OS PRODUTORES"),
                                QStringLiteral("select * from cadfunc where recebecomissao='S' and ativo='S' order by nome"),
                                QStringLiteral("codfunc"), QStringLiteral("nome"), true});
    qryLista->setColumns({{QStringLiteral("nome"), QStringLiteral("Nome"), ListModel::Text, 180},
                          {QStringLiteral("vlcomissao"), QStringLiteral("Vl. Comissão"), ListModel::Amount, 90},
                          {QStringLiteral("vlbasecomissao"), QStringLiteral("Vl. Base Comissão"), ListModel::Amount, 110},
                          {QStringLiteral("percomiss"), QStringLiteral("% Comiss."), ListModel::Percent, 70},
                          {QStringLiteral("perrcf"), QStringLiteral("% RCF"), ListModel::Percent, 65},
                          {QStringLiteral("perapp"), QStringLiteral("% APP"), ListModel::Percent, 65},
                          {QStringLiteral("per24hs"), QStringLiteral("% 24hs"), ListModel::Percent, 65},
                          {QStringLiteral("dtpagamento"), QStringLiteral("Pagamento"), ListModel::Date, 85, Qt::AlignHCenter},
                          {QStringLiteral("apolice"), QStringLiteral("Apólice"), ListModel::Text, 80},
                          {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 220},
                          {QStringLiteral("codseguros"), QStringLiteral("Cód. Seguros"), ListModel::Integer, 80}});
    lblTotal = addTotal(QStringLiteral("Total Comissão:"), QStringLiteral("lblTotal"));
    resize(1100, 600);
    iniciar();
}

void TfrmRelComissoesPagas::mostrarTipoDePeriodo()
{
    lblPeriodo->setText(dateKind() == DtRemessa ? QStringLiteral("Período de Remessa:")
                                                : QStringLiteral("Período de Pagamento:"));
}

CommissionFilter TfrmRelComissoesPagas::filtro() const
{
    CommissionFilter f = m_filtro;
    // Any kind other than DtRemessa counts as a payment-date period.
    f.porPagamento = dateKind() != DtRemessa;
    f.produtor = filtroProdutor->value();
    return f;
}

void TfrmRelComissoesPagas::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    m_filtro.d1 = inicio;
    m_filtro.d2 = fim;
    const CommissionFilter f = filtro();
    const Sql::Statement lista = CommissionStatements::pagasLista(f);
    qryLista->setQuery(lista.sql, lista.values);
    const Sql::Statement total = CommissionStatements::pagasTotal(f);
    // The total is the first column of the single total row. When that value is missing it reads
    // as 0 and is shown formatted.
    lblTotal->setText(Fmt::amount(linhaUnica(total.sql, total.values).value(0).toDouble()));
}

std::unique_ptr<Report> TfrmRelComissoesPagas::criarRelatorio()
{
    auto r = std::make_unique<Report>();
    parametrosPadrao(*r);
    // With the filter off, the fixed all-producers text is used instead of whatever name the list
    // still shows.
    r->setParameter(QStringLiteral("PRODUTOR"), filtroProdutor->isOn() ? filtroProdutor->currentName()
                                                                       : QStringLiteral("TODOS OS PRODUTORES"));
    r->setParameter(QStringLiteral("TOTAL"), lblTotal->text());
    r->setRows(linhasDaLista());
    PaidCommissionReport::definir(*r);
    return r;
}
