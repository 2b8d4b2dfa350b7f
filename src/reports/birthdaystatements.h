#pragma once
#include "platform/sql.h"
#include <QVariant>

// The birthday list: the clients whose birthday (day and month, any year) falls within a period of days
// and months, in calendar order of the birthday from the period's start, then by name. A period whose end
// comes before its start in the calendar crosses the year end (20/12 to 10/01).
namespace BirthdayStatements {

// Day and month of a period field, as typed (dd/mm/yyyy or dd/mm; the year is ignored). Blank or
// impossible (31/04, 30/02, 00/05, 12/13) gives 0; 29/02 is a birthday.
int monthDay(const QString &typed);

// `inicio` and `fim` as month × 100 + day (monthDay()); `produtor` null: every client.
Sql::Statement lista(int inicio, int fim, const QVariant &produtor);

}
