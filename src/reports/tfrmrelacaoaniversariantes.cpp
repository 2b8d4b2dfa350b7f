/*
 * Lists the clients whose birthday day and month fall between two dates, optionally only those of
 * one producer, with a details page for the current client. executarPesquisa reads only the day
 * and month of the two period fields through diaMes, builds the statement from
 * BirthdayStatements::lista and the producer filter, and loads it into qryLista. A model reset or
 * a change of current row refills the read-only detail fields through mostrarDetalhes. Anterior
 * and Próximo move the current row one step, and criarRelatorio prints the loaded rows with the
 * producer filter's text as a parameter.
 */
#include "tfrmrelacaoaniversariantes.h"
#include "forms/forms.h"
#include "forms/lookupcombo.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/report/report.h"
#include "platform/widgets.h"
#include "reports/birthdayreport.h"
#include "reports/birthdaystatements.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Day and month of a period field; a blank or impossible one stops the search with a clear message.
int diaMes(const DateEdit *edit, const QString &qual)
{
    // monthDay signals a blank or impossible day and month by returning 0, and that is the only
    // case treated as an error.
    const int md = BirthdayStatements::monthDay(edit->displayText());
    // The error repeats the field's text with underscores turned into spaces, and the search stops
    // before the list is touched.
    if (md == 0)
        throw ConversionError(QStringLiteral("O dia ou o mês da data %1 do período (%2) não é válido.")
                                  .arg(qual, edit->displayText().replace(QLatin1Char('_'), QLatin1Char(' '))));
    return md;
}

}

