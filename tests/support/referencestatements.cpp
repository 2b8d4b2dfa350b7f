/*
 * Builds the reference text of each report statement from a filter, with dates and codes written
 * into the SQL instead of bound, so tests can run it and compare rows and sums with the program's
 * statements. Small helpers hold the shared pieces: q quotes a date, productionF and productionP
 * append the optional code filters and the date range, and kJoin, kPorApolice and kBrokerageJoin
 * hold the table joins. Each public function concatenates a select head, a join, the filter and
 * range clauses and a grouping or ordering tail; none of them runs anything.
 */
#include "referencestatements.h"

// The report statements in their reference form: composed as text, their values written into it
// ('yyyymmdd' dates, codes as digits). Only tests and benchmarks run them, to compare with the program's.

static QString q(const QDate &d)
{
    // Example: 5 March 2024 becomes '20240305', quotes included, so callers splice it straight
    // into a between clause.
    return QStringLiteral("'") + d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("'");
}

// The production statements, values written into the text.
static const QString kJoin = QStringLiteral(
    " from cadseguros, cadcliente, cadseguradora,cadramos,cadcorretor where cadseguros.codseguradora=cadseguradora.codseguradora"
    " and cadseguros.codcli=cadcliente.codcli and cadseguros.codramo= cadramos.codramo"
    " and cadseguros.codcorretor1=cadcorretor.codcorretor");

// One clause per code that is set, in the order corretor, seguradora, ramo; a null QVariant means
// no filter, and toInt() writes the code as digits. Example: corretor 7 and ramo 3 give " and
// cadseguros.codcorretor1=7  and cadseguros.codramo=3". The ramo clause has no trailing space, so
// whatever follows must start with one, as productionP does.
static QString productionF(const ProductionFilter &f)
{
    QString F;
    if (!f.corretor.isNull())
        F += QStringLiteral(" and cadseguros.codcorretor1=%1 ").arg(f.corretor.toInt());
    if (!f.seguradora.isNull())
        F += QStringLiteral(" and cadseguros.codseguradora=%1 ").arg(f.seguradora.toInt());
    if (!f.ramo.isNull())
        F += QStringLiteral(" and cadseguros.codramo=%1").arg(f.ramo.toInt());
    return F;
}

// inicioVigencia picks the policy's start date, otherwise dtremessa; both ends of the range are
// included, as SQL between does.
static QString productionP(const ProductionFilter &f)
{
    return (f.inicioVigencia ? QStringLiteral(" and cadseguros.iniciovigencia between ")
                             : QStringLiteral(" and cadseguros.dtremessa between "))
           + q(f.d1) + QStringLiteral(" and ") + q(f.d2);
}

// F and P are repeated in the grand-total subquery, in the subquery that divides each group's sum
// times 100, and in the outer query, so total and percentage cover exactly the filtered rows.
// Example: a group summing 250 out of a filtered 1000 gets perc 25.
QString ReferenceStatements::productionLista(const ProductionFilter &f)
{
    const QString F = productionF(f), P = productionP(f);
    return QStringLiteral("select cadcorretor.codcorretor,cadseguradora.codseguradora,cadseguradora.seguradora,cadramos.ramo,  "
                          "sum(cadseguros.premio_liq_total) premio_liq,count(*), (select   sum(cadseguros.premio_liq_total) "
                          "premio_liq from cadseguros, cadcliente, cadseguradora,cadramos,cadcorretor where "
                          "cadseguros.codseguradora=cadseguradora.codseguradora and cadseguros.codcli=cadcliente.codcli and "
                          "cadseguros.codramo= cadramos.codramo and cadseguros.codcorretor1=cadcorretor.codcorretor")
           + F + P + QStringLiteral(") total, (sum(cadseguros.premio_liq_total)*100)/(select   sum(cadseguros.premio_liq_total) premio_liq")
           + kJoin + F + P + QStringLiteral(") perc") + kJoin + F + P
           + QStringLiteral(" group by cadramos.ramo,cadcorretor.codcorretor ,cadseguradora.codseguradora,cadseguradora.seguradora"
                            " order by cadramos.ramo,cadseguradora.seguradora,cadcorretor.corretor");
}

