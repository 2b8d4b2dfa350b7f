/*
 * Builds the "Listagem" page: a search box with a filter radio group, the policies found in
 * qryLista, and a status panel. Every change of the search text reruns the query through
 * atualizar. Choosing a filter changes only the label. The grid's context menu writes a new status
 * to cadseguros for the current row, refreshes the list and keeps the same policy current where it
 * can. A double click or Enter on a valid row emits policyChosen with its codseguros, and a click
 * shows the row's status in the panel.
 */
#include "policylist.h"
#include "forms/forms.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace {

ListModel::Colours coresDoStatus(const QSqlRecord &row)
{
    const QString status = row.value(QStringLiteral("status")).toString();
    if (status == QLatin1String("P"))
        return {QColor(Qt::yellow), QColor(Qt::black)};
    if (status == QLatin1String("E"))
        return {QColor(Qt::blue), QColor(Qt::white)};
    if (status == QLatin1String("C"))
        return {QColor(Qt::red), QColor(Qt::white)};
    if (status == QLatin1String("I"))
        return {QColor(Qt::black), QColor(Qt::white)};
    return {};
}

}

PolicyList::PolicyList(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsListagem"));
    edtPesquisa = Forms::named(new UpperLineEdit(this), "edtPesquisa");
    // The label is built from m_filtro's member initialiser, which has run before the constructor
    // body.
    lblPesquisa = Forms::label(PolicyListQuery::label(m_filtro), edtPesquisa, this);
    lblPesquisa->setObjectName(QStringLiteral("lblPesquisa"));

    rgFiltro = Forms::named(new QGroupBox(QStringLiteral("Filtro:"), this), "rgFiltro");
    grpFiltro = new QButtonGroup(rgFiltro);
    auto *filtros = new QGridLayout(rgFiltro);
    filtros->setContentsMargins(8, 2, 8, 2);
    filtros->setVerticalSpacing(2);
    const QStringList captions = PolicyListQuery::filterCaptions();
    // Three columns, filled down each column.
    const int linhas = (captions.size() + 2) / 3;
    for (int i = 0; i < captions.size(); ++i) {
        auto *rb = new QRadioButton(captions.at(i), rgFiltro);
        rb->setObjectName(QStringLiteral("rbFiltro%1").arg(i));
        // The button id is the caption's index and is cast back to a Filter on click, so
        // filterCaptions' order is taken as the enum's order.
        grpFiltro->addButton(rb, i);
        filtros->addWidget(rb, i % linhas, i / linhas);
    }
    // Checked to match m_filtro's initial value. setChecked does not emit idClicked, so no filter
    // change runs.
    grpFiltro->button(PolicyListQuery::NomeCliente)->setChecked(true);

    qryLista = new ListModel(this);
    qryLista->setObjectName(QStringLiteral("qryLista"));
    qryLista->setColumns({{QStringLiteral("dtcadastro"), QStringLiteral("Data"), ListModel::Date, 80},
                          {QStringLiteral("proposta"), QStringLiteral("Proposta"), ListModel::Text, 90},
                          {QStringLiteral("apolice"), QStringLiteral("Apólice"), ListModel::Integer, 80},
                          {QStringLiteral("cliente"), QStringLiteral("Cliente"), ListModel::Text, 250},
                          {QStringLiteral("cnpj"), QStringLiteral("CNPJ"), ListModel::Text, 130},
                          {QStringLiteral("cpf"), QStringLiteral("CPF"), ListModel::Text, 105},
                          {QStringLiteral("placa"), QStringLiteral("Placa"), ListModel::Text, 75},
                          {QStringLiteral("chassi"), QStringLiteral("Chassi"), ListModel::Text, 150}});
    qryLista->setRowColours(coresDoStatus);
    DBGrid1 = Forms::named(new QTableView(this), "DBGrid1");
    ListModel::setupView(DBGrid1, qryLista);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);

    pnlStatus = Forms::named(new QLabel(this), "pnlStatus");
    pnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlStatus->setAlignment(Qt::AlignCenter);
    pnlStatus->setMinimumHeight(26);
    QFont negrito = pnlStatus->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    pnlStatus->setFont(negrito);

    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    auto *pesquisa = new QVBoxLayout;
    pesquisa->addStretch(1);
    pesquisa->addWidget(lblPesquisa);
    pesquisa->addWidget(edtPesquisa);
    topo->addLayout(pesquisa, 1);
    topo->addSpacing(12);
    topo->addWidget(rgFiltro);
    v->addLayout(topo);
    v->addWidget(DBGrid1, 1);
    v->addWidget(pnlStatus);

    // Every keystroke reruns the query. The constructor itself runs none, so the list stays empty
    // until the text first changes or pesquisar is called.
    connect(edtPesquisa, &QLineEdit::textChanged, this, &PolicyList::atualizar);
    connect(grpFiltro, &QButtonGroup::idClicked, this, [this](int id) { setFiltro(PolicyListQuery::Filter(id)); });
    // A click on an empty grid area leaves no valid current index and emits nothing.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] {
        if (DBGrid1->currentIndex().isValid())
            emit policyChosen(codigoAtual());
    });
    Forms::enterOpens(DBGrid1, [this] {
        if (DBGrid1->currentIndex().isValid())
            emit policyChosen(codigoAtual());
    });
    connect(DBGrid1, &QTableView::clicked, this, &PolicyList::mostrarStatus);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        const struct {
            const char *texto;
            const char *status;
        } comandos[] = {{"Pendente", "P"}, {"Emitido", "E"}, {"Inadimplente", "I"}, {"Cancelado", "C"}};
        for (const auto &c : comandos) {
            const QString status = QLatin1String(c.status);
            menu.addAction(QString::fromUtf8(c.texto), this, [this, status] { setStatus(status); });
        }
        menu.exec(DBGrid1->viewport()->mapToGlobal(pos));
    });
}

