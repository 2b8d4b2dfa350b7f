#include "renewalstatements.h"

namespace {

// A telephone without a digit (nothing typed, or only the mask's punctuation) is left out.
QString telefone(const char *coluna)
{
    return QStringLiteral("if(cadcliente.%1 regexp '[0-9]', cadcliente.%1, null)").arg(QLatin1String(coluna));
}

// The policies of the period and the filters, from the index on the end of cover that holds every policy
// column the list reads (ix_cadseguros_renovacao).
Sql::Statement selecao(const RenewalFilter &f)
{
    Sql::Statement s;
    s.add(QStringLiteral(" where cadseguros.fimvigencia between ? and ? and cadseguros.codcli <> 0"), {f.d1, f.d2});
    if (!f.seguradora.isNull())
        s.add(QStringLiteral(" and cadseguros.codseguradora = ?"), {f.seguradora});
    if (!f.ramo.isNull())
        s.add(QStringLiteral(" and cadseguros.codramo = ?"), {f.ramo});
    if (!f.produtor.isNull())
        s.add(QStringLiteral(" and (cadseguros.codfunc1 = ? or cadseguros.codfunc2 = ? or cadseguros.codfunc3 = ?"
                             " or cadseguros.codfunc4 = ?)"),
              {f.produtor, f.produtor, f.produtor, f.produtor});
    return s;
}

}

Sql::Statement RenewalStatements::lista(const RenewalFilter &f)
{
    const Sql::Statement selecionadas = selecao(f);
    // The renewed ones among them, found once by a join through the index of a client's policies by
    // insurer and line with their cover (ix_cadseguros_cliente_renovacao: no policy row is read), rather
    // than by a subquery run for each policy.
    Sql::Statement renovadas;
    renovadas.add(QStringLiteral(
                      " left join (select distinct cadseguros.codseguros from cadseguros force index (ix_cadseguros_renovacao)"
                      " join cadseguros renovacao force index (ix_cadseguros_cliente_renovacao)"
                      " on renovacao.codcli = cadseguros.codcli and renovacao.codseguradora = cadseguros.codseguradora"
                      " and renovacao.codramo = cadseguros.codramo and renovacao.fimvigencia > cadseguros.fimvigencia"
                      " and renovacao.iniciovigencia between cadseguros.fimvigencia - interval 30 day"
                      " and cadseguros.fimvigencia + interval 30 day"))
        .add(selecionadas)
        .add(QStringLiteral(") renovadas on renovadas.codseguros = cadseguros.codseguros"));

    Sql::Statement s;
    s.add(QStringLiteral("select cadseguros.codseguros, cadseguros.fimvigencia, datediff(cadseguros.fimvigencia, ?) dias,"
                         " cadcliente.cliente, concat_ws(' / ', %1, %2, %3) telefones,"
                         " cadseguradora.seguradora, cadramos.ramo, cadseguros.apolice, cadseguros.premio_liq_total,"
                         " cadfunc.nome produtor, if(renovadas.codseguros is null, 'Não', 'Sim') renovada"
                         " from cadseguros force index (ix_cadseguros_renovacao)"
                         " join cadcliente on cadcliente.codcli = cadseguros.codcli"
                         " left join cadseguradora on cadseguradora.codseguradora = cadseguros.codseguradora"
                         " left join cadramos on cadramos.codramo = cadseguros.codramo"
                         " left join cadfunc on cadfunc.codfunc = cadseguros.codfunc1")
              .arg(telefone("tel1"), telefone("tel2"), telefone("tel3")),
          {f.hoje});
    s.add(renovadas).add(selecionadas);
    if (f.somenteNaoRenovadas)
        s.add(QStringLiteral(" and renovadas.codseguros is null"));
    s.add(QStringLiteral(" order by cadseguros.fimvigencia, cadcliente.cliente, cadseguros.codseguros"));
    return s;
}
