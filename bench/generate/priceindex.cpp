/*
 * Builds every day's price factor once, in the constructor, so at and yearRate are plain clamped
 * lookups into two vectors. The yearly rates come from their own random stream and are drawn in
 * order from the first calendar year, so the same seed always gives the same rates and factors.
 */
#include "priceindex.h"
#include "days.h"
#include "random.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint64_t StreamPrices = 101;
constexpr double LowestRate = 0.04;
constexpr double HighestRate = 0.06;
}

PriceIndex::PriceIndex(std::uint64_t seed, int first, int last)
    : m_first(first)
    , m_firstYear(Days::year(first))
{
    Random r(seed, StreamPrices);
    const int lastYear = Days::year(std::max(first, last));
    for (int y = m_firstYear; y <= lastYear; ++y)
        m_rates.push_back(LowestRate + (HighestRate - LowestRate) * r.unit());

    // Walk back from the last day, dividing by one day's share of its year's inflation.
    const int days = std::max(1, last - first + 1);
    m_factors.assign(static_cast<std::size_t>(days), 1.0);
    double logFactor = 0;
    for (int i = days - 1; i >= 0; --i) {
        m_factors[static_cast<std::size_t>(i)] = std::exp(logFactor);
        const int year = Days::year(first + i);
        const int yearDays = Days::fromYmd(year + 1, 1, 1) - Days::fromYmd(year, 1, 1);
        // Each step back divides by one day's share of that year's growth: at 0.05 in a 365-day
        // year the log drops by log1p(0.05)/365, about 0.000134, and a whole year multiplies the
        // factor by 1/1.05.
        logFactor -= std::log1p(yearRate(year)) / yearDays;
    }
}

double PriceIndex::at(int day) const
{
    const int i = std::clamp(day - m_first, 0, static_cast<int>(m_factors.size()) - 1);
    return m_factors[static_cast<std::size_t>(i)];
}

double PriceIndex::yearRate(int year) const
{
    const int i = std::clamp(year - m_firstYear, 0, static_cast<int>(m_rates.size()) - 1);
    return m_rates[static_cast<std::size_t>(i)];
}
