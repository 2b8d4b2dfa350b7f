#pragma once
#include <QSqlRecord>
#include <QString>

// The session as a test needs it, without a login: a logged-in user, rights, a company.
namespace TestSession {

// The logged-in user (UsuarioLogado, CodUsuarioLogado) and, when given, the rights row.
void logIn(int code, const QString &login, const QSqlRecord &rights = QSqlRecord());
// The company code; with `branch` the parameters row becomes the company's own.
void setCompany(int code, bool branch = false);
// Nobody logged in, no rights, the first company (as a new run starts).
void clear();

}
