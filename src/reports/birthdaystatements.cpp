/*
 * Turns typed dates into month × 100 + day numbers and builds the birthday list statement, which
 * reduces each client's birth date to the same form.
 */
#include "birthdaystatements.h"
#include <QDate>
#include <QRegularExpression>

int BirthdayStatements::monthDay(const QString &typed)
{
    // Only the leading day and month are read, with spaces allowed around the slash; anything
    // after them is ignored.
    static const QRegularExpression shape(QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})"));
    const QRegularExpressionMatch m = shape.match(typed);
    if (!m.hasMatch())
        return 0;
    const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
    // A leap year, so that 29/02 is a day of the calendar.
    if (!QDate::isValid(2000, month, day))
        return 0;
    // 25/12 gives 1225 and 05/01 gives 105, so numeric order is calendar order.
    return month * 100 + day;
}

Sql::Statement BirthdayStatements::lista(int inicio, int fim, const QVariant &produtor)
{
    const QString aniversario = QStringLiteral("(month(cadcliente.dtnascimento)*100+dayofmonth(cadcliente.dtnascimento))");
    Sql::Statement s;
    s.sql = QStringLiteral(" select * from CadCliente WHERE cadcliente.dtnascimento is not null");
    // A start after the end, such as 1220 to 110, wraps and takes days from 1220 on or up to 110.
    if (inicio <= fim) {
        s.sql += QStringLiteral(" and %1 between ? and ?").arg(aniversario);
    } else {
        s.sql += QStringLiteral(" and (%1 >= ? or %1 <= ?)").arg(aniversario);
    }
    s.values << inicio << fim;
    if (!produtor.isNull()) {
        s.sql += QStringLiteral(" and cadcliente.codfunc=?");
        s.values << produtor;
    }
    // Calendar order from the period's start: across the year end December comes before January.
    s.sql += QStringLiteral(" order by (%1 < ?),%1,cliente ").arg(aniversario);
    // Values follow the placeholders in order: start, end, the optional producer, then the start
    // again for the ordering.
    s.values << inicio;
    return s;
}