// One row: the filtered premium sum and count, over the same join and clauses as productionLista's
// outer query.
QString ReferenceStatements::productionTotal(const ProductionFilter &f)
{
    return QStringLiteral("select sum(cadseguros.premio_liq_total) premio_liq,count(*)") + kJoin + productionF(f) + productionP(f);
}

// Grouped by broker. The PERC denominator filters only on the chosen date column and range, not on
// the corretor, seguradora or ramo codes, so with a code set the percentages are shares of the
// whole period's premium. The outer query puts productionF before the broker join clause and
// productionP after it.
QString ReferenceStatements::productionTotCorretor(const ProductionFilter &f)
{
    const QString data = f.inicioVigencia ? QStringLiteral("iniciovigencia") : QStringLiteral("dtremessa");
    return QStringLiteral("select cadcorretor.codcorretor,cadcorretor.corretor,sum(cadseguros.premio_liq_total),count(*),"
                          "(sum(cadseguros.premio_liq_total)*100)/(SELECT sum(cadseguros.premio_liq_total) from cadseguros, "
                          "cadcliente, cadseguradora,cadramos,cadcorretor where cadseguros.codseguradora=cadseguradora.codseguradora "
                          "and cadseguros.codcli=cadcliente.codcli and cadseguros.codramo= cadramos.codramo and "
                          "cadseguros.codcorretor1=cadcorretor.codcorretor and cadseguros.%1 between %2 and %3) PERC ")
               .arg(data, q(f.d1), q(f.d2))
           + QStringLiteral(" from cadseguros, cadcliente, cadseguradora,cadramos,cadcorretor where "
                            "cadseguros.codseguradora=cadseguradora.codseguradora and cadseguros.codcli=cadcliente.codcli"
                            " and cadseguros.codramo= cadramos.codramo")
           + productionF(f) + QStringLiteral(" and cadseguros.codcorretor1=cadcorretor.codcorretor") + productionP(f)
           + QStringLiteral(" group by cadcorretor.codcorretor");
}

// Head and join of the per-policy commission list: commission sum, premium and commission as a
// percentage of premium, with the outer ifnull turning a null percentage into 0. The text ends
// inside the where, so analiticaLista follows it with further and clauses, including the ramo and
// codseguros links.
static const QString kPorApolice = QStringLiteral(
    "select cadfunc.codfunc,cadfunc.nome,ifnull(sum(comissao_produtor.vlcomissao),0) vlcomissao, "
    "ifnull(cadseguros.premio_liq_total,0) premio_liq,cadramos.ramo ,cadseguros.iniciovigencia,cadseguros.apolice,"
    "ifnull(cadseguros.proposta,0) proposta ,cadseguradora.seguradora,cadcliente.cliente, "
    "ifnull(((ifnull(sum(comissao_produtor.vlcomissao),0)*100)/cadseguros.premio_liq_total),0) per_comiss "
    "from comissao_produtor,cadfunc,cadseguros,cadseguradora,cadcliente,cadramos where     comissao_produtor.codfunc= "
    "cadfunc.codfunc and cadseguradora.codseguradora=cadseguros.codseguradora and cadcliente.codcli=cadseguros.codcli");

// The analytic statements.
QString ReferenceStatements::analiticaLista(const CommissionFilter &f)
{
    // The broker clause is added only when set, while the producer clause is always written, so a
    // null produtor becomes codfunc=0. The date range here always uses dtremessa; grouping by
    // codseguros gives one row per policy.
    const QString B = f.corretor.isNull() ? QString() : QStringLiteral(" and cadseguros.codcorretor1=%1").arg(f.corretor.toInt());
    return kPorApolice + QStringLiteral(" and comissao_produtor.codfunc=%1").arg(f.produtor.toInt()) + B
           + QStringLiteral(" and cadramos.codramo=cadseguros.codramo and comissao_produtor.codseguros=cadseguros.codseguros"
                            " and cadseguros.dtremessa between %1 and %2 group by comissao_produtor.codseguros"
                            " order by cadseguros.dtremessa")
                 .arg(q(f.d1), q(f.d2));
}

