#include "policylistquery.h"
#include "platform/sql.h"
#include <limits>

namespace {

const QString Columns = QStringLiteral(
    "select cadcliente.codcli,cadcliente.cliente,cadseguros.dtcadastro,cadseguros.apolice,cadseguros.proposta, "
    "cadcliente.cnpj,cadcliente.cpf,cadseguros.placa,cadseguros.chassi,cadseguros.codseguros,cadseguros.status ");
// Client filters: the clients in the order of the filter's index, and for each its policies in the order
// of (codcli, dtcadastro, codseguros), the index the join reads them by.
QString byClient(const char *index)
{
    return Columns + QStringLiteral("from cadcliente force index (%1) straight_join cadseguros force index "
                                    "(ix_cadseguros_codcli)").arg(QLatin1String(index));
}
// Policy filters: the policies in the order of the searched column's index, each with its client.
QString byPolicy(const char *index)
{
    return Columns + QStringLiteral("from cadseguros force index (%1) straight_join cadcliente").arg(QLatin1String(index));
}

const QString Join = QStringLiteral("cadcliente.codcli=cadseguros.codcli");

// The columns are INT: what the server can hold.
constexpr qint64 IntMin = std::numeric_limits<qint32>::min();
constexpr qint64 IntMax = std::numeric_limits<qint32>::max();

ListQuery integerSearch(const QString &column, const char *index, const QString &typed,
                        const QList<ListQuery::OrderColumn> &order)
{
    ListQuery s;
    s.select = byPolicy(index);
    s.order = order;
    QStringList &where = s.conditions;
    where << Join;
    if (typed.isEmpty()) {
        where << column + QStringLiteral(" is not null");
    } else {
        const auto ranges = PolicyListQuery::integerPrefixRanges(typed, IntMin, IntMax);
        QStringList any;
        for (const auto &r : ranges) {
            any << column + QStringLiteral(" between ? and ?");
            s.values << r.first << r.second;
        }
        where << (any.isEmpty() ? QStringLiteral("1=0") : QLatin1Char('(') + any.join(QStringLiteral(" or ")) + QLatin1Char(')'));
    }
    return s;
}

}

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
    return QString();
}

ListQuery PolicyListQuery::build(Filter filter, const QString &typed)
{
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
        return integerSearch(QStringLiteral("cadseguros.apolice"), "ix_cadseguros_apolice", typed,
                             {"cadseguros.apolice", "cadseguros.dtcadastro", "cadseguros.codseguros"});
    case Proposta:
        return PrefixSearch::build(byPolicy("uq_cadseguros_proposta_item"), QStringLiteral("cadseguros.proposta"), typed,
                                   {"cadseguros.proposta", "cadseguros.numitem"},
                                   {Join});
    case NumSequencia:
        return integerSearch(QStringLiteral("cadseguros.codseguros"), "PRIMARY", typed, {"cadseguros.codseguros"});
    }
    return PrefixSearch::build(byClient("ix_cadcliente_cliente"), QStringLiteral("cadcliente.cliente"), typed, {}, {Join});
}

QList<QPair<qint64, qint64>> PolicyListQuery::integerPrefixRanges(const QString &typed, qint64 min, qint64 max)
{
    QList<QPair<qint64, qint64>> ranges;
    const bool negative = typed.startsWith(QLatin1Char('-'));
    const QString digits = negative ? typed.mid(1) : typed;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return ranges;
    if (digits.isEmpty()) {
        // "" begins every number; "-" every negative one.
        if (negative) {
            if (min <= -1)
                ranges.append({min, qMin<qint64>(-1, max)});
        } else if (min <= max) {
            ranges.append({min, max});
        }
        return ranges;
    }
    // A number's text has no leading zeros: "0" is zero itself, "05" begins nothing ("-0" neither).
    if (digits.startsWith(QLatin1Char('0'))) {
        if (digits.size() == 1 && !negative && min <= 0 && max >= 0)
            ranges.append({0, 0});
        return ranges;
    }
    if (digits.size() > 18)
        return ranges;
    const qint64 prefix = digits.toLongLong();
    // The numbers of k more digits: [prefix * 10^k, (prefix + 1) * 10^k - 1] (mirrored when negative).
    const qint64 bound = negative ? -min : max;
    for (qint64 scale = 1; prefix <= bound / scale; scale *= 10) {
        const qint64 low = prefix * scale;
        const qint64 high = (bound - scale + 1) / scale >= prefix ? (prefix + 1) * scale - 1 : bound;
        if (negative)
            ranges.prepend({-high, -low});
        else
            ranges.append({low, high});
        if (scale > bound / 10)
            break;
    }
    QList<QPair<qint64, qint64>> inside;
    for (const auto &r : ranges)
        if (r.second >= min && r.first <= max)
            inside.append({qMax(r.first, min), qMin(r.second, max)});
    return inside;
}
