/*
 * Generates, deletes and edits a policy's instalments from the summary page. The constructor adds
 * the single "Gerar Parcelas" button, colours the grid's rows by due date and settlement, and
 * wires the grid's context menu and double click. Generation refuses a policy that already has
 * instalments, commits the binder so the typed amounts reach the record, builds an InstalmentPlan
 * from the checked values and writes it. Deletion and the edit window act on the grid's current
 * row of the list model. Generation and deletion end by asking CurrentPolicy to reload the
 * instalments.
 */
#include "instalmentspanel.h"
#include "instalmentplan.h"
#include "premiumfields.h"
#include "tfrmalteracaoparcela.h"
#include "data/currentpolicy.h"
#include "data/instalmentstatements.h"
#include "forms/forms.h"
#include "forms/windowrunner.h"
#include "platform/formats.h"
#include "platform/listmodel.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/widgets.h"
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace {
// Caption of most message boxes below; the over-12 warning passes none.
const QString Informacao = QStringLiteral("Informação");
}

InstalmentsPanel::InstalmentsPanel(const Fields &fields, RecordBinder *binder, CurrentPolicy *policy, QWidget *parent)
    : QWidget(parent), m_f(fields), m_binder(binder), m_policy(policy)
{
    setObjectName(QStringLiteral("pnlParcelas"));
    btnGerarParcelas = Forms::named(new QPushButton(QStringLiteral("Gerar Parcelas"), this), "btnGerarParcelas");
    // Not auto-default, so Enter in a dialog's fields does not start a generation.
    btnGerarParcelas->setAutoDefault(false);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(btnGerarParcelas);
    connect(btnGerarParcelas, &QPushButton::clicked, this, &InstalmentsPanel::btnGerarParcelasClick);

    // Overdue instalments: black on yellow while open, white on blue once settled. Due today or later:
    // the grid's own colours.
    m_f.list->setRowColours([](const QSqlRecord &row) {
        ListModel::Colours c;
        const QVariant vencimento = row.value(QStringLiteral("dtvencimento"));
        // Today is read for every row from SystemServices rather than once, so the colouring
        // follows that service's clock.
        const QDate today = SystemServices::instance().now().date();
        // A null or invalid due date, or one due today or later, keeps the grid's colours. For
        // example, a row due yesterday with no dtquitacao is yellow, and one due today is plain.
        if (vencimento.isNull() || !vencimento.toDate().isValid() || vencimento.toDate() >= today)
            return c;
        if (row.value(QStringLiteral("dtquitacao")).isNull()) {
            c.background = Qt::yellow;
            c.foreground = Qt::black;
        } else {
            c.background = Qt::blue;
            c.foreground = Qt::white;
        }
        return c;
    });

    m_f.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A new menu is built for each request. Its action works on the grid's current index, not on
    // the row under pos.
    connect(m_f.grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("mnuParcelas"));
        menu.addAction(QStringLiteral("Excluir Parcela"), this, &InstalmentsPanel::excluirParcelaClick);
        menu.exec(m_f.grid->viewport()->mapToGlobal(pos));
    });
    connect(m_f.grid, &QAbstractItemView::doubleClicked, this, &InstalmentsPanel::grdParcelasDblClick);
}

int InstalmentsPanel::count() const
{
    QLineEdit *edit = m_f.qtParcelas;
    // The blank field is rewritten as "0", so a blank count shows 0 and fails the n <= 0 check
    // later. toInt rejects "3.5" or "abc" and throws.
    if (edit->text().trimmed().isEmpty())
        edit->setText(QStringLiteral("0"));
    bool ok = false;
    const int n = edit->text().trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' não é um número inteiro válido").arg(edit->text().trimmed()));
    return n;
}

QDate InstalmentsPanel::entryDate() const
{
    return m_f.dtEntrada->requiredDate();
}

double InstalmentsPanel::amount(QLineEdit *edit, const QString &column) const
{
    return PremiumFields::amount(edit, m_binder->table(), column);
}

