#pragma once
#include "action.h"
#include <QList>
#include <QSqlRecord>
#include <QString>

// The 26 functions of the main menu and the rights test that enables each.
namespace Actions {

// The actions, in the order of the rights table.
const QList<Action> &all();
// The action with this name, or nullptr.
const Action *find(const QString &name);

// Whether `column` of the user's joined row reads exactly "S" (case-sensitive; null, blank, "s" and a
// missing column all withhold the right). Column names are matched without regard to case.
bool granted(const QSqlRecord &row, const QString &column);
// The same test on the logged-in user's rights row (Session::QueryLogin()).
bool granted(const QString &column);

}
