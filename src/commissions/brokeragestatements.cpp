/*
 * Builds the SQL that lists the policies for brokerage settlement. It combines a shared column
 * list and join conditions, a filter column narrowed by the typed prefix, an optional state
 * condition and an order. Only policies with at least one positive commission row are listed.
 * Placeholders are appended in the order their values are pushed.
 */
#include "brokeragestatements.h"
#include "platform/sql.h"

namespace {

// totalcomiss sums only the policy's positive vlcomissao values.
const QString kColumns = QStringLiteral(
    " cadseguros.codseguros,cadseguros.apolice,cadcliente.cliente, cadcliente.codcli,cadseguradora.seguradora,"
    "cadseguros.dtremessa, (select sum(contasreceber.vlcomissao) from contasreceber"
    " where contasreceber.codseguros=cadseguros.codseguros and contasreceber.vlcomissao>0) totalcomiss,"
    "cadseguros.codcorretor1,cadseguros.parcelado ,cadcorretor.corretor,cadseguros.iniciovigencia ");

const QString kWhere = QStringLiteral(
    " where cadcliente.codcli=cadseguros.codcli and cadcorretor.codcorretor=cadseguros.codcorretor1"
    " and cadseguros.codseguradora=cadseguradora.codseguradora"
    " and exists (select 1 from contasreceber where contasreceber.codseguros=cadseguros.codseguros"
    " and contasreceber.vlcomissao>0)");

}

QString BrokerageStatements::orderBy(Filter filter)
{
    // Apolice falls through to the default order after the switch. Each order ends on codseguros
    // so equal keys keep a fixed order.
    switch (filter) {
    case CodSeguro: return QStringLiteral(" order by cadseguros.codseguros");
    case Segurado: return QStringLiteral(" order by cadcliente.cliente,cadseguros.dtremessa,cadseguros.codseguros");
    case Apolice: break;
    }
    return QStringLiteral(" order by cadseguros.apolice,cadseguros.dtremessa,cadseguros.codseguros");
}

Sql::Statement BrokerageStatements::policies(Filter filter, Type type, const QString &typed)
{
    Sql::Statement s;
    // The policies are read in the list's order (by client name: the clients first) and each one's
    // commission from ix_contasreceber_codseguros (codseguros, vlcomissao).
    s.sql = QStringLiteral("select straight_join") + kColumns
            + (filter == Segurado ? QStringLiteral("from cadcliente,cadseguros,cadseguradora,cadcorretor")
                                  : QStringLiteral("from cadseguros,cadcliente,cadseguradora,cadcorretor"))
            + kWhere;
    // Indexed by the filter's value, so this array's order must match Filter's values.
    static const char *const columns[] = {"cadseguros.codseguros", "cadseguros.apolice", "cadcliente.cliente"};
    // The numbers are read as ranges of their index, the "like" keeps the rows exact.
    if (filter != Segurado) {
        // The range conditions and their values are added before the like value, keeping
        // placeholders and values in step. An empty result leaves only the like to narrow the
        // rows.
        const QString ranges = PrefixSearch::integerPrefix(QLatin1String(columns[filter]), typed, 2147483647, &s.values);
        if (!ranges.isEmpty())
            s.sql += QStringLiteral(" and ") + ranges;
    }
    // Every filter, Segurado included, gets the prefix like on its column.
    s.sql += QStringLiteral(" and ") + QLatin1String(columns[filter]) + QStringLiteral(" like ?") + Sql::likeEscape();
    s.values << Sql::likePrefix(typed);
    // Indexed by the type's value. Types other than Abertos, Parcelados and Quitados add no state
    // condition.
    static const char *const states[] = {"N", "S", "Q"};
    if (type == Abertos || type == Parcelados || type == Quitados) {
        s.sql += QStringLiteral(" and cadseguros.parcelado=?");
        s.values << QString::fromLatin1(states[type]);
    }
    s.sql += orderBy(filter);
    return s;
}
