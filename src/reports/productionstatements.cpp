#include "productionstatements.h"

namespace {

// The period's date column; the period and the filters as fragments with their values in placeholder order.
QString periodColumn(const ProductionFilter &f)
{
    return f.inicioVigencia ? QStringLiteral("cadseguros.iniciovigencia") : QStringLiteral("cadseguros.dtremessa");
}

Sql::Statement period(const ProductionFilter &f)
{
    Sql::Statement c;
    c.add(QStringLiteral(" and %1 between ? and ?").arg(periodColumn(f)), {f.d1, f.d2});
    return c;
}

// Broker, insurer, producer and line, in the order the window composes them.
Sql::Statement filters(const ProductionFilter &f)
{
    Sql::Statement c;
    if (!f.corretor.isNull())
        c.add(QStringLiteral(" and cadseguros.codcorretor1=?"), {f.corretor});
    if (!f.seguradora.isNull())
        c.add(QStringLiteral(" and cadseguros.codseguradora=?"), {f.seguradora});
    if (!f.produtor.isNull())
        c.add(QStringLiteral(" and (cadseguros.codfunc1=? or cadseguros.codfunc2=? or cadseguros.codfunc3=? "
                             "or cadseguros.codfunc4=?)"),
              {f.produtor, f.produtor, f.produtor, f.produtor});
    if (!f.ramo.isNull())
        c.add(QStringLiteral(" and cadseguros.codramo=?"), {f.ramo});
    return c;
}

// The production join started from the policies of the period (the covering index on the period's date
// and the filtered columns), each registry row found by its key. The client's row is only tested for
// existence: through the narrow index on its code and name, not the whole row.
const QString kTabelas = QStringLiteral(
    " from cadseguros, cadseguradora,cadramos,cadcorretor,cadcliente FORCE INDEX (ix_cadcliente_codcli_cliente)"
    " where cadseguros.codseguradora=cadseguradora.codseguradora and cadseguros.codcli=cadcliente.codcli"
    " and cadseguros.codramo= cadramos.codramo and cadseguros.codcorretor1=cadcorretor.codcorretor");

}

Sql::Statement ProductionStatements::lista(const ProductionFilter &f, const QVariant &total)
{
    // The total of the selection is the total statement's figure, bound twice, rather than the same sum
    // computed again by two subqueries.
    const QVariant t = total.isNull() ? Sql::nullDouble() : QVariant(total.toDouble());
    const Sql::Statement F = filters(f), P = period(f);
    Sql::Statement s;
    s.sql = QStringLiteral("select STRAIGHT_JOIN cadcorretor.codcorretor,cadseguradora.codseguradora,"
                           "cadseguradora.seguradora,cadramos.ramo,  sum(cadseguros.premio_liq_total) premio_liq,count(*), "
                           "cast(? as double) total, (sum(cadseguros.premio_liq_total)*100)/? perc")
            + kTabelas + F.sql + P.sql
            + QStringLiteral(" group by cadramos.ramo,cadcorretor.codcorretor ,cadseguradora.codseguradora,"
                             "cadseguradora.seguradora order by cadramos.ramo,cadseguradora.seguradora,"
                             "cadcorretor.corretor");
    s.values = QVariantList{t, t} + F.values + P.values;
    return s;
}

Sql::Statement ProductionStatements::total(const ProductionFilter &f)
{
    const Sql::Statement F = filters(f), P = period(f);
    Sql::Statement s;
    s.sql = QStringLiteral("select STRAIGHT_JOIN sum(cadseguros.premio_liq_total) premio_liq,count(*)") + kTabelas + F.sql
            + P.sql;
    s.values = F.values + P.values;
    return s;
}

Sql::Statement ProductionStatements::totCorretor(const ProductionFilter &f)
{
    const Sql::Statement F = filters(f), P = period(f);
    Sql::Statement s;
    s.sql = QStringLiteral("select STRAIGHT_JOIN cadcorretor.codcorretor,cadcorretor.corretor,"
                           "sum(cadseguros.premio_liq_total),count(*),(sum(cadseguros.premio_liq_total)*100)/"
                           "(select STRAIGHT_JOIN sum(cadseguros.premio_liq_total)")
            + kTabelas + P.sql + QStringLiteral(") PERC") + kTabelas + F.sql + P.sql
            + QStringLiteral(" group by cadcorretor.codcorretor order by cadcorretor.codcorretor");
    s.values = P.values + F.values + P.values;
    return s;
}