void InstalmentsPanel::btnGerarParcelasClick()
{
    try {
        // The count is parsed first, so a malformed count fails before the existence query or any
        // question.
        const int n = count();
        if (Sql::exists(InstalmentStatements::OfPolicy, {m_policy->policyCode()},
                        QStringLiteral("Procurando as parcelas do seguro"))) {
            Msg::warning(this, QStringLiteral("Já exite um parcelamento feito para essa propósta. Não posso gerar outro."),
                         Informacao);
            // The refusal also reloads the instalments, so the grid shows the plan that already
            // exists.
            m_policy->reloadInstalments();
            return;
        }
        // Yes means a cash payment: only the entry row is written and the count is ignored.
        const bool aVista = Msg::question(this, QStringLiteral("Essa proposta é a vista?"));
        // The plan is made of what the window shows: the client, the broker and the amounts as typed.
        m_binder->commit();
        const double entrada = amount(m_f.vlEntrada, QStringLiteral("vl_entrada"));
        QVariant corretor = m_policy->value(QStringLiteral("codcorretor1"));
        // A broker code of 0 is treated as no broker, so the plan gets a null codcorretor.
        if (!corretor.isNull() && corretor.toLongLong() == 0)
            corretor = QVariant();
        InstalmentPlan plan(m_policy->policyCode(), m_policy->clientCode(), corretor);

        if (aVista) {
            if (entrada == 0) {
                Msg::warning(this, QStringLiteral("Por favor, informe um valor no campo de valor de entrada."),
                             Informacao);
                return;
            }
            // A negative entry on a cash payment returns with no message and writes nothing.
            if (entrada < 0)
                return;
            // The commission base is the policy's net premium, carried only on the entry row.
            plan.addEntry(entrada, entryDate(), m_policy->netPremium());
            plan.write();
            m_policy->reloadInstalments();
            return;
        }

        if (n <= 0) {
            Msg::warning(this, QStringLiteral("Por favor, informe a quantidade de parcelas"), Informacao);
            return;
        }
        // Above 12, the field is set to 12 and nothing is generated; the user must click again.
        if (n > 12) {
            Msg::warning(this, QStringLiteral("Não posso parcelar nessa quantidade de parcelas, somente até 12 parcelas."));
            m_f.qtParcelas->setText(QStringLiteral("12"));
            return;
        }
        const double parcelas = amount(m_f.vlParcelas, QStringLiteral("vl_parcelas"));
        if (parcelas == 0) {
            Msg::warning(this, QStringLiteral("Por favor, informe um valor para as parcelas"), Informacao);
            return;
        }
        // Everything is read before anything is written.
        const QDate data = entryDate();
        // The entry row is added only for a positive entry. For example, an entry of 0 with n = 3
        // gives rows 1 to 3 and no row 0.
        if (entrada > 0)
            plan.addEntry(entrada, data, m_policy->netPremium());
        plan.addMonthly(parcelas, data, n);
        // The confirmation comes after the plan is complete, so declining writes nothing.
        if (!Msg::question(this, QStringLiteral("Deseja gerar as parcelas agora?"), QStringLiteral("Pergunta")))
            return;
        plan.write();
        Msg::information(this, QStringLiteral("Parcelas inseridas com sucesso!!!"));
        m_policy->reloadInstalments();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
}

void InstalmentsPanel::excluirParcelaClick()
{
    const QModelIndex atual = m_f.grid->currentIndex();
    // No rows, or no current cell, means nothing to delete.
    if (m_f.list->rowCount() == 0 || !atual.isValid())
        return;
    const QSqlRecord row = m_f.list->record(atual.row());
    const QString naoPosso = QStringLiteral("Não posso excluir esse lançamento por conta de estar pago ou a comissão paga.");
    // This first refusal uses the values as loaded in the list. The statement below checks again
    // in the database.
    if (!row.value(QStringLiteral("dtquitacao")).isNull() || !row.value(QStringLiteral("dtpagcomissao")).isNull()) {
        Msg::warning(this, naoPosso);
        return;
    }
    if (!Msg::question(this, QStringLiteral("Deseja realmente excluir essa parcela?")))
        return;
    try {
        // Settled or paid meanwhile at another workstation: still refused.
        QSqlQuery q = Sql::exec(InstalmentStatements::DeleteOpen, {row.value(QStringLiteral("codrec"))},
                                QStringLiteral("Excluindo a parcela"));
        // DeleteOpen removed nothing. The row is refused only if it still exists; a row deleted
        // meanwhile elsewhere passes silently.
        if (q.numRowsAffected() == 0
            && Sql::exists(InstalmentStatements::ByCode, {row.value(QStringLiteral("codrec"))}))
            Msg::warning(this, naoPosso);
    } catch (const std::exception &e) {
        Msg::exception(this, e);
    }
    // The reload runs after success, refusal and errors alike, so the grid matches the database.
    m_policy->reloadInstalments();
}

void InstalmentsPanel::grdParcelasDblClick()
{
    const QModelIndex atual = m_f.grid->currentIndex();
    if (m_f.list->rowCount() == 0 || !atual.isValid())
        return;
    const QVariant codrec = m_f.list->value(atual.row(), QStringLiteral("codrec"));
    // The lambda copies the policy pointer and codrec rather than capturing this. The edit window
    // receives the top-level window as its owner.
    CurrentPolicy *policy = m_policy;
    WindowRunner::run(window(), [policy, codrec](QWidget *owner) { return new TfrmAlteracaoParcela(owner, policy, codrec); });
}
