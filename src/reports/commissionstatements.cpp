/*
 * Builds the producer commission statements. statement() joins each one from a head of columns, a
 * table list, a where chain of conditions with their values, and a tail of grouping and ordering.
 * The analytic set is tied to one producer and the remittance period. The general set takes
 * optional filters, a kind and either date. The paid set starts from either the payment or the
 * remittance date. Each table list forces the index matching the date the period is tested on, and
 * STRAIGHT_JOIN keeps MySQL to that order.
 */
#include "commissionstatements.h"

namespace {

// The tables of the commission reports started from the policies of the period (read by the index on the
// period's date), then their commission rows (the index on the policy and producer holds what the reports
// read of them); the client's name read from the narrow index on its code and name.
QString tabelasPeloPeriodo(bool inicioVigencia)
{
    // The forced index must match the date the where chain tests; geral() picks iniciovigencia or
    // dtremessa on the same flag.
    return QStringLiteral(" from cadseguros FORCE INDEX (%1),comissao_produtor,cadfunc,cadseguradora,"
                          "cadcliente FORCE INDEX (ix_cadcliente_codcli_cliente),cadramos")
        .arg(inicioVigencia ? QStringLiteral("ix_cadseguros_iniciovigencia") : QStringLiteral("ix_cadseguros_dtremessa"));
}
// This text opens the where clause, so every condition added after it starts with and.
const QString kJuncao = QStringLiteral(
    " where     comissao_produtor.codfunc= cadfunc.codfunc and cadseguradora.codseguradora=cadseguros.codseguradora"
    " and cadcliente.codcli=cadseguros.codcli and cadramos.codramo=cadseguros.codramo"
    " and comissao_produtor.codseguros=cadseguros.codseguros");

Sql::Statement corretor(const CommissionFilter &f)
{
    Sql::Statement c;
    // With no broker ticked nothing is added, and the statement stays empty.
    if (!f.corretor.isNull())
        c.add(QStringLiteral(" and cadseguros.codcorretor1=?"), {f.corretor});
    return c;
}

Sql::Statement remessa(const CommissionFilter &f)
{
    Sql::Statement c;
    // The remittance period is always tested, both days included.
    c.add(QStringLiteral(" and cadseguros.dtremessa between ? and ?"), {f.d1, f.d2});
    return c;
}

// Analytic selection: the producer's commission rows of the policies sent in the period.
Sql::Statement analitica(const CommissionFilter &f)
{
    Sql::Statement c;
    // The join goes first because it opens the where clause; the conditions and their values then
    // follow in placeholder order.
    c.add(kJuncao);
    // Unlike geral(), this always binds the producer.
    c.add(QStringLiteral(" and comissao_produtor.codfunc=?"), {f.produtor});
    c.add(corretor(f));
    c.add(remessa(f));
    return c;
}

// General selection: insurer, line, broker and producer filters, the kind, and the period.
Sql::Statement geral(const CommissionFilter &f)
{
    Sql::Statement c;
    c.add(kJuncao);
    if (!f.seguradora.isNull())
        c.add(QStringLiteral(" and cadseguros.codseguradora=?"), {f.seguradora});
    if (!f.ramo.isNull())
        c.add(QStringLiteral(" and cadseguros.codramo=?"), {f.ramo});
    c.add(corretor(f));
    if (!f.produtor.isNull())
        c.add(QStringLiteral(" and comissao_produtor.codfunc=?"), {f.produtor});
    // Pendente keeps rows with no payment date, Pagas keeps rows with one, and Geral keeps both.
    switch (f.tipo) {
    case CommissionFilter::Pendente: c.add(QStringLiteral(" and comissao_produtor.dtpagamento is null ")); break;
    case CommissionFilter::Pagas: c.add(QStringLiteral(" and comissao_produtor.dtpagamento is not null ")); break;
    case CommissionFilter::Geral: break;
    }
    // The period tests the same date whose index tabelasPeloPeriodo(f.inicioVigencia) forces.
    c.add(QStringLiteral(" and %1 between ? and ?")
              .arg(f.inicioVigencia ? QStringLiteral("cadseguros.iniciovigencia") : QStringLiteral("cadseguros.dtremessa")),
          {f.d1, f.d2});
    return c;
}

// per_comiss is the commission as a percent of the net premium: 150 on 1000 gives 15. A zero or
// null premium makes the quotient null, which ifnull turns into 0. The sums are per group, so
// these columns rely on the group by policy in the tail.
const QString kColunasPorApolice = QStringLiteral(
    "select cadfunc.codfunc,cadfunc.nome,ifnull(sum(comissao_produtor.vlcomissao),0) vlcomissao, "
    "ifnull(cadseguros.premio_liq_total,0) premio_liq,cadramos.codramo,cadramos.ramo ,cadseguros.iniciovigencia,"
    "cadseguros.apolice,ifnull(cadseguros.proposta,0) proposta ,cadseguradora.seguradora,cadcliente.cliente, "
    "ifnull(((ifnull(sum(comissao_produtor.vlcomissao),0)*100)/cadseguros.premio_liq_total),0) per_comiss");

Sql::Statement statement(const QString &head, const Sql::Statement &where, const QString &tail,
                         const QString &tables)
{
    // Only the where chain carries values, so head, tables and tail must hold no placeholders.
    return Sql::Statement{head + tables + where.sql + tail, where.values};
}

// "select " + columns, joined in the order of the tables.
QString straight(const QString &select)
{
    QString s = select;
    // This replaces the first six characters, so the columns must start with exactly select.
    return s.replace(0, 6, QStringLiteral("select STRAIGHT_JOIN"));
}

}

