#pragma once
#include <vector>

// The days on which a brokerage registers and sends its proposals, between two days (Julian day
// numbers, both included): Monday to Friday, a little on Saturdays, nothing on Sundays and national
// holidays; more in the last working days of every month, when the month's production is closed, and
// more as the years go by. dayAt() spreads registrations in key order over those days.
class BusinessCalendar
{
public:
    BusinessCalendar(int first, int last);

    // The day of the registration at fraction u (0 <= u < 1) of all of them, in key order: never
    // decreasing in u, and falling on each day in proportion to that day's share of the business.
    int dayAt(double u) const;

    // Monday to Friday and not a national holiday.
    static bool isWorkingDay(int day);
    // The working day `count` working days after `day`; with count 0, `day` itself when it is a working
    // day, otherwise the next one.
    static int workingDayAfter(int day, int count);
    // The national holidays: the fixed ones and those that follow Easter (carnival, Good Friday,
    // Corpus Christi).
    static bool isHoliday(int day);

    // The share of one day in the business, before the growth over the years.
    static double dayWeight(int day);

private:
    int m_first;
    std::vector<double> m_cumulative;   // running total of the weights, day m_first + i at index i
};
