#include "productionstatements.h"

namespace {

// The period and the filters, with their values in placeholder order.
struct Conditions {
    QString text;
    QVariantList values;
    void add(const QString &condition, const QVariantList &v)
    {
        text += condition;
        values += v;
    }
};

QString periodColumn(const ProductionFilter &f)
{
    return f.inicioVigencia ? QStringLiteral("cadseguros.iniciovigencia") : QStringLiteral("cadseguros.dtremessa");
}

Conditions period(const ProductionFilter &f)
{
    Conditions c;
    c.add(QStringLiteral(" and %1 between ? and ?").arg(periodColumn(f)), {f.d1, f.d2});
    return c;
}

// Broker, insurer, producer and line, in the order the window composes them.
Conditions filters(const ProductionFilter &f)
{
    Conditions c;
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

// The production join where no column of the joined row is read: the rows must exist.
const QString kClienteExiste = QStringLiteral(
    " and exists (select 1 from cadcliente where cadcliente.codcli=cadseguros.codcli)");
const QString kCadastrosExistem = QStringLiteral(
    " and exists (select 1 from cadcliente where cadcliente.codcli=cadseguros.codcli)"
    " and exists (select 1 from cadseguradora where cadseguradora.codseguradora=cadseguros.codseguradora)"
    " and exists (select 1 from cadramos where cadramos.codramo=cadseguros.codramo)"
    " and exists (select 1 from cadcorretor where cadcorretor.codcorretor=cadseguros.codcorretor1)");

// The net premium of the policies of the period whose four registry rows exist, with `filters`.
Conditions totalSubquery(const Conditions &filters, const Conditions &period)
{
    Conditions c;
    c.add(QStringLiteral("(select sum(cadseguros.premio_liq_total) from cadseguros where 1=1"), {});
    c.add(period.text, period.values);
    c.add(filters.text, filters.values);
    c.add(kCadastrosExistem + QStringLiteral(")"), {});
    return c;
}

}

Sql::Statement ProductionStatements::lista(const ProductionFilter &f)
{
    const Conditions F = filters(f), P = period(f);
    const Conditions total = totalSubquery(F, P);
    Sql::Statement s;
    s.sql = QStringLiteral(
                "select STRAIGHT_JOIN cadcorretor.codcorretor,cadseguradora.codseguradora,cadseguradora.seguradora,"
                "cadramos.ramo,  sum(cadseguros.premio_liq_total) premio_liq,count(*), ")
            + total.text + QStringLiteral(" total, (sum(cadseguros.premio_liq_total)*100)/") + total.text
            + QStringLiteral(" perc from cadseguros, cadseguradora,cadramos,cadcorretor"
                             " where cadseguros.codseguradora=cadseguradora.codseguradora"
                             " and cadseguros.codramo= cadramos.codramo"
                             " and cadseguros.codcorretor1=cadcorretor.codcorretor")
            + kClienteExiste + F.text + P.text
            + QStringLiteral(" group by cadramos.ramo,cadcorretor.codcorretor ,cadseguradora.codseguradora,"
                             "cadseguradora.seguradora order by cadramos.ramo,cadseguradora.seguradora,"
                             "cadcorretor.corretor");
    s.values = total.values + total.values + F.values + P.values;
    return s;
}

Sql::Statement ProductionStatements::total(const ProductionFilter &f)
{
    const Conditions F = filters(f), P = period(f);
    Sql::Statement s;
    s.sql = QStringLiteral("select sum(cadseguros.premio_liq_total) premio_liq,count(*) from cadseguros where 1=1")
            + P.text + F.text + kCadastrosExistem;
    s.values = P.values + F.values;
    return s;
}

Sql::Statement ProductionStatements::totCorretor(const ProductionFilter &f)
{
    const Conditions F = filters(f), P = period(f);
    const Conditions whole = totalSubquery(Conditions(), P);
    Sql::Statement s;
    s.sql = QStringLiteral("select STRAIGHT_JOIN cadcorretor.codcorretor,cadcorretor.corretor,"
                           "sum(cadseguros.premio_liq_total),count(*),(sum(cadseguros.premio_liq_total)*100)/")
            + whole.text
            + QStringLiteral(" PERC from cadseguros, cadcorretor where cadseguros.codcorretor1=cadcorretor.codcorretor"
                             " and exists (select 1 from cadcliente where cadcliente.codcli=cadseguros.codcli)"
                             " and exists (select 1 from cadseguradora where "
                             "cadseguradora.codseguradora=cadseguros.codseguradora)"
                             " and exists (select 1 from cadramos where cadramos.codramo=cadseguros.codramo)")
            + F.text + P.text + QStringLiteral(" group by cadcorretor.codcorretor order by cadcorretor.codcorretor");
    s.values = whole.values + F.values + P.values;
    return s;
}