// The from and where text shared by analiticaTotal and analiticaRamos: six tables joined, one
// producer, an optional broker and the dtremessa range.
static QString analiticaSelecao(const CommissionFilter &f)
{
    const QString B = f.corretor.isNull() ? QString() : QStringLiteral(" and cadseguros.codcorretor1=%1").arg(f.corretor.toInt());
    return QStringLiteral("  from comissao_produtor,cadfunc,cadseguros,cadseguradora,cadcliente,cadramos where     "
                          "comissao_produtor.codfunc= cadfunc.codfunc and cadseguradora.codseguradora=cadseguros.codseguradora"
                          " and cadcliente.codcli=cadseguros.codcli and cadramos.codramo=cadseguros.codramo"
                          " and comissao_produtor.codseguros=cadseguros.codseguros and comissao_produtor.codfunc=%1")
               .arg(f.produtor.toInt())
           + B + QStringLiteral(" and cadseguros.dtremessa between %1 and %2").arg(q(f.d1), q(f.d2));
}

// Count and commission sum come from the outer rows; the premium is summed in a subquery over the
// distinct policies the producer has commissions on, so a policy with three commission rows counts
// 3 but adds its premium once. The broker clause and date range land in that sum subquery's where,
// after its in-list closes.
QString ReferenceStatements::analiticaTotal(const CommissionFilter &f)
{
    const QString B = f.corretor.isNull() ? QString() : QStringLiteral(" and cadseguros.codcorretor1=%1").arg(f.corretor.toInt());
    return QStringLiteral("select count(*),ifnull(sum(comissao_produtor.vlcomissao),0) vlcomissao, ifnull((select "
                          "sum(cadseguros.premio_liq_total)  from cadseguros where cadseguros.codseguros in( select "
                          "distinct(comissao_produtor.codseguros) from comissao_produtor,cadseguros where "
                          "comissao_produtor.codfunc=%1 and cadseguros.codseguros=comissao_produtor.codseguros)")
               .arg(f.produtor.toInt())
           + B + QStringLiteral(" and cadseguros.dtremessa between %1 and %2),0) premio_liq").arg(q(f.d1), q(f.d2))
           + analiticaSelecao(f);
}

// One row per ramo: count, commission sum and summed commission base as tot_premio, ordered by
// ramo name.
QString ReferenceStatements::analiticaRamos(const CommissionFilter &f)
{
    return QStringLiteral("select cadramos.codramo,cadramos.ramo,count(*),ifnull(sum(comissao_produtor.vlcomissao),0) "
                          "vlcomissao,sum(comissao_produtor.vlbasecomissao) tot_premio")
           + analiticaSelecao(f) + QStringLiteral(" group by cadramos.codramo order by cadramos.ramo");
}

