#include "dberror.h"
#include <QSqlError>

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

QString DbError::messageOf(const QSqlError &error, bool connected)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    if (text.isEmpty())
        text = connected ? QStringLiteral("erro desconhecido") : QStringLiteral("sem conexão com o banco de dados");
    return text;
}
