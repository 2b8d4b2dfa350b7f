/*
 * Builds the window shared by the paid and pending brokerage commission lists. It adds three
 * filter rows to the filter panel's grid and sets the list columns and a total label. On search,
 * it merges the period with the ticked filters into a BrokerageFilter and runs the list and total
 * statements. Printing copies the filter texts, the total label and the list's rows into a Report
 * and lays it out as the paid or pending list. The paid flag picks the date column, the statements
 * and the layout throughout.
 */
#include "brokeragecommissionwindow.h"
#include "forms/lookupcombo.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/sql.h"
#include "reports/brokeragereport.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

BrokerageCommissionWindow::BrokerageCommissionWindow(bool pagas, QWidget *parent)
    : ReportFilterWindow(parent), m_pagas(pagas)
{
    // The pending window hides the period; the paid window keeps it, with its own captions.
    if (pagas) {
        lblPeriodo->setText(QStringLiteral("Período  Início:"));
        lblPeriodoFinal->setText(QStringLiteral("Final:"));
    } else {
        setPeriodUsed(false);
        setSearchBeforePrinting(false); // prints the list as it stands
    }
    // One filter row per entry: name, captions, the texts shown when nothing is chosen (before and
    // after the tick is cleared), the lookup query, and its key and name fields.
    struct Filtro {
        const char *nome, *caption, *todos, *todosDepois, *sql, *chave, *campo;
    };
    // The order here fixes the order of the rows, which are read back by index below: 0 insurer, 1
    // line, 2 broker.
    static const Filtro filtros[] = {
        {"Seguradora", "Seguradora:", "TODAS AS SEGURADORAS", "TODAS AS SEGURADORAS",
         "select * from cadseguradora order by seguradora", "codseguradora", "seguradora"},
        {"Ramo", "Ramo:", "TODOS OS RAMOS", "TODAS OS RAMOS", "select * from cadramos order by ramo", "codramo", "ramo"},
        {"Corretor", "Corretor:", "TODOS OS CORRETORES", "TODAS OS CORRETORES", "select * from cadcorretor order by corretor",
         "codcorretor", "corretor"},
    };
    // The panel's layout is taken as a grid; each filter uses two grid rows, so the third filter
    // starts at row 4.
    auto *grade = qobject_cast<QGridLayout *>(pnlFiltros->layout());
    int linha = 0;
    QList<ReportFilterRow *> rows;
    for (const Filtro &f : filtros) {
        ReportFilterRow::Config c;
        c.name = QString::fromUtf8(f.nome);
        c.checkCaption = QStringLiteral("Usar Filtro");
        c.choiceCaption = QString::fromUtf8(f.caption);
        c.allText = QString::fromUtf8(f.todos);
        c.allTextAfterUntick = QString::fromUtf8(f.todosDepois);
        c.sql = QString::fromUtf8(f.sql);
        c.keyField = QString::fromUtf8(f.chave);
        c.nameField = QString::fromUtf8(f.campo);
        c.rereadOnMouse = true;
        ReportFilterRow *row = addFilter(c, false);
        // Caption, list and check box; the name of the choice under the list.
        grade->addWidget(row->caption(), linha, 0);
        grade->addWidget(row->list(), linha, 1);
        grade->addWidget(row->check(), linha, 2);
        grade->addWidget(row->display(), linha + 1, 1);
        linha += 2;
        rows << row;
    }
    // An empty stretching column after the check boxes keeps the filter widgets at their natural
    // width on the left.
    grade->setColumnStretch(3, 1);
    pnlFiltros->show();
    filtroSeguradora = rows.at(0);
    filtroRamo = rows.at(1);
    filtroCorretor = rows.at(2);
    // The fourth column shows the payment date for paid rows and the remittance date for pending
    // ones, matching what each list statement selects.
    const QString data = pagas ? QStringLiteral("dtpagamento") : QStringLiteral("dtremessa");
    qryLista->setColumns({{QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 220},
                          {QStringLiteral("corretor"), QStringLiteral("Corretor"), ListModel::Text, 150},
                          {QStringLiteral("vlcomissao"), QStringLiteral("Vl Comissão"), ListModel::Amount, 90},
                          {data, pagas ? QStringLiteral("Pagamento") : QStringLiteral("Remessa"), ListModel::Date, 85},
                          {QStringLiteral("parcela"), QStringLiteral("Parcela"), ListModel::Integer, 55, Qt::AlignRight},
                          {QStringLiteral("apolice"), QStringLiteral("Apólice"), ListModel::Text, 80},
                          {QStringLiteral("codseguros"), QStringLiteral("Cód. Seguros"), ListModel::Integer, 80},
                          {QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 170},
                          {QStringLiteral("ramo"), QStringLiteral("Ramo"), ListModel::Text, 120},
                          {QStringLiteral("dtvencimento"), QStringLiteral("Vencimento"), ListModel::Date, 85},
                          {QStringLiteral("dtgeracao"), QStringLiteral("Geracao"), ListModel::Date, 85}});
    lblTotal = addTotal(QStringLiteral("Total:"), QStringLiteral("lblTotal"));
    resize(1100, 620);
}

// The dates come from the last search stored in m_filtro, while the three codes are read from the
// rows on each call. A call made after the filters change, but before a new search, gets the new
// codes with the old period.
BrokerageFilter BrokerageCommissionWindow::filtro() const
{
    BrokerageFilter f = m_filtro;
    f.seguradora = filtroSeguradora->value();
    f.ramo = filtroRamo->value();
    f.corretor = filtroCorretor->value();
    return f;
}

void BrokerageCommissionWindow::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    m_filtro.d1 = inicio;
    m_filtro.d2 = fim;
    // The period is stored first so that filtro() returns it; the pending statements do not use
    // the dates.
    const BrokerageFilter f = filtro();
    const Sql::Statement lista = m_pagas ? BrokerageStatements::pagasLista(f) : BrokerageStatements::pendentesLista(f);
    qryLista->setQuery(lista.sql, lista.values);
    const Sql::Statement total = m_pagas ? BrokerageStatements::pagasTotal(f) : BrokerageStatements::pendentesTotal(f);
    // The total statement gives one sum row; with no matching rows the sum is null and the label
    // is cleared instead of showing zero.
    const QVariant soma = linhaUnica(total.sql, total.values).value(0);
    lblTotal->setText(soma.isNull() ? QString() : Fmt::amount(soma.toDouble()));
}

// The printed figures come from what the window shows: the filter display texts, the total label
// as formatted, and the list's current rows, with no new query.
std::unique_ptr<Report> BrokerageCommissionWindow::criarRelatorio()
{
    auto r = std::make_unique<Report>();
    parametrosPadrao(*r);
    r->setParameter(QStringLiteral("SEGURADORA"), filtroSeguradora->displayText());
    r->setParameter(QStringLiteral("RAMO"), filtroRamo->displayText());
    r->setParameter(QStringLiteral("CORRETOR"), filtroCorretor->displayText());
    r->setParameter(QStringLiteral("TOTAL"), lblTotal->text());
    r->setRows(linhasDaLista());
    if (m_pagas)
        BrokerageReport::pagas(*r);
    else
        BrokerageReport::pendentes(*r);
    return r;
}
