/*
 * A group box for the coverage items of one policy. The code, amounts and rate are typed in,
 * btnInserir inserts them through PolicyStatements::InsertCoverageItem, and the grid and the two
 * totals are then re-read. The policy key set by load() is the shared state: without it nothing is
 * listed, totalled or inserted. The code edit looks the coverage up when left and keeps its key in
 * m_codcobertura for the insert. btnInserir is enabled only once the rate edit has been left, and
 * each successful insert or deletion emits totalsChanged.
 */
#include "coverageitems.h"
#include "data/policystatements.h"
#include "forms/fieldexit.h"
#include "forms/forms.h"
#include "platform/dberror.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/sql.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// In the entry edits both "," and "." type a ".": amounts are typed with a decimal point.
class DecimalPoint : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Only the comma is intercepted: it is swallowed and a point is inserted at the cursor in
        // its place. A typed point passes through as an ordinary key.
        if (key->text() != QLatin1String(","))
            return false;
        static_cast<QLineEdit *>(watched)->insert(QStringLiteral("."));
        return true;
    }
};

// Shown both by the check before inserting and when the insert itself is refused as a duplicate.
const QString Duplicada = QStringLiteral("Essa cobertura já está lançada.");

}

CoverageItems::CoverageItems(QWidget *parent) : QGroupBox(QStringLiteral("Cadastro de Coberturas:"), parent)
{
    setObjectName(QStringLiteral("grpCoberturas"));
    // Every entry edit, the coverage code included, starts as "0", is right-aligned, types "," as
    // ".", and goes back to "0" when left blank.
    const auto entry = [this](const char *name, int width) {
        auto *e = Forms::named(new QLineEdit(QStringLiteral("0"), this), name, width);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->installEventFilter(new DecimalPoint(e));
        new FieldExit(e, [e](Qt::FocusReason) {
            if (e->text().trimmed().isEmpty())
                e->setText(QStringLiteral("0"));
        });
        return e;
    };
    edtCodCobertura = entry("edtCodCobertura", 70);
    lblCobertura = Forms::named(new QLabel(this), "lblCobertura");
    lblCobertura->setMinimumWidth(200);
    edtVlCobertura = entry("edtVlCobertura", 110);
    edtIS = entry("edtIS", 110);
    edtPremio = entry("edtPremio", 100);
    edtTaxa = entry("edtTaxa", 80);
    btnInserir = Forms::named(new QPushButton(QStringLiteral("&Inserir"), this), "btnInserir");
    // Kept off until the rate edit has been left, and turned off again after each insert.
    btnInserir->setAutoDefault(false);
    btnInserir->setEnabled(false);

    qryRelCoberturas = new ListModel(this);
    qryRelCoberturas->setObjectName(QStringLiteral("qryRelCoberturas"));
    qryRelCoberturas->setColumns({{QStringLiteral("cobertura"), QStringLiteral("Cobertura"), ListModel::Text, 260},
                                  {QStringLiteral("vlcobertura"), QStringLiteral("Vl. Cobertura"), ListModel::Amount, 110},
                                  {QStringLiteral("premio"), QStringLiteral("Prêmio"), ListModel::Amount, 100},
                                  {QStringLiteral("vlis"), QStringLiteral("I. S."), ListModel::Amount, 110},
                                  {QStringLiteral("taxa"), QStringLiteral("Taxa"), ListModel::Rate, 80}});
    grdCoberturas = Forms::named(new QTableView(this), "grdCoberturas");
    ListModel::setupView(grdCoberturas, qryRelCoberturas);
    grdCoberturas->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request's position is in viewport coordinates, hence the mapping from the viewport.
    // excluirClick then acts on the grid's current index.
    connect(grdCoberturas, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Excluir"), this, &CoverageItems::excluirClick);
        menu.exec(grdCoberturas->viewport()->mapToGlobal(pos));
    });
    edtTotPremio = Forms::readOnlyBox(this, QStringLiteral("edtTotPremio"));
    edtTotCoberturas = Forms::readOnlyBox(this, QStringLiteral("edtTotCoberturas"));
    for (QLineEdit *e : {edtTotPremio, edtTotCoberturas}) {
        e->setFixedWidth(110);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto *v = new QVBoxLayout(this);
    auto *entrada = new QHBoxLayout;
    entrada->setSpacing(6);
    entrada->addWidget(Forms::label(QStringLiteral("Cód. Cobertura:"), edtCodCobertura, this));
    entrada->addWidget(edtCodCobertura);
    entrada->addWidget(lblCobertura, 1);
    v->addLayout(entrada);
    auto *valores = new QHBoxLayout;
    valores->setSpacing(6);
    valores->addWidget(Forms::label(QStringLiteral("Vl. Cobertura:"), edtVlCobertura, this));
    valores->addWidget(edtVlCobertura);
    valores->addSpacing(8);
    valores->addWidget(Forms::label(QStringLiteral("I. S.:"), edtIS, this));
    valores->addWidget(edtIS);
    valores->addSpacing(8);
    valores->addWidget(Forms::label(QStringLiteral("Premio:"), edtPremio, this));
    valores->addWidget(edtPremio);
    valores->addSpacing(8);
    valores->addWidget(Forms::label(QStringLiteral("Taxa:"), edtTaxa, this));
    valores->addWidget(edtTaxa);
    valores->addSpacing(8);
    valores->addWidget(btnInserir);
    valores->addStretch(1);
    v->addLayout(valores);
    v->addWidget(Forms::label(QStringLiteral("Descrição das Coberturas:"), grdCoberturas, this));
    v->addWidget(grdCoberturas, 1);
    auto *totais = new QHBoxLayout;
    totais->addStretch(1);
    totais->addWidget(Forms::label(QStringLiteral("Total do Prêmio:"), edtTotPremio, this));
    totais->addWidget(edtTotPremio);
    totais->addSpacing(12);
    totais->addWidget(Forms::label(QStringLiteral("Total das Coberturas:"), edtTotCoberturas, this));
    totais->addWidget(edtTotCoberturas);
    v->addLayout(totais);

    // The code edit has two exit handlers: the one from entry() turns a blank into "0", and this
    // one looks the coverage up.
    new FieldExit(edtCodCobertura, [this](Qt::FocusReason) { edtCodCoberturaExit(); });
    new FieldExit(edtTaxa, [this](Qt::FocusReason) { btnInserir->setEnabled(true); });
    connect(btnInserir, &QPushButton::clicked, this, &CoverageItems::btnInserirClick);
    // With no policy key held yet, both totals show zero and no query runs.
    loadTotals();
}

