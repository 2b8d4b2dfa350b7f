/*
 * Builds the SQL for the pending producer commissions (rows with no payment date), both the list
 * and its total, from one shared where clause so that both always cover the same rows. The list
 * adds an ordering chosen by the filter; the total sums vlcomissao. producers() builds the prefix
 * search over the producers who receive commission.
 */
#include "pendingcommissionstatements.h"
#include "platform/sql.h"
#include <QStringList>

namespace {

// The entries are read first (straight_join: the pending entries of the producer, or of everyone, by
// due date through ix_comissao_produtor_codfunc_dtpagamento or ix_comissao_produtor_dtpagamento), then each
// one's producer, policy, insurer and client by key.
const QString kFrom = QStringLiteral(
    " from comissao_produtor,cadfunc,cadseguros,cadseguradora,cadcliente"
    " where dtpagamento is null"
    " and comissao_produtor.codfunc=cadfunc.codfunc"
    " and cadseguros.codseguros=comissao_produtor.codseguros"
    " and cadseguradora.codseguradora=cadseguros.codseguradora"
    " and cadcliente.codcli=cadseguros.codcli");

const QString kListHead = QStringLiteral(
    "select straight_join comissao_produtor.vlcomissao,comissao_produtor.vlbasecomissao,"
    " comissao_produtor.codfunc,comissao_produtor.percomiss,"
    " comissao_produtor.perrcf,comissao_produtor.perapp,"
    " comissao_produtor.per24hs,comissao_produtor.dtvencimento,cadfunc.nome,comissao_produtor.codcomiss,"
    " cadseguros.apolice,cadcliente.codcli,cadcliente.cliente,cadseguros.codseguros,"
    " cadseguros.iniciovigencia,cadseguros.dtremessa");

// ifnull turns the sum over no rows, which is null, into 0.
const QString kTotalHead = QStringLiteral("select straight_join ifnull(sum(comissao_produtor.vlcomissao),0)");

// The conditions after the head's joins, with their values in order.
QString where(const PendingCommissionStatements::Conditions &c, QVariantList *values)
{
    using namespace PendingCommissionStatements;
    // Each condition appends its placeholders and values in the same order. For example, producer
    // 7 with a period and a segurado filter "SIL" gives "… cadfunc.codfunc=? and …dtvencimento
    // between ? and ? and cadcliente.cliente like ?", bound with 7, first, last and the
    // like-prefix of "SIL".
    QString sql = kFrom;
    if (c.codfunc != 0) {
        sql += QStringLiteral(" and cadfunc.codfunc=?");
        *values << c.codfunc;
    }
    if (c.period) {
        sql += QStringLiteral(" and comissao_produtor.dtvencimento between ? and ?");
        *values << c.first << c.last;
    }
    if (c.insurer) {
        sql += QStringLiteral(" and cadseguradora.codseguradora=?");
        *values << c.codseguradora;
    }
    // Indexed by the filter value, so these columns must follow the order of the Filter
    // enumerators.
    static const char *const columns[] = {"cadseguros.apolice", "cadcliente.cliente", "cadseguros.codseguros"};
    if (c.filter != NoFilter) {
        sql += QStringLiteral(" and ") + QLatin1String(columns[c.filter]) + QStringLiteral(" like ?")
               + Sql::likeEscape();
        *values << Sql::likePrefix(c.typed);
    }
    return sql;
}

}

QString PendingCommissionStatements::orderBy(Filter filter)
{
    // codcomiss breaks ties so rows with equal keys keep a fixed order; with no filter the list is
    // ordered by due date.
    switch (filter) {
    case Apolice: return QStringLiteral(" order by cadseguros.apolice,comissao_produtor.codcomiss");
    case Segurado: return QStringLiteral(" order by cadcliente.cliente,comissao_produtor.codcomiss");
    case CodSeguro: return QStringLiteral(" order by cadseguros.codseguros,comissao_produtor.codcomiss");
    case NoFilter: break;
    }
    return QStringLiteral(" order by comissao_produtor.dtvencimento,comissao_produtor.codcomiss");
}

Sql::Statement PendingCommissionStatements::list(const Conditions &c)
{
    Sql::Statement s;
    s.sql = kListHead + where(c, &s.values) + orderBy(c.filter);
    return s;
}

Sql::Statement PendingCommissionStatements::total(const Conditions &c)
{
    Sql::Statement s;
    // The total uses the same conditions but no ordering, since it returns a single row.
    s.sql = kTotalHead + where(c, &s.values);
    return s;
}

ListQuery PendingCommissionStatements::producers(bool activeOnly, const QString &typed)
{
    QStringList conditions;
    if (activeOnly)
        conditions << QStringLiteral("ativo='S'");
    // Only producers who receive commission are offered; activeOnly also leaves out inactive ones.
    conditions << QStringLiteral("recebecomissao='S'");
    return PrefixSearch::build(QStringLiteral("select * from cadfunc"), QStringLiteral("nome"), typed,
                               {"nome", "codfunc"}, conditions);
}
