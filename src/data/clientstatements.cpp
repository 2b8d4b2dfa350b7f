#include "clientstatements.h"

int ClientStatements::nameWalkUpTo(const QString &column)
{
    // About one client in ten has a CPF beginning with a given digit and one in a hundred with two;
    // companies (about one in eight) have a CNPJ: one in eighty for the first digit, one in eight
    // hundred for two, which the CNPJ index reads faster than a walk by name.
    return column == QLatin1String("cpf") ? 2 : column == QLatin1String("cnpj") ? 1 : 0;
}

ListQuery ClientStatements::search(const QString &column, const QString &typed)
{
    if (typed.isEmpty() || column == QLatin1String("cliente"))
        return PrefixSearch::build(Select, column, typed, Order);
    // The keys of a page from an index that holds the document, the name and the key, then the page's
    // rows by key.
    const QString index = typed.size() <= nameWalkUpTo(column) ? QStringLiteral("ix_cadcliente_nome_docs")
                                                               : QStringLiteral("ix_cadcliente_") + column;
    ListQuery q = PrefixSearch::build(QStringLiteral("select codcli, cliente from cadcliente force index (%1)").arg(index),
                                      column, typed, Order);
    q.rowsByKey = QStringLiteral("select c.* from (%1) as k join cadcliente c on c.codcli = k.codcli");
    return q;
}
