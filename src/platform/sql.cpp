#include "sql.h"
#include "database.h"
#include "dberror.h"
#include <QLocale>
#include <QSqlError>

namespace {
QString serverMessage(const QSqlQuery &q)
{
    return DbError::messageOf(q.lastError(), Database::isOpen());
}
}

QSqlQuery Sql::query()
{
    QSqlQuery q(Database::db());
    q.setForwardOnly(true);
    return q;
}

QSqlQuery Sql::prepare(const QString &sql, const QVariantList &values, const QString &purpose)
{
    QSqlQuery q = query();
    if (!q.prepare(sql))
        throw DbError(purpose, serverMessage(q), sql);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    return q;
}

QSqlQuery Sql::exec(const QString &sql, const QVariantList &values, const QString &purpose)
{
    if (values.isEmpty()) {
        QSqlQuery q = query();
        if (!q.exec(sql))
            throw DbError(purpose, serverMessage(q), sql);
        return q;
    }
    QSqlQuery q = prepare(sql, values, purpose);
    exec(q, purpose);
    return q;
}

void Sql::exec(QSqlQuery &q, const QString &purpose)
{
    if (!q.exec())
        throw DbError(purpose, serverMessage(q), q.lastQuery());
}

QVariant Sql::scalar(const QString &sql, const QVariantList &values, const QString &purpose)
{
    QSqlQuery q = exec(sql, values, purpose);
    if (q.next())
        return q.value(0);
    return QVariant();
}

bool Sql::exists(const QString &sql, const QVariantList &values, const QString &purpose)
{
    QSqlQuery q = exec(sql, values, purpose);
    return q.next();
}

QString Sql::likePrefix(const QString &typed)
{
    QString out;
    out.reserve(typed.size() + 4);
    for (const QChar c : typed) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    out += QLatin1Char('%');
    return out;
}

QString Sql::likeEscape()
{
    return QStringLiteral(" ESCAPE '\\\\'");
}

QString Sql::dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString Sql::amountText(double amount)
{
    return QLocale::c().toString(amount, 'g', 17);
}

QVariant Sql::nullDate() { return QVariant(QMetaType::fromType<QDate>()); }
QVariant Sql::nullString() { return QVariant(QMetaType::fromType<QString>()); }
QVariant Sql::nullInt() { return QVariant(QMetaType::fromType<int>()); }
QVariant Sql::nullDouble() { return QVariant(QMetaType::fromType<double>()); }
