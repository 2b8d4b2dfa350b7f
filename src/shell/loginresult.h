#pragma once
#include <QSqlRecord>
#include <QString>

// What a login dialog hands back to the main window, which applies it: the session's user, rights and
// company, and what the main window shows of them.
struct LoginResult {
    enum Outcome {
        Cancelled = 0, // Esc: the program ends, nothing recorded
        LoggedIn = 1,  // the login succeeded
        Inactive = 2,  // the user's status is "N": refused; the program ends by its exit steps
        NoBranch = 3   // the user's only branch is 0: the program ends without an exit record
    };
    Outcome outcome = Cancelled;

    // The user found (LoggedIn, Inactive, NoBranch).
    QString login;     // UsuarioLogado: the name exactly as typed
    QString code;      // CodUsuarioLogado: cadusuario.codusur
    QString rowLogin;  // cadusuario.login as stored, for the logoff captions
    // The joined cadusuario + cadperfil row: only for LoggedIn, so that a refused user's rights are
    // never installed.
    QSqlRecord rights;

    // The company code, and whether the parameters row became the chosen branch's.
    int companyCode = 0;
    bool branchParameters = false;

    QString greeting;   // "Boa tarde ADMIN !!!"
    QString backupText; // "Última Cópia de Segurança feita foi em ..."
    bool backupOld = false;
};
