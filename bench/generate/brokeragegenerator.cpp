/*
 * Writes a seeded, synthetic data set of an insurance brokerage as TSV files, handing each closed
 * file with its columns and row count to the sink. run() fixes the order of the phases. Registries
 * come first. Employees fill m_producers and m_producerPick. Clients fill m_clients with each
 * one's kind, surname and producer. Policies, with their items, dependents, instalments and
 * commissions, read all three. Each phase draws from its own Random stream of the seed, so one
 * phase's draws do not shift another's. Dates are julian days over the 3652 days before
 * untilJulianDay. A row's day comes from its fraction of the run, so codes rise with registration
 * time.
 */
#include "brokeragegenerator.h"
#include "days.h"
#include "documents.h"
#include "textdata.h"
#include "tsvfile.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// Independent random streams, one per table.
enum Stream : std::uint64_t { StreamRegistries = 1, StreamEmployees, StreamClients, StreamPlan, StreamPolicies, StreamShares };

// Disjoint index ranges of the CNPJ roots: clients, insurers, brokers.
constexpr std::uint64_t CnpjInsurers = 95000000;
// Offset added to the insurer or broker index before spreading, so their CNPJ roots come from
// indices above those of clients as long as the client count stays below CnpjInsurers.
constexpr std::uint64_t CnpjBrokers = 96000000;

// Every generated row is entered by this one user code and login.
constexpr int AdminCode = 1;
constexpr const char *AdminLogin = "ADMIN";
constexpr double PolicyCost = 60;       // cadparametos.vlcustoapolice of the company
constexpr double IofRate = 0.0738;      // cadparametos.perc_IOF, applied by the user when typing the IOF
// Shares of the business: insurers and broker registrations by rank, weights 1 / rank^exponent. With 36
// insurers the first takes about 28 % and the first five about 60 %; with 20 broker registrations the
// first holds about 21 %.
constexpr double InsurerConcentration = 1.1;
constexpr double BrokerConcentration = 0.8;
constexpr double NoBrokerShare = 0.03;   // policies without a broker registration
constexpr int AlwaysActiveInsurers = 10; // the largest insurers are never marked inactive

// Rounds to cents, e.g. 7.126 becomes 7.13.
double round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

template<typename T>
const T &pickOf(const std::vector<T> &list, Random &r)
{
    // Uniform pick; the list must not be empty.
    return list[r.below(list.size())];
}

// Weights in list order, so an index the picker returns addresses the same list.
WeightedPick weightsOf(const std::vector<TextData::Weighted> &list)
{
    std::vector<std::uint32_t> w;
    for (const auto &x : list)
        w.push_back(x.weight);
    return WeightedPick(w);
}

// An amount as the windows show it: 45.000,00.
std::string brl(double amount)
{
    // Works in whole cents. 45000 becomes 4500000, and its integer part "45000" gets a dot where
    // three digits remain to the right, giving "45.000". Then ",00" is appended.
    const long long cents = std::llround(amount * 100);
    std::string whole = std::to_string(cents / 100);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += '.';
        grouped += whole[i];
    }
    char tail[8];
    std::snprintf(tail, sizeof tail, ",%02lld", cents % 100);
    return grouped + tail;
}

// Repeats a name past the end of its list with a round number: with 20 names, index 25 gives "name
// 2" and index 45 "name 3"; the result is then fitted to maxChars.
std::string numbered(const char *name, std::size_t index, std::size_t listSize, std::size_t maxChars)
{
    std::string out = name;
    if (index >= listSize)
        out += " " + std::to_string(index / listSize + 1);
    return Documents::fit(out, maxChars);
}

// Position of the especie in TextData::kinds(); an unknown especie falls back to 0, which is
// Veiculos in the Kind enum below.
int kindIndex(std::string_view especie)
{
    const auto &kinds = TextData::kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (especie == kinds[i])
            return static_cast<int>(i);
    return 0;
}

// Used as indices into TextData::kinds() and m_linesByKind, so the order must match that of
// kinds().
enum Kind { Veiculos = 0, Saude, Predial, Franquia, Diversos, Rco, Vida, Aeronave };

}

// Builds every weighted picker and the insurer rank-to-code table once. m_start lies 3652 days
// before the end, and the calendar and the price series both cover that span.
BrokerageGenerator::BrokerageGenerator(const BrokerageSize &size, std::uint64_t seed, int untilJulianDay,
                                       std::string folder, Sink sink)
    : m_size(size)
    , m_seed(seed)
    , m_until(untilJulianDay)
    , m_start(untilJulianDay - 3652)
    , m_calendar(m_start, untilJulianDay)
    , m_prices(seed, m_start, untilJulianDay)
    , m_folder(std::move(folder))
    , m_sink(std::move(sink))
{
    m_femalePick = weightsOf(TextData::femaleNames());
    m_malePick = weightsOf(TextData::maleNames());
    std::vector<std::uint32_t> w;
    for (const auto &s : TextData::surnames())
        w.push_back(s.weight);
    m_surnamePick = WeightedPick(w);
    w.clear();
    for (const auto &c : TextData::cities())
        w.push_back(c.weight);
    m_cityPick = WeightedPick(w);
    w.clear();
    for (const auto &v : TextData::vehicles())
        w.push_back(v.weight);
    m_vehiclePick = WeightedPick(w);
    m_kindPick = WeightedPick(TextData::kindWeights());
    // Both pickers return a rank, 0 being the largest share. Insurer ranks are mapped through
    // m_insurerCodes, while a broker's code is simply its rank plus one.
    m_insurerPick = WeightedPick::zipf(static_cast<std::size_t>(m_size.insurers), InsurerConcentration);
    m_brokerPick = WeightedPick::zipf(static_cast<std::size_t>(m_size.brokers), BrokerConcentration);
    // The insurers were registered in no particular order of their size: a seeded shuffle of the codes.
    Random shares(m_seed, StreamShares);
    for (int i = 0; i < m_size.insurers; ++i)
        m_insurerCodes.push_back(i + 1);
    // Fisher–Yates shuffle: afterwards m_insurerCodes[rank] is the code of the insurer with that
    // share rank.
    for (std::size_t i = m_insurerCodes.size(); i > 1; --i)
        std::swap(m_insurerCodes[i - 1], m_insurerCodes[shares.below(i)]);

    const auto &lines = TextData::lines();
    m_linesByKind.assign(TextData::kinds().size(), {});
    // Line codes walk TextData::lines() cyclically, so with more codes than lines, codes n and
    // n+size share an especie and land in the same kind's list.
    for (int code = 1; code <= m_size.lines; ++code)
        m_linesByKind[kindIndex(lines[(code - 1) % lines.size()].especie)].push_back(code);
    // A kind left without a line borrows code k mod lines + 1, so pickOf never receives an empty
    // list for any kind the kind picker returns.
    for (std::size_t k = 0; k < m_linesByKind.size(); ++k)
        if (m_linesByKind[k].empty())
            m_linesByKind[k].push_back(static_cast<int>(k % static_cast<std::size_t>(m_size.lines)) + 1);
}

BrokerageGenerator::~BrokerageGenerator() = default;

// The order is required: clients pick producers written by writeEmployees, and policies read
// clients and producers.
void BrokerageGenerator::run()
{
    writeRegistries();
    writeEmployees();
    writeClients();
    writePolicies();
}

std::string BrokerageGenerator::nextPath(const std::string &table)
{
    // The counter prefixes each file, e.g. folder/7_cadseguros.tsv, so file names record the order
    // they were written in; each policy chunk takes six numbers.
    return m_folder + "/" + std::to_string(++m_fileNumber) + "_" + table + ".tsv";
}

void BrokerageGenerator::finish(TsvFile &file, const std::string &table, const std::vector<std::string> &columns)
{
    // Closed first so the path and row count handed to the sink describe the finished file.
    file.close();
    m_sink(TableFile{table, columns, file.path(), file.rows()});
}

