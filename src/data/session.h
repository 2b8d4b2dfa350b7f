#pragma once
#include <QSqlRecord>
#include <QString>

// The state of the run that every window reads: the logged-in user, the user's rights row, the company
// and the parameters row that applies. The shell writes it (at start, at each login and logoff);
// windows only read it.
class Session
{
public:
    // The login name exactly as typed at login (upper case, not trimmed); empty until the first login.
    static QString UsuarioLogado();
    // cadusuario.codusur of the logged-in user, as decimal digits; empty until the first login.
    static QString CodUsuarioLogado();
    // The logged-in user's cadusuario row joined with its cadperfil row, as read at login: the rights.
    // Empty while nobody is logged in, during a logoff, and for a user the login refused.
    static QSqlRecord QueryLogin();
    // The company code: the first company row's, or the user's branch (chosen at login).
    static int companyCode();
    // Whether the parameters row is the company code's own (a login chose a branch), rather than the
    // first row of cadparametos.
    static bool branchParameters();
    // The parameters row that applies, read from the server on each call; an empty record when there
    // is none. Throws DbError.
    static QSqlRecord parameters();

    // Written by the shell.
    // A new run: nobody logged in, no rights, the first company and the unfiltered parameters.
    static void clear();
    // The user of a login (also a refused one, for the exit record).
    static void setUser(const QString &login, const QString &code);
    // The rights row of a successful login.
    static void setRights(const QSqlRecord &row);
    // Logoff: the rights row is closed; the user and code stay until a new login replaces them.
    static void closeRights();
    // The company code; with `branch` the parameters row becomes the company's own from now on.
    static void setCompany(int code, bool branch);
};
