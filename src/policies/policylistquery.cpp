/*
 * Builds the statement of the policy list for one of the eight filters and a typed text. Each case
 * picks a select that names the index to read and fixes the join order, then the column matched
 * against the text, the order columns and the join condition. The text columns go through
 * PrefixSearch::build. The two integer columns go through integerSearch, which turns the typed
 * digits into bound ranges. The captions, the labels and the build cases all follow the order of
 * Filter, so a new filter needs one of each.
 */
#include "policylistquery.h"
#include "platform/sql.h"
#include <limits>

namespace {

// The eleven columns every filter returns, in this order; the trailing space lets the "from"
// clause of byClient or byPolicy follow directly.
const QString Columns = QStringLiteral(
    "select cadcliente.codcli,cadcliente.cliente,cadseguros.dtcadastro,cadseguros.apolice,cadseguros.proposta, "
    "cadcliente.cnpj,cadcliente.cpf,cadseguros.placa,cadseguros.chassi,cadseguros.codseguros,cadseguros.status ");
// Client filters: the clients in the order of the filter's index, and for each its policies in the order
// of (codcli, dtcadastro, codseguros), the index the join reads them by.
QString byClient(const char *index)
{
    // straight_join keeps cadcliente as the outer table read through the forced index, so the rows
    // come in that index's order, and each client's policies are read through
    // ix_cadseguros_codcli.
    return Columns + QStringLiteral("from cadcliente force index (%1) straight_join cadseguros force index "
                                    "(ix_cadseguros_codcli)").arg(QLatin1String(index));
}
// Policy filters: the policies in the order of the searched column's index, each with its client.
QString byPolicy(const char *index)
{
    // Here cadseguros is the outer table, read through the searched column's index; cadcliente has
    // no forced index and is looked up for each policy.
    return Columns + QStringLiteral("from cadseguros force index (%1) straight_join cadcliente").arg(QLatin1String(index));
}

// Given as a where condition rather than an ON clause, so it joins the filter's own conditions in
// the same list.
const QString Join = QStringLiteral("cadcliente.codcli=cadseguros.codcli");

// The columns are INT: what the server can hold.
constexpr qint64 IntMin = std::numeric_limits<qint32>::min();
// Bounds handed to integerPrefixRanges, so that no range it returns goes past what the column can
// hold.
constexpr qint64 IntMax = std::numeric_limits<qint32>::max();

ListQuery integerSearch(const QString &column, const char *index, const QString &typed,
                        const QList<ListQuery::OrderColumn> &order)
{
    ListQuery s;
    s.select = byPolicy(index);
    s.order = order;
    QStringList &where = s.conditions;
    where << Join;
    // An empty text lists every policy with a value in the column; only the rows whose column is
    // null drop out.
    if (typed.isEmpty()) {
        where << column + QStringLiteral(" is not null");
    } else {
        const auto ranges = PrefixSearch::integerPrefixRanges(typed, IntMin, IntMax);
        QStringList any;
        for (const auto &r : ranges) {
            // Each range adds one "between" and its two bound values in the same order, so
            // placeholders and values stay paired.
            any << column + QStringLiteral(" between ? and ?");
            s.values << r.first << r.second;
        }
        where << (any.isEmpty() ? QStringLiteral("1=0") : QLatin1Char('(') + any.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    }
    return s;
}

}

// A caption's position must match its Filter value, so one added here needs an enum value at the
// same position.
QStringList PolicyListQuery::filterCaptions()
{
    return {QStringLiteral("Nome Cliente"), QStringLiteral("CPF"),     QStringLiteral("CNPJ"),
            QStringLiteral("Placa"),        QStringLiteral("Chassi"),  QStringLiteral("Apólice"),
            QStringLiteral("Proposta"),     QStringLiteral("Nº Sequencia")};
}

QString PolicyListQuery::label(Filter filter)
{
    switch (filter) {
    case NomeCliente: return QStringLiteral("Digite o nome do cliente:");
    case CPF: return QStringLiteral("Digite o CPF do cliente:");
    case CNPJ: return QStringLiteral("Digite o CNPJ do cliente:");
    case Placa: return QStringLiteral("Digite a placa do veículo do cliente:");
    case Chassi: return QStringLiteral("Digite o chassi do veículo do cliente:");
    case Apolice: return QStringLiteral("Digite o número da apólice:");
    case Proposta: return QStringLiteral("Digite o número da proposta:");
    case NumSequencia: return QStringLiteral("Digite o número de sequencia:");
    }
    // Reached only for a value outside the enum.
    return QString();
}

ListQuery PolicyListQuery::build(Filter filter, const QString &typed)
{
    // Each case passes the select that names the index, the matched column, the order columns that
    // index yields, and Join as an extra condition.
    switch (filter) {
    case NomeCliente:
        return PrefixSearch::build(byClient("ix_cadcliente_cliente"), QStringLiteral("cadcliente.cliente"), typed,
                                   {"cadcliente.cliente", "cadcliente.codcli"}, {Join});
    case CPF:
        return PrefixSearch::build(byClient("ix_cadcliente_cpf"), QStringLiteral("cadcliente.cpf"), typed,
                                   {"cadcliente.cpf", "cadcliente.cliente", "cadcliente.codcli"}, {Join});
    case CNPJ:
        return PrefixSearch::build(byClient("ix_cadcliente_cnpj"), QStringLiteral("cadcliente.cnpj"), typed,
                                   {"cadcliente.cnpj", "cadcliente.cliente", "cadcliente.codcli"}, {Join});
    case Placa:
        return PrefixSearch::build(byPolicy("ix_cadseguros_placa"), QStringLiteral("cadseguros.placa"), typed,
                                   {"cadseguros.placa", "cadseguros.dtcadastro", "cadseguros.codseguros"},
                                   {Join});
    case Chassi:
        return PrefixSearch::build(byPolicy("ix_cadseguros_chassi"), QStringLiteral("cadseguros.chassi"), typed,
                                   {"cadseguros.chassi", "cadseguros.dtcadastro", "cadseguros.codseguros"},
                                   {Join});
    case Apolice:
        // Apolice and NumSequencia match INT columns, so the text goes through integerSearch; the
        // order adds codseguros after the index's (apolice, dtcadastro).
        return integerSearch(QStringLiteral("cadseguros.apolice"), "ix_cadseguros_apolice", typed,
                             {"cadseguros.apolice", "cadseguros.dtcadastro", "cadseguros.codseguros"});
    case Proposta:
        // Proposta is a text column matched by prefix; its order is that of
        // uq_cadseguros_proposta_item, proposal then item.
        return PrefixSearch::build(byPolicy("uq_cadseguros_proposta_item"), QStringLiteral("cadseguros.proposta"), typed,
                                   {"cadseguros.proposta", "cadseguros.numitem"},
                                   {Join});
    case NumSequencia:
        // PRIMARY is cadseguros' primary key index, read in codseguros order.
        return integerSearch(QStringLiteral("cadseguros.codseguros"), "PRIMARY", typed, {"cadseguros.codseguros"});
    }
    // Fallback for a value outside Filter: the client-name select with no order columns.
    return PrefixSearch::build(byClient("ix_cadcliente_cliente"), QStringLiteral("cadcliente.cliente"), typed, {}, {Join});
}
