#include "dberror.h"

DbError::DbError(const QString &purpose, const QString &serverMessage, const QString &statement,
                 bool connectionLost)
    : std::runtime_error((purpose + QStringLiteral(": ") + serverMessage).toStdString()),
      m_purpose(purpose), m_serverMessage(serverMessage), m_statement(statement),
      m_connectionLost(connectionLost)
{
}

QString DbError::displayText() const
{
    if (m_purpose.isEmpty())
        return m_serverMessage;
    return m_purpose + QStringLiteral(":\n") + m_serverMessage;
}
