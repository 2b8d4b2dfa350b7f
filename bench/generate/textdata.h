#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// The words the generated brokerage is made of: common Brazilian first names and surnames with weights
// close to their real frequency (so that prefix searches hit realistic numbers of rows), streets,
// districts, cities with their area codes and postal-code ranges, companies, insurers, lines, vehicles.
// Everything is upper case as the windows store it.
namespace TextData {

struct Weighted {
    const char *text;
    std::uint32_t weight;
};

struct Surname {
    const char *text;
    std::uint32_t weight;
    const char *particle;   // "DA" SILVA, "DOS" SANTOS, ... or nullptr
};

struct City {
    const char *name;
    const char *uf;
    int ddd;
    int cepLow;     // the city's postal codes, as 8-digit numbers
    int cepHigh;
    std::uint32_t weight;
};

struct Vehicle {
    const char *marca;
    const char *tipo;
    std::uint32_t weight;
    const char *fuel;       // "" for the usual flex fuel of the year
    int doors;
    int capacity;
};

struct Line {
    const char *name;
    const char *especie;    // the kind of insurance the line is sold as
};

struct Aircraft {
    const char *type;       // TipoAeronave
    const char *model;
    double maxWeight;
    int crew;
    int passengers;
};

const std::vector<Weighted> &femaleNames();
const std::vector<Weighted> &maleNames();
// The second names that commonly follow a first name ("MARIA" -> "APARECIDA", "DE FÁTIMA", ...), or
// an empty list; and the share of people with that first name who carry one.
const std::vector<const char *> &compoundsOf(std::string_view firstName, double *share);
const std::vector<Surname> &surnames();

const std::vector<City> &cities();
const std::vector<const char *> &streetNames();
const std::vector<const char *> &districts();
const std::vector<const char *> &complements();
const std::vector<const char *> &clientRemarks();

const std::vector<const char *> &companyActivities();
const std::vector<const char *> &companyCores();
const std::vector<const char *> &companySuffixes();

const std::vector<const char *> &insurerCores();
const std::vector<const char *> &insurerSuffixes();
const std::vector<const char *> &brokerNames();

const std::vector<Line> &lines();
const std::vector<const char *> &usages();
const std::vector<const char *> &coverages();
const std::vector<const char *> &kinds();          // the eight especie values
const std::vector<std::uint32_t> &kindWeights();   // their shares of the policies, in per mille

const std::vector<Vehicle> &vehicles();
const std::vector<const char *> &accessories();
const std::vector<Aircraft> &aircraft();
const std::vector<const char *> &insuredGoods(std::string_view especie);

const std::vector<const char *> &producerTitles();
const std::vector<const char *> &staffTitles();

}