// Builds one where text and puts one of two select heads on it. Filters go in the order
// seguradora, ramo, corretor, produtor, each only when set, then the commission-to-policy link,
// the payment state and the date range.
QString ReferenceStatements::geral(const CommissionFilter &f, bool ramos)
{
    QString F;
    if (!f.seguradora.isNull())
        F += QStringLiteral(" and cadseguros.codseguradora=%1 ").arg(f.seguradora.toInt());
    if (!f.ramo.isNull())
        F += QStringLiteral(" and cadseguros.codramo=%1").arg(f.ramo.toInt());
    if (!f.corretor.isNull())
        F += QStringLiteral(" and cadseguros.codcorretor1=%1 ").arg(f.corretor.toInt());
    if (!f.produtor.isNull())
        F += QStringLiteral(" and comissao_produtor.codfunc=%1 ").arg(f.produtor.toInt());
    // Pendente keeps rows without a payment date, Pagas those with one, and any other tipo adds
    // only spaces so every row passes.
    const QString T = f.tipo == CommissionFilter::Pendente ? QStringLiteral(" and comissao_produtor.dtpagamento is null ")
                      : f.tipo == CommissionFilter::Pagas  ? QStringLiteral(" and comissao_produtor.dtpagamento is not null ")
                                                           : QStringLiteral("  ");
    const QString P = QStringLiteral(" and cadseguros.%1 between %2 and %3")
                          .arg(f.inicioVigencia ? QStringLiteral("iniciovigencia") : QStringLiteral("dtremessa"), q(f.d1), q(f.d2));
    const QString where = QStringLiteral(" from comissao_produtor,cadfunc,cadseguros,cadseguradora,cadcliente,cadramos where "
                                         "    comissao_produtor.codfunc= cadfunc.codfunc and cadseguradora.codseguradora="
                                         "cadseguros.codseguradora and cadcliente.codcli=cadseguros.codcli and "
                                         "cadramos.codramo=cadseguros.codramo")
                          + F + QStringLiteral(" and comissao_produtor.codseguros=cadseguros.codseguros") + T + P;
    // With ramos, only the distinct ramos present in the filtered rows, by name, without sums.
    if (ramos)
        return QStringLiteral("select cadramos.codramo,cadramos.ramo") + where
               + QStringLiteral(" group by cadramos.codramo order by cadramos.ramo");
    return QStringLiteral("select cadfunc.codfunc,cadfunc.nome,ifnull(sum(comissao_produtor.vlcomissao),0) vlcomissao, "
                          "ifnull(cadseguros.premio_liq_total,0) premio_liq,cadramos.ramo ,cadseguros.iniciovigencia,"
                          "cadseguros.apolice,ifnull(cadseguros.proposta,0) proposta ,cadseguradora.seguradora,"
                          "cadcliente.cliente,cadseguros.apolice, ifnull(((ifnull(sum(comissao_produtor.vlcomissao),0)*100)/"
                          "cadseguros.premio_liq_total),0) per_comiss")
           + where + QStringLiteral(" group by comissao_produtor.codseguros order by cadseguradora.seguradora,cadramos.ramo");
}

// The total sums paid commissions into one value, the list returns each paid commission with its
// employee, policy and client; both start from dtpagamento is not null, so pending rows never
// appear, and the producer filter is optional.
QString ReferenceStatements::pagas(const CommissionFilter &f, bool total)
{
    QString s = total ? QStringLiteral("select ifnull(sum(comissao_produtor.vlcomissao),0) from comissao_produtor,cadfunc,"
                                       "cadseguros,cadseguradora,cadcliente where dtpagamento is not null")
                      : QStringLiteral("select comissao_produtor.vlcomissao,comissao_produtor.vlbasecomissao, "
                                       "comissao_produtor.codfunc,comissao_produtor.percomiss, comissao_produtor.perrcf,"
                                       "comissao_produtor.perapp, comissao_produtor.per24hs,comissao_produtor.dtvencimento,"
                                       "cadfunc.nome,comissao_produtor.codcomiss,comissao_produtor.dtpagamento ,"
                                       "cadseguros.apolice,cadseguros.codseguros,cadcliente.cliente from comissao_produtor,"
                                       "cadfunc,cadseguros,cadseguradora,cadcliente where dtpagamento is not null");
    s += QStringLiteral(" and   cadcliente.codcli=cadseguros.codcli and   comissao_produtor.codfunc=cadfunc.codfunc and   "
                        "cadseguros.codseguros=comissao_produtor.codseguros and   cadseguradora.codseguradora=cadseguros.codseguradora");
    if (!f.produtor.isNull())
        s += QStringLiteral(" and   cadfunc.codfunc=%1").arg(f.produtor.toInt());
    // porPagamento filters by payment date instead of the policy's dtremessa, and the same flag
    // picks the list's order below.
    s += (f.porPagamento ? QStringLiteral(" and   comissao_produtor.dtpagamento between ")
                         : QStringLiteral(" and   cadseguros.dtremessa between "))
         + q(f.d1) + QStringLiteral(" and ") + q(f.d2);
    // The total keeps an order by too; on a single aggregate row it changes nothing.
    s += total ? QStringLiteral(" order by comissao_produtor.dtvencimento")
               : f.porPagamento ? QStringLiteral(" order by comissao_produtor.dtpagamento")
                                : QStringLiteral(" order by cadseguros.dtremessa");
    return s;
}

