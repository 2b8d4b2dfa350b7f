/*
 * Keeps the run's session state in one function-local static. Session's getters read it and its
 * setters write it. parameters() is not cached: each call reads from the server with the stored
 * company and branch flag.
 */
#include "session.h"
#include "parameterstatements.h"

namespace {

struct State {
    QString login;
    QString code;
    QSqlRecord rights;
    int company = 0;
    bool branch = false;
};

State &state()
{
    static State s;
    return s;
}

}

QString Session::UsuarioLogado()
{
    return state().login;
}

QString Session::CodUsuarioLogado()
{
    return state().code;
}

QSqlRecord Session::QueryLogin()
{
    return state().rights;
}

int Session::companyCode()
{
    return state().company;
}

bool Session::branchParameters()
{
    return state().branch;
}

QSqlRecord Session::parameters()
{
    return ParameterStatements::read(state().company, state().branch);
}

void Session::clear()
{
    state() = State();
}

void Session::setUser(const QString &login, const QString &code)
{
    state().login = login;
    state().code = code;
}

void Session::setRights(const QSqlRecord &row)
{
    state().rights = row;
}

void Session::closeRights()
{
    state().rights = QSqlRecord();
}

void Session::setCompany(int code, bool branch)
{
    state().company = code;
    // The branch flag is only ever switched on here, and only clear() switches it off again.
    if (branch)
        state().branch = true;
}
