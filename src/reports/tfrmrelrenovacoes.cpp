/*
 * Builds the renewals-due window. It lists the policies whose cover ends between the chosen dates,
 * filtered by insurer, line, producer and, optionally, only those not renewed, with totals for
 * count, renewed count and net premium. The default period runs from today to thirty days ahead,
 * taken from the system services clock. filtro() combines the searched period with today and the
 * live filter values. executarPesquisa loads the list and sums it row by row into the three
 * labels, which criarRelatorio copies into the printed report with a text of the active filters. A
 * double click or Enter hands the row's policy code to the policy window, opened by name.
 */
#include "tfrmrelrenovacoes.h"
#include "forms/forms.h"
#include "forms/windowrunner.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/report/report.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include "reports/renewalreport.h"
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QSqlRecord>
#include <QTableView>
#include <stdexcept>

namespace {

// The policy window, as the main menu names it.
const QString kJanelaSeguros = QStringLiteral("OpSeguros");
// The renovada value of a renewed policy; both the grey rows and the renewed count compare against
// it exactly.
const QString kSim = QStringLiteral("Sim");

}

TfrmRelRenovacoes::TfrmRelRenovacoes(QWidget *parent) : ReportFilterWindow(parent)
{
    setObjectName(QStringLiteral("frmRelRenovacoes"));
    setWindowTitle(QStringLiteral("Renovações a Vencer"));
    lblPeriodo->setText(QStringLiteral("Fim de vigência:"));
    chkSomenteNaoRenovadas = new QCheckBox(QStringLiteral("Somente não renovadas"));
    chkSomenteNaoRenovadas->setObjectName(QStringLiteral("chkSomenteNaoRenovadas"));
    addToToolbar(chkSomenteNaoRenovadas);
    // A toggle calls aoMudarFiltro; the box's state itself is read by filtro() at each search.
    connect(chkSomenteNaoRenovadas, &QCheckBox::toggled, this, &TfrmRelRenovacoes::aoMudarFiltro);

    filtroSeguradora = addFilter({QStringLiteral("Seguradora"), QStringLiteral("Usa o Filtro da Seguradora?"),
                                  QStringLiteral("Selecione a Seguradora Desejada:"), QStringLiteral("TODAS AS SEGURADORAS"),
                                  QStringLiteral("select * from cadseguradora order by seguradora"),
                                  QStringLiteral("codseguradora"), QStringLiteral("seguradora"), true});
    filtroRamo = addFilter({QStringLiteral("Ramo"), QStringLiteral("Usa o Filtro do Ramo?"),
                            QStringLiteral("Selecione o Ramo Desejado:"), QStringLiteral("TODOS OS RAMOS"),
                            QStringLiteral("select * from cadramos order by ramo"), QStringLiteral("codramo"),
                            QStringLiteral("ramo"), true});
    filtroProdutor = addFilter({QStringLiteral("Produtor"), QStringLiteral("Usa o Filtro do Produtor?"),
                                QStringLiteral("Selecione o Produtor Desejado:"), QStringLiteral("TODOS OS PRODUTORES"),
                                QStringLiteral("select * from cadfunc where recebecomissao='S' order by nome"),
                                QStringLiteral("codfunc"), QStringLiteral("nome")});

    // The double click reads codseguros from the row even though no column shows it, so the list
    // statement's result must keep that field.
    qryLista->setColumns({{QStringLiteral("fimvigencia"), QStringLiteral("Fim Vigência"), ListModel::Date, 90},
                          {QStringLiteral("dias"), QStringLiteral("Dias"), ListModel::Integer, 45, Qt::AlignRight},
                          {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 230},
                          {QStringLiteral("telefones"), QStringLiteral("Telefones"), ListModel::Text, 200},
                          {QStringLiteral("seguradora"), QStringLiteral("Seguradora"), ListModel::Text, 150},
                          {QStringLiteral("ramo"), QStringLiteral("Ramo"), ListModel::Text, 110},
                          {QStringLiteral("apolice"), QStringLiteral("Apólice"), ListModel::Integer, 80, Qt::AlignRight},
                          {QStringLiteral("premio_liq_total"), QStringLiteral("Prêmio Líquido"), ListModel::Amount, 100},
                          {QStringLiteral("produtor"), QStringLiteral("Produtor 1"), ListModel::Text, 150},
                          {QStringLiteral("renovada"), QStringLiteral("Renovada"), ListModel::Text, 70}});
    // The policies already renewed stand apart in grey.
    qryLista->setRowColours([](const QSqlRecord &row) {
        ListModel::Colours c;
        // Only the exact text "Sim" greys a row; any other value, empty included, keeps the
        // default colours.
        if (row.value(QStringLiteral("renovada")).toString() == kSim)
            c.foreground = QColor(128, 128, 128);
        return c;
    });
    connect(grdLista, &QTableView::doubleClicked, this, [this] { grdListaDblClick(); });
    // Enter on the grid does the same as a double click.
    Forms::enterOpens(grdLista, [this] { grdListaDblClick(); });

    lblQtde = addTotal(QStringLiteral("Qtde. de Apólices:"), QStringLiteral("lblQtde"));
    lblRenovadas = addTotal(QStringLiteral("Já renovadas:"), QStringLiteral("lblRenovadas"));
    lblTotal = addTotal(QStringLiteral("Total do Prêmio Líquido:"), QStringLiteral("lblTotal"));
    setEmptyWarning(QStringLiteral("Nenhuma apólice vence no período solicitado."));
    resize(1280, 640);
    iniciar();
}