std::string BrokerageGenerator::personName(Random &r, bool female, std::uint16_t *surname)
{
    const auto &names = female ? TextData::femaleNames() : TextData::maleNames();
    // A weighted first name. A compound second name follows with the share the data gives it;
    // otherwise, 12% of the time, a second first name follows.
    std::string name = names[(female ? m_femalePick : m_malePick).pick(r)].text;
    double share = 0;
    const auto &seconds = TextData::compoundsOf(name, &share);
    if (!seconds.empty() && r.chance(share)) {
        name += ' ';
        name += pickOf(seconds, r);
    } else if (r.chance(0.12)) {
        name += ' ';
        name += names[(female ? m_femalePick : m_malePick).pick(r)].text;
    }
    const double u = r.unit();
    // One surname 20% of the time, two 55% and three 25%. A surname that has a particle is
    // preceded by it 40% of the time.
    const int count = u < 0.2 ? 1 : (u < 0.75 ? 2 : 3);
    const auto &surnames = TextData::surnames();
    std::size_t last = 0;
    for (int i = 0; i < count; ++i) {
        last = m_surnamePick.pick(r);
        const auto &s = surnames[last];
        name += ' ';
        if (s.particle && r.chance(0.4)) {
            name += s.particle;
            name += ' ';
        }
        name += s.text;
    }
    // The index of the last surname drawn, which clients keep for their dependents' names and
    // e-mail addresses.
    if (surname)
        *surname = static_cast<std::uint16_t>(last);
    return name;
}

std::string BrokerageGenerator::companyName(Random &r)
{
    const auto &surnames = TextData::surnames();
    const double u = r.unit();
    std::string name;
    // 15% of companies are an initial, a surname and "& CIA", and 10% are "IRMÃOS" and a surname.
    // The rest are an activity followed by a surname (30%) or a core. Every form ends with a
    // suffix.
    if (u < 0.15) {
        name = std::string(1, "ABCDEFGJLMNPRSTV"[r.below(16)]) + ". " + surnames[m_surnamePick.pick(r)].text + " & CIA";
    } else if (u < 0.25) {
        name = std::string("IRMÃOS ") + surnames[m_surnamePick.pick(r)].text;
    } else {
        name = std::string(pickOf(TextData::companyActivities(), r)) + " " +
               (r.chance(0.3) ? surnames[m_surnamePick.pick(r)].text : pickOf(TextData::companyCores(), r));
    }
    return name + " " + pickOf(TextData::companySuffixes(), r);
}

BrokerageGenerator::Address BrokerageGenerator::address(Random &r)
{
    const auto &city = TextData::cities()[m_cityPick.pick(r)];
    Address a;
    const double u = r.unit();
    // Street types: RUA 72%, AVENIDA 21%, TRAVESSA 4%, ALAMEDA 3%. A quarter of streets take a
    // person's name. House numbers run to 1999 four times in five, else to 4999.
    const char *type = u < 0.72 ? "RUA " : (u < 0.93 ? "AVENIDA " : (u < 0.97 ? "TRAVESSA " : "ALAMEDA "));
    std::string street = type;
    if (r.chance(0.25)) {
        street += TextData::maleNames()[m_malePick.pick(r)].text;
        street += ' ';
        street += TextData::surnames()[m_surnamePick.pick(r)].text;
    } else {
        street += pickOf(TextData::streetNames(), r);
    }
    street += ", " + std::to_string(r.between(1, r.chance(0.8) ? 1999 : 4999));
    a.street = Documents::fit(street, 50);
    a.district = pickOf(TextData::districts(), r);
    a.city = city.name;
    a.uf = city.uf;
    // The CEP is drawn inside the city's own range, so it agrees with the city, UF and DDD
    // returned alongside.
    a.cep = Documents::cep(static_cast<int>(r.between(city.cepLow, city.cepHigh)));
    a.ddd = city.ddd;
    return a;
}

void BrokerageGenerator::writeRegistries()
{
    // One stream feeds all five registry tables in turn, so reordering the blocks or adding a draw
    // to one changes every table after it for the same seed.
    Random r(m_seed, StreamRegistries);

    {
        const std::vector<std::string> columns = {"codramo", "ramo"};
        TsvFile f(nextPath("cadramos"), 2);
        const auto &lines = TextData::lines();
        for (int i = 0; i < m_size.lines; ++i) {
            f.integer(i + 1);
            // Code i+1 takes the name of lines[i mod size], the same cyclic mapping the
            // constructor used for especies.
            f.text(numbered(lines[i % lines.size()].name, i, lines.size(), 30));
            f.endRow();
        }
        finish(f, "cadramos", columns);
    }
    {
        const std::vector<std::string> columns = {"coduso", "uso"};
        TsvFile f(nextPath("caduso"), 2);
        const auto &list = TextData::usages();
        for (int i = 0; i < m_size.usages; ++i) {
            f.integer(i + 1);
            f.text(numbered(list[i % list.size()], i, list.size(), 30));
            f.endRow();
        }
        finish(f, "caduso", columns);
    }
    {
        const std::vector<std::string> columns = {"codcobertura", "cobertura"};
        TsvFile f(nextPath("cadcoberturas"), 2);
        const auto &list = TextData::coverages();
        for (int i = 0; i < m_size.coverages; ++i) {
            f.integer(i + 1);
            f.text(numbered(list[i % list.size()], i, list.size(), 33));
            f.endRow();
        }
        finish(f, "cadcoberturas", columns);
    }
    {
        const std::vector<std::string> columns = {"codcorretor", "corretor", "cnpj", "endereco", "bairro", "cidade", "uf", "cep"};
        TsvFile f(nextPath("cadcorretor"), static_cast<int>(columns.size()));
        const auto &list = TextData::brokerNames();
        for (int i = 0; i < m_size.brokers; ++i) {
            const Address a = address(r);
            f.integer(i + 1);
            f.text(numbered(list[i % list.size()], i, list.size(), 60));
            // Roots come from spreading CnpjBrokers + i with the seed, a range apart from client
            // and insurer indices; branch number 1.
            f.text(Documents::cnpj(static_cast<std::uint32_t>(Documents::spread(CnpjBrokers + i, 100000000, m_seed)), 1));
            f.text(Documents::fit(a.street, 60));
            f.text(Documents::fit(a.district, 20));
            f.text(Documents::fit(a.city, 20));
            f.text(a.uf);
            f.text(a.cep);
            f.endRow();
        }
        finish(f, "cadcorretor", columns);
    }
    {
        // Every name distinct, and every core its own company as long as there are cores: the cores in a
        // seeded order, each with a suffix of its own; then the same cores with the other suffixes.
        const auto &suffixes = TextData::insurerSuffixes();
        // A copy, shuffled with the registry stream.
        std::vector<const char *> cores = TextData::insurerCores();
        for (std::size_t i = cores.size(); i > 1; --i)
            std::swap(cores[i - 1], cores[r.below(i)]);
        std::vector<std::size_t> firstSuffix;
        for (std::size_t i = 0; i < cores.size(); ++i)
            firstSuffix.push_back(r.below(suffixes.size()));
        std::vector<std::pair<std::string, std::string>> names;   // trade name, legal name
        // Round r pairs core i with suffix (firstSuffix[i] + r) mod the suffix count, so one
        // core's legal names differ across rounds; 3 cores and 2 suffixes give 6 names.
        for (std::size_t round = 0; round < suffixes.size(); ++round)
            for (std::size_t i = 0; i < cores.size(); ++i)
                names.emplace_back(std::string(cores[i]) + " SEGUROS",
                                   std::string(cores[i]) + " " + suffixes[(firstSuffix[i] + round) % suffixes.size()]);
        // The rank of each insurer's business, by code.
        std::vector<int> rankOf(static_cast<std::size_t>(m_size.insurers));
        // Inverts the shuffled codes: rankOf[code - 1] is that insurer's share rank.
        for (std::size_t rank = 0; rank < m_insurerCodes.size(); ++rank)
            rankOf[static_cast<std::size_t>(m_insurerCodes[rank] - 1)] = static_cast<int>(rank);
        const std::vector<std::string> columns = {"codseguradora", "seguradora", "fantasia", "endereco", "bairro", "uf",
                                                  "cidade", "cep", "cgc", "tel1", "tel2", "contato", "telcontato",
                                                  "dtultnegocio", "ativo", "susep"};
        TsvFile f(nextPath("cadseguradora"), static_cast<int>(columns.size()));
        for (int i = 0; i < m_size.insurers; ++i) {
            const Address a = address(r);
            const auto &name = names[static_cast<std::size_t>(i) % names.size()];
            const std::size_t round = static_cast<std::size_t>(i) / names.size();
            f.integer(i + 1);
            // Past the end of the names list the cycle restarts with a number: with 6 names,
            // insurer index 6 gets the first legal name plus " 2".
            f.text(Documents::fit(round ? name.second + " " + std::to_string(round + 1) : name.second, 90));
            f.text(Documents::fit(name.first, 50));
            f.text(Documents::fit(a.street, 60));
            f.text(a.district);
            f.text(a.uf);
            f.text(a.city);
            f.text(a.cep);
            f.text(Documents::cnpj(static_cast<std::uint32_t>(Documents::spread(CnpjInsurers + i, 100000000, m_seed)), 1));
            f.text(Documents::phone(r, a.ddd, false));
            r.chance(0.5) ? f.text(Documents::phone(r, a.ddd, false)) : f.null();
            std::uint16_t dummy;
            f.text(Documents::fit(personName(r, r.chance(0.5), &dummy), 50));
            f.text(Documents::phone(r, a.ddd, r.chance(0.3)));
            // Last business up to 400 days before the end.
            f.date(m_until - static_cast<int>(r.between(0, 400)));
            // Active 90% of the time, but the ten largest by share rank stay active whatever the
            // draw; the draw is taken either way, so the stream does not depend on rank.
            const bool active = r.chance(0.9) || rankOf[static_cast<std::size_t>(i)] < AlwaysActiveInsurers;
            f.text(active ? "S" : "N");
            char susep[8];
            // Five digits with a leading zero, since the drawn number has only four.
            std::snprintf(susep, sizeof susep, "%05d", static_cast<int>(r.between(1000, 9999)));
            f.text(susep);
            f.endRow();
        }
        finish(f, "cadseguradora", columns);
    }
}

