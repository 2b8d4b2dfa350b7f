/*
 * Builds the shared report window: the toolbar row, the filter grid, the result grid and the
 * totals line, and wires searching and printing. Derived constructors add filters, date kinds,
 * totals and toolbar controls, then call iniciar(). iniciar() loads the look-up lists, sets the
 * period and opens the window to change-driven searches through m_opened. btnPesquisarClick()
 * clears the result, reads the period, calls executarPesquisa() and turns each exception into a
 * message. btnImprimirClick() searches again, checks for an empty result and hands
 * criarRelatorio()'s report to the output dialog.
 */
#include "reportfilterwindow.h"
#include "data/session.h"
#include "forms/forms.h"
#include "forms/lookupcombo.h"
#include "platform/dberror.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/report/report.h"
#include "platform/report/reportoutputdialog.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

ReportFilterWindow::ReportFilterWindow(QWidget *parent) : TfrmModelo(parent)
{
    m_barra = new QHBoxLayout(pnlBotoes());
    m_barra->setContentsMargins(6, 3, 6, 3);
    btnPesquisar = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Pesquisar"), QStringLiteral("btnPesquisar"));
    lblPeriodo = new QLabel(QStringLiteral("Período:"), pnlBotoes());
    lblPeriodo->setObjectName(QStringLiteral("lblPeriodo"));
    d1 = new DateEdit(pnlBotoes());
    d1->setObjectName(QStringLiteral("d1"));
    d2 = new DateEdit(pnlBotoes());
    d2->setObjectName(QStringLiteral("d2"));
    lblPeriodo->setBuddy(d1);
    auto *lblA = lblPeriodoFinal = new QLabel(QStringLiteral("a"), pnlBotoes());
    lblA->setObjectName(QStringLiteral("lblPeriodoFinal"));
    lblA->setBuddy(d2);
    for (DateEdit *d : {d1, d2})
        d->setFixedWidth(86);
    btnImprimir = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Imprimir"), QStringLiteral("btnImprimir"));
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    m_barra->addWidget(btnPesquisar);
    m_barra->addSpacing(10);
    m_barra->addWidget(lblPeriodo);
    m_barra->addWidget(d1);
    m_barra->addWidget(lblA);
    m_barra->addWidget(d2);
    m_barra->addSpacing(10);
    m_barra->addWidget(btnImprimir);
    // This is the slot right after Imprimir, before the stretch. The items before it are
    // Pesquisar, a gap, the caption, d1, "a", d2, a gap and Imprimir, so it is 8. addToToolbar()
    // inserts at 8, then 9, and so on, keeping controls in the order added.
    m_toolbarInsert = m_barra->count();
    m_barra->addStretch(1);
    m_barra->addWidget(btnSair);

    m_corpo = new QVBoxLayout(pnlConteudo());
    m_corpo->setContentsMargins(6, 6, 6, 6);
    pnlFiltros = new QWidget(pnlConteudo());
    pnlFiltros->setObjectName(QStringLiteral("pnlFiltros"));
    m_grade = new QGridLayout(pnlFiltros);
    m_grade->setContentsMargins(0, 0, 0, 0);
    // Column 3, the name display, takes the spare width; addFilter() puts the check box, caption
    // and list in columns 0 to 2.
    m_grade->setColumnStretch(3, 1);
    m_corpo->addWidget(pnlFiltros);
    pnlFiltros->hide(); // until a filter is laid out in it

    qryLista = new ListModel(this);
    qryLista->setWholeResult(true);
    grdLista = new QTableView(pnlConteudo());
    grdLista->setObjectName(QStringLiteral("grdLista"));
    ListModel::setupView(grdLista, qryLista);
    m_corpo->addWidget(grdLista, 1);

    pnlTotais = new QWidget(pnlConteudo());
    pnlTotais->setObjectName(QStringLiteral("pnlTotais"));
    m_totais = new QHBoxLayout(pnlTotais);
    m_totais->setContentsMargins(0, 2, 0, 0);
    m_totais->addStretch(1);
    m_corpo->addWidget(pnlTotais);
    pnlTotais->hide(); // until a total is added

    connect(btnPesquisar, &QPushButton::clicked, this, &ReportFilterWindow::btnPesquisarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &ReportFilterWindow::btnImprimirClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
}

ReportFilterWindow::~ReportFilterWindow() = default;

ReportFilterRow *ReportFilterWindow::filter(const QString &name) const
{
    // Linear search by Config::name. With duplicate names the first one added is returned; with no
    // match, nullptr.
    for (ReportFilterRow *f : m_filters)
        if (f->config().name == name)
            return f;
    return nullptr;
}

int ReportFilterWindow::dateKind() const
{
    // Without addDateKinds() there is no group, so the result is -1; checkedId() also gives -1
    // when no button is checked.
    return m_dateKinds ? m_dateKinds->checkedId() : -1;
}

QString ReportFilterWindow::usuario()
{
    return Session::UsuarioLogado();
}

QString ReportFilterWindow::codigoUsuario()
{
    return Session::CodUsuarioLogado();
}

QPair<QDate, QDate> ReportFilterWindow::periodoPadrao() const
{
    // Example: on the 17th of a month the period runs from the 1st of that month to the 17th.
    const QDate hoje = QDate::currentDate();
    return {QDate(hoje.year(), hoje.month(), 1), hoje};
}

void ReportFilterWindow::iniciar(bool pesquisar)
{
    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    for (ReportFilterRow *f : std::as_const(m_filters))
        f->load(); // a failure goes to the window runner's error box: the window does not open
    const QPair<QDate, QDate> periodo = periodoPadrao();
    d1->setDate(periodo.first);
    d2->setDate(periodo.second);
    // Until this is set aoMudarFiltro() does nothing. Ticks or date-kind clicks made while the
    // window is being set up therefore run no search before the lists and period are ready.
    m_opened = true;
    if (pesquisar)
        btnPesquisarClick();
}

ReportFilterRow *ReportFilterWindow::addFilter(const ReportFilterRow::Config &config, bool layOut)
{
    // The row's widgets are parented to pnlFiltros even when layOut is false, in which case the
    // window places them itself.
    auto *f = new ReportFilterRow(config, pnlFiltros);
    m_filters.append(f);
    if (layOut) {
        // Each laid-out filter takes a new row at the bottom of the grid. A filter without a check
        // box leaves column 0 of its row empty.
        const int row = m_grade->rowCount();
        if (f->check())
            m_grade->addWidget(f->check(), row, 0);
        m_grade->addWidget(f->caption(), row, 1);
        m_grade->addWidget(f->list(), row, 2);
        m_grade->addWidget(f->display(), row, 3);
        // The panel, hidden at construction, appears once the first filter is laid out in it.
        pnlFiltros->show();
    }
    connect(f, &ReportFilterRow::changed, this, &ReportFilterWindow::aoMudarFiltro);
    return f;
}

QButtonGroup *ReportFilterWindow::addDateKinds(const QString &caption, const QStringList &items, int checked)
{
    auto *label = new QLabel(caption, pnlBotoes());
    label->setObjectName(QStringLiteral("lblTipoDatas"));
    m_dateKinds = new QButtonGroup(this);
    m_dateKinds->setObjectName(QStringLiteral("rgTipoDatas"));
    // The caption and buttons go just before Imprimir, then a 10-pixel gap, which shifts Imprimir.
    // On the default toolbar with two items: the caption goes at 7, the buttons at 8 and 9, the
    // gap at 10 and Imprimir at 11, so m_toolbarInsert becomes 12.
    int at = m_barra->indexOf(btnImprimir);
    m_barra->insertWidget(at++, label);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), pnlBotoes());
        b->setObjectName(QStringLiteral("rbTipoDatas%1").arg(i));
        // Button ids are the item indexes, so dateKind() returns the position of the chosen item
        // in items.
        m_dateKinds->addButton(b, i);
        m_barra->insertWidget(at++, b);
        if (i == 0)
            label->setBuddy(b);
    }
    m_barra->insertSpacing(at, 10);
    m_toolbarInsert = m_barra->indexOf(btnImprimir) + 1;
    // A checked id outside the items finds no button, leaving none checked and dateKind() at -1.
    if (QAbstractButton *b = m_dateKinds->button(checked))
        b->setChecked(true);
    // idClicked comes only from clicks, not from the setChecked() above, so the initial choice
    // runs no search.
    connect(m_dateKinds, &QButtonGroup::idClicked, this, &ReportFilterWindow::aoMudarFiltro);
    return m_dateKinds;
}

