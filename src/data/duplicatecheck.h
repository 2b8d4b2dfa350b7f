#pragma once
#include <QString>
#include <QVariant>

// "Another row with this document": the check behind the registries' duplicate warnings (a client's
// CPF, CNPJ or RG, an insurer's CNPJ).
namespace DuplicateCheck {

// The statement: "select 1 from <table> where <column> = ? [and <keyColumn> <> ?] limit 1".
QString statement(const QString &table, const QString &column, const QString &keyColumn, bool exceptOwnRow);
// Whether a document holds nothing but blanks and mask punctuation (". / - _"), or nothing: such a
// document is nobody's. db/schema.sql's unique document keys leave out the same values.
bool isBlank(const QString &value);
// Whether a row of `table` other than the one keyed `ownKey` (a null key: none is left out) holds
// `value` in `column`. A blank value (isBlank) is nobody's. Table and column names are the program's own, never
// typed. Throws DbError.
bool heldByAnother(const QString &table, const QString &column, const QString &keyColumn, const QString &value,
                   const QVariant &ownKey);

}