QList<QWidget *> CoverageItems::dataControls() const
{
    return {edtCodCobertura, edtVlCobertura, edtIS, edtPremio, edtTaxa, grdCoberturas};
}

void CoverageItems::load(const QVariant &codseguros)
{
    m_codseguros = codseguros;
    // A null key empties the grid; loadTotals then reads the totals for the same key.
    if (codseguros.isNull())
        qryRelCoberturas->clear();
    else
        qryRelCoberturas->setQuery(PolicyStatements::CoverageItems, {codseguros});
    loadTotals();
}

void CoverageItems::loadTotals()
{
    // Reset first, so a query that returns no row, or no policy at all, shows zero totals.
    m_totPremio = m_totCoberturas = 0;
    if (!m_codseguros.isNull()) {
        QSqlQuery q = Sql::exec(PolicyStatements::CoverageTotals, {m_codseguros},
                                QStringLiteral("Somando as coberturas do seguro"));
        if (q.next()) {
            m_totCoberturas = q.value(QStringLiteral("tot_vlcobertura")).toDouble();
            m_totPremio = q.value(QStringLiteral("tot_premio")).toDouble();
        }
    }
    edtTotPremio->setText(Fmt::amount(m_totPremio));
    edtTotCoberturas->setText(Fmt::amount(m_totCoberturas));
}

