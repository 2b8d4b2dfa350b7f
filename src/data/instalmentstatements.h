#pragma once
#include <QString>

// The instalments of a policy (contasreceber): whether a policy has any, a new one (the entry row with
// its commission base, a monthly row without, which then reads the column's default 0), deleting one
// while neither it nor its commission is paid, and the row the due-date window edits (its client is
// PolicyStatements::Client).
namespace InstalmentStatements {

inline const QString OfPolicy = QStringLiteral("select codrec from contasreceber where codseguros=?");
inline const QString InsertEntry = QStringLiteral(
    "insert into contasreceber (codseguros, codcli, parcela, vlliq, dtfaturamento, dtvencimento, codusur, nomeusur, "
    "codcorretor, vlbasecomissao) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
inline const QString InsertMonthly = QStringLiteral(
    "insert into contasreceber (codseguros, codcli, parcela, vlliq, dtfaturamento, dtvencimento, codusur, nomeusur, "
    "codcorretor) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
inline const QString DeleteOpen = QStringLiteral(
    "delete from contasreceber where codrec=? and dtquitacao is null and dtpagcomissao is null");
inline const QString ByCode = QStringLiteral("select * from contasreceber where codrec=?");

}
