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
// configured. Then sets the session up: the character set utf8mb4 (SET NAMES) and the server's
// sql_mode less NO_BACKSLASH_ESCAPES (the LIKE escape and the statements rely on backslashes; the
// rest of the server's mode, strictness included, stays). Throws DbError with the server's message
// when the connection cannot be opened or set up (and leaves it closed).
void open(const QString &host, const QString &databaseName, const AppSettings &settings);
void close();
bool isOpen();
// The settings and host the connection was last opened with.
const AppSettings &settings();
QString host();
QString databaseName();

// A lost connection (the server restarted, the network dropped). The statement layer (Sql) marks it
// and reconnects once, outside a transaction, before the next statement; see sql.h.
void markLost();
bool isLost();
// Opens the connection again with the host, database and settings it was last opened with. Throws
// DbError (connectionLost()) with a plain message when the server cannot be reached; the connection
// then stays marked as lost.
void reconnect();

// The transaction of the shared connection; the program otherwise runs in autocommit. The statement
// layer never reconnects inside one: a connection lost in a transaction fails the statement (the
// server has undone the transaction), and so does every further statement until rollback().
// beginTransaction() throws DbError, and std::logic_error when one is already open.
void beginTransaction();
// Throws DbError when the server did not confirm the commit; the transaction is over either way.
void commit();
// Undoes the open transaction (nothing when none is open or the connection is lost); never throws.
void rollback() noexcept;
bool inTransaction();

}
