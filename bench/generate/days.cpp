/*
 * Converts between Gregorian dates and Julian day numbers; month steps, weekdays and Easter are
 * all derived through fromYmd and toYmd.
 */
#include "days.h"

// Julian day numbers of the proleptic Gregorian calendar (the algorithm of Fliegel and Van Flandern).
int Days::fromYmd(int year, int month, int day)
{
    // a is 1 only for January and February, which count as months 10 and 11 of the year before, so
    // March is m = 0 and the leap day ends the counted year.
    const int a = (14 - month) / 12;
    const int y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

void Days::toYmd(int julianDay, int *year, int *month, int *day)
{
    // The inverse, on the same March-based year; m / 10 is 1 for January and February, moving them
    // into the next calendar year.
    const int a = julianDay + 32044;
    const int b = (4 * a + 3) / 146097;
    const int c = a - 146097 * b / 4;
    const int d = (4 * c + 3) / 1461;
    const int e = c - 1461 * d / 4;
    const int m = (5 * e + 2) / 153;
    *day = e - (153 * m + 2) / 5 + 1;
    *month = m + 3 - 12 * (m / 10);
    *year = 100 * b + d - 4800 + m / 10;
}

int Days::addMonths(int julianDay, int months)
{
    int y, m, d;
    toYmd(julianDay, &y, &m, &d);
    // Counting months from year 0 lets a step cross year ends: 31 January 2023 plus 1 gives
    // February 2023, clamped to day 28.
    int total = y * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = lengths[m - 1];
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0))
        last = 29;
    return fromYmd(y, m, d > last ? last : d);
}

int Days::year(int julianDay)
{
    int y, m, d;
    toYmd(julianDay, &y, &m, &d);
    return y;
}

int Days::month(int julianDay)
{
    int y, m, d;
    toYmd(julianDay, &y, &m, &d);
    return m;
}

int Days::weekday(int julianDay)
{
    return julianDay % 7;   // day 0 of the count was a Monday
}

// The anonymous Gregorian computus (Meeus/Jones/Butcher).
int Days::easter(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return fromYmd(year, month, day);
}
