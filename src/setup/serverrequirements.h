#pragma once
#include <QString>
#include <QStringList>

// What the program needs of the database server's settings, said plainly to whoever set it up.
namespace ServerRequirements {

// One paragraph for each setting to change; empty when the server suits the program.
QStringList problems(int lowerCaseTableNames, const QString &characterSetServer);

}