void ReportFilterWindow::setPeriodUsed(bool used)
{
    // btnPesquisarClick() reads the dates only while this is true; otherwise it passes invalid
    // dates.
    m_periodUsed = used;
    for (QWidget *w : {static_cast<QWidget *>(lblPeriodo), static_cast<QWidget *>(lblPeriodoFinal),
                       static_cast<QWidget *>(d1), static_cast<QWidget *>(d2)})
        w->setVisible(used);
}

void ReportFilterWindow::addToToolbar(QWidget *w)
{
    w->setParent(pnlBotoes());
    m_barra->insertWidget(m_toolbarInsert++, w);
}

QLabel *ReportFilterWindow::addTotal(const QString &caption, const QString &name)
{
    auto *label = new QLabel(caption, pnlTotais);
    auto *value = new QLabel(pnlTotais);
    value->setObjectName(name);
    value->setMinimumWidth(90);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    label->setBuddy(value);
    // Each total adds a 12-pixel gap, its caption and its value after the leading stretch, so the
    // totals gather at the right.
    m_totais->addSpacing(12);
    m_totais->addWidget(label);
    m_totais->addWidget(value);
    // Kept so limparResultado() can blank every value between searches.
    m_totalLabels.append(value);
    pnlTotais->show();
    return value;
}

