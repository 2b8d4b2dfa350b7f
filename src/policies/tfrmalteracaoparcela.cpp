/*
 * Edits the due date of a single receivable instalment in a dialog opened from the policy window.
 * The constructor locates the contasreceber row by codrec and fills the read-only client, amount
 * and number boxes. It then puts the row into editing and binds only edtVencimento to
 * dtvencimento. btnSairClick validates the date, commits the binder and posts the row. After that
 * it hands control back through CurrentPolicy: the policy row goes into editing again and its
 * instalment grid is reloaded.
 */
#include "tfrmalteracaoparcela.h"
#include "data/currentpolicy.h"
#include "data/instalmentstatements.h"
#include "data/policystatements.h"
#include "forms/forms.h"
#include "platform/formats.h"
#include "platform/messages.h"
#include "platform/recordbinder.h"
#include "platform/recordtable.h"
#include "platform/sql.h"
#include "platform/widgets.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <stdexcept>

TfrmAlteracaoParcela::TfrmAlteracaoParcela(QWidget *owner, CurrentPolicy *policy, const QVariant &codrec)
    : TfrmModelo(owner), m_policy(policy)
{
    setObjectName(QStringLiteral("frmAlteracaoParcela"));
    setWindowTitle(QStringLiteral("Alteração da Parcela"));
    btnSair = Forms::toolbarButton(pnlBotoes(), QStringLiteral("Sair"), QStringLiteral("btnSair"));
    Forms::toolbar(pnlBotoes(), {}, btnSair);
    connect(btnSair, &QPushButton::clicked, this, &TfrmAlteracaoParcela::btnSairClick);

    QWidget *c = pnlConteudo();
    edtCliente = Forms::readOnlyBox(c, QStringLiteral("edtCliente"));
    edtValor = Forms::readOnlyBox(c, QStringLiteral("edtValor"));
    edtValor->setFixedWidth(120);
    edtValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtParcela = Forms::readOnlyBox(c, QStringLiteral("edtParcela"));
    edtParcela->setFixedWidth(60);
    edtVencimento = Forms::named(new DateEdit(c), "edtVencimento", 100);
    auto *grid = new QGridLayout(c);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    Forms::row(grid, Forms::label(QStringLiteral("Cliente:"), edtCliente, c), {edtCliente}, true);
    Forms::row(grid, Forms::label(QStringLiteral("Valor:"), edtValor, c), {edtValor});
    Forms::row(grid, Forms::label(QStringLiteral("Parcela:"), edtParcela, c), {edtParcela});
    Forms::row(grid, Forms::label(QStringLiteral("&Vencimento"), edtVencimento, c), {edtVencimento});
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(grid->rowCount(), 1);

    // The row is located by the table's codrec key; the binder is attached before the row is
    // loaded, so edtVencimento shows the row's dtvencimento.
    tblParcela = new RecordTable(QStringLiteral("contasreceber"), QStringLiteral("codrec"), this);
    tblParcela->setObjectName(QStringLiteral("tblParcela"));
    m_binder = new RecordBinder(tblParcela, this);
    m_binder->bindText(edtVencimento, QStringLiteral("dtvencimento"));
    // Throwing from the constructor means the caller never gets a window for a vanished
    // instalment.
    if (!tblParcela->locate(codrec))
        throw std::runtime_error("Essa parcela não existe mais.");
    QSqlQuery q = Sql::exec(PolicyStatements::Client, {tblParcela->value(QStringLiteral("codcli"))},
                            QStringLiteral("Lendo o cliente da parcela"));
    // A client with no matching row leaves the client box empty, without an error.
    if (q.next())
        edtCliente->setText(q.value(QStringLiteral("cliente")).toString());
    const QVariant valor = tblParcela->value(QStringLiteral("vlliq"));
    // A null vlliq shows as an empty box instead of a formatted zero.
    edtValor->setText(valor.isNull() ? QString() : Fmt::amount(valor.toDouble()));
    edtParcela->setText(tblParcela->value(QStringLiteral("parcela")).toString());
    // The row must be in editing before btnSairClick runs, since commit and post there write into
    // it.
    tblParcela->edit();

    FocusStyle::highlightAll(this);
    AccessibleNames::nameUncaptioned(this);
    resize(440, 200);
    edtVencimento->setFocus(Qt::OtherFocusReason);
}

void TfrmAlteracaoParcela::btnSairClick()
{
    try {
        // An instalment always has a due date: a blank one is as wrong as an impossible one.
        (void)edtVencimento->requiredDate();
        // commit copies the edited date into the row, and post stores it; if either throws, the
        // catch keeps the window open with the edit in place.
        m_binder->commit();
        tblParcela->post();
    } catch (const std::exception &e) {
        Msg::exception(this, e);
        edtVencimento->setFocus(Qt::OtherFocusReason);
        return;
    }
    // These steps run only after a successful post. The policy row is put back into editing before
    // its grid is reloaded, so the grid shows the new due date.
    tblParcela->close();
    m_policy->edit();
    m_policy->reloadInstalments();
    accept();
}
