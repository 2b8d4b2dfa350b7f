#pragma once
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QString>
#include <QVariant>

// Rows for the report tests, inserted with the columns the reports read; each returns the new key.
namespace ReportData {

int corretor(const QString &nome);
int seguradora(const QString &nome);
int ramo(const QString &nome);
// A producer (recebecomissao 'S') or any employee.
int funcionario(const QString &nome, bool produtor = true, bool ativo = true);
int cliente(const QString &nome, const QDate &nascimento = QDate(), const QVariant &codfunc = QVariant());

struct Apolice {
    int cliente = 0, seguradora = 0, ramo = 0, corretor = 0;
    double premio = 0;
    QDate remessa, vigencia;
    QDate fim; // fimvigencia (none when invalid)
    int apolice = 0;
    QString proposta;
    QVariant produtor1, produtor2, produtor3, produtor4;
};
int apolice(const Apolice &a);

// A producer's commission row; `pagamento` invalid: pending.
int comissaoProdutor(int codfunc, int codseguros, int parcela, double valor, double base,
                     const QDate &pagamento = QDate(), double percentual = 10);
// A brokerage commission row of a policy; `pagamento` invalid: pending.
int comissaoCorretor(int codseguros, int parcela, double valor, const QDate &pagamento = QDate(),
                     const QDate &vencimento = QDate(2024, 5, 10));

// Every row of a statement as text (numbers with four decimals), in order or sorted; columns named in
// `skip` left out (a column the statement leaves to the server's choice). For comparing a statement with
// its reference form.
QList<QStringList> rows(const QString &sql, const QVariantList &values = {}, bool sorted = false,
                        const QStringList &skip = {});

}
