/*
 * Inserts rows for the report tests through Sql::exec, each returning the key the server
 * generated, and reads any statement's result back as comparable text. Invalid dates and null
 * codes go through orNull and orNullInt to bind Sql's null values instead; fixed address, phone
 * and date values fill columns the tests do not vary.
 */
#include "reportdata.h"
#include "platform/sql.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace {

int insert(const QString &sql, const QVariantList &values)
{
    QSqlQuery q = Sql::exec(sql, values, QStringLiteral("dados de teste"));
    // The key is lastInsertId as an int, 0 when none is reported.
    return q.lastInsertId().toInt();
}

QVariant orNull(const QDate &d)
{
    return d.isValid() ? QVariant(d) : Sql::nullDate();
}

QVariant orNullInt(const QVariant &v)
{
    return v.isNull() ? Sql::nullInt() : v;
}

}

int ReportData::corretor(const QString &nome)
{
    return insert(QStringLiteral("insert into cadcorretor (corretor) values (?)"), {nome});
}

int ReportData::seguradora(const QString &nome)
{
    return insert(QStringLiteral("insert into cadseguradora (seguradora, ativo) values (?, 'S')"), {nome});
}

int ReportData::ramo(const QString &nome)
{
    return insert(QStringLiteral("insert into cadramos (ramo) values (?)"), {nome});
}

int ReportData::funcionario(const QString &nome, bool produtor, bool ativo)
{
    return insert(QStringLiteral("insert into cadfunc (nome, recebecomissao, ativo) values (?, ?, ?)"),
                  {nome, produtor ? QStringLiteral("S") : QStringLiteral("N"), ativo ? QStringLiteral("S") : QStringLiteral("N")});
}

int ReportData::cliente(const QString &nome, const QDate &nascimento, const QVariant &codfunc)
{
    return insert(QStringLiteral("insert into cadcliente (cliente, endereco, bairro, cidade, uf, cep, tel1, tel2, "
                                 "dtcadastro, dtnascimento, codfunc) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {nome, QStringLiteral("RUA DAS ACÁCIAS, 12"), QStringLiteral("CENTRO"), QStringLiteral("SÃO JOÃO DEL-REI"),
                   QStringLiteral("MG"), QStringLiteral("36.300-000"), QStringLiteral("(32)3371-1234"),
                   QStringLiteral("(32)9988-7766"), QDate(2020, 1, 2), orNull(nascimento), orNullInt(codfunc)});
}

// A policy without vigencia starts on its remessa date, so filters on either date column select it
// alike; an empty proposta is stored as null and numitem is always 1.
int ReportData::apolice(const Apolice &a)
{
    return insert(QStringLiteral("insert into cadseguros (codcli, codseguradora, codramo, codcorretor1, premio_liq_total, "
                                 "dtremessa, iniciovigencia, apolice, proposta, numitem, codfunc1, codfunc2, codfunc3, "
                                 "codfunc4, fimvigencia) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)"),
                  {a.cliente, a.seguradora, a.ramo, a.corretor, a.premio, orNull(a.remessa),
                   orNull(a.vigencia.isValid() ? a.vigencia : a.remessa), a.apolice,
                   a.proposta.isEmpty() ? Sql::nullString() : QVariant(a.proposta), orNullInt(a.produtor1),
                   orNullInt(a.produtor2), orNullInt(a.produtor3), orNullInt(a.produtor4), orNull(a.fim)});
}

int ReportData::comissaoProdutor(int codfunc, int codseguros, int parcela, double valor, double base,
                                 const QDate &pagamento, double percentual)
{
    // The due date comes from the installment as day parcela % 28 + 1 of June 2024, which always
    // exists: parcela 3 gives 4 June, parcela 28 gives 1 June. perrcf, perapp and per24hs are
    // written as 1, 2 and 3.
    return insert(QStringLiteral("insert into comissao_produtor (codfunc, codseguros, parcela, dtvencimento, dtpagamento, "
                                 "vlbasecomissao, percomiss, perrcf, perapp, per24hs, vlcomissao) "
                                 "values (?, ?, ?, ?, ?, ?, ?, 1, 2, 3, ?)"),
                  {codfunc, codseguros, parcela, QDate(2024, 6, parcela % 28 + 1), orNull(pagamento), base, percentual,
                   valor});
}

int ReportData::comissaoCorretor(int codseguros, int parcela, double valor, const QDate &pagamento,
                                 const QDate &vencimento)
{
    // Client, policy number and first broker are copied from the policy by insert ... select, so
    // codseguros must name an existing policy or no row is inserted. Both commission values take
    // valor; vlrecebido holds valor only when paid and is null while pending.
    return insert(QStringLiteral("insert into comissao_corretor (codcli, codseguros, apolice, codcorretor, dtgeracao, "
                                 "parcela, dtvencimento, vlcomissaoreal, vlcomissao, vlrecebido, dtpagamento) "
                                 "select codcli, codseguros, apolice, codcorretor1, ?, ?, ?, ?, ?, ?, ? "
                                 "from cadseguros where codseguros = ?"),
                  {QDate(2024, 5, 1), parcela, vencimento, valor, valor,
                   pagamento.isValid() ? QVariant(valor) : Sql::nullDouble(), orNull(pagamento), codseguros});
}

QList<QStringList> ReportData::rows(const QString &sql, const QVariantList &values, bool sorted, const QStringList &skip)
{
    QSqlQuery q = Sql::exec(sql, values);
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i) {
            if (skip.contains(q.record().fieldName(i), Qt::CaseInsensitive))
                continue;
            const QVariant v = q.value(i);
            bool number = false;
            const double d = v.toDouble(&number);
            row << (v.isNull() ? QStringLiteral("<null>") : number ? QString::number(d, 'f', 4) : v.toString());
        }
        out << row;
    }
    // Sorting compares whole rows as string lists, for statements whose row order is not fixed.
    if (sorted)
        std::sort(out.begin(), out.end());
    return out;
}
