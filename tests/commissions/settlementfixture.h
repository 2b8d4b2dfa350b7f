#pragma once
// Rows of a small brokerage for the settlement windows' tests, and the machine's date under the
// test's control.
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "platform/systemservices.h"
#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace Fixture {

// The machine's date for these tests.
class FixedToday : public SystemServices
{
public:
    QDate today = QDate(2024, 3, 20);
    QDateTime now() const override { return QDateTime(today, QTime(9, 30)); }
};

inline QDate d(const char *ddmmyyyy)
{
    return QDate::fromString(QString::fromLatin1(ddmmyyyy), QStringLiteral("dd/MM/yyyy"));
}

inline qint64 lastId()
{
    return Sql::scalar(QStringLiteral("select last_insert_id()")).toLongLong();
}

inline int produtor(const QString &nome, const char *ativo = "S", const char *recebe = "S")
{
    Sql::exec(QStringLiteral("insert into cadfunc (nome, cpf, ativo, recebecomissao) values (?, '111.111.111-11', ?, ?)"),
              {nome, QString::fromLatin1(ativo), QString::fromLatin1(recebe)});
    return int(lastId());
}

inline qint64 seguradora(const QString &nome)
{
    Sql::exec(QStringLiteral("insert into cadseguradora (seguradora) values (?)"), {nome});
    return lastId();
}

inline qint64 cliente(const QString &nome)
{
    Sql::exec(QStringLiteral("insert into cadcliente (cliente) values (?)"), {nome});
    return lastId();
}

inline int corretor(const QString &nome)
{
    Sql::exec(QStringLiteral("insert into cadcorretor (corretor) values (?)"), {nome});
    return int(lastId());
}

// A policy; `apolice` null for one without a number.
inline int seguro(qint64 codcli, qint64 codseguradora, const QVariant &apolice, int codcorretor = 0,
                  const QDate &remessa = QDate(2024, 1, 10), const char *parcelado = "N")
{
    static int proposta = 0;
    Sql::exec(QStringLiteral("insert into cadseguros (codcli, codseguradora, apolice, codcorretor1, proposta, numitem, "
                             "dtremessa, iniciovigencia, parcelado) values (?, ?, ?, ?, ?, 1, ?, ?, ?)"),
              {codcli, codseguradora, apolice.isNull() ? Sql::nullInt() : apolice,
               codcorretor ? QVariant(codcorretor) : Sql::nullInt(), QString::number(++proposta), remessa,
               remessa.addDays(5), QString::fromLatin1(parcelado)});
    return int(lastId());
}

// A producer's commission entry, pending unless paid.
inline int comissao(int codfunc, int codseguros, const QDate &vencimento, double valor, const QDate &pago = QDate())
{
    Sql::exec(QStringLiteral("insert into comissao_produtor (codfunc, codseguros, parcela, dtvencimento, dtpagamento, "
                             "vlbasecomissao, percomiss, perrcf, perapp, per24hs, vlcomissao) "
                             "values (?, ?, 1, ?, ?, ?, 10, 1, 2, 3, ?)"),
              {codfunc, codseguros, vencimento, pago.isValid() ? QVariant(pago) : Sql::nullDate(), valor * 10, valor});
    return int(lastId());
}

// An instalment of a policy with its brokerage commission.
inline void parcela(int codseguros, const QString &parcela, double vlcomissao)
{
    Sql::exec(QStringLiteral("insert into contasreceber (codseguros, parcela, vlliq, dtvencimento, vlcomissao) "
                             "values (?, ?, 100, '2024-01-10', ?)"),
              {codseguros, parcela, vlcomissao});
}

// The rows a statement gives, each as its fields joined with " | ".
inline QStringList rows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q = Sql::exec(sql, values);
    QStringList out;
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < q.record().count(); ++i)
            fields << (q.isNull(i) ? QString() : q.value(i).toString());
        out << fields.join(QStringLiteral(" | "));
    }
    return out;
}

// The rows a list holds, each as its fields (all of the statement's) joined with " | ".
inline QStringList rows(const ListModel *list)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r) {
        const QSqlRecord rec = list->record(r);
        QStringList fields;
        for (int i = 0; i < rec.count(); ++i)
            fields << (rec.isNull(i) ? QString() : rec.value(i).toString());
        out << fields.join(QStringLiteral(" | "));
    }
    return out;
}

// One field of every row of a list, in list order.
inline QStringList column(const ListModel *list, const QString &field)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->value(r, field).toString();
    return out;
}

}