// Starts with from and no leading space, so every head below ends with a space.
static const QString kBrokerageJoin = QStringLiteral(
    "from comissao_corretor,cadseguros,cadseguradora,cadramos,cadcliente,cadcorretor where "
    "cadseguros.codseguros=comissao_corretor.codseguros and cadseguros.codseguradora=cadseguradora.codseguradora and "
    "cadseguros.codcli=cadcliente.codcli and cadseguros.codramo=cadramos.codramo and "
    "cadcorretor.codcorretor=cadseguros.codcorretor1");

QString ReferenceStatements::brokerage(const BrokerageFilter &f, bool pagas, bool total)
{
    QString F;
    // Each filter adds its clause or a lone space, so the pieces stay separated whichever codes
    // are set.
    F += f.seguradora.isNull() ? QStringLiteral(" ") : QStringLiteral(" AND CADSEGUROS.CODSEGURADORA=%1 ").arg(f.seguradora.toInt());
    F += f.ramo.isNull() ? QStringLiteral(" ") : QStringLiteral(" AND CADSEGUROS.CODRAMO=%1 ").arg(f.ramo.toInt());
    F += f.corretor.isNull() ? QStringLiteral(" ") : QStringLiteral(" AND CADSEGUROS.CODCORRETOR1=%1 ").arg(f.corretor.toInt());
    QString head;
    // total takes precedence over pagas; the paid list adds dtpagamento to the pending list's
    // columns.
    if (total)
        head = QStringLiteral("select sum(comissao_corretor.vlcomissao) ");
    else if (pagas)
        head = QStringLiteral("select cadcliente.cliente,cadseguros.dtremessa,cadseguros.apolice ,cadseguros.codseguros,"
                              "cadseguradora.seguradora,cadramos.ramo ,comissao_corretor.vlcomissao,comissao_corretor.codcorretor,"
                              "comissao_corretor.dtpagamento ,comissao_corretor.dtvencimento,comissao_corretor.dtgeracao,"
                              "comissao_corretor.parcela ,cadcorretor.corretor ");
    else
        head = QStringLiteral("select cadcliente.cliente,cadseguros.dtremessa,cadseguros.apolice ,cadseguros.codseguros,"
                              "cadseguradora.seguradora,cadramos.ramo ,comissao_corretor.vlcomissao,comissao_corretor.codcorretor "
                              ",comissao_corretor.dtvencimento,comissao_corretor.dtgeracao,comissao_corretor.parcela ,"
                              "cadcorretor.corretor ");
    // Paid rows are limited to a payment-date range quoted as yyyyMMdd; pending rows are all
    // commissions without a payment date, so d1 and d2 play no part when pagas is false.
    QString tail = pagas ? QStringLiteral(" and comissao_corretor.dtpagamento between'%1' and '%2'")
                               .arg(f.d1.toString("yyyyMMdd"), f.d2.toString("yyyyMMdd"))
                         : QStringLiteral(" and comissao_corretor.dtpagamento is null");
    // Only the paid list is ordered; the pending list and both totals carry no order by.
    if (pagas && !total)
        tail += QStringLiteral(" order by comissao_corretor.dtpagamento");
    return head + kBrokerageJoin + F + tail;
}
