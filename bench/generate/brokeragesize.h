#pragma once
#include <string>

// How large a generated brokerage is. scale 1.0 is the default size; the registries that a real
// brokerage has whatever its size (lines, usages, coverages, brokers) do not shrink, and insurers and
// employees shrink only down to a floor.
struct BrokerageSize {
    long long clients = 1000000;
    long long policies = 1000000;
    long long instalments = 6000000;   // contasreceber rows: the entry row of every policy plus the monthly ones
    int insurers = 36;                  // a brokerage works with a few dozen
    int lines = 40;
    int usages = 12;
    int coverages = 40;
    int producers = 200;                // cadfunc rows with recebecomissao 'S'
    int staff = 50;                     // the other employees
    int brokers = 20;

    static BrokerageSize scaled(double scale);
    // One line naming every count, stored with the generated data to recognise it again.
    std::string describe() const;
    // Empty when the counts can be generated, otherwise why not.
    std::string problem() const;
};
