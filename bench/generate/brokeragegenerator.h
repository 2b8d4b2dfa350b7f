#pragma once
#include "brokeragesize.h"
#include "businesscalendar.h"
#include "priceindex.h"
#include "random.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TsvFile;

// A finished data file of one table, ready to be loaded.
struct TableFile {
    std::string table;
    std::vector<std::string> columns;
    std::string path;
    long long rows = 0;
};

// Writes a brokerage of the given size as tab-separated files, one table (or one chunk of the policy
// tables) at a time, and hands each finished file to the sink. Keys are written explicitly and start at
// 1, so the files reference each other without reading anything back. The same seed and end date give
// the same files.
//
// Ten years of business end on `until`: clients and policies are registered in key order over those
// years on the brokerage's working days (more of them in the recent years and at the end of every month),
// each policy on a client already registered; the policy row, its coverage items (kinds other than
// vehicles), dependents (life), instalments, producer commission entries and brokerage commission
// receipts are written together, with the amounts the windows would have computed at the prices of the
// day. A few insurers take most of the business, and no broker registration holds most of it.
class BrokerageGenerator
{
public:
    using Sink = std::function<void(const TableFile &)>;

    BrokerageGenerator(const BrokerageSize &size, std::uint64_t seed, int untilJulianDay, std::string folder, Sink sink);
    ~BrokerageGenerator();

    void run();

    // The policies written per chunk of the policy tables.
    static constexpr long long PolicyChunk = 100000;

private:
    struct ClientInfo {
        std::int32_t producer = 0;   // cadfunc code looking after the client, 0 for none
        std::uint16_t surname = 0;   // index of the last surname (dependents carry it)
        bool company = false;
    };
    struct Producer {
        int code;
        double perc, percRcf, percApp, perc24;
    };
    struct Address {
        std::string street, district, city, uf, cep;
        int ddd;
    };

    std::string personName(Random &r, bool female, std::uint16_t *surname);
    std::string companyName(Random &r);
    Address address(Random &r);
    std::string nextPath(const std::string &table);
    void finish(TsvFile &file, const std::string &table, const std::vector<std::string> &columns);

    void writeRegistries();
    void writeEmployees();
    void writeClients();
    void planInstalments(std::vector<std::uint8_t> &counts);
    void writePolicies();

    BrokerageSize m_size;
    std::uint64_t m_seed;
    int m_until;
    int m_start;
    BusinessCalendar m_calendar;
    PriceIndex m_prices;
    std::string m_folder;
    Sink m_sink;
    int m_fileNumber = 0;

    std::vector<ClientInfo> m_clients;
    std::vector<Producer> m_producers;
    WeightedPick m_producerPick;
    WeightedPick m_insurerPick;             // by rank of business
    std::vector<int> m_insurerCodes;         // rank -> codseguradora
    WeightedPick m_brokerPick;               // index = codcorretor - 1
    std::vector<std::vector<int>> m_linesByKind;   // codramo per especie index
    WeightedPick m_femalePick, m_malePick, m_surnamePick, m_cityPick, m_vehiclePick, m_kindPick;
};