TfrmRelacaoAniversariantes::TfrmRelacaoAniversariantes(QWidget *parent) : ReportFilterWindow(parent)
{
    setObjectName(QStringLiteral("frmRelacaoAniversariantes"));
    setWindowTitle(QStringLiteral("Relação de Aniversariantes"));
    // The period is read here: the year of its fields does not count.
    setPeriodUsed(false);

    // Toolbar: "Anterior", "Próximo", "Imprimir" and, at the right, "Sair".
    btnAnterior = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Anterior"), QStringLiteral("btnAnterior"));
    // Anterior and Próximo go to positions 0 and 1, so they come before the toolbar's other
    // buttons.
    btnProximo = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Próximo"), QStringLiteral("btnProximo"));
    barra()->insertWidget(0, btnAnterior);
    barra()->insertWidget(1, btnProximo);

    PageControl1 = new QTabWidget(pnlConteudo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsDetalhes = new QWidget;
    tsDetalhes->setObjectName(QStringLiteral("tsDetalhes"));
    tsListagem = new QWidget;
    tsListagem->setObjectName(QStringLiteral("tsListagem"));
    PageControl1->addTab(tsDetalhes, QStringLiteral("Detalhes"));
    PageControl1->addTab(tsListagem, QStringLiteral("Listagem"));
    // The tabs go first in the body and take all the spare height (stretch 1).
    corpo()->insertWidget(0, PageControl1, 1);

    // Listagem: Pesquisar, the period, the producer filter, the grid.
    auto *listagem = new QVBoxLayout(tsListagem);
    auto *periodo = new QHBoxLayout;
    lblPeriodo->setText(QStringLiteral("Digite o período de datas de aniversário:"));
    lblPeriodoFinal->setText(QStringLiteral("a"));
    periodo->addWidget(btnPesquisar);
    periodo->addSpacing(10);
    // The base window's period widgets are moved into this row on the Listagem page, and each one
    // is shown explicitly.
    for (QWidget *w : {static_cast<QWidget *>(lblPeriodo), static_cast<QWidget *>(d1),
                       static_cast<QWidget *>(lblPeriodoFinal), static_cast<QWidget *>(d2)}) {
        periodo->addWidget(w);
        w->show();
    }
    periodo->addStretch(1);
    listagem->addLayout(periodo);

    filtroProdutor = addFilter({QStringLiteral("Produtor"), QStringLiteral("Usar o Filtro ao lado"),
                                QStringLiteral("Selecione o Produtor Responsável:"), QStringLiteral("TODOS OS PRODUTORES"),
                                QStringLiteral("select * from cadfunc order by nome"), QStringLiteral("codfunc"),
                                QStringLiteral("nome"), true},
                               false);
    auto *produtor = new QGridLayout;
    produtor->addWidget(filtroProdutor->caption(), 0, 0);
    produtor->addWidget(filtroProdutor->list(), 1, 0);
    produtor->addWidget(filtroProdutor->check(), 1, 1);
    produtor->addWidget(filtroProdutor->display(), 2, 0, 1, 2);
    produtor->setColumnStretch(2, 1);
    // The filter's four widgets are reparented to the Listagem page so that they live there rather
    // than wherever addFilter put them.
    for (QWidget *w : {static_cast<QWidget *>(filtroProdutor->caption()), static_cast<QWidget *>(filtroProdutor->list()),
                       static_cast<QWidget *>(filtroProdutor->check()), static_cast<QWidget *>(filtroProdutor->display())})
        w->setParent(tsListagem);
    filtroProdutor->display()->setStyleSheet(QStringLiteral("color: maroon;"));
    listagem->addLayout(produtor);
    listagem->addWidget(grdLista, 1);

    // The "codcli" and "cliente" column names are also keys of `detalhes`, so the first two detail
    // fields read the same columns as the grid.
    qryLista->setColumns({{QStringLiteral("codcli"), QStringLiteral("Código"), ListModel::Integer, 70},
                          {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 420}});
    // The first, third, ... row in white on grey, the others in black on white.
    qryLista->setRowColoursByNumber([](int row) {
        return row % 2 == 0 ? ListModel::Colours{QColor(Qt::gray), QColor(Qt::white)}
                            : ListModel::Colours{QColor(Qt::white), QColor(Qt::black)};
    });
    // Double-clicking a row opens the Detalhes tab. The current row is already that row, so the
    // fields show it.
    connect(grdLista, &QTableView::doubleClicked, this, [this] { PageControl1->setCurrentWidget(tsDetalhes); });
    // Both signals refill the details: moving through the grid shows the new row, and a new search
    // shows its current row or clears the fields.
    connect(grdLista->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmRelacaoAniversariantes::mostrarDetalhes);
    connect(qryLista, &QAbstractItemModel::modelReset, this, &TfrmRelacaoAniversariantes::mostrarDetalhes);

    // Detalhes: the current client, display only.
    auto *form = new QFormLayout(tsDetalhes);
    const QList<QPair<QString, QString>> campos = {
        {QStringLiteral("Código:"), QStringLiteral("codcli")},       {QStringLiteral("Cliente:"), QStringLiteral("cliente")},
        {QStringLiteral("Endereço:"), QStringLiteral("endereco")},   {QStringLiteral("Bairro:"), QStringLiteral("bairro")},
        {QStringLiteral("Cidade:"), QStringLiteral("cidade")},       {QStringLiteral("UF"), QStringLiteral("uf")},
        {QStringLiteral("Cep:"), QStringLiteral("cep")},             {QStringLiteral("Telefone1:"), QStringLiteral("tel1")},
        {QStringLiteral("Telefone2:"), QStringLiteral("tel2")},      {QStringLiteral("Telefone3:"), QStringLiteral("tel3")},
        {QStringLiteral("Dt.Cadastro:"), QStringLiteral("dtcadastro")},
        {QStringLiteral("Dt.Nascimento:"), QStringLiteral("dtnascimento")}};
    for (const auto &c : campos) {
        auto *e = new QLineEdit(tsDetalhes);
        e->setObjectName(QStringLiteral("edt_") + c.second);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        form->addRow(c.first, e);
        // Each field is stored under its column name, and mostrarDetalhes uses that name to read
        // the row's value.
        detalhes.insert(c.second, e);
    }

    connect(btnAnterior, &QPushButton::clicked, this, &TfrmRelacaoAniversariantes::btnAnteriorClick);
    connect(btnProximo, &QPushButton::clicked, this, &TfrmRelacaoAniversariantes::btnProximoClick);
    // The window opens on the list, since the details are empty until there is a current row.
    PageControl1->setCurrentWidget(tsListagem);
    resize(760, 560);
    // iniciar runs last, once every widget and connection exists.
    iniciar();
}

// The dates the base passes are ignored, and the period comes from the fields' day and month. If
// either one is invalid, diaMes throws and the previous list stays.
void TfrmRelacaoAniversariantes::executarPesquisa(const QDate &, const QDate &)
{
    const int inicio = diaMes(d1, QStringLiteral("inicial"));
    const int fim = diaMes(d2, QStringLiteral("final"));
    const Sql::Statement s = BirthdayStatements::lista(inicio, fim, filtroProdutor->value());
    qryLista->setQuery(s.sql, s.values);
}

void TfrmRelacaoAniversariantes::btnAnteriorClick()
{
    const int row = grdLista->currentIndex().row();
    // With no current row the index is -1, so Anterior does nothing. On row 0 it also stays put.
    if (row > 0)
        grdLista->setCurrentIndex(qryLista->index(row - 1, 0));
}

void TfrmRelacaoAniversariantes::btnProximoClick()
{
    const int row = grdLista->currentIndex().row();
    // With no current row (-1) and at least one row, Próximo goes to row 0. On the last row it
    // stays put.
    if (row + 1 < qryLista->rowCount())
        grdLista->setCurrentIndex(qryLista->index(row + 1, 0));
}

void TfrmRelacaoAniversariantes::mostrarDetalhes()
{
    const int row = grdLista->currentIndex().row();
    for (auto it = detalhes.cbegin(); it != detalhes.cend(); ++it) {
        // A row outside the model (for example -1 after an empty search) gives an empty value,
        // which clears every field.
        const QVariant v = row >= 0 && row < qryLista->rowCount() ? qryLista->value(row, it.key()) : QVariant();
        // Date columns are formatted with Fmt::date, and every other value shows its plain text.
        it.value()->setText(v.metaType().id() == QMetaType::QDate ? Fmt::date(v.toDate()) : v.toString());
    }
}

std::unique_ptr<Report> TfrmRelacaoAniversariantes::criarRelatorio()
{
    auto r = std::make_unique<Report>();
    parametrosPadrao(*r);
    // The report shows the producer filter's displayed text.
    r->setParameter(QStringLiteral("PRODUTOR"), filtroProdutor->displayText());
    r->setRows(linhasDaLista());
    BirthdayReport::definir(*r);
    return r;
}