Sql::Statement CommissionStatements::analiticaLista(const CommissionFilter &f)
{
    // One row per policy, with the commission of its rows summed, in remittance order.
    return statement(straight(kColunasPorApolice), analitica(f),
                     QStringLiteral(" group by comissao_produtor.codseguros order by cadseguros.dtremessa"),
                     tabelasPeloPeriodo(false));
}

Sql::Statement CommissionStatements::analiticaTotal(const CommissionFilter &f)
{
    // The premium of each listed policy once: the policies of the period on which the producer has
    // commission rows (an existence test in place of the list of their codes) and whose client, insurer
    // and line rows exist, as the list's and the count's do.
    Sql::Statement premio;
    premio.add(QStringLiteral("ifnull((select STRAIGHT_JOIN sum(cadseguros.premio_liq_total)  from cadseguros FORCE INDEX "
                              "(ix_cadseguros_dtremessa),cadcliente FORCE INDEX (ix_cadcliente_codcli_cliente),"
                              "cadseguradora,cadramos where cadcliente.codcli=cadseguros.codcli"
                              " and cadseguradora.codseguradora=cadseguros.codseguradora"
                              " and cadramos.codramo=cadseguros.codramo and exists "
                              "(select 1 from comissao_produtor where comissao_produtor.codfunc=? "
                              "and comissao_produtor.codseguros=cadseguros.codseguros)"),
               {f.produtor});
    // The subquery applies the same broker and period conditions as analitica(f), each with its
    // own values.
    premio.add(corretor(f));
    premio.add(remessa(f));
    premio.add(QStringLiteral("),0) premio_liq"));
    Sql::Statement s = statement(QStringLiteral("select STRAIGHT_JOIN count(*),ifnull(sum(comissao_produtor.vlcomissao),0) "
                                                "vlcomissao, ")
                                     + premio.sql,
                                 analitica(f), QString(), tabelasPeloPeriodo(false));
    // The subquery's placeholders come before the where chain's in the text, so its values go
    // first: producer, broker if ticked, d1, d2, then the outer values.
    s.values = premio.values + s.values;
    return s;
}

Sql::Statement CommissionStatements::analiticaRamos(const CommissionFilter &f)
{
    // One row per line, ordered by name, for the group masters. count(*) counts commission rows,
    // and tot_premio sums vlbasecomissao rather than the policy premium.
    return statement(QStringLiteral("select STRAIGHT_JOIN cadramos.codramo,cadramos.ramo,count(*),"
                                    "ifnull(sum(comissao_produtor.vlcomissao),0) vlcomissao,"
                                    "sum(comissao_produtor.vlbasecomissao) tot_premio"),
                     analitica(f), QStringLiteral(" group by cadramos.codramo order by cadramos.ramo"),
                     tabelasPeloPeriodo(false));
}

