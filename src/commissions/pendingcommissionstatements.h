#pragma once
#include "data/prefixsearch.h"
#include "platform/sql.h"
#include <QDate>
#include <QString>

// The producers' pending commission entries (comissao_produtor without a payment date) joined with the
// producer, the policy, its insurer and its client: the list and the total of the settlement window.
// Every typed text is bound as a literal prefix; the list's order ends with the entry's key, so that
// the order is total and the pages follow each other.
namespace PendingCommissionStatements {

// The text filter's kinds, in the window's order ("Apólice", "Segurado", "Cód. Seguro").
enum Filter { NoFilter = -1, Apolice = 0, Segurado = 1, CodSeguro = 2 };

struct Conditions {
    int codfunc = 0;            // the producer; 0 lists every producer's entries
    bool period = false;        // due between `first` and `last`
    QDate first;
    QDate last;
    bool insurer = false;       // of the insurer `codseguradora` only
    qint64 codseguradora = 0;
    Filter filter = NoFilter;   // the text filter, with `typed`
    QString typed;
};

// The list's statement. Its fields are the document's: vlcomissao, vlbasecomissao, codfunc, percomiss,
// perrcf, perapp, per24hs, dtvencimento, nome, codcomiss, apolice, codcli, cliente, codseguros,
// iniciovigencia, dtremessa.
Sql::Statement list(const Conditions &c);
// The total of the same entries (one row, one column; 0 when none).
Sql::Statement total(const Conditions &c);
// The list's order, by filter: due date, policy number, client name or policy code, then the key.
QString orderBy(Filter filter);

// Settles one entry.
inline const QString Settle = QStringLiteral(" update comissao_produtor set dtpagamento=? where codcomiss=?");

// The producers offered: those who receive commission, optionally the active ones only, whose name
// begins with `typed`.
ListQuery producers(bool activeOnly, const QString &typed);

}
