/*
 * Builds the brokerage commission statements from one join. Each statement is a head choosing the
 * columns or the sum, then the fixed join, the optional insurer, line and broker conditions, and a
 * tail taking either the paid rows of a period or the pending rows.
 */
#include "brokeragestatements.h"

namespace {

// In the order of the tables: the commission rows of the period (or pending), then their policies; the
// client's name from the narrow index on its code and name.
const QString kJuncao = QStringLiteral(
    " from comissao_corretor,cadseguros,cadseguradora,cadramos,"
    "cadcliente FORCE INDEX (ix_cadcliente_codcli_cliente),cadcorretor"
    " where cadseguros.codseguros=comissao_corretor.codseguros"
    " and cadseguros.codseguradora=cadseguradora.codseguradora and cadseguros.codcli=cadcliente.codcli"
    " and cadseguros.codramo=cadramos.codramo and cadcorretor.codcorretor=cadseguros.codcorretor1");

// These columns are common to both lists; each list appends its own dates, parcel and broker name.
// STRAIGHT_JOIN makes MySQL join the tables in the listed order.
const QString kColunas = QStringLiteral(
    "select STRAIGHT_JOIN cadcliente.cliente,cadseguros.dtremessa,cadseguros.apolice ,cadseguros.codseguros,"
    "cadseguradora.seguradora,cadramos.ramo ,comissao_corretor.vlcomissao,comissao_corretor.codcorretor");

// Values are appended in placeholder order: the ticked filter codes first, then the tail's values.
// A tail must therefore come after every filter condition and bring its own values.
Sql::Statement filtered(const QString &head, const BrokerageFilter &f, const QString &tail, const QVariantList &tailValues)
{
    Sql::Statement s;
    s.sql = head + kJuncao;
    if (!f.seguradora.isNull()) {
        s.sql += QStringLiteral(" AND CADSEGUROS.CODSEGURADORA=? ");
        s.values << f.seguradora;
    }
    if (!f.ramo.isNull()) {
        s.sql += QStringLiteral(" AND CADSEGUROS.CODRAMO=? ");
        s.values << f.ramo;
    }
    if (!f.corretor.isNull()) {
        s.sql += QStringLiteral(" AND CADSEGUROS.CODCORRETOR1=? ");
        s.values << f.corretor;
    }
    s.sql += tail;
    s.values += tailValues;
    return s;
}

}

Sql::Statement BrokerageStatements::pagasLista(const BrokerageFilter &f)
{
    // The paid tail binds d1 and d2 with both days included; 01/03 to 31/03 takes all of March.
    return filtered(kColunas + QStringLiteral(",comissao_corretor.dtpagamento ,comissao_corretor.dtvencimento,"
                                              "comissao_corretor.dtgeracao,comissao_corretor.parcela ,cadcorretor.corretor "),
                    f,
                    QStringLiteral(" and comissao_corretor.dtpagamento between ? and ?"
                                   " order by comissao_corretor.dtpagamento"),
                    {f.d1, f.d2});
}

Sql::Statement BrokerageStatements::pagasTotal(const BrokerageFilter &f)
{
    // Same joins and filters as the paid list, so the total matches the listed rows.
    return filtered(QStringLiteral("select STRAIGHT_JOIN sum(comissao_corretor.vlcomissao) "), f,
                    QStringLiteral(" and comissao_corretor.dtpagamento between ? and ?"), {f.d1, f.d2});
}

Sql::Statement BrokerageStatements::pendentesLista(const BrokerageFilter &f)
{
    // Pending means no payment date, so this tail binds no values and the period is not used.
    return filtered(kColunas + QStringLiteral(" ,comissao_corretor.dtvencimento,comissao_corretor.dtgeracao,"
                                              "comissao_corretor.parcela ,cadcorretor.corretor "),
                    f, QStringLiteral(" and comissao_corretor.dtpagamento is null"), {});
}

Sql::Statement BrokerageStatements::pendentesTotal(const BrokerageFilter &f)
{
    return filtered(QStringLiteral("select STRAIGHT_JOIN sum(comissao_corretor.vlcomissao) "), f,
                    QStringLiteral(" and comissao_corretor.dtpagamento is null"), {});
}