void BrokerageGenerator::writeEmployees()
{
    Random r(m_seed, StreamEmployees);
    // Employee codes 1..total cover producers and other staff alike.
    const int total = m_size.producers + m_size.staff;
    // Which codes are producers: a seeded shuffle, so producers and other staff are interleaved.
    std::vector<bool> isProducer(static_cast<std::size_t>(total), false);
    for (int i = 0; i < m_size.producers; ++i)
        isProducer[static_cast<std::size_t>(i)] = true;
    // Swapped through a temporary, since vector<bool> elements are proxies that std::swap cannot
    // take.
    for (std::size_t i = isProducer.size(); i > 1; --i) {
        const std::size_t j = r.below(i);
        const bool t = isProducer[i - 1];
        isProducer[i - 1] = isProducer[j];
        isProducer[j] = t;
    }

    const std::vector<std::string> columns = {
        "codfunc", "nome", "endereco", "bairro", "cidade", "cep", "cpf", "identidade", "ctps", "pis", "titulo",
        "reservista", "sro", "dtnascimento", "dtadmissao", "dtdemissao", "sexo", "funcao", "dtcadastro",
        "comissaoespecial", "tel1", "tel2", "ativo", "recebecomissao", "perccomiss", "percomiss_rcf",
        "percomiss_app", "percomiss_24hs"};
    TsvFile f(nextPath("cadfunc"), static_cast<int>(columns.size()));
    static constexpr double rates[] = {10, 15, 20, 25, 30, 35, 40};
    for (int i = 0; i < total; ++i) {
        const bool producer = isProducer[static_cast<std::size_t>(i)];
        const bool female = r.chance(0.55);
        const Address a = address(r);
        // Admitted from 400 days before the data start to 101 days before its end, since below()
        // returns 0 up to the span plus 299.
        const int admitted = m_start - 400 + static_cast<int>(r.below(static_cast<std::uint64_t>(m_until - m_start + 300)));
        const bool active = r.chance(producer ? 0.85 : 0.8);
        // Born 19 to 50 years before admission.
        const int born = admitted - static_cast<int>(r.between(19 * 365, 50 * 365));
        f.integer(i + 1);
        f.text(Documents::fit(personName(r, female, nullptr), 50));
        f.text(a.street);
        f.text(a.district);
        f.text(a.city);
        f.text(a.cep);
        f.text(Documents::cpf(static_cast<std::uint32_t>(Documents::spread(950000000ull + static_cast<std::uint64_t>(i), 1000000000, m_seed))));
        f.text(Documents::rg(static_cast<std::uint32_t>(r.between(10000000, 59999999))));
        char ctps[16];
        std::snprintf(ctps, sizeof ctps, "%07d/%04d", static_cast<int>(r.between(1000, 9999999)), static_cast<int>(r.between(1, 60)));
        f.text(ctps);
        char pis[20];
        std::snprintf(pis, sizeof pis, "%03d.%05d.%02d-%d", static_cast<int>(r.between(100, 199)),
                      static_cast<int>(r.between(0, 99999)), static_cast<int>(r.between(0, 99)), static_cast<int>(r.below(10)));
        f.text(pis);
        f.null();   // titulo
        f.null();   // reservista
        producer ? f.text(std::to_string(r.between(10000, 999999))) : f.null();   // sro: producers' registration
        f.date(born);
        f.date(admitted);
        // Only inactive employees get a dismissal date, 200 to 3000 days after admission and
        // capped at the end.
        active ? f.null() : f.date(std::min(m_until, admitted + static_cast<int>(r.between(200, 3000))));
        f.text(female ? "F" : "M");
        f.text(producer ? pickOf(TextData::producerTitles(), r) : pickOf(TextData::staffTitles(), r));
        f.date(admitted);
        f.integer(0);
        f.text(Documents::phone(r, a.ddd, false));
        r.chance(0.6) ? f.text(Documents::phone(r, a.ddd, true)) : f.null();
        f.text(active ? "S" : "N");
        f.text(producer ? "S" : "N");
        if (producer) {
            // The main rate comes from the table, the rcf and app rates are 5, 10, 15 or 20, and
            // the 24-hour rate is fixed at 5. These are the four numbers written below.
            Producer p{i + 1, rates[r.below(7)], static_cast<double>(r.between(1, 4) * 5), static_cast<double>(r.between(1, 4) * 5), 5};
            f.number(p.perc);
            f.number(p.percRcf);
            f.number(p.percApp);
            f.number(p.perc24);
            m_producers.push_back(p);
        } else {
            f.null();
            f.null();
            f.null();
            f.null();
        }
        f.endRow();
    }
    finish(f, "cadfunc", columns);
    // Built after the rows, over producers in code order, so the producers with lower codes get
    // the larger shares. Clients and policies both pick through it.
    m_producerPick = WeightedPick::zipf(m_producers.size(), 0.8);
}

