#pragma once
#include "data/prefixsearch.h"
#include "platform/sql.h"
#include <QString>

// The brokerage settlement: the policies whose instalments carry brokerage commission, each with its
// expected total, and the receipts of that commission (comissao_corretor).
namespace BrokerageStatements {

// The text filter's kinds, in the window's order ("Cód. Seguro", "Apólice", "Segurado").
enum Filter { CodSeguro = 0, Apolice = 1, Segurado = 2 };
// The type filter, in the window's order; None before a type is chosen.
enum Type { None = -1, Abertos = 0, Parcelados = 1, Quitados = 2, Todos = 3 };

// The policies with commission (an instalment's vlcomissao above 0) whose filter column begins with
// `typed`, of the type's state. Fields: codseguros, apolice, cliente, codcli, seguradora, dtremessa,
// totalcomiss (the sum of the instalments' commission above 0), codcorretor1, parcelado, corretor,
// iniciovigencia. Ordered by the filter's column, dtremessa, then the policy's key.
Sql::Statement policies(Filter filter, Type type, const QString &typed);
QString orderBy(Filter filter);

// A policy's pending receipt rows, bound with codcorretor, codseguros, apolice (null when the policy
// has no number: the comparison is null-safe, so that its rows are found again) and codcli.
inline const QString Pending = QStringLiteral(
    "select * from comissao_corretor where codcorretor=? and codseguros=? and apolice<=>? and codcli=?"
    " and vlrecebido is null order by codcomissao");

// Marks the policy settled, bound with its code twice: only a policy whose receipt is recorded.
inline const QString CloseOut = QStringLiteral(
    "update cadseguros set parcelado='Q' where codseguros=?"
    " and exists (select 1 from comissao_corretor where comissao_corretor.codseguros=? and parcela=0)");

// "Gerar / Baixar": the policy marked, its receipt row 0, its further instalments.
inline const QString MarkReceived = QStringLiteral("update cadseguros set parcelado='S' where codseguros=?");
inline const QString InsertReceipt = QStringLiteral(
    " insert into comissao_corretor (codcli,codusuario,usuario,codseguros,codcorretor,apolice,dtgeracao,"
    "dtpagamento,dtvencimento,parcela,vlcomissaoreal,vlrecebido,codusuariorecebimento,usuariorecebimento,"
    "vlcomissao) values  (?,?,?,?,?,?,current_date,current_date,current_date,0,?,?,?,?,?)");
inline const QString InsertInstalment = QStringLiteral(
    " insert into comissao_corretor (codcli,codusuario,usuario,codseguros,codcorretor,apolice,dtgeracao,"
    "dtvencimento,parcela,vlcomissaoreal,vlcomissao) values  (?,?,?,?,?,?,current_date,?,?,?,?)");

// Receipt of one further instalment: usuariorecebimento, codusuariorecebimento, vlrecebido,
// dtpagamento, codcomissao.
inline const QString Receive = QStringLiteral(
    " update comissao_corretor set usuariorecebimento=?, codusuariorecebimento=?, vlrecebido=?,"
    " dtpagamento=? where codcomissao=?");

}