void ReportFilterWindow::aoMudarFiltro()
{
    if (m_opened && m_searchOnChange)
        btnPesquisarClick();
}

void ReportFilterWindow::limparResultado()
{
    qryLista->clear();
    for (QLabel *l : std::as_const(m_totalLabels))
        l->clear();
}

bool ReportFilterWindow::btnPesquisarClick()
{
    // Cleared first so a stopped search never leaves the previous result on screen.
    limparResultado();
    try {
        // Forms::periodDate throws ConversionError for a date it rejects; that error is caught
        // below, before executarPesquisa() runs.
        const QDate inicio = m_periodUsed ? Forms::periodDate(d1, QStringLiteral("inicial")) : QDate();
        const QDate fim = m_periodUsed ? Forms::periodDate(d2, QStringLiteral("final")) : QDate();
        executarPesquisa(inicio, fim);
    } catch (const ConversionError &e) {
        // Cleared again because executarPesquisa() may have filled part of the list or totals
        // before it threw.
        limparResultado();
        Msg::warning(this, e.message());
        return false;
    } catch (const DbError &e) {
        limparResultado();
        Msg::dbError(this, e);
        return false;
    } catch (const std::exception &e) {
        limparResultado();
        Msg::exception(this, e);
        return false;
    }
    // Makes the first row current after a search that found rows.
    if (qryLista->rowCount() > 0)
        grdLista->setCurrentIndex(qryLista->index(0, 0));
    return true;
}

void ReportFilterWindow::btnImprimirClick()
{
    // Searching again makes the printout follow the current filters and period; a stopped search
    // stops printing too.
    if (m_searchBeforePrinting && !btnPesquisarClick())
        return;
    // With no empty warning set, an empty list still goes on to criarRelatorio().
    if (!m_emptyWarning.isEmpty() && qryLista->rowCount() == 0) {
        Msg::warning(this, m_emptyWarning);
        return;
    }
    std::unique_ptr<Report> report;
    try {
        report = criarRelatorio();
    } catch (const DbError &e) {
        Msg::dbError(this, e);
        return;
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    // A null report, as the default criarRelatorio() gives, prints nothing and shows no message.
    if (report)
        ReportOutputDialog::run(this, *report);
}

std::unique_ptr<Report> ReportFilterWindow::criarRelatorio()
{
    return nullptr;
}

void ReportFilterWindow::parametrosPadrao(Report &report) const
{
    // D1 and D2 get the fields' displayed texts rather than QDate values.
    report.setParameter(QStringLiteral("D1"), d1->displayText());
    report.setParameter(QStringLiteral("D2"), d2->displayText());
    report.setParameter(QStringLiteral("USUARIO"), usuario());
}

std::shared_ptr<const ReportTable> ReportFilterWindow::linhasDaLista() const
{
    return std::make_shared<const ReportTable>(qryLista->fieldNames(), qryLista->rows());
}

QVariantList ReportFilterWindow::linhaUnica(const QString &sql, const QVariantList &values)
{
    // Only the first row is read. An empty result gives an empty list, and any later rows are
    // ignored.
    QSqlQuery q = Sql::exec(sql, values, QStringLiteral("Lendo os totais"));
    QVariantList row;
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
    return row;
}

std::shared_ptr<const ReportTable> ReportFilterWindow::linhasDe(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = Sql::exec(sql, values, QStringLiteral("Lendo o relatório"));
    // Every row of the executed query is read into one shared, read-only table.
    return std::make_shared<const ReportTable>(ReportTable::read(*ReportRows::fromQuery(q)));
}
