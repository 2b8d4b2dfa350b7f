/*
 * Forwards the test's user, rights, company and clearing straight to Session, passing the numeric
 * user code as text.
 */
#include "testsession.h"
#include "data/session.h"

void TestSession::logIn(int code, const QString &login, const QSqlRecord &rights)
{
    Session::setUser(login, QString::number(code));
    Session::setRights(rights);
}

void TestSession::setCompany(int code, bool branch)
{
    Session::setCompany(code, branch);
}

void TestSession::clear()
{
    Session::clear();
}
