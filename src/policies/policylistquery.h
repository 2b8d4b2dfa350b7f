#pragma once
#include "data/prefixsearch.h"
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The statement of the policy list ("Listagem") for a filter and a typed text: the policies joined
// with their clients (a deleted policy, whose client code is 0, drops out) whose filter column begins
// with the text, taken literally and bound.
//
// Each order is one the server reads from the index of the table the filter searches (named in the
// statement, with the join order fixed), so that the first screen of a list of a million policies comes
// at once:
// - client filters (name, CPF, CNPJ): by the filter column, the client's name and key
//   (ix_cadcliente_cliente, ix_cadcliente_cpf (cpf, cliente), ix_cadcliente_cnpj (cnpj, cliente)); the
//   policies of one client follow in the order of ix_cadseguros_codcli (codcli, dtcadastro, codseguros);
// - plate, chassis and policy number: by the column, the registration date and the policy's key
//   (ix_cadseguros_placa, _chassi, _apolice, each (column, dtcadastro)); proposal: by proposal and item
//   (the unique key); sequence number: by the policy's key.
// The two integer columns (apolice, codseguros) are not searched with LIKE, which no index serves, but
// as the ranges of numbers whose digits begin with the typed ones (12 -> 12, 120..129, 1200..1299, ...),
// the same rows.
namespace PolicyListQuery {

enum Filter { NomeCliente, CPF, CNPJ, Placa, Chassi, Apolice, Proposta, NumSequencia };

// The captions of the radio group "Filtro:", in the order of Filter.
QStringList filterCaptions();
// The label over the search box for a filter ("Digite o nome do cliente:", ...).
QString label(Filter filter);
// Read in plain mode (ListModel::setQuery(q.sql(), q.values)): for the client filters the policies of
// one client follow the join's index, an order the statement does not write, so it cannot be read by key.
ListQuery build(Filter filter, const QString &typed);


}
