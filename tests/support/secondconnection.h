#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Another workstation: a connection of its own to the shared connection's server and database, as a
// second running program holds. Use it in the thread that made it (it may be another thread than the
// shared connection's).
class SecondConnection
{
public:
    // Opens it; throws DbError when it cannot.
    SecondConnection();
    ~SecondConnection();
    SecondConnection(const SecondConnection &) = delete;
    SecondConnection &operator=(const SecondConnection &) = delete;

    // Runs `sql` with `values` bound; throws DbError when the server refuses it.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {});
    QVariant scalar(const QString &sql, const QVariantList &values = {});

private:
    QString m_name;
};
