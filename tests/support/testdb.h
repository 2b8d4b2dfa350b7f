#pragma once
#include "platform/appsettings.h"
#include <QString>
#include <QStringList>

// Each test program works in a database of its own on the private server, made from db/schema.sql;
// reset() empties every table so that test cases never see each other's rows.
namespace TestDb {

// The private server's settings, as the scripts wrote them beside the built program.
AppSettings settings();
// The same server with the scripts' administration account (DB_USER and DB_PASSWORD of
// scripts/common.sh), for tests that create accounts: the program's own account cannot.
AppSettings adminSettings();
// Creates (or re-creates) the database "t_<program name>" from db/schema.sql and opens the shared
// connection on it. Returns false, with the reason in *why, when the server cannot be reached.
bool create(QString *why);
// Empties every table (keys restart at 1) and clears the session (TestSession).
void reset();
// Loads db/demo.sql into the (emptied) database.
void loadDemo();
// Runs a file of statements separated by ";" at line ends.
void runScript(const QString &path);
QString databaseName();
QStringList tables();

}

// In initTestCase(): fails the test program (never skips) when the server is missing.
#define TESTDB_INIT()                                 \
    do {                                              \
        QString why_;                                 \
        if (!TestDb::create(&why_))                   \
            QFAIL(qPrintable(why_));                  \
    } while (0)