void BrokerageGenerator::writeClients()
{
    Random r(m_seed, StreamClients);
    const std::vector<std::string> columns = {
        "codcli", "cliente", "endereco", "bairro", "cidade", "uf", "cep", "cpf", "tel1", "tel2", "tel3",
        "dtcadastro", "dtnascimento", "obs", "cnpj", "ie", "email", "sexo", "estadocivil", "rg", "orgexp",
        "dtemissaorg", "complemento", "tipofj", "codfunc"};
    TsvFile f(nextPath("cadcliente"), static_cast<int>(columns.size()));
    // Indexed by code - 1; policies read each client's kind, producer and surname from here.
    m_clients.assign(static_cast<std::size_t>(m_size.clients), ClientInfo{});
    const auto &remarks = TextData::clientRemarks();
    const auto &complements = TextData::complements();
    for (long long i = 0; i < m_size.clients; ++i) {
        ClientInfo &info = m_clients[static_cast<std::size_t>(i)];
        info.company = r.chance(0.12);
        const bool female = r.chance(0.52);
        // Registration days are spread evenly over the calendar by index, so client codes rise
        // with their registration day.
        const int registered = m_calendar.dayAt((static_cast<double>(i) + 0.5) / static_cast<double>(m_size.clients));
        const std::string name = info.company ? companyName(r) : personName(r, female, &info.surname);
        const Address a = address(r);
        // A quarter of clients keep the default producer, which is written as null when zero.
        if (r.chance(0.75))
            info.producer = m_producers[m_producerPick.pick(r)].code;

        f.integer(i + 1);
        f.text(Documents::fit(name, 80));
        f.text(a.street);
        f.text(a.district);
        f.text(a.city);
        f.text(a.uf);
        f.text(a.cep);
        if (info.company) {
            f.null();
        } else {
            // Person CPFs come from the client index spread by the seed; companies get no CPF.
            std::uint64_t base = Documents::spread(static_cast<std::uint64_t>(i), 1000000000, m_seed);
            // For example, a base of 222222222 becomes 222234567, and a base of 0 becomes 12345.
            if (base % 111111111 == 0)   // one digit repeated nine times: not a valid CPF
                base = (base + 12345) % 1000000000;
            f.text(Documents::cpf(static_cast<std::uint32_t>(base)));
        }
        f.text(Documents::phone(r, a.ddd, r.chance(0.4)));
        r.chance(0.5) ? f.text(Documents::phone(r, a.ddd, true)) : f.null();
        r.chance(0.1) ? f.text(Documents::phone(r, a.ddd, false)) : f.null();
        f.date(registered);
        int born = 0;
        if (!info.company) {
            // Age at registration is 18 to 85, weighted toward the middle as the sum of two draws.
            const int age = static_cast<int>(r.between(18, 45) + r.between(0, 40));
            // Born that many years before registration, less up to a further 364 days.
            born = registered - age * 365 - static_cast<int>(r.between(0, 364));
            f.date(born);
        } else {
            f.null();
        }
        r.chance(0.04) ? f.text(pickOf(remarks, r)) : f.null();
        if (info.company) {
            const int branch = r.chance(0.9) ? 1 : static_cast<int>(r.between(2, 9));
            // Company CNPJ roots spread the client index. Nine in ten are branch 1; the rest are
            // branches 2 to 9.
            f.text(Documents::cnpj(static_cast<std::uint32_t>(Documents::spread(static_cast<std::uint64_t>(i), 100000000, m_seed)), branch));
            f.text(Documents::stateRegistration(Documents::spread(static_cast<std::uint64_t>(i), 1000000000000ull, m_seed)));
        } else {
            f.null();
            f.null();
        }
        if (r.chance(0.25)) {
            // The local part is the company's first word, or a person's first name, a dot and the
            // last surname drawn, in lower-case ASCII.
            const std::string local = Documents::asciiLower(info.company ? name.substr(0, name.find(' ')) : name.substr(0, name.find(' ')) + "." + TextData::surnames()[info.surname].text);
            static const char *domains[] = {"@gmail.com", "@hotmail.com", "@uol.com.br", "@terra.com.br", "@bol.com.br"};
            // Local part cut to 16 characters, then a number below 100 and a domain, the whole
            // fitted to 30.
            f.text(Documents::fit(local.substr(0, 30 - 14) + std::to_string(r.below(100)) + domains[r.below(5)], 30));
        } else {
            f.null();
        }
        if (info.company) {
            f.null();   // sexo
            f.null();   // estadocivil
            f.null();   // rg
            f.null();   // orgexp
            f.date(registered);   // saved without an issue date: the day of saving
        } else {
            f.text(female ? "F" : "M");
            f.text(r.chance(0.55) ? "CASADO" : "SOLTEIRO");
            // The seed is varied by a constant so the RG comes from a different spread than other
            // documents drawn from the client index.
            f.text(Documents::rg(static_cast<std::uint32_t>(Documents::spread(static_cast<std::uint64_t>(i), 100000000, m_seed ^ 0x5A5A))));
            f.text(std::string("SSP/") + a.uf);
            // 90% of the time the issue date falls between ages 18 and 43 and never after
            // registration; otherwise it is the registration day.
            f.date(r.chance(0.9) ? std::min(registered, born + 18 * 365 + static_cast<int>(r.between(0, 25 * 365))) : registered);
        }
        r.chance(0.25) ? f.text(pickOf(complements, r)) : f.null();
        f.text(info.company ? "PESSOA JURIDICA" : "PESSOA FISICA");
        info.producer ? f.integer(info.producer) : f.null();
        f.endRow();
    }
    finish(f, "cadcliente", columns);
}

// The number of monthly instalments of every policy (0 = cash), drawn from a realistic spread and then
// nudged one by one until the instalment rows add up to the requested count exactly.
void BrokerageGenerator::planInstalments(std::vector<std::uint8_t> &counts)
{
    Random r(m_seed, StreamPlan);
    // Weights for 0 to 12 monthly instalments; cash (0) is the most likely.
    static const std::vector<std::uint32_t> weights = {15, 4, 6, 8, 10, 12, 10, 6, 6, 6, 8, 4, 5};
    const WeightedPick pick(weights);
    const std::size_t n = static_cast<std::size_t>(m_size.policies);
    counts.resize(n);
    long long sum = 0;
    for (auto &c : counts) {
        c = static_cast<std::uint8_t>(pick.pick(r));
        sum += c;
    }
    // Each policy writes qt+1 instalment rows, an entry plus qt, so the qt values must add up to
    // instalments minus policies. 7000 rows over 1000 policies need a sum of 6000. The loops below
    // end only when that target lies between 0 and 12 per policy.
    const long long target = m_size.instalments - m_size.policies;
    // Raising random counts below 12 and lowering those above 0 moves the sum one at a time and
    // keeps each count within 0..12.
    while (sum < target) {
        auto &c = counts[r.below(n)];
        if (c < 12) {
            ++c;
            ++sum;
        }
    }
    while (sum > target) {
        auto &c = counts[r.below(n)];
        if (c > 0) {
            --c;
            --sum;
        }
    }
}