void CoverageItems::edtCodCoberturaExit()
{
    try {
        if (edtCodCobertura->text().trimmed().isEmpty())
            edtCodCobertura->setText(QStringLiteral("0"));
        // A blank code is first set to "0" and then looked up like any other.
        QSqlQuery q = Sql::exec(QStringLiteral("select * from cadcoberturas where codcobertura = ?"),
                                {edtCodCobertura->text().trimmed()}, QStringLiteral("Procurando a cobertura"));
        if (q.next()) {
            m_codcobertura = q.value(QStringLiteral("codcobertura"));
            lblCobertura->setText(q.value(QStringLiteral("cobertura")).toString());
            return;
        }
        // When nothing is found, the key is cleared so a later insert is refused, and the question
        // below offers a search list.
        m_codcobertura = QVariant();
        lblCobertura->clear();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        // A failed look-up shows the error and offers no search.
        return;
    }
    if (Msg::question(this, QStringLiteral("Não foi encontrado essa cobertura. Deseja procura-la em uma lista?")))
        emit searchWanted();
}

double CoverageItems::typed(const QLineEdit *edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    // The C locale reads only "." as the decimal point, which is what DecimalPoint types: "150.75"
    // gives 150.75. Unreadable text throws ConversionError, and so does a non-finite result.
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !qIsFinite(value))
        throw ConversionError(QStringLiteral("'%1' não é um valor válido").arg(text));
    return value;
}

void CoverageItems::btnInserirClick()
{
    // With no policy loaded, the click does nothing.
    if (m_codseguros.isNull())
        return;
    try {
        // m_codcobertura is set only when the last look-up of the code found a coverage.
        if (m_codcobertura.isNull()) {
            Msg::error(this, QStringLiteral("A cobertura %1 não está cadastrada.").arg(edtCodCobertura->text()));
            return;
        }
        const QVariantList pair = {m_codseguros, m_codcobertura};
        if (Sql::exists(PolicyStatements::CoverageItemOfPolicy, pair, QStringLiteral("Procurando a cobertura no seguro"))) {
            Msg::warning(this, Duplicada);
            return;
        }
        // Any amount that cannot be read throws ConversionError here, before anything is written,
        // and the outer handler shows it.
        const QVariantList values = {m_codcobertura, m_codseguros, typed(edtVlCobertura), typed(edtIS),
                                     typed(edtPremio), typed(edtTaxa)};
        try {
            Sql::exec(PolicyStatements::InsertCoverageItem, values, QStringLiteral("Inserindo a cobertura"));
        } catch (const DbError &) {
            // Another workstation may have entered the same coverage meanwhile: the key refuses it.
            if (!Sql::exists(PolicyStatements::CoverageItemOfPolicy, pair))
                throw;
            // Reached only when the row now exists; any other DbError was rethrown to the outer
            // handler, as is a failure of the second check itself.
            Msg::warning(this, Duplicada);
            return;
        }
        // The edits keep their values, and the button waits for the rate edit to be left again.
        btnInserir->setEnabled(false);
        load(m_codseguros);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    // Emitted only after a successful insert, since every failure returns first.
    emit totalsChanged();
}

void CoverageItems::excluirClick()
{
    const QModelIndex atual = grdCoberturas->currentIndex();
    if (!atual.isValid())
        return;
    // The key is read before the question, from the row that was current at the click.
    const QVariant coditens = qryRelCoberturas->value(atual.row(), QStringLiteral("coditens"));
    if (!Msg::question(this, QStringLiteral("Deseja excluir essa cobertura.")))
        return;
    try {
        Sql::exec(QStringLiteral("delete from segurosistens where coditens = ?"), {coditens},
                  QStringLiteral("Excluindo a cobertura"));
        load(m_codseguros);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        return;
    }
    // As with inserting, only a completed delete and reload emits totalsChanged.
    emit totalsChanged();
}
