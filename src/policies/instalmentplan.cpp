/*
 * Collects a policy's instalments in memory, an entry row numbered "0" carrying a commission base
 * and monthly rows numbered from 1, then writes them all in one transaction. Rows are inserted in
 * the order they were added.
 */
#include "instalmentplan.h"
#include "data/instalmentstatements.h"
#include "data/session.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include "platform/transaction.h"

InstalmentPlan::InstalmentPlan(const QVariant &codseguros, const QVariant &codcli, const QVariant &codcorretor)
    : m_codseguros(codseguros), m_codcli(codcli), m_codcorretor(codcorretor)
{
}

void InstalmentPlan::addEntry(double amount, const QDate &date, double base)
{
    m_rows.append({QStringLiteral("0"), amount, date, base});
}

void InstalmentPlan::addMonthly(double amount, const QDate &entryDate, int count)
{
    // A count of 0 or less adds nothing; a count of 3 with an entry on 15/01 gives parcels 1 to 3
    // due 15/02, 15/03 and 15/04.
    for (int i = 1; i <= count; ++i)
        m_rows.append({QString::number(i), amount, dueDate(entryDate, i), std::nullopt});
}

QDate InstalmentPlan::dueDate(const QDate &entryDate, int month)
{
    // Counted from the entry each time, never from the previous due date: 31/01 gives 29/02, then 31/03.
    return entryDate.addMonths(month);
}

void InstalmentPlan::write() const
{
    const QString purpose = QStringLiteral("Gerando as parcelas");
    const QDate today = SystemServices::instance().now().date();
    const QString codusur = Session::CodUsuarioLogado();
    // An empty user code, like a null client or broker below, is sent as a typed null integer.
    const QVariant user = codusur.isEmpty() ? Sql::nullInt() : QVariant(codusur.toLongLong());
    const QVariant codcli = m_codcli.isNull() ? Sql::nullInt() : m_codcli;
    const QVariant codcorretor = m_codcorretor.isNull() ? Sql::nullInt() : m_codcorretor;
    Transaction t(purpose);
    for (const Row &r : m_rows) {
        QVariantList values = {m_codseguros, codcli, r.parcela, r.vlliq, today, r.dtvencimento, user,
                               Session::UsuarioLogado(), codcorretor};
        // Only entry rows carry a base, which selects InsertEntry and its extra parameter.
        if (r.vlbasecomissao)
            values << *r.vlbasecomissao;
        Sql::exec(r.vlbasecomissao ? InstalmentStatements::InsertEntry : InstalmentStatements::InsertMonthly, values,
                  purpose);
    }
    // The commit is reached only after every row was written.
    t.commit();
}