void BrokerageGenerator::writePolicies()
{
    std::vector<std::uint8_t> monthly;
    // Drawn from its own stream before the policy stream starts, so the plan does not depend on
    // policy draws.
    planInstalments(monthly);
    Random r(m_seed, StreamPolicies);

    const std::vector<std::string> policyColumns = {
        "codseguros", "codcli", "dtcadastro", "codusur", "usuario", "dtremessa", "proposta", "numitem", "apolice",
        "codseguradora", "codramo", "iniciovigencia", "fimvigencia", "especie", "status", "obs",
        "marca", "tipo", "anofabricacao", "modelo", "uso", "chassi", "placa", "capacidade", "portas", "combustivel",
        "cambio", "acessorio", "acessorio1", "acessorio2", "acessorio3", "acessorio4", "cobertura_vidros",
        "arcondicionado", "direcaohidraulica", "bco_couro", "freioabs", "AirBag_passageiro", "AirBag_motorista",
        "travaeletrica", "vidroeletrico", "cobertura",
        "iscasco", "rcf_dm", "rcf_dp", "app_morte", "app_inv", "dmh", "premio_auto", "premio_acess", "premio_rcf",
        "premio_app", "premio_24hs", "premio_DMH", "franquia_auto", "franquia_acess", "franquia_carroc",
        "franquia_equipam", "bonus_auto", "bonus_rcf_dm", "bonus_rcf_dp",
        "premio_liq_auto", "premio_liq_acess", "premio_liq_rcf", "premio_liq_app", "premio_liq_24hs",
        "premio_liq_total", "desconto", "adic_fracionamento", "custo_apolice", "iof", "premio_total",
        "vl_entrada", "dtentrada", "vl_parcelas", "qt_parcelas",
        "risco_endereco", "risco_bairro", "risco_cep", "risco_cidade", "risco_uf", "bemsegurado",
        "TipoAeronave", "ModelAeronave", "AnoFabAeronave", "PesoMaxAeronave", "PesoBagagens", "QtTripulante",
        "QtPassageiros", "QtColos",
        "codfunc1", "codfunc2", "codfunc3", "codfunc4", "lanc_comiss1", "lanc_comiss2", "lanc_comiss3",
        "lanc_comiss4", "codcorretor1", "lanc_comiss_corr1", "parcelado",
        "dtexclusao", "hrexclusao", "codcliorig", "codusurexclusao", "usurexclusao"};
    const std::vector<std::string> itemColumns = {"coditens", "codseguros", "codcobertura", "vlcobertura", "vlis", "premio", "taxa"};
    const std::vector<std::string> dependentColumns = {"coddependente", "codseguro", "nome"};
    const std::vector<std::string> instalmentColumns = {
        "codrec", "codseguros", "codcli", "parcela", "vlliq", "dtfaturamento", "dtvencimento", "codusur", "nomeusur",
        "codcorretor", "vlbasecomissao", "perccomiss", "perrcf", "percapp", "perc24hs", "vlcomissao",
        "dtvenccomissao", "dtquitacao", "dtpagcomissao"};
    const std::vector<std::string> producerColumns = {
        "codcomiss", "codfunc", "codseguros", "parcela", "dtvencimento", "dtpagamento", "vlbasecomissao", "percomiss",
        "perrcf", "perapp", "per24hs", "vlcomissao", "codusur", "usuario"};
    const std::vector<std::string> receiptColumns = {
        "codcomissao", "codcli", "codseguros", "apolice", "codcorretor", "codusuario", "usuario", "dtgeracao",
        "parcela", "dtvencimento", "vlcomissaoreal", "vlcomissao", "vlrecebido", "dtpagamento",
        "codusuariorecebimento", "usuariorecebimento"};

    // Row codes run on across chunks, so each table's codes stay unique over all its files.
    long long nextItem = 1, nextDependent = 1, nextInstalment = 1, nextProducerEntry = 1, nextReceipt = 1;
    // A fleet: several vehicle items of one company's proposal, written as consecutive policies.
    int fleetLeft = 0, fleetItem = 0;
    // Fleet state lives outside the chunk loop, so a fleet begun near a chunk's end continues into
    // the next chunk's files.
    long long fleetClient = 0;
    std::string fleetProposal;
    int fleetInsurer = 0, fleetLine = 0, fleetDay = 0;
    const auto &vehicles = TextData::vehicles();
    const auto &surnames = TextData::surnames();
    const long long policies = m_size.policies;
    const long long clients = m_size.clients;

    // Each chunk of PolicyChunk policies gets a fresh set of six files, closed and handed to the
    // sink together at its end.
    for (long long chunkStart = 0; chunkStart < policies; chunkStart += PolicyChunk) {
        const long long chunkEnd = std::min(policies, chunkStart + PolicyChunk);
        TsvFile fp(nextPath("cadseguros"), static_cast<int>(policyColumns.size()));
        TsvFile fi(nextPath("segurosistens"), static_cast<int>(itemColumns.size()));
        TsvFile fd(nextPath("cadsegurosdependentes"), static_cast<int>(dependentColumns.size()));
        TsvFile fc(nextPath("contasreceber"), static_cast<int>(instalmentColumns.size()));
        TsvFile fpr(nextPath("comissao_produtor"), static_cast<int>(producerColumns.size()));
        TsvFile fcc(nextPath("comissao_corretor"), static_cast<int>(receiptColumns.size()));

        for (long long j = chunkStart; j < chunkEnd; ++j) {
            const long long code = j + 1;
            // The policy's midpoint fraction of the run picks its day, so policy codes rise with
            // registration day as client codes do.
            const double u = (static_cast<double>(j) + 0.5) / static_cast<double>(policies);
            int day = m_calendar.dayAt(u);

            // Kind, client, proposal.
            int kind;
            long long client;
            std::string proposal;
            int item = 1;
            int insurer, line;
            // A running fleet reuses the first item's client, proposal, insurer, line and day,
            // numbering items 2, 3 and so on. Only vehicles form fleets.
            if (fleetLeft > 0) {
                --fleetLeft;
                kind = Veiculos;
                client = fleetClient;
                proposal = fleetProposal;
                item = ++fleetItem;
                insurer = fleetInsurer;
                line = fleetLine;
                day = fleetDay;
            } else {
                kind = static_cast<int>(m_kindPick.pick(r));
                // The last client registered by this policy's day (same fraction of the timeline or less).
                const long long registered = std::min(clients, std::max(1LL, static_cast<long long>(u * static_cast<double>(clients) + 0.5)));
                const long long window = std::max(1LL, clients / 1000);
                // Half the policies go to the most recent window of clients (clients/1000, at
                // least one), e.g. 49901 to 50000. The other half go to any client from 1 to
                // registered.
                client = r.chance(0.5) ? registered - static_cast<long long>(r.below(static_cast<std::uint64_t>(std::min(registered, window))))
                                       : static_cast<long long>(r.below(static_cast<std::uint64_t>(registered))) + 1;
                proposal = std::to_string(1000000000 + Documents::spread(static_cast<std::uint64_t>(j), 1000000000, m_seed));
                insurer = m_insurerCodes[m_insurerPick.pick(r)];
                line = pickOf(m_linesByKind[static_cast<std::size_t>(kind)], r);
                // A company's vehicle policy starts a fleet 25% of the time, with 1 to 11 further
                // items.
                if (kind == Veiculos && m_clients[static_cast<std::size_t>(client - 1)].company && r.chance(0.25)) {
                    fleetLeft = static_cast<int>(r.between(1, 11));
                    fleetItem = 1;
                    fleetClient = client;
                    fleetProposal = proposal;
                    fleetInsurer = insurer;
                    fleetLine = line;
                    fleetDay = day;
                }
            }
            const ClientInfo &info = m_clients[static_cast<std::size_t>(client - 1)];
            const int age = m_until - day;
            const int year = Days::year(day);

            // Under 45 days old, 'P' 60% and 'E' 40%; older, 'E' 78%, 'C' 12%, 'I' 7% and 'P' 3%.
            char status;
            if (age < 45)
                status = r.chance(0.6) ? 'P' : 'E';
            else {
                const double s = r.unit();
                status = s < 0.78 ? 'E' : (s < 0.90 ? 'C' : (s < 0.97 ? 'I' : 'P'));
            }
            // A proposal left pending for months was abandoned and deleted (logically) by the user.
            const bool deleted = status == 'P' && age > 60 && r.chance(0.5);
            // Sent the day it is registered, or a working day or two later within the same month (the
            // month's production is closed on its last working day).
            int remessa = day;
            if (r.chance(0.3)) {
                // Kept only if it stays within the day's month and not after the end; otherwise
                // remessa is the registration day.
                const int later = BusinessCalendar::workingDayAfter(day, static_cast<int>(r.between(1, 2)));
                if (later <= m_until && Days::month(later) == Days::month(day))
                    remessa = later;
            }
            // Cover starts 0 to 20 days after registration and lasts 365 days.
            const int start = day + static_cast<int>(r.between(0, 20));
            const int qt = monthly[static_cast<std::size_t>(j)];

            // Producers and broker.
            int producers[4] = {0, 0, 0, 0};
            // The client's own producer takes the first slot 70% of the time; otherwise, or when
            // the client has none, a weighted pick takes it.
            producers[0] = info.producer && r.chance(0.7) ? info.producer : m_producers[m_producerPick.pick(r)].code;
            const double extra = r.unit();
            // Producer slots: one 78%, two 17%, three 4%, four 1%.
            const int slots = extra < 0.78 ? 1 : (extra < 0.95 ? 2 : (extra < 0.99 ? 3 : 4));
            for (int s = 1; s < slots; ++s) {
                int p = m_producers[m_producerPick.pick(r)].code;
                // A duplicate is retried up to eight times with a uniform pick; one still
                // duplicated leaves that slot 0, which is written as null.
                for (int tries = 0; tries < 8 && std::find(producers, producers + s, p) != producers + s; ++tries)
                    p = m_producers[r.below(m_producers.size())].code;
                if (std::find(producers, producers + s, p) == producers + s)
                    producers[s] = p;
            }
            const double b = r.unit();
            // 3% of policies have no broker (0, written as null); otherwise the broker's code is
            // its share rank plus one.
            const int broker = b < NoBrokerShare ? 0 : static_cast<int>(m_brokerPick.pick(r)) + 1;

            // Premiums. Amounts are typed with two decimals; the totals are computed as the window does.
            double premioAuto = 0, premioAcess = 0, premioRcf = 0, premioApp = 0, premio24 = 0, premioDmh = 0;
            double liqTotal = 0;
            struct Item { int coverage; double premio, vlis, taxa; };
            std::vector<Item> items;
            const TextData::Vehicle *vehicle = nullptr;
            const char *cobertura = "COMPREENSIVA";
            // Prices of the day: today's ranges below, times the inflation since.
            const double price = m_prices.at(day);
            if (kind == Veiculos) {
                vehicle = &vehicles[m_vehiclePick.pick(r)];
                const double c = r.unit();
                // Vehicle cover: COMPREENSIVA 88%, INCÊNDIO E ROUBO 6%, RCF 4%, APP 2%. Only the
                // first two carry a hull premium, and APP alone has no RCF premium.
                cobertura = c < 0.88 ? "COMPREENSIVA" : (c < 0.94 ? "INCÊNDIO E ROUBO" : (c < 0.98 ? "RCF" : "APP"));
                const bool hull = c < 0.94;
                premioAuto = hull ? r.cents(price * (c < 0.88 ? 900 : 300), price * (c < 0.88 ? 6500 : 1500)) : 0;
                premioRcf = c < 0.98 ? r.cents(price * 150, price * 700) : 0;
                premioApp = r.cents(price * 20, price * 150);
                premio24 = r.chance(0.7) ? r.cents(price * 40, price * 250) : 0;
                premioDmh = r.chance(0.4) ? r.cents(price * 10, price * 60) : 0;
            } else {
                const int count = static_cast<int>(r.between(1, 5));
                for (int k = 0; k < count; ++k) {
                    // Coverages within a policy are distinct, stepping cyclically past used codes.
                    // With up to five items, this loop ends only when there are at least that many
                    // coverages.
                    int coverage = static_cast<int>(r.between(1, m_size.coverages));
                    while (std::any_of(items.begin(), items.end(), [&](const Item &x) { return x.coverage == coverage; }))
                        coverage = coverage % m_size.coverages + 1;
                    // A rate of 0.05 to 2.5 percent.
                    const double taxa = static_cast<double>(r.between(500, 25000)) / 10000.0;   // percent, four decimals
                    const double premio = r.cents(price * (kind == Aeronave ? 800 : 30), price * (kind == Aeronave ? 9000 : 2500 / count + 30));
                    // The insured amount follows from premium and rate: a 100.00 premium at 0.5%
                    // insures 20000.00.
                    items.push_back({coverage, premio, round2(premio / (taxa / 100.0)), taxa});
                    liqTotal += premio;
                }
            }
            const bool accessories = kind == Veiculos && r.chance(0.15);
            if (accessories)
                premioAcess = r.cents(price * 40, price * 400);
            // For vehicles the net total is the sum of the section premiums; for other kinds it is
            // the items' sum accumulated above.
            if (kind == Veiculos)
                liqTotal = premioAuto + premioAcess + premioRcf + premioApp + premio24 + premioDmh;
            // A discount of 1 to 10% of the net premium on a fifth of policies. A surcharge of 1.0
            // to 6.0% on 40% of those paid in instalments.
            const double desconto = r.chance(0.2) ? round2(liqTotal * r.between(1, 10) / 100.0) : 0;
            const double adic = qt > 0 && r.chance(0.4) ? round2(liqTotal * r.between(10, 60) / 1000.0) : 0;
            const double custo = PolicyCost;
            // IOF on net premium, surcharge and policy cost, before the discount: (1000.00 + 0 +
            // 60) × 0.0738 gives 78.23.
            const double iof = round2((liqTotal + adic + custo) * IofRate);
            const double total = liqTotal + adic + custo + iof - desconto;
            // The entry takes the rounding remainder, so entry plus instalments equals the total
            // to the cent: 1000.00 with qt 2 gives instalments of 333.33 and an entry of 333.34.
            const double parcela = qt > 0 ? round2(total / (qt + 1)) : 0;
            const double entrada = qt > 0 ? round2(total - parcela * qt) : round2(total);
            // Billed 0 to 2 working days after registration and capped at the end. The entry falls
            // due 0 to 10 days after the later of cover start and billing.
            const int billed = std::min(m_until, BusinessCalendar::workingDayAfter(day, static_cast<int>(r.between(0, 2))));
            const int entryDue = std::max(start, billed) + static_cast<int>(r.between(0, 10));

            // Commissions: entered on issued, cancelled and defaulting policies a couple of weeks old.
            const bool worked = status != 'P' && age > 15;
            // Nine in ten worked policies with a broker have the brokerage commission entered.
            // Producer commissions are marked 'S' (90%) or 'N' only on worked policies and stay 0,
            // written as null, otherwise.
            const bool brokerageEntered = worked && broker != 0 && r.chance(0.9);
            char producerFlags[4] = {0, 0, 0, 0};
            for (int s = 0; s < 4; ++s)
                if (producers[s])
                    producerFlags[s] = worked ? (r.chance(0.9) ? 'S' : 'N') : 0;
            double brokerRate = 0;
            // Brokerage rate in percent by kind: Veiculos 15–25, Saude 3–10, Vida 20–40, Predial
            // 20–35, others 10–25.
            switch (kind) {
            case Veiculos: brokerRate = static_cast<double>(r.between(15, 25)); break;
            case Saude: brokerRate = static_cast<double>(r.between(3, 10)); break;
            case Vida: brokerRate = static_cast<double>(r.between(20, 40)); break;
            case Predial: brokerRate = static_cast<double>(r.between(20, 35)); break;
            default: brokerRate = static_cast<double>(r.between(10, 25));
            }
            // A quarter of policies take the brokerage commission on every instalment instead of
            // on the entry alone.
            const bool perInstalment = r.chance(0.25);

            // Instalments: decided first, written after the insurer's payment of the commission is known.
            struct Row {
                int due;
                double amount, base, commission;
                int commissionDue, paid;
            };
            std::vector<Row> rows;
            rows.reserve(static_cast<std::size_t>(qt) + 1);
            double expected = 0;
            int firstCommissionDue = 0;
            // Row 0 is the entry, due on entryDue; row i falls due i months later.
            for (int i = 0; i <= qt; ++i) {
                Row row;
                row.due = i == 0 ? entryDue : Days::addMonths(entryDue, i);
                row.amount = i == 0 ? entrada : parcela;
                const bool commissioned = brokerageEntered && (i == 0 || perInstalment);
                // Generation puts the net premium on the entry row only; the commission window keeps that base
                // or, when the commission is taken per instalment, the user types the instalment's amount.
                row.base = commissioned ? (perInstalment ? row.amount : liqTotal) : (i == 0 ? liqTotal : 0);
                // With rate 20 and a base of 1000.00 the row's commission is 200.00, due 30 days
                // after the row. expected sums the commissioned rows, and firstCommissionDue keeps
                // the first one's due date.
                row.commission = commissioned ? brokerRate / 100.0 * row.base : 0;
                row.commissionDue = commissioned ? row.due + 30 : 0;
                if (commissioned) {
                    expected += row.commission;
                    if (!firstCommissionDue)
                        firstCommissionDue = row.commissionDue;
                }
                row.paid = 0;
                // Only rows due before the last three days, on non-pending policies, can be paid:
                // 97% for 'E', 45% for 'I', 60% otherwise. Payment falls between 5 days early and
                // 10 days late, capped at the end.
                if (row.due < m_until - 3 && status != 'P') {
                    const double p = status == 'E' ? 0.97 : (status == 'I' ? 0.45 : 0.6);
                    if (r.chance(p))
                        row.paid = std::min(m_until, row.due + static_cast<int>(r.between(-5, 10)));
                }
                rows.push_back(row);
            }

            // Brokerage commission received from the insurer.
            char parcelado = 'N';
            int settled = 0;
            // Pending proposals have no policy number. The others spread the policy index with the
            // seed varied by a constant, so the number differs from the proposal's.
            const std::string apolice = status == 'P' ? std::string() : std::to_string(1000000000 + Documents::spread(static_cast<std::uint64_t>(j), 1000000000, m_seed ^ 0xA901));
            // The insurer pays only entered, non-zero commissions of policies older than 45 days,
            // and only 85% of the time.
            if (brokerageEntered && age > 45 && expected > 0 && r.chance(0.85)) {
                // A working day from ten days before the commission falls due to about seven weeks after.
                settled = std::min(m_until, std::max(day, BusinessCalendar::workingDayAfter(firstCommissionDue - 10, static_cast<int>(r.between(0, 35)))));
                const bool partial = r.chance(0.2);
                // A partial first payment is 20–50% of the expected amount. A full one is exact,
                // or 10% of the time 98.0–100.0% of it, in which case no further receipt carries
                // the rest.
                const double first = partial ? round2(expected * static_cast<double>(r.between(20, 50)) / 100.0)
                                             : (r.chance(0.1) ? round2(expected * static_cast<double>(r.between(980, 1000)) / 1000.0) : expected);
                const int further = partial ? static_cast<int>(r.between(1, 4)) : 0;
                bool pending = false;
                // Each receipt row repeats the whole expected commission as vlcomissaoreal and
                // uses settled as its generation date. An unpaid receipt leaves vlrecebido and the
                // receiving user null and passes 0 as its paid date.
                auto receipt = [&](int number, int due, double amount, int paidOn) {
                    fcc.integer(nextReceipt++);
                    fcc.integer(client);
                    fcc.integer(code);
                    fcc.text(apolice);
                    fcc.integer(broker);
                    fcc.integer(AdminCode);
                    fcc.text(AdminLogin);
                    fcc.date(settled);
                    fcc.integer(number);
                    fcc.date(due);
                    fcc.number(expected);
                    fcc.number(amount);
                    paidOn ? fcc.number(amount) : fcc.null();
                    fcc.date(paidOn);
                    paidOn ? fcc.integer(AdminCode) : fcc.null();
                    paidOn ? fcc.text(AdminLogin) : fcc.null();
                    fcc.endRow();
                };
                // Receipt 0 is paid on the settlement day itself.
                receipt(0, settled, first, settled);
                const double rest = round2(expected - first);
                const int nextDue = settled + 30;
                double left = rest;
                for (int k = 1; k <= further; ++k) {
                    // The rest is split evenly, with the last part taking what rounding left:
                    // 100.00 over 3 gives 33.33, 33.33 and 33.34. The parts fall due monthly from
                    // 30 days after settlement.
                    const double amount = k == further ? round2(left) : round2(rest / further);
                    left -= amount;
                    const int due = Days::addMonths(nextDue, k - 1);
                    int paidOn = 0;
                    if (due < m_until - 3 && r.chance(0.9))
                        paidOn = std::min(m_until, due + static_cast<int>(r.between(0, 10)));
                    if (!paidOn)
                        pending = true;
                    receipt(k, due, amount, paidOn);
                }
                // 'S' while a further receipt is unpaid. Once all are paid, 'Q' 75% of the time
                // and 'S' otherwise. Policies without receipts keep 'N'.
                parcelado = pending ? 'S' : (r.chance(0.75) ? 'Q' : 'S');
            }

            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Row &row = rows[i];
                // A row counts as commissioned by its non-zero commission, as decided when the
                // rows were built.
                const bool commissioned = row.commission > 0;
                fc.integer(nextInstalment++);
                fc.integer(code);
                fc.integer(client);
                fc.integer(static_cast<long long>(i));
                fc.number(row.amount);
                fc.date(billed);
                fc.date(row.due);
                fc.integer(AdminCode);
                fc.text(AdminLogin);
                broker ? fc.integer(broker) : fc.null();
                fc.number(row.base);
                // On vehicle policies the rcf and app rates repeat the brokerage rate and the
                // 24-hour rate is 5; other kinds get 0.
                fc.number(commissioned ? brokerRate : 0);
                fc.number(commissioned && kind == Veiculos ? brokerRate : 0);
                fc.number(commissioned && kind == Veiculos ? brokerRate : 0);
                fc.number(commissioned && kind == Veiculos ? 5 : 0);
                fc.number(row.commission);
                fc.date(row.commissionDue);
                fc.date(row.paid);
                // The insurer's payment of the commission on the instalment, once the brokerage received it.
                fc.date(commissioned && settled && row.commissionDue <= settled + 31 ? settled : 0);
                fc.endRow();
            }

            // Producer commission entries.
            for (int s = 0; s < 4; ++s) {
                if (producerFlags[s] != 'S')
                    continue;
                const Producer &p = *std::find_if(m_producers.begin(), m_producers.end(), [&](const Producer &x) { return x.code == producers[s]; });
                // One entry 65% of the time, or for cash policies. Otherwise 2 up to qt+1 entries,
                // at most 4, each on an equal share of the net premium.
                const int entries = r.chance(0.65) || qt == 0 ? 1 : static_cast<int>(r.between(2, std::min(4, qt + 1)));
                const double base = entries == 1 ? liqTotal : round2(liqTotal / entries);
                // Co-producers in slots 2 to 4 get half the producer's main rate.
                const double perc = s == 0 ? p.perc : p.perc / 2;
                for (int e = 1; e <= entries; ++e) {
                    // Entries fall due every 30 days from registration. Those due before the last
                    // three days are paid 70% of the time on 'C' policies and 93% otherwise.
                    const int due = day + 30 * e;
                    int paidOn = 0;
                    if (due < m_until - 3 && r.chance(status == 'C' ? 0.7 : 0.93))
                        paidOn = std::min(m_until, due + static_cast<int>(r.between(0, 15)));
                    fpr.integer(nextProducerEntry++);
                    fpr.integer(p.code);
                    fpr.integer(code);
                    fpr.integer(e);
                    fpr.date(due);
                    fpr.date(paidOn);
                    fpr.number(base);
                    fpr.number(perc);
                    fpr.number(kind == Veiculos ? p.percRcf : 0);
                    fpr.number(kind == Veiculos ? p.percApp : 0);
                    fpr.number(kind == Veiculos ? p.perc24 : 0);
                    // Commission is rate × base, e.g. 20% of 500.00 is 100.00.
                    fpr.number(perc / 100.0 * base);
                    fpr.integer(AdminCode);
                    fpr.text(AdminLogin);
                    fpr.endRow();
                }
            }

            // Coverage items and dependents.
            for (const Item &it : items) {
                fi.integer(nextItem++);
                fi.integer(code);
                fi.integer(it.coverage);
                fi.number(it.vlis);
                // vlcobertura and vlis both take the insured amount.
                fi.number(it.vlis);
                fi.number(it.premio);
                fi.number(it.taxa);
                fi.endRow();
            }
            if (kind == Vida && r.chance(0.6)) {
                const int count = static_cast<int>(r.between(1, 4));
                for (int k = 0; k < count; ++k) {
                    std::string name = personName(r, r.chance(0.5), nullptr);
                    // For a person client each dependent keeps a drawn first name and takes the
                    // client's last surname, recorded by writeClients. Dependents of company
                    // clients keep their full drawn names.
                    if (!info.company) {
                        // Children carry the insured's last surname.
                        name = name.substr(0, name.find(' ')) + " " + surnames[info.surname].text;
                    }
                    fd.integer(nextDependent++);
                    fd.integer(code);
                    fd.text(Documents::fit(name, 80));
                    fd.endRow();
                }
            }

            // The policy row, in the order of policyColumns.
            fp.integer(code);
            // A deleted policy loses its client here; the client code is written again under
            // codcliorig further on.
            fp.integer(deleted ? 0 : client);
            fp.date(day);
            fp.integer(AdminCode);
            fp.text(AdminLogin);
            fp.date(remessa);
            fp.text(proposal);
            fp.integer(item);
            apolice.empty() ? fp.null() : fp.text(apolice);
            fp.integer(insurer);
            fp.integer(line);
            fp.date(start);
            fp.date(start + 365);
            fp.text(TextData::kinds()[static_cast<std::size_t>(kind)]);
            fp.text(std::string(1, status));
            r.chance(0.03) ? fp.text("CLIENTE SOLICITOU ENVIO DA APÓLICE POR E-MAIL.") : fp.null();
            if (vehicle) {
                // Built 0 to 15 years before the policy year, skewed toward newer vehicles by
                // taking the smaller of two draws. The model year is one later 30% of the time.
                const int made = year - static_cast<int>(std::min(r.below(8), r.below(16)));
                const bool moto = vehicle->doors == 0;
                fp.text(vehicle->marca);
                fp.text(vehicle->tipo);
                fp.integer(made);
                fp.integer(r.chance(0.3) ? made + 1 : made);
                // Usage 1 for 85% of vehicles, otherwise 2 to min(usages, 10).
                fp.integer(r.chance(0.85) || m_size.usages == 1 ? 1 : r.between(2, std::min(m_size.usages, 10)));
                fp.text(Documents::chassis(r, moto ? "9C2" : "9B"));
                fp.text(Documents::plate(r, Days::year(day) - (year - made)));
                fp.integer(vehicle->capacity);
                fp.integer(vehicle->doors);
                // An empty fuel in the vehicle data is filled by build year.
                const char *fuel = vehicle->fuel[0] ? vehicle->fuel : (made >= 2004 ? "ALCOOL E GASOLINA" : "GASOLINA");
                fp.text(r.chance(0.01) ? "GAS (GPL)" : fuel);
                fp.text(!moto && r.chance(made >= 2015 ? 0.45 : 0.15) ? "AUTOMÁTICO" : "MECÂNICO");
                fp.text(accessories ? "S" : "N");
                const int accessoryCount = accessories ? static_cast<int>(r.between(1, 4)) : 0;
                // Accessory names are taken from consecutive entries starting at the policy index,
                // so they rotate from policy to policy.
                for (int k = 0; k < 4; ++k)
                    k < accessoryCount ? fp.text(TextData::accessories()[(j + k) % TextData::accessories().size()]) : fp.null();
                const double g = r.unit();
                fp.text(g < 0.4 ? "NENHUMA" : (g < 0.75 ? "BÁSICA" : "COMPLETA"));
                // The eight equipment flags are 'S' with chance 0.9 for cars built from 2014, 0.5
                // for older cars, and 0 for motorcycles (no doors).
                const double equipped = moto ? 0 : (made >= 2014 ? 0.9 : 0.5);
                for (int k = 0; k < 8; ++k)
                    fp.text(r.chance(equipped) ? "S" : "N");
                fp.text(cobertura);
                // Insured amounts and deductibles.
                fp.text(r.chance(0.6) ? std::string("100% FIPE") : brl(std::round(price * static_cast<double>(r.between(15, 250))) * 1000));
                static constexpr double liabilities[] = {50000, 100000, 150000, 200000, 300000};
                static constexpr double accidents[] = {5000, 10000, 20000, 30000};
                const double dm = liabilities[r.below(5)];
                fp.number(dm);
                // rcf_dp equals rcf_dm 70% of the time and doubles it otherwise.
                fp.number(r.chance(0.7) ? dm : dm * 2);
                const double morte = accidents[r.below(4)];
                fp.number(morte);
                fp.number(morte);
                fp.number(premioDmh > 0 ? static_cast<double>(r.between(1, 4)) * 5000 : 0);
                fp.number(premioAuto);
                fp.number(premioAcess);
                fp.number(premioRcf);
                fp.number(premioApp);
                fp.number(premio24);
                fp.number(premioDmh);
                fp.number(premioAuto > 0 ? r.cents(price * 900, price * 6000) : 0);
                fp.number(accessories ? r.cents(price * 100, price * 500) : 0);
                // franquia_carroc only for vehicles seating at most three that are not
                // motorcycles.
                fp.number(vehicle->capacity <= 3 && !moto ? r.cents(price * 500, price * 3000) : 0);
                fp.number(0);
                fp.number(static_cast<double>(r.between(0, 10)));
                fp.number(static_cast<double>(r.between(0, 10)));
                fp.number(static_cast<double>(r.between(0, 10)));
            } else {
                // Other kinds fill the same 45 columns, marca to bonus_rcf_dp, with nulls and the
                // defaults a new row holds, so the columns after them stay aligned.
                for (int k = 0; k < 10; ++k)   // marca .. combustivel
                    fp.null();
                fp.text("MECÂNICO");
                fp.text("N");
                for (int k = 0; k < 4; ++k)
                    fp.null();
                fp.text("NENHUMA");
                for (int k = 0; k < 8; ++k)
                    fp.null();
                fp.text("COMPREENSIVA");
                for (int k = 0; k < 6; ++k)   // iscasco .. dmh
                    fp.null();
                for (int k = 0; k < 6; ++k)   // premio_auto .. premio_DMH: 0 in a new row
                    fp.number(0);
                for (int k = 0; k < 7; ++k)   // deductibles and bonuses
                    fp.null();
            }
            // The section premiums again, this time for the premio_liq columns, followed by the
            // totals computed above.
            fp.number(premioAuto);
            fp.number(premioAcess);
            fp.number(premioRcf);
            fp.number(premioApp);
            fp.number(premio24);
            fp.number(liqTotal);
            fp.number(desconto);
            fp.number(adic);
            fp.number(custo);
            fp.number(iof);
            fp.number(total);
            fp.number(entrada);
            fp.date(entryDue);
            fp.number(parcela);
            fp.integer(qt);
            // Only non-vehicle policies get a risk address and an insured good; the good is null
            // when the kind lists none.
            if (kind != Veiculos) {
                const Address a = address(r);
                fp.text(a.street);
                fp.text(a.district);
                fp.text(a.cep);
                fp.text(a.city);
                fp.text(a.uf);
                const auto &goods = TextData::insuredGoods(TextData::kinds()[static_cast<std::size_t>(kind)]);
                goods.empty() ? fp.null() : fp.text(pickOf(goods, r));
            } else {
                for (int k = 0; k < 6; ++k)
                    fp.null();
            }
            if (kind == Aeronave) {
                const auto &a = pickOf(TextData::aircraft(), r);
                fp.text(a.type);
                fp.text(a.model);
                // Aircraft built up to 30 years before the policy year, written as text.
                fp.text(std::to_string(year - r.between(0, 30)));
                fp.number(a.maxWeight);
                fp.number(static_cast<double>(r.between(20, 200)));
                fp.integer(a.crew);
                fp.integer(a.passengers);
                fp.integer(r.between(0, 1));
            } else {
                for (int k = 0; k < 8; ++k)
                    fp.null();
            }
            for (int s = 0; s < 4; ++s)
                producers[s] ? fp.integer(producers[s]) : fp.null();
            for (int s = 0; s < 4; ++s)
                producerFlags[s] ? fp.text(std::string(1, producerFlags[s])) : fp.null();
            broker ? fp.integer(broker) : fp.null();
            // lanc_comiss_corr1 is 'S' when the brokerage commission was entered with a non-zero
            // amount. It is 'N' on worked policies with a broker whose commission was not entered
            // or came to zero. Otherwise it is null.
            if (brokerageEntered)
                fp.text(expected > 0 ? "S" : "N");
            else
                worked && broker ? fp.text("N") : fp.null();
            fp.text(std::string(1, parcelado));
            if (deleted) {
                // A working day from a month after the registration to about 200 days after it.
                const int when = std::min(m_until, BusinessCalendar::workingDayAfter(day + 30, static_cast<int>(r.between(0, (std::min(age, 200) - 30) * 5 / 7))));
                char hour[9];
                std::snprintf(hour, sizeof hour, "%02d:%02d:%02d", static_cast<int>(r.between(8, 18)),
                              static_cast<int>(r.below(60)), static_cast<int>(r.below(60)));
                fp.date(when);
                fp.text(hour);
                // codcliorig keeps the client taken off codcli.
                fp.integer(client);
                fp.integer(AdminCode);
                fp.text(AdminLogin);
            } else {
                for (int k = 0; k < 5; ++k)
                    fp.null();
            }
            fp.endRow();
        }
        // All six files of the chunk go to the sink, the policy file first.
        finish(fp, "cadseguros", policyColumns);
        finish(fi, "segurosistens", itemColumns);
        finish(fd, "cadsegurosdependentes", dependentColumns);
        finish(fc, "contasreceber", instalmentColumns);
        finish(fpr, "comissao_produtor", producerColumns);
        finish(fcc, "comissao_corretor", receiptColumns);
    }
}