QDate TfrmRelRenovacoes::hoje()
{
    // Today comes from SystemServices, so the default period and the filter use the same date
    // source.
    return SystemServices::instance().now().date();
}

QPair<QDate, QDate> TfrmRelRenovacoes::periodoPadrao() const
{
    const QDate d = hoje();
    // addDays(30) with both ends included gives 31 calendar days, today being the first.
    return {d, d.addDays(30)};
}

RenewalFilter TfrmRelRenovacoes::filtro() const
{
    RenewalFilter f = m_filtro;
    // Today is read afresh at each call rather than kept in m_filtro with the period.
    f.hoje = hoje();
    f.seguradora = filtroSeguradora->value();
    f.ramo = filtroRamo->value();
    f.produtor = filtroProdutor->value();
    f.somenteNaoRenovadas = chkSomenteNaoRenovadas->isChecked();
    return f;
}

void TfrmRelRenovacoes::executarPesquisa(const QDate &inicio, const QDate &fim)
{
    m_filtro.d1 = inicio;
    m_filtro.d2 = fim;
    const Sql::Statement s = RenewalStatements::lista(filtro());
    qryLista->setQuery(s.sql, s.values);
    // The totals walk the list as shown (the whole result is loaded).
    double soma = 0;
    int renovadas = 0;
    const int linhas = qryLista->rowCount();
    // For example, three rows of 100, 200 and 50 with one "Sim" give 3 policies, 1 renewed and a
    // total of 350.
    for (int r = 0; r < linhas; ++r) {
        soma += qryLista->value(r, QStringLiteral("premio_liq_total")).toDouble();
        if (qryLista->value(r, QStringLiteral("renovada")).toString() == kSim)
            ++renovadas;
    }
    lblQtde->setText(QString::number(linhas));
    lblRenovadas->setText(QString::number(renovadas));
    lblTotal->setText(Fmt::amount(soma));
}

std::unique_ptr<Report> TfrmRelRenovacoes::criarRelatorio()
{
    auto r = std::make_unique<Report>();
    parametrosPadrao(*r);
    QStringList filtros;
    // Only the filters that are on are listed, each as its configured name and chosen item, e.g.
    // "Ramo: " followed by the chosen line.
    for (const ReportFilterRow *f : {filtroSeguradora, filtroRamo, filtroProdutor})
        if (f->isOn())
            filtros << f->config().name + QStringLiteral(": ") + f->currentName();
    if (chkSomenteNaoRenovadas->isChecked())
        filtros << chkSomenteNaoRenovadas->text();
    // With nothing on, the fixed text stands in for an empty list; otherwise the items are joined
    // with " - ".
    r->setParameter(QStringLiteral("FILTROS"), filtros.isEmpty() ? QStringLiteral("Todas as apólices")
                                                                 : filtros.join(QStringLiteral(" - ")));
    r->setParameter(QStringLiteral("QTDE"), lblQtde->text());
    r->setParameter(QStringLiteral("RENOVADAS"), lblRenovadas->text());
    r->setParameter(QStringLiteral("SOMA"), lblTotal->text());
    r->setRows(linhasDaLista());
    RenewalReport::definir(*r);
    return r;
}

void TfrmRelRenovacoes::grdListaDblClick()
{
    const QModelIndex atual = grdLista->currentIndex();
    // No current row, as in an empty list, does nothing.
    if (!atual.isValid())
        return;
    const QVariant codigo = qryLista->value(atual.row(), QStringLiteral("codseguros"));
    const WindowRunner::Factory fabrica = WindowRunner::factory(kJanelaSeguros);
    // An unregistered window name gives the not-available message, before the rights are even
    // checked.
    if (!fabrica) {
        Msg::notAvailable(this);
        return;
    }
    // The user's rights for the policy window are checked before it is built.
    if (!WindowRunner::allowed(kJanelaSeguros)) {
        Msg::warning(this, QStringLiteral("O seu perfil não dá acesso ao Cadastro de Seguros."));
        return;
    }
    // The policy code is captured by value, so the factory call does not depend on the grid row
    // still being there.
    WindowRunner::run(this, [fabrica, codigo](QWidget *owner) {
        QDialog *janela = fabrica(owner);
        // The window is asked by name, through Qt's meta-object system, to select the policy; if
        // it has no invokable escolherSeguro taking a QVariant, it is deleted before throwing so
        // it does not leak.
        if (!QMetaObject::invokeMethod(janela, "escolherSeguro", Q_ARG(QVariant, codigo))) {
            delete janela;
            throw std::logic_error("A janela de seguros não sabe mostrar uma apólice escolhida.");
        }
        return janela;
    });
}
