/*
 * Builds the database layer's error with its parts kept apart, and gives them back in different
 * forms. what() joins the purpose and the server message with ": ", and displayText() puts them on
 * separate lines. duplicateKey() pulls the key's name out of the server's message for the two
 * duplicate-entry codes.
 */
#include "dberror.h"
#include <QRegularExpression>
#include <QSqlError>

DbError::DbError(const QString &purpose, const QString &serverMessage, const QString &statement,
                 bool connectionLost, int serverCode)
    : std::runtime_error((purpose + QStringLiteral(": ") + serverMessage).toStdString()),
      m_purpose(purpose), m_serverMessage(serverMessage), m_statement(statement),
      m_connectionLost(connectionLost), m_serverCode(serverCode)
{
}

QString DbError::duplicateKey() const
{
    // ER_DUP_ENTRY and ER_DUP_ENTRY_WITH_KEY_NAME: "Duplicate entry '...' for key '<name>'".
    if (m_serverCode != 1062 && m_serverCode != 1586)
        return QString();
    // The pattern is anchored at the end of the trimmed message, so the quoted name at the end is
    // taken; a message in another form gives an empty key.
    static const QRegularExpression key(QStringLiteral("for key '([^']*)'$"));
    const QRegularExpressionMatch m = key.match(m_serverMessage.trimmed());
    if (!m.hasMatch())
        return QString();
    // Some servers name the key with its table: "cadcliente.uq_cadcliente_cpf".
    return m.captured(1).section(QLatin1Char('.'), -1);
}

QString DbError::displayText() const
{
    if (m_purpose.isEmpty())
        return m_serverMessage;
    return m_purpose + QStringLiteral(":\n") + m_serverMessage;
}

QString DbError::messageOf(const QSqlError &error, bool connected)
{
    // The driver's text is used when the server gave none.
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    if (text.isEmpty())
        text = connected ? QStringLiteral("erro desconhecido") : QStringLiteral("sem conexão com o banco de dados");
    return text;
}
