#pragma once
#include <QString>

class QSqlError;
#include <stdexcept>

// The one error type of the database layer: what the program was doing, the server's message and the
// statement text (never the bound values).
class DbError : public std::runtime_error
{
public:
    DbError(const QString &purpose, const QString &serverMessage, const QString &statement = QString(),
            bool connectionLost = false, int serverCode = 0);

    QString purpose() const { return m_purpose; }
    QString serverMessage() const { return m_serverMessage; }
    QString statement() const { return m_statement; }
    // The connection to the server was lost or could not be made again (the message says which and
    // what became of the command); the next command tries to reconnect.
    bool connectionLost() const { return m_connectionLost; }
    // The server's error number (1062: a duplicate in a unique key); 0 when unknown.
    int serverCode() const { return m_serverCode; }
    // For a row refused by a unique key: the key's name ("uq_cadcliente_cpf"); empty otherwise.
    QString duplicateKey() const;
    // The text shown in the error box.
    QString displayText() const;

    // The server's (or the driver's) message of a failed request; a stand-in text when there is none,
    // naming a missing connection when `connected` is false.
    static QString messageOf(const QSqlError &error, bool connected);

private:
    QString m_purpose;
    QString m_serverMessage;
    QString m_statement;
    bool m_connectionLost = false;
    int m_serverCode = 0;
};
