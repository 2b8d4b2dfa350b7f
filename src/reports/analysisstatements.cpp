/*
 * Builds the analysis queries as Sql::Statement values: SQL text plus the values for its '?'
 * marks, appended in the order the pieces are added. Each value must therefore be added together
 * with the piece holding its placeholder. period() wraps a piece holding exactly the two date
 * marks. Optional filters are added after that with their own values, and the grouping and
 * ordering tail comes last.
 */
#include "analysisstatements.h"

namespace {

// The policies of the period read from the index that holds every column the statement needs.
const QString kDesempenho = QStringLiteral(" from cadseguros,cadseguradora"
                                           " where cadseguros.codseguradora=cadseguradora.codseguradora"
                                           " and cadseguros.dtremessa between ? and ?");
// The count and the six premium sums used by the per-day chart. The aliases give each sum the name
// of the column it adds up.
const QString kSomas = QStringLiteral("count(*),sum(cadseguros.premio_total) premio_total,"
                                      " sum(cadseguros.premio_24hs) premio_24hs,sum(cadseguros.premio_acess) premio_acess,"
                                      " sum(cadseguros.premio_app) premio_app,sum(cadseguros.premio_auto) premio_auto,"
                                      " sum(cadseguros.premio_DMH) premio_DMH");
// Only the FROM list of the net-premium queries; each caller appends cadramos or its where clause
// right after it.
const QString kLiquido = QStringLiteral(" from cadseguros,cadseguradora");

// Takes a text with exactly two '?' marks and binds the period's start and end to them, in that
// order.
Sql::Statement period(const QString &sql, const QDate &d1, const QDate &d2)
{
    Sql::Statement s;
    s.add(sql, {d1, d2});
    return s;
}

}

// Because the inner join starts from the grouped policies, an insurer with no policy in the period
// gets no row.
Sql::Statement AnalysisStatements::desempenhoTotais(const QDate &d1, const QDate &d2)
{
    // The period summed per insurer code from the index alone, then each insurer's row found once by its key
    // (rather than once per policy).
    return period(QStringLiteral("select cadseguradora.codseguradora,cadseguradora.seguradora,t.qtde,t.premio_total,"
                                 "t.premio_24hs,t.premio_acess,t.premio_app,t.premio_auto,t.premio_DMH from (select "
                                 "cadseguros.codseguradora,count(*) qtde,sum(cadseguros.premio_total) premio_total,"
                                 " sum(cadseguros.premio_24hs) premio_24hs,sum(cadseguros.premio_acess) premio_acess,"
                                 " sum(cadseguros.premio_app) premio_app,sum(cadseguros.premio_auto) premio_auto,"
                                 " sum(cadseguros.premio_DMH) premio_DMH from cadseguros where cadseguros.dtremessa between ? and ?"
                                 " group by cadseguros.codseguradora) t,cadseguradora where t.codseguradora=cadseguradora.codseguradora"
                                 " order by cadseguradora.seguradora"),
                  d1, d2);
}

Sql::Statement AnalysisStatements::desempenhoLista(const QDate &d1, const QDate &d2)
{
    return period(QStringLiteral("select STRAIGHT_JOIN cadseguros.dtremessa, cadseguradora.codseguradora,"
                                 "cadseguradora.seguradora, cadseguros.premio_total, cadseguros.premio_24hs,"
                                 "cadseguros.premio_acess, cadseguros.premio_app,cadseguros.premio_auto,"
                                 " cadseguros.premio_DMH")
                      + kDesempenho + QStringLiteral(" order by cadseguros.dtremessa,cadseguradora.seguradora"),
                  d1, d2);
}

Sql::Statement AnalysisStatements::desempenhoGrafico(const QDate &d1, const QDate &d2)
{
    return period(QStringLiteral("select STRAIGHT_JOIN cadseguros.dtremessa,") + kSomas + kDesempenho
                      + QStringLiteral(" group by cadseguros.dtremessa order by cadseguros.dtremessa"),
                  d1, d2);
}

// Grouping by line code keeps two lines that share a name in separate rows.
Sql::Statement AnalysisStatements::participacaoRamo(const QDate &d1, const QDate &d2)
{
    return period(QStringLiteral("select STRAIGHT_JOIN cadramos.ramo,sum(cadseguros.premio_liq_total) premio_liq") + kLiquido
                      + QStringLiteral(",cadramos where cadseguros.codramo=cadramos.codramo and cadseguros.dtremessa between ? and ?"
                                       " and cadseguros.codseguradora=cadseguradora.codseguradora"
                                       " group by cadramos.codramo order by cadramos.codramo"),
                  d1, d2);
}

Sql::Statement AnalysisStatements::evolucaoRamo(const QDate &d1, const QDate &d2, const QVariant &ramo,
                                                const QVariant &seguradora)
{
    Sql::Statement s = period(QStringLiteral("select STRAIGHT_JOIN cadramos.ramo,sum(cadseguros.premio_liq_total) premio_liq,"
                                             "cadseguros.dtremessa")
                                  + kLiquido
                                  + QStringLiteral(",cadramos where cadseguros.codramo=cadramos.codramo and cadseguros.dtremessa"
                                                   " between ? and ? and cadseguros.codseguradora=cadseguradora.codseguradora"),
                              d1, d2);
    // The line value is always bound. Its '?' follows the two dates, matching the order in which
    // the values were added.
    s.add(QStringLiteral(" and cadseguros.codramo=?"), {ramo});
    // A null insurer adds no condition, which gives the line's policies from every insurer.
    if (!seguradora.isNull())
        s.add(QStringLiteral(" and cadseguros.codseguradora=?"), {seguradora});
    // Grouping by line code and date gives one row per remittance day, with the same ramo on each
    // row.
    s.add(QStringLiteral(" group by cadramos.codramo,cadseguros.dtremessa order by cadseguros.dtremessa"));
    return s;
}

Sql::Statement AnalysisStatements::participacaoSeguradora(const QDate &d1, const QDate &d2)
{
    return period(QStringLiteral("select STRAIGHT_JOIN cadseguradora.seguradora,sum(cadseguros.premio_liq_total) premio_liq")
                      + kLiquido
                      + QStringLiteral(" where cadseguros.codseguradora=cadseguradora.codseguradora and cadseguros.dtremessa"
                                       " between ? and ? group by cadseguradora.codseguradora order by cadseguradora.codseguradora"),
                  d1, d2);
}

// Built piece by piece instead of through period(), because here the optional insurer mark comes
// before the date marks in the text.
Sql::Statement AnalysisStatements::evolucaoSeguradora(const QDate &d1, const QDate &d2, const QVariant &seguradora)
{
    Sql::Statement s;
    s.add(QStringLiteral("select STRAIGHT_JOIN sum(cadseguros.premio_liq_total) premio_liq,cadseguros.dtremessa") + kLiquido
          + QStringLiteral(" where cadseguros.codseguradora=cadseguradora.codseguradora"));
    if (!seguradora.isNull())
        s.add(QStringLiteral(" and cadseguros.codseguradora=?"), {seguradora});
    // The dates are added after the optional insurer, so the values run seguradora, d1, d2 with an
    // insurer and just d1, d2 without one.
    s.add(QStringLiteral(" and cadseguros.dtremessa between ? and ? group by cadseguros.dtremessa order by cadseguros.dtremessa"),
          {d1, d2});
    return s;
}