Sql::Statement CommissionStatements::geralLista(const CommissionFilter &f)
{
    QString colunas = kColunasPorApolice;
    // This adds the policy number after the client name; the replaced text must stay exactly as it
    // is in kColunasPorApolice.
    colunas.replace(QStringLiteral("cadcliente.cliente, "), QStringLiteral("cadcliente.cliente,cadseguros.apolice, "));
    return statement(straight(colunas), geral(f),
                     QStringLiteral(" group by comissao_produtor.codseguros order by cadseguradora.seguradora,"
                                    "cadramos.ramo"),
                     tabelasPeloPeriodo(f.inicioVigencia));
}

Sql::Statement CommissionStatements::geralRamos(const CommissionFilter &f)
{
    // The general masters need only the code and name, under the same selection as geralLista.
    return statement(QStringLiteral("select STRAIGHT_JOIN cadramos.codramo,cadramos.ramo"), geral(f),
                     QStringLiteral(" group by cadramos.codramo order by cadramos.ramo"),
                     tabelasPeloPeriodo(f.inicioVigencia));
}

namespace {

// Started from the commission rows of the payment period, or from the policies of the remittance period.
QString pagasTabelas(bool porPagamento)
{
    // The table list already ends in a where clause, so the conditions from pagas() begin with
    // and. Starting from comissao_produtor uses its payment date index; starting from cadseguros
    // uses its remittance index.
    return (porPagamento ? QStringLiteral(" from comissao_produtor FORCE INDEX (ix_comissao_produtor_dtpagamento),cadfunc,"
                                          "cadseguros,cadseguradora,")
                         : QStringLiteral(" from cadseguros FORCE INDEX (ix_cadseguros_dtremessa),comissao_produtor,"
                                          "cadfunc,cadseguradora,"))
           + QStringLiteral("cadcliente FORCE INDEX (ix_cadcliente_codcli_cliente) where dtpagamento is not null and "
                            "  cadcliente.codcli=cadseguros.codcli and   comissao_produtor.codfunc=cadfunc.codfunc and   "
                            "cadseguros.codseguros=comissao_produtor.codseguros and   "
                            "cadseguradora.codseguradora=cadseguros.codseguradora");
}

Sql::Statement pagas(const CommissionFilter &f)
{
    Sql::Statement c;
    // With no producer ticked, the paid rows of every producer are listed.
    if (!f.produtor.isNull())
        c.add(QStringLiteral(" and   cadfunc.codfunc=?"), {f.produtor});
    // The period is tested on the date whose index the table list forces.
    c.add(f.porPagamento ? QStringLiteral(" and   comissao_produtor.dtpagamento between ? and ?")
                         : QStringLiteral(" and   cadseguros.dtremessa between ? and ?"),
          {f.d1, f.d2});
    return c;
}

}

Sql::Statement CommissionStatements::pagasLista(const CommissionFilter &f)
{
    const Sql::Statement c = pagas(f);
    // Rows are ordered by the same date the period is tested on.
    return Sql::Statement{
        QStringLiteral("select STRAIGHT_JOIN comissao_produtor.vlcomissao,comissao_produtor.vlbasecomissao, "
                       "comissao_produtor.codfunc,"
                       "comissao_produtor.percomiss, comissao_produtor.perrcf,comissao_produtor.perapp, "
                       "comissao_produtor.per24hs,comissao_produtor.dtvencimento,cadfunc.nome,"
                       "comissao_produtor.codcomiss,comissao_produtor.dtpagamento ,cadseguros.apolice,"
                       "cadseguros.codseguros,cadcliente.cliente")
            + pagasTabelas(f.porPagamento) + c.sql
            + (f.porPagamento ? QStringLiteral(" order by comissao_produtor.dtpagamento")
                              : QStringLiteral(" order by cadseguros.dtremessa")),
        c.values};
}

Sql::Statement CommissionStatements::pagasTotal(const CommissionFilter &f)
{
    const Sql::Statement c = pagas(f);
    // Same tables and conditions as the list, so the sum covers its rows; ifnull makes an empty
    // result 0.
    return Sql::Statement{QStringLiteral("select STRAIGHT_JOIN ifnull(sum(comissao_produtor.vlcomissao),0)")
                              + pagasTabelas(f.porPagamento) + c.sql,
                          c.values};
}
