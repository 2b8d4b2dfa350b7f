#pragma once
#include <cstdint>
#include <vector>

// What prices were on each day between two days (Julian day numbers, both included), as a factor of the
// prices of the last day: yearly inflation between 4 % and 6 %, a rate drawn from the seed for every
// calendar year and spread evenly over its days. A premium typed on a day is today's price times the
// day's factor.
class PriceIndex
{
public:
    PriceIndex(std::uint64_t seed, int first, int last);

    // The factor of a day (1 on the last day, below 1 before it); days outside the span take the nearest end's.
    double at(int day) const;
    // The rate of a calendar year within the span, e.g. 0.047.
    double yearRate(int year) const;

private:
    int m_first;
    int m_firstYear;
    std::vector<double> m_rates;     // per calendar year from m_firstYear
    std::vector<double> m_factors;   // per day from m_first
};
