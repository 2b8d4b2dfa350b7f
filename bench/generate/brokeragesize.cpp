/*
 * Builds and checks the counts of a generated brokerage: scaled() multiplies the defaults,
 * describe() names every count for the marker, and problem() rejects counts the generator cannot
 * turn into keys and documents.
 */
#include "brokeragesize.h"
#include <algorithm>
#include <cmath>

BrokerageSize BrokerageSize::scaled(double scale)
{
    BrokerageSize s;
    // Rounds to the nearest count with a floor; at scale 0.01 insurers come to 36 × 0.01 = 0.36,
    // rounded to 0, so the floor 20 applies.
    auto times = [scale](long long n, long long floor) {
        return std::max(floor, static_cast<long long>(std::llround(static_cast<double>(n) * scale)));
    };
    s.clients = times(s.clients, 1);
    s.policies = times(s.policies, 1);
    s.instalments = times(s.instalments, 1);
    s.insurers = static_cast<int>(times(s.insurers, 20));
    s.producers = static_cast<int>(times(s.producers, 10));
    s.staff = static_cast<int>(times(s.staff, 4));
    return s;
}

std::string BrokerageSize::describe() const
{
    return "clients=" + std::to_string(clients) + " policies=" + std::to_string(policies) +
           " instalments=" + std::to_string(instalments) + " insurers=" + std::to_string(insurers) +
           " lines=" + std::to_string(lines) + " usages=" + std::to_string(usages) +
           " coverages=" + std::to_string(coverages) + " producers=" + std::to_string(producers) +
           " staff=" + std::to_string(staff) + " brokers=" + std::to_string(brokers);
}

std::string BrokerageSize::problem() const
{
    if (clients < 1 || policies < 1 || insurers < 1 || lines < 1 || usages < 1 || coverages < 5 || producers < 1 ||
        brokers < 1 || staff < 0)
        return "every count must be at least 1 (coverages at least 5, staff may be 0)";
    // Keeps policies × 13, the most instalments allowed, within 2,000,000,000, which allows about
    // 153,846,153 policies at most.
    if (clients > 90000000 || policies > 2000000000LL / 13)
        return "too many clients or policies for the document and key ranges";
    if (instalments < policies || instalments > policies * 13)
        return "instalments must lie between the number of policies (one entry row each) and 13 times it";
    return {};
}