void PolicyList::setFiltro(PolicyListQuery::Filter filtro)
{
    m_filtro = filtro;
    // The check is set only when needed, for calls not caused by a click. A filter with no button
    // is skipped.
    if (QAbstractButton *rb = grpFiltro->button(filtro); rb && !rb->isChecked())
        rb->setChecked(true);
    lblPesquisa->setText(PolicyListQuery::label(filtro));
}

void PolicyList::pesquisar()
{
    // The query's SQL and its bound values come from PolicyListQuery, with the search text as
    // typed.
    const ListQuery q = PolicyListQuery::build(m_filtro, edtPesquisa->text());
    qryLista->setQuery(q.sql(), q.values);
}

void PolicyList::atualizar()
{
    try {
        pesquisar();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

QVariant PolicyList::codigoAtual() const
{
    const QModelIndex atual = DBGrid1->currentIndex();
    // The row bound guards a current index left beyond the model after it shrank.
    if (!atual.isValid() || atual.row() >= qryLista->rowCount())
        return QVariant();
    return qryLista->value(atual.row(), QStringLiteral("codseguros"));
}

void PolicyList::setStatus(const QString &status)
{
    const QVariant codigo = codigoAtual();
    if (codigo.isNull())
        return;
    // The row is taken before refresh, which may change the model's rows.
    const int linha = DBGrid1->currentIndex().row();
    try {
        Sql::exec(QStringLiteral("update cadseguros set status = ? where codseguros = ?"), {status, codigo},
                  QStringLiteral("Mudando a situação do seguro"));
        qryLista->refresh();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        // On failure the message is shown and the current row is left as it was.
        return;
    }
    // The same policy stays current when the list still holds it.
    int nova = qryLista->findRow(QStringLiteral("codseguros"), codigo);
    // For example, with 5 rows and row 4 current, a policy that no longer matches the filter
    // leaves 4 rows, so row min(4, 3) = 3 becomes current. An empty list gives -1, and no row is
    // set.
    if (nova < 0)
        nova = qMin(linha, qryLista->rowCount() - 1);
    if (nova >= 0)
        DBGrid1->setCurrentIndex(qryLista->index(nova, qMax(0, DBGrid1->currentIndex().column())));
    DBGrid1->viewport()->update();
}

void PolicyList::mostrarStatus()
{
    const QModelIndex atual = DBGrid1->currentIndex();
    if (!atual.isValid())
        return;
    // Each known letter sets the panel's text and its text colour through a style sheet. Any other
    // status clears the text.
    const QString status = qryLista->value(atual.row(), QStringLiteral("status")).toString();
    struct Texto {
        const char *status;
        const char *texto;
        QColor cor;
    };
    static const Texto textos[] = {{"P", "PROPÓSTA / APÓLICE  PENDENTE", QColor(255, 128, 0)},
                                   {"E", "PROPÓSTA / APÓLICE  EMITIDA", QColor(Qt::blue)},
                                   {"C", "PROPÓSTA / APÓLICE  CANCELADA", QColor(Qt::red)},
                                   {"I", "PROPÓSTA / APÓLICE  INADIMPLENTE", QColor(Qt::black)}};
    for (const Texto &t : textos)
        if (status == QLatin1String(t.status)) {
            pnlStatus->setText(QString::fromUtf8(t.texto));
            pnlStatus->setStyleSheet(QStringLiteral("color: %1;").arg(t.cor.name()));
            return;
        }
    pnlStatus->clear();
}

void PolicyList::contextMenuEvent(QContextMenuEvent *event)
{
    // The grid has its own menu; elsewhere on the page a context click leaves no policy to change.
    if (!DBGrid1->geometry().contains(event->pos()))
        emit contextClickedOutsideGrid();
    QWidget::contextMenuEvent(event);
}
