/*
 * Records a commission receipt as one transaction: the policy is marked received, a receipt row is
 * inserted and, when instalments were agreed, one row per further instalment is added. Every
 * statement goes through run, which stores its tag and bound SQL in the caller's string before
 * executing it. When a statement throws, that string therefore names the statement that failed,
 * and commit is never reached.
 */
#include "brokeragereceipt.h"
#include "brokeragestatements.h"
#include "data/session.h"
#include "platform/sql.h"
#include "platform/transaction.h"

namespace {

// `last` is written before the statement is executed, so a statement that throws is still the one
// reported; a null `last` skips this.
void run(const QString &tag, const QString &sql, const QVariantList &values, QString *last)
{
    if (last)
        *last = tag + QLatin1Char('\n') + Sql::withValues(sql, values);
    Sql::exec(sql, values, QStringLiteral("Gerando a baixa da comissão"));
}

}

QVariant BrokerageReceipt::apoliceText(const QVariant &apolice)
{
    // A null policy number stays null; otherwise the number is kept as integer text, so 1000042
    // becomes "1000042".
    return apolice.isNull() ? Sql::nullString() : QVariant(QString::number(apolice.toLongLong()));
}

QDate BrokerageReceipt::dueDate(const QDate &firstDue, int i)
{
    // QDate::addMonths keeps the day, or the month's last day when the month is shorter.
    return firstDue.addMonths(i - 1);
}

void BrokerageReceipt::record(const Policy &p, const Terms &t, QString *last)
{
    // "0" for instalments and "1" otherwise; this only labels the step tags.
    const QString button = t.instalments ? QStringLiteral("0") : QStringLiteral("1");
    const QVariant usuario = Session::UsuarioLogado();
    const QVariant codusuario = Session::CodUsuarioLogado().toInt();
    const QVariant apolice = apoliceText(p.apolice);

    Transaction transaction(QStringLiteral("Gerando a baixa da comissão"));
    // The policy is marked first, then its receipt row is written, all inside the same
    // transaction.
    run(QStringLiteral("qrybaixa com radiogroup2.button %1 ----").arg(button), BrokerageStatements::MarkReceived,
        {p.codseguros}, last);
    // The eleven values follow the placeholder order of InsertReceipt; t.paid is bound twice and
    // the user code and name twice each.
    run(QStringLiteral("qryGera com radiogroup2.button %1 ----").arg(button), BrokerageStatements::InsertReceipt,
        {p.codcli, codusuario, usuario, p.codseguros, p.codcorretor1, apolice, t.expected, t.paid, codusuario,
         usuario, t.paid},
        last);
    if (t.instalments) {
        // Instalments are numbered 1 to count with monthly due dates; a count of 0 or less writes
        // no instalment rows.
        for (int i = 1; i <= t.count; ++i)
            run(QStringLiteral("qryGera no parcelamento dentro do while com radiogroup2.button 1 ----"),
                BrokerageStatements::InsertInstalment,
                {p.codcli, codusuario, usuario, p.codseguros, p.codcorretor1, apolice, dueDate(t.firstDue, i), i,
                 t.expected, t.amount},
                last);
    }
    transaction.commit();
}
