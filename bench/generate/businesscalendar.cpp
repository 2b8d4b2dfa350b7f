#include "businesscalendar.h"
#include "days.h"
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Weight of the working days counted back from the month's last one (index 0 = the last working day).
constexpr double MonthEndPeak[] = {2.4, 1.9, 1.5, 1.2};
constexpr double SaturdayWeight = 0.06;
constexpr double DayBeforeHolidayWeight = 0.5;   // 24 and 31 December: the office closes early

}

BusinessCalendar::BusinessCalendar(int first, int last)
    : m_first(first)
{
    const int days = std::max(1, last - first + 1);
    m_cumulative.reserve(static_cast<std::size_t>(days));
    double total = 0;
    for (int i = 0; i < days; ++i) {
        // Growth over the years: the density of registrations rises as the cube root of the time elapsed.
        const double growth = std::cbrt((i + 0.5) / days);
        total += growth * dayWeight(first + i);
        m_cumulative.push_back(total);
    }
    if (total <= 0) {   // a span without a single working day: spread evenly
        for (int i = 0; i < days; ++i)
            m_cumulative[static_cast<std::size_t>(i)] = i + 1.0;
    }
}

int BusinessCalendar::dayAt(double u) const
{
    const double target = std::clamp(u, 0.0, 1.0) * m_cumulative.back();
    const auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), target);
    const auto index = std::min<std::ptrdiff_t>(it - m_cumulative.begin(), static_cast<std::ptrdiff_t>(m_cumulative.size()) - 1);
    return m_first + static_cast<int>(index);
}

bool BusinessCalendar::isHoliday(int day)
{
    int y, m, d;
    Days::toYmd(day, &y, &m, &d);
    static constexpr int fixed[][2] = {{1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {12, 25}};
    for (const auto &h : fixed)
        if (m == h[0] && d == h[1])
            return true;
    if (m == 11 && d == 20 && y >= 2024)   // Consciência Negra, national since 2024
        return true;
    const int easter = Days::easter(y);
    return day == easter - 48 || day == easter - 47 || day == easter - 2 || day == easter + 60;
}

bool BusinessCalendar::isWorkingDay(int day)
{
    return Days::weekday(day) < 5 && !isHoliday(day);
}

int BusinessCalendar::workingDayAfter(int day, int count)
{
    while (!isWorkingDay(day))
        ++day;
    for (int i = 0; i < count; ++i) {
        ++day;
        while (!isWorkingDay(day))
            ++day;
    }
    return day;
}

double BusinessCalendar::dayWeight(int day)
{
    const int weekday = Days::weekday(day);
    if (weekday == 6 || isHoliday(day))
        return 0;
    if (weekday == 5)
        return SaturdayWeight;
    double weight = weekday == 0 ? 1.05 : (weekday == 4 ? 0.95 : 1.0);
    int y, m, d;
    Days::toYmd(day, &y, &m, &d);
    if (m == 12 && (d == 24 || d == 31))
        weight *= DayBeforeHolidayWeight;
    // Which working day from the end of the month this is.
    int rank = 0;
    for (int next = day + 1; Days::month(next) == m; ++next) {
        if (isWorkingDay(next) && ++rank >= static_cast<int>(std::size(MonthEndPeak)))
            break;
    }
    if (rank < static_cast<int>(std::size(MonthEndPeak)))
        weight *= MonthEndPeak[rank];
    return weight;
}
