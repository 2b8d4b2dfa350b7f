#pragma once
#include "timedstatement.h"
#include <vector>

// The report windows' statements over the last twelve months of the data and over its last whole month
// (a window's default period), each beside its reference form (the before figure) when asked: production,
// producer commissions (the top producer's analytic report, pending, general, paid), brokerage paid and
// pending, birthdays.
std::vector<TimedStatement> reportStatements(bool withReference, int repetitions);
