#pragma once
#include "appsettings.h"
#include <QSqlDatabase>
#include <QString>

// The one database connection of the run, shared by every window.
namespace Database {

QString connectionName();
// The shared connection (invalid until open() was called once).
QSqlDatabase db();
// Opens the shared connection on host/database with the given settings; the connect timeout is always
// set, compression as configured, and the Unix socket when the host is "localhost" and one is
// configured. Throws DbError with the server's message when the connection cannot be opened.
void open(const QString &host, const QString &databaseName, const AppSettings &settings);
void close();
bool isOpen();
// The settings and host the connection was last opened with.
const AppSettings &settings();
QString host();
QString databaseName();

}
