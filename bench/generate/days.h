#pragma once

// Dates as Julian day numbers, the form the generator computes with.
namespace Days {
int fromYmd(int year, int month, int day);
void toYmd(int julianDay, int *year, int *month, int *day);
// The same day of the month `months` later, or the last day of a shorter month.
int addMonths(int julianDay, int months);
int year(int julianDay);
int month(int julianDay);
// 0 Monday .. 5 Saturday, 6 Sunday.
int weekday(int julianDay);
// Easter Sunday of a Gregorian year.
int easter(int year);
}
