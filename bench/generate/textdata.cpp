/*
 * Supplies the fixed word lists the generator draws people, addresses, companies, insurers,
 * insurance lines, vehicles and aircraft from. Each accessor fills a function-local static on its
 * first call and returns a const reference to it, so the data is built once, shared by all callers
 * and kept until the program ends. The female, male and surname lists pair each entry with an
 * integer weight: a head of common entries with fixed weights, then a tail whose equal weights
 * fill up to a fixed total. Changing any list changes the data made for a given seed, which is
 * what GeneratorVersion in main.cpp marks.
 */
#include "textdata.h"
#include <iterator>
#include <map>
#include <string>

namespace {

// The long tail of less common names and surnames. Each carries the same weight, chosen so that the
// listed names keep their census share of the whole population (MARIA about 12% of women, JOSÉ about
// 6% of men, SILVA about 7% of surnames), which is what makes prefix searches realistic.
const char *const FemaleTail[] = {
    "ABIGAIL", "ADÉLIA", "ADELAIDE", "AGNES", "ALANA", "ALBERTINA", "ALDA", "ALICE", "ALMIRA", "AMÉLIA", "ANDRESSA",
    "ÂNGELA", "ANITA", "ANTONIETA", "ARIANE", "ARLETE", "AURORA", "BÁRBARA", "BENEDITA", "BERENICE", "BERNADETE",
    "BIANCA", "BRENDA", "CÂNDIDA", "CARMEM", "CAROLINE", "CASSIANA", "CECÍLIA", "CELINA", "CIBELE", "CINTIA",
    "CLARICE", "CLEIDE", "CONCEIÇÃO", "CRISTINA", "DAIANE", "DALVA", "DAMIANA", "DANIELE", "DAYANE", "DENISE",
    "DIANA", "DIRCE", "DJANIRA", "DORA", "DORACI", "EDILEUSA", "EDNA", "ELENA", "ELIANA", "ELISA", "ELIZABETE",
    "ELZA", "EMANUELE", "EMILIA", "ESTER", "EUNICE", "EVA", "EVELIN", "FABÍOLA", "FÁTIMA", "FLÁVIA", "GEISA", "GENI",
    "GERALDA", "GILDA", "GILMARA", "GIOVANA", "GLÓRIA", "GRAÇA", "GRAZIELE", "HILDA", "IARA", "IEDA", "INÊS",
    "INGRID", "IOLANDA", "IRACEMA", "IRENE", "ISADORA", "IVANA", "IVETE", "IZABEL", "JANAÍNA", "JANETE", "JOANA",
    "JOSIANE", "JOYCE", "JUSSARA", "KARINA", "KÁTIA", "KEILA", "LAÍS", "LARA", "LEA", "LEIDIANE", "LENI", "LIDIANE",
    "LÍGIA", "LILIAN", "LÍVIA", "LOURDES", "LUCIMAR", "LUCINEIDE", "MAGALI", "MAÍRA", "MARCELA", "MARGARIDA",
    "MARINA", "MARISA", "MARLI", "MARTA", "MAYARA", "MELISSA", "MIRELA", "MIRIAM", "NADIA", "NAIARA", "NAIR", "NEIDE",
    "NILZA", "NOEMI", "ODETE", "OLGA", "PAULA", "PÂMELA", "PENHA", "PIEDADE", "POLIANA", "RAFAELA", "REBECA",
    "REJANE", "ROBERTA", "ROSANA", "ROSE", "ROSEMARY", "RUTE", "SABRINA", "SAMANTA", "SARA", "SELMA", "SHEILA",
    "SILVIA", "SOFIA", "STEFANI", "SUELEN", "SUSANA", "TALITA", "TAMIRES", "THAÍS", "URSULA", "VALDIRENE",
    "VALQUÍRIA", "VERÔNICA", "VILMA", "WANDA", "YASMIN", "ZÉLIA", "ZILDA", "ZULEIDE",
};

// Every entry here receives the same weight in maleNames, sized so that head and tail together
// come to about 93000.
const char *const MaleTail[] = {
    "ABEL", "ADALBERTO", "ADEMIR", "ADILSON", "AFONSO", "AGNALDO", "AILTON", "ALAN", "ALBERTO", "ALCIDES", "ALDO",
    "ALFREDO", "ALISSON", "ALMIR", "ALOÍSIO", "ÁLVARO", "AMAURI", "ANÍSIO", "ANTENOR", "APARECIDO", "ARI", "ARMANDO",
    "ARNALDO", "ARTUR", "AUGUSTO", "AURÉLIO", "BENJAMIM", "BERNARDO", "BRAZ", "CAETANO", "CAMILO", "CELSO", "CÉSAR",
    "CRISTIANO", "DAMIÃO", "DANILO", "DARCI", "DÁRIO", "DEIVID", "DÊNIS", "DIOGO", "DIONÍSIO", "DIRCEU", "DOMINGOS",
    "DONIZETE", "EDGAR", "EDIVALDO", "EDMILSON", "EDNALDO", "ELIAS", "ELIEZER", "ELIO", "ELTON", "ENZO", "ERASMO",
    "ERIVALDO", "ERNANI", "EVANDRO", "EVERTON", "EZEQUIEL", "FABIANO", "FLORIANO", "GENIVALDO", "GERSON", "GILBERTO",
    "GILMAR", "GILSON", "GIOVANI", "GLAUCO", "HAMILTON", "HEITOR", "HÉLIO", "HELTON", "HERALDO", "HUMBERTO", "IRAN",
    "ISAAC", "ISAÍAS", "ISMAEL", "IVAN", "IVO", "JACKSON", "JAIME", "JAIR", "JEAN", "JOEL", "JONAS", "JONATAS",
    "JOSIAS", "JOSUÉ", "JUAREZ", "JUVENAL", "KAIO", "KLEBER", "LAÉRCIO", "LAURO", "LÁZARO", "LEONEL", "LINDOMAR",
    "LOURIVAL", "LUAN", "MAGNO", "MAICON", "MARCIANO", "MAURÍCIO", "MAURO", "MILTON", "MOISÉS", "MURILO", "NATANAEL",
    "NEI", "NEILTON", "NILSON", "NILTON", "NIVALDO", "ODAIR", "OLAVO", "ORLANDO", "OSMAR", "PATRICK", "QUINTINO",
    "RAUL", "REGINALDO", "REINALDO", "RICHARD", "RODOLFO", "ROMEU", "ROMILDO", "ROMULO", "RONAN", "RUI", "SALVADOR",
    "SANDRO", "SAULO", "SIDNEI", "SILAS", "SILVIO", "SIMÃO", "SÍLVIO", "TADEU", "TEODORO", "TOMÁS", "UBIRAJARA",
    "VAGNER", "VALDECI", "VALDEMAR", "VALDIR", "VALTER", "VANDERLEI", "VICENTE", "VILSON", "WALDIR", "WALLACE",
    "WASHINGTON", "WESLEY", "WILSON", "YURI", "ZACARIAS",
};

// Unlike the two name tails, this one is appended inline by surnames, because its rows carry a
// third value, nullptr for each tail name.
const char *const SurnameTail[] = {
    "ABREU", "ACIOLI", "ALBUQUERQUE", "ALENCAR", "AMORIM", "ANTUNES", "APOLINÁRIO", "ARAGÃO", "ARRUDA", "ASSUNÇÃO",
    "ÁVILA", "BAPTISTA", "BARRETO", "BARROSO", "BELO", "BENTO", "BOTELHO", "BRAZ", "CABRAL", "CALDAS", "CALDEIRA",
    "CÂMARA", "CAMARGO", "CAMPELO", "CANDIDO", "CARNEIRO", "CARVALHAES", "CASTELO", "CASTILHO", "CAVALCANTE",
    "CHAGAS", "CHAVES", "COUTINHO", "COUTO", "CRISPIM", "CUSTÓDIO", "DAMASCENO", "DELGADO", "DINIZ", "DOMINGUES",
    "ESTEVES", "EVANGELISTA", "FALCÃO", "FEITOSA", "FÉLIX", "FIGUEIRA", "FIRMINO", "FONTES", "FRAGA", "FRANÇA",
    "FREIRE", "FRÓES", "GALVÃO", "GARCIA", "GODOY", "GOULART", "GUEDES", "GUERRA", "HENRIQUE", "HOLANDA", "IZIDORO",
    "JARDIM", "JUNQUEIRA", "LEAL", "LEMOS", "LEÃO", "LIRA", "LOBO", "LOUREIRO", "LUZ", "MACEDO", "MAGALHÃES",
    "MANSUR", "MARINHO", "MASCARENHAS", "MATTOS", "MEIRELES", "MENEZES", "MESQUITA", "MONTENEGRO", "MORAIS", "MORENO",
    "NETO", "NOBRE", "NORONHA", "NÓBREGA", "OTONI", "PADILHA", "PALMEIRA", "PASSOS", "PAZ", "PEDROSA", "PENA",
    "PESSOA", "PIMENTA", "PIMENTEL", "PINHEIRO", "PONTES", "PORTELA", "PORTO", "PRATES", "QUINTELA", "RABELO",
    "RANGEL", "REIS", "REGO", "RIOS", "ROSÁRIO", "SÁ", "SALGADO", "SALVADOR", "SANCHES", "SARAIVA", "SENA", "SERAFIM",
    "SERPA", "SERRANO", "SILVEIRA", "SIMÕES", "SOBRAL", "SODRÉ", "TELES", "TOLEDO", "TOMAZ", "TRINDADE", "VALADARES",
    "VALE", "VALENTE", "VARGAS", "VELOSO", "VENTURA", "VILELA", "VILLAR", "XIMENES", "ZANETTI",
};

// Gives each of the N tail names the same weight: the part of total not yet taken by the names
// already in list, split evenly. It has to run once, after the head names are in place, since it
// sums whatever list holds at that moment. With a head summing to 40000, a total of 97000 and 150
// tail names, each tail name weighs (97000 - 40000) / 150 = 380.
template<typename T, std::size_t N>
void appendTail(std::vector<TextData::Weighted> &list, const T (&tail)[N], std::uint32_t total)
{
    // The sum is taken before any tail name is pushed, so the names appended below do not shrink
    // the share of later ones.
    std::uint32_t listed = 0;
    for (const auto &w : list)
        listed += w.weight;
    for (const char *name : tail)
        list.push_back({name, (total - listed) / static_cast<std::uint32_t>(N)});
}

}

// Weights of names are thousands of bearers in the national census, rounded; the rest are plausible
// shares. Only the relative sizes matter.

const std::vector<TextData::Weighted> &TextData::femaleNames()
{
    // The lambda runs once, on the first call, to fill the static; later calls, from any thread,
    // get the same finished vector by reference.
    static const std::vector<Weighted> list = [] {
        std::vector<Weighted> list = {
            {"MARIA", 11734}, {"ANA", 3089}, {"FRANCISCA", 725}, {"ANTÔNIA", 588}, {"ADRIANA", 565}, {"JULIANA", 562},
            {"MÁRCIA", 551}, {"FERNANDA", 531}, {"PATRÍCIA", 529}, {"ALINE", 509}, {"SANDRA", 475}, {"CAMILA", 469},
            {"AMANDA", 464}, {"BRUNA", 460}, {"JÉSSICA", 456}, {"LETÍCIA", 434}, {"JÚLIA", 430}, {"LUCIANA", 429},
            {"VANESSA", 417}, {"MARIANA", 381}, {"GABRIELA", 378}, {"VERA", 358}, {"VITÓRIA", 354}, {"LARISSA", 352},
            {"CLÁUDIA", 346}, {"BEATRIZ", 343}, {"LUANA", 312}, {"RITA", 309}, {"SÔNIA", 302}, {"RENATA", 300},
            {"ELIANE", 298}, {"JOSEFA", 298}, {"SIMONE", 294}, {"NATÁLIA", 291}, {"CRISTIANE", 283}, {"CARLA", 273},
            {"DÉBORA", 271}, {"ROSÂNGELA", 268}, {"JAQUELINE", 263}, {"ROSA", 260}, {"DANIELA", 259}, {"LÚCIA", 256},
            {"RAQUEL", 256}, {"TATIANE", 249}, {"VALÉRIA", 232}, {"ISABEL", 222}, {"LUZIA", 222}, {"RAIMUNDA", 221},
            {"TERESA", 215}, {"HELENA", 200}, {"SEBASTIANA", 180}, {"REGINA", 178}, {"CAROLINA", 176}, {"MICHELE", 170},
            {"ANDREIA", 168}, {"FABIANA", 165}, {"KELLY", 160}, {"PRISCILA", 158}, {"EDUARDA", 150}, {"TAÍS", 140},
            {"LAURA", 138}, {"ISABELA", 135}, {"SILVANA", 130}, {"APARECIDA", 128}, {"ELISÂNGELA", 125}, {"GISELE", 120},
            {"MÔNICA", 118}, {"CÉLIA", 115}, {"SUELI", 112}, {"ALESSANDRA", 110}, {"TÂNIA", 108}, {"LUIZA", 105},
            {"HELOÍSA", 100}, {"VIVIANE", 98}, {"ÉRICA", 96}, {"TERESINHA", 95}, {"IVONE", 92}, {"NEUSA", 90},
            {"MARLENE", 88}, {"CLARA", 86}, {"ANGÉLICA", 84}, {"LORENA", 80}, {"ELAINE", 78}, {"SOLANGE", 75},
        };
        // 97000 is the target sum of all female weights, so MARIA alone takes 11734 / 97000, about
        // 12.1 %.
        appendTail(list, FemaleTail, 97000);
        return list;
    }();
    return list;
}

const std::vector<TextData::Weighted> &TextData::maleNames()
{
    static const std::vector<Weighted> list = [] {
        std::vector<Weighted> list = {
            {"JOSÉ", 5754}, {"JOÃO", 2984}, {"ANTÔNIO", 2576}, {"FRANCISCO", 1773}, {"CARLOS", 1490}, {"PAULO", 1424},
            {"PEDRO", 1220}, {"LUCAS", 1128}, {"LUIZ", 1108}, {"MARCOS", 1107}, {"LUIS", 936}, {"GABRIEL", 933},
            {"RAFAEL", 822}, {"DANIEL", 712}, {"MARCELO", 694}, {"BRUNO", 669}, {"EDUARDO", 633}, {"FELIPE", 615},
            {"RAIMUNDO", 612}, {"RODRIGO", 598}, {"MANOEL", 557}, {"MATEUS", 536}, {"ANDRÉ", 532}, {"FERNANDO", 526},
            {"FÁBIO", 513}, {"LEONARDO", 498}, {"GUSTAVO", 481}, {"GUILHERME", 469}, {"LEANDRO", 456}, {"TIAGO", 447},
            {"ANDERSON", 446}, {"RICARDO", 443}, {"MÁRCIO", 433}, {"JORGE", 432}, {"SEBASTIÃO", 428}, {"ALEXANDRE", 427},
            {"ROBERTO", 425}, {"EDSON", 400}, {"DIEGO", 385}, {"VITOR", 380}, {"SÉRGIO", 375}, {"CLÁUDIO", 368},
            {"MATHEUS", 360}, {"THIAGO", 356}, {"GERALDO", 348}, {"ADRIANO", 347}, {"LUCIANO", 338}, {"JÚLIO", 330},
            {"RENATO", 329}, {"ALEX", 320}, {"VINÍCIUS", 314}, {"ROGÉRIO", 306}, {"SAMUEL", 300}, {"RONALDO", 296},
            {"MÁRIO", 293}, {"FLÁVIO", 289}, {"IGOR", 280}, {"DOUGLAS", 278}, {"DAVI", 275}, {"MANUEL", 270},
            {"JEFERSON", 265}, {"CÍCERO", 260}, {"VICTOR", 258}, {"MIGUEL", 255}, {"ROBSON", 250}, {"WAGNER", 245},
            {"BENEDITO", 240}, {"HENRIQUE", 230}, {"OSVALDO", 220}, {"RUBENS", 200}, {"WELLINGTON", 195}, {"NELSON", 190},
            {"ARTHUR", 185}, {"CAIO", 180}, {"FABRÍCIO", 120}, {"EMERSON", 170}, {"JOAQUIM", 165}, {"HUGO", 150},
            {"OTÁVIO", 140}, {"RENAN", 135}, {"ÉDER", 120}, {"WILLIAN", 118}, {"NATAN", 90}, {"ÍTALO", 80},
        };
        // 93000 is the target sum for men, so JOSÉ's 5754 comes to about 6.2 %.
        appendTail(list, MaleTail, 93000);
        return list;
    }();
    return list;
}

// Looks up the second names that combine with firstName and writes the fraction stored with them
// into share: MARIA gives 0.75 and a list of 22 seconds. share is written on every call, so it
// must point to writable storage; the returned list belongs to a static and stays valid for the
// whole run.
const std::vector<const char *> &TextData::compoundsOf(std::string_view firstName, double *share)
{
    struct Compound {
        double share;
        std::vector<const char *> seconds;
    };
    // std::less<> lets find take the string_view as it is, without building a std::string. Keys
    // match byte for byte, upper case with the same accents, so MARIA is found while Maria or
    // ANTONIO without its accent is not.
    static const std::map<std::string, Compound, std::less<>> table = {
        {"MARIA", {0.75, {"APARECIDA", "DE FÁTIMA", "JOSÉ", "DAS GRAÇAS", "DO CARMO", "LÚCIA", "HELENA",
                          "DE LOURDES", "EDUARDA", "CLARA", "LUIZA", "CRISTINA", "DA CONCEIÇÃO", "DA PENHA",
                          "DAS DORES", "ANTÔNIA", "DE JESUS", "ISABEL", "TERESA", "ALICE", "JÚLIA", "FERNANDA"}}},
        {"ANA", {0.55, {"PAULA", "CAROLINA", "CLARA", "LÚCIA", "MARIA", "BEATRIZ", "CRISTINA", "LUIZA",
                        "JÚLIA", "LAURA", "CLÁUDIA", "FLÁVIA", "CAROLINE", "VITÓRIA", "ALICE", "RITA"}}},
        {"JOSÉ", {0.55, {"CARLOS", "ROBERTO", "ANTÔNIO", "LUIZ", "PAULO", "MARIA", "FRANCISCO", "RICARDO",
                         "EDUARDO", "AUGUSTO", "FERNANDO", "MARCOS", "APARECIDO", "BENEDITO", "RAIMUNDO",
                         "DOS SANTOS", "HENRIQUE", "CLÁUDIO"}}},
        {"JOÃO", {0.45, {"PAULO", "PEDRO", "BATISTA", "VITOR", "CARLOS", "LUCAS", "GABRIEL", "MIGUEL",
                         "FRANCISCO", "HENRIQUE", "GUILHERME", "MARCOS", "RICARDO", "VICTOR"}}},
        {"LUIZ", {0.45, {"CARLOS", "FERNANDO", "HENRIQUE", "ANTÔNIO", "EDUARDO", "GUSTAVO", "PAULO", "CLÁUDIO",
                         "OTÁVIO", "RICARDO", "FELIPE", "AUGUSTO"}}},
        {"LUIS", {0.40, {"CARLOS", "FERNANDO", "HENRIQUE", "EDUARDO", "GUSTAVO", "FELIPE", "OTÁVIO"}}},
        {"ANTÔNIO", {0.35, {"CARLOS", "MARCOS", "JOSÉ", "LUIZ", "ROBERTO", "FRANCISCO", "AUGUSTO"}}},
        {"CARLOS", {0.35, {"EDUARDO", "ALBERTO", "HENRIQUE", "AUGUSTO", "ROBERTO", "ALEXANDRE", "DANIEL"}}},
        {"PAULO", {0.30, {"ROBERTO", "CÉSAR", "SÉRGIO", "HENRIQUE", "RICARDO", "EDUARDO", "VITOR"}}},
        {"PEDRO", {0.35, {"HENRIQUE", "LUCAS", "PAULO", "AUGUSTO", "ARTHUR", "MIGUEL", "GABRIEL"}}},
        {"FRANCISCO", {0.30, {"DAS CHAGAS", "DE ASSIS", "CARLOS", "JOSÉ", "ANTÔNIO", "EDUARDO"}}},
        {"MARCOS", {0.25, {"ANTÔNIO", "PAULO", "VINÍCIUS", "ROBERTO", "AURÉLIO", "ANDRÉ"}}},
        {"LUCAS", {0.20, {"GABRIEL", "HENRIQUE", "EDUARDO", "MATHEUS", "VINÍCIUS"}}},
        {"JÚLIA", {0.20, {"GABRIELLY", "VITÓRIA", "HELENA", "BEATRIZ"}}},
        {"ANTÔNIA", {0.35, {"APARECIDA", "MARIA", "DE FÁTIMA", "DAS GRAÇAS"}}},
        {"FRANCISCA", {0.30, {"DAS CHAGAS", "MARIA", "DE ASSIS", "ALVES"}}},
        {"LUIZA", {0.15, {"HELENA", "FERNANDA", "MARIA"}}},
    };
    // A static empty vector, so the miss path can still return a reference that outlives the call.
    static const std::vector<const char *> none;
    const auto it = table.find(firstName);
    // An unknown name yields share 0 and the shared empty list, never a dangling reference.
    if (it == table.end()) {
        *share = 0;
        return none;
    }
    *share = it->second.share;
    return it->second.seconds;
}

// Each surname row carries a weight and a short word stored with it, such as DA, DOS, DE or DO, or
// nullptr where the surname has none.
const std::vector<TextData::Surname> &TextData::surnames()
{
    static const std::vector<Surname> list = [] {
        std::vector<Surname> list = {
            {"SILVA", 10000, "DA"}, {"SANTOS", 6000, "DOS"}, {"OLIVEIRA", 4000, "DE"}, {"SOUZA", 3500, "DE"},
            {"RODRIGUES", 2500, nullptr}, {"FERREIRA", 2200, nullptr}, {"ALVES", 2100, nullptr}, {"PEREIRA", 2000, nullptr},
            {"LIMA", 2000, "DE"}, {"GOMES", 1700, nullptr}, {"COSTA", 1600, "DA"}, {"RIBEIRO", 1500, nullptr},
            {"MARTINS", 1400, nullptr}, {"CARVALHO", 1300, "DE"}, {"ALMEIDA", 1200, "DE"}, {"LOPES", 1100, nullptr},
            {"SOARES", 1000, nullptr}, {"FERNANDES", 1000, nullptr}, {"VIEIRA", 900, nullptr}, {"BARBOSA", 900, nullptr},
            {"ARAÚJO", 900, "DE"}, {"ROCHA", 800, "DA"}, {"DIAS", 800, nullptr}, {"NASCIMENTO", 800, "DO"},
            {"ANDRADE", 700, "DE"}, {"MOREIRA", 700, nullptr}, {"NUNES", 700, nullptr}, {"MARQUES", 650, nullptr},
            {"MACHADO", 650, nullptr}, {"MENDES", 600, nullptr}, {"FREITAS", 600, "DE"}, {"CARDOSO", 600, nullptr},
            {"JESUS", 600, "DE"}, {"RAMOS", 550, nullptr}, {"GONÇALVES", 550, nullptr}, {"SANTANA", 500, nullptr},
            {"TEIXEIRA", 500, nullptr}, {"MELO", 500, "DE"}, {"BATISTA", 400, nullptr}, {"CASTRO", 400, "DE"},
            {"PINTO", 400, nullptr}, {"MONTEIRO", 350, nullptr}, {"MOURA", 350, nullptr}, {"CAMPOS", 350, nullptr},
            {"CORREIA", 350, nullptr}, {"CAVALCANTI", 300, nullptr}, {"BEZERRA", 300, nullptr}, {"CUNHA", 300, "DA"},
            {"PIRES", 300, nullptr}, {"ROSA", 300, "DA"}, {"BORGES", 300, nullptr}, {"MIRANDA", 300, nullptr},
            {"BARROS", 300, "DE"}, {"CRUZ", 300, "DA"}, {"FONSECA", 250, "DA"}, {"MOTA", 250, "DA"},
            {"BRITO", 250, nullptr}, {"AZEVEDO", 250, nullptr}, {"NOGUEIRA", 250, nullptr}, {"SIQUEIRA", 200, nullptr},
            {"MEDEIROS", 200, nullptr}, {"GUIMARÃES", 200, nullptr}, {"TAVARES", 200, nullptr}, {"DUARTE", 200, nullptr},
            {"MATOS", 200, "DE"}, {"FARIAS", 200, nullptr}, {"LEITE", 200, nullptr}, {"COELHO", 180, nullptr},
            {"MORAES", 180, "DE"}, {"PRADO", 150, "DO"}, {"AGUIAR", 150, nullptr}, {"PACHECO", 150, nullptr},
            {"XAVIER", 150, nullptr}, {"VASCONCELOS", 150, nullptr}, {"QUEIROZ", 150, nullptr}, {"SALES", 150, nullptr},
            {"NEVES", 150, nullptr}, {"VIANA", 150, nullptr}, {"TORRES", 150, nullptr}, {"BRAGA", 130, nullptr},
            {"DANTAS", 130, nullptr}, {"BRANDÃO", 120, nullptr}, {"SAMPAIO", 120, nullptr}, {"PAIVA", 120, nullptr},
            {"ASSIS", 120, "DE"}, {"RESENDE", 120, nullptr}, {"FIGUEIREDO", 120, nullptr}, {"MAIA", 120, nullptr},
            {"BUENO", 120, nullptr}, {"LACERDA", 100, nullptr}, {"AMARAL", 100, "DO"}, {"CONCEIÇÃO", 100, "DA"},
            {"PAULA", 100, "DE"}, {"SOUSA", 300, "DE"}, {"FARIA", 100, nullptr}, {"HONORATO", 40, nullptr},
            {"BASTOS", 90, nullptr}, {"FRANCO", 90, nullptr}, {"PEIXOTO", 80, nullptr}, {"MOTTA", 60, nullptr},
        };
        // The head weights are summed first, and the tail names then split what is left of 145000
        // evenly, the same rule appendTail applies; SILVA's 10000 is therefore about 6.9 % of all
        // surnames. Integer division can leave the total slightly short.
        std::uint32_t listed = 0;
        for (const auto &w : list)
            listed += w.weight;
        for (const char *name : SurnameTail)
            list.push_back({name, (145000 - listed) / static_cast<std::uint32_t>(std::size(SurnameTail)), nullptr});
        return list;
    }();
    return list;
}

// Each row holds a city, its two-letter state, a two-digit number, a lower and an upper bound such
// as 14000000 and 14114999, and a final small integer. A new city needs all six values, in this
// order.
const std::vector<TextData::City> &TextData::cities()
{
    static const std::vector<City> list = {
        {"SÃO PAULO", "SP", 11, 1000000, 5999999, 300}, {"RIBEIRÃO PRETO", "SP", 16, 14000000, 14114999, 160},
        {"CAMPINAS", "SP", 19, 13000001, 13139999, 90}, {"SANTOS", "SP", 13, 11000001, 11099999, 40},
        {"SOROCABA", "SP", 15, 18000001, 18109999, 40}, {"SÃO JOSÉ DOS CAMPOS", "SP", 12, 12200000, 12248999, 40},
        {"FRANCA", "SP", 16, 14400000, 14414999, 45}, {"SERTÃOZINHO", "SP", 16, 14160000, 14179999, 30},
        {"ARARAQUARA", "SP", 16, 14800000, 14811999, 30}, {"SÃO CARLOS", "SP", 16, 13560000, 13579999, 30},
        {"BAURU", "SP", 14, 17000001, 17109999, 30}, {"PIRACICABA", "SP", 19, 13400000, 13439999, 30},
        {"JUNDIAÍ", "SP", 11, 13200000, 13219999, 30}, {"GUARULHOS", "SP", 11, 7000000, 7399999, 40},
        {"OSASCO", "SP", 11, 6000000, 6299999, 30}, {"SANTO ANDRÉ", "SP", 11, 9000000, 9299999, 30},
        {"SÃO JOSÉ DO RIO PRETO", "SP", 17, 15000000, 15099999, 40}, {"RIO DE JANEIRO", "RJ", 21, 20000000, 23799999, 150},
        {"NITERÓI", "RJ", 21, 24000000, 24399999, 25}, {"BELO HORIZONTE", "MG", 31, 30000000, 31999999, 80},
        {"UBERLÂNDIA", "MG", 34, 38400000, 38415999, 35}, {"UBERABA", "MG", 34, 38000000, 38099999, 20},
        {"JUIZ DE FORA", "MG", 32, 36000000, 36099999, 20}, {"CURITIBA", "PR", 41, 80000000, 82999999, 60},
        {"LONDRINA", "PR", 43, 86000000, 86099999, 20}, {"MARINGÁ", "PR", 44, 87000000, 87099999, 20},
        {"PORTO ALEGRE", "RS", 51, 90000000, 91999999, 50}, {"CAXIAS DO SUL", "RS", 54, 95000000, 95124999, 15},
        {"FLORIANÓPOLIS", "SC", 48, 88000000, 88099999, 20}, {"JOINVILLE", "SC", 47, 89200000, 89239999, 15},
        {"BLUMENAU", "SC", 47, 89000000, 89099999, 10}, {"GOIÂNIA", "GO", 62, 74000000, 74899999, 35},
        {"BRASÍLIA", "DF", 61, 70000000, 72799999, 45}, {"CAMPO GRANDE", "MS", 67, 79000000, 79124999, 15},
        {"CUIABÁ", "MT", 65, 78000000, 78109999, 15}, {"SALVADOR", "BA", 71, 40000000, 42599999, 45},
        {"RECIFE", "PE", 81, 50000000, 52999999, 35}, {"FORTALEZA", "CE", 85, 60000000, 61599999, 35},
        {"NATAL", "RN", 84, 59000000, 59139999, 12}, {"JOÃO PESSOA", "PB", 83, 58000000, 58099999, 12},
        {"MACEIÓ", "AL", 82, 57000000, 57099999, 10}, {"ARACAJU", "SE", 79, 49000000, 49099999, 8},
        {"TERESINA", "PI", 86, 64000000, 64099999, 8}, {"SÃO LUÍS", "MA", 98, 65000000, 65109999, 10},
        {"BELÉM", "PA", 91, 66000000, 66999999, 15}, {"MANAUS", "AM", 92, 69000000, 69099999, 15},
        {"VITÓRIA", "ES", 27, 29000000, 29099999, 12}, {"PALMAS", "TO", 63, 77000000, 77270999, 5},
        {"PORTO VELHO", "RO", 69, 76800000, 76834999, 5}, {"RIO BRANCO", "AC", 68, 69900000, 69923999, 3},
        {"MACAPÁ", "AP", 96, 68900000, 68914999, 3}, {"BOA VISTA", "RR", 95, 69300000, 69339999, 3},
    };
    return list;
}

// Street names stand without a street type and carry no weights, so a uniform index into the list
// gives every name the same chance.
const std::vector<const char *> &TextData::streetNames()
{
    static const std::vector<const char *> list = {
        "SETE DE SETEMBRO", "QUINZE DE NOVEMBRO", "TIRADENTES", "DOM PEDRO II", "SANTOS DUMONT",
        "BARÃO DO RIO BRANCO", "DUQUE DE CAXIAS", "MARECHAL DEODORO", "GETÚLIO VARGAS", "PRESIDENTE VARGAS",
        "JUSCELINO KUBITSCHEK", "RUI BARBOSA", "CASTRO ALVES", "JOSÉ BONIFÁCIO", "VISCONDE DE MAUÁ",
        "PRINCESA ISABEL", "INDEPENDÊNCIA", "DAS FLORES", "DOS BANDEIRANTES", "SÃO SEBASTIÃO", "GENERAL OSÓRIO",
        "AMADOR BUENO", "LAFAIETE", "GARIBALDI", "CERQUEIRA CÉSAR", "TIBIRIÇÁ", "ÁLVARES CABRAL",
        "CAMPOS SALES", "PRUDENTE DE MORAES", "FLORIANO PEIXOTO", "BENJAMIN CONSTANT", "MONTEIRO LOBATO",
        "CARLOS GOMES", "OLAVO BILAC", "MACHADO DE ASSIS", "VOLUNTÁRIOS DA PÁTRIA", "NOVE DE JULHO",
        "TREZE DE MAIO", "PRIMEIRO DE MAIO", "BRASIL", "ITÁLIA", "AMAZONAS", "PARANÁ", "BAHIA", "GOIÁS",
        "DAS PALMEIRAS", "DOS IPÊS", "DAS ACÁCIAS", "SÃO JOÃO", "SANTA CATARINA", "CAPITÃO SALOMÃO",
        "JOÃO PENTEADO", "CAMILO DE MATTOS", "COSTA E SILVA", "PAPA JOÃO XXIII", "ANITA GARIBALDI",
        "CORONEL FERNANDO FERREIRA LEITE", "PROFESSOR JOÃO FIUSA", "DOUTOR FRANCISCO JUNQUEIRA",
        "ANTÔNIO DIEDERICHSEN", "PORTUGAL", "ESPANHA", "DO COMÉRCIO", "DA SAUDADE", "DOS ANDRADAS",
    };
    return list;
}

// Unweighted like the streets; adding, removing or reordering entries changes which district a
// given random draw lands on, and so the data made for the same seed.
const std::vector<const char *> &TextData::districts()
{
    static const std::vector<const char *> list = {
        "CENTRO", "JARDIM AMÉRICA", "VILA NOVA", "JARDIM PAULISTA", "BELA VISTA", "SANTA CRUZ", "BOA VISTA",
        "JARDIM EUROPA", "VILA MARIANA", "SÃO JOSÉ", "JARDIM BOTÂNICO", "CAMPOS ELÍSEOS", "ALTO DA BOA VISTA",
        "JARDIM IRAJÁ", "VILA TIBÉRIO", "IPIRANGA", "JARDIM SUMARÉ", "PARQUE INDUSTRIAL", "DISTRITO INDUSTRIAL",
        "LIBERDADE", "SANTO ANTÔNIO", "SÃO FRANCISCO", "JARDIM DAS FLORES", "VILA REAL", "NOVA ALIANÇA",
        "JARDIM CALIFÓRNIA", "PARQUE DOS BANDEIRANTES", "VILA VIRGÍNIA", "JARDIM PIRATININGA", "SUMAREZINHO",
        "VILA SEIXAS", "JARDIM PALMA TRAVASSOS", "CIDADE JARDIM", "JARDIM SÃO LUIZ", "VILA PRUDENTE",
        "JARDIM PLANALTO", "PARQUE SÃO JORGE", "VILA ESPERANÇA", "JARDIM PRIMAVERA", "COHAB", "BOM JARDIM",
        "SANTA TEREZINHA", "VILA ISABEL", "CAMPO BELO", "MORUMBI", "JARDIM ANÁLIA FRANCO", "SÃO BENEDITO",
    };
    return list;
}

// Complements already hold their numbers, as APTO 102 or BLOCO A APTO 204, so each can be written
// as it stands.
const std::vector<const char *> &TextData::complements()
{
    static const std::vector<const char *> list = {
        "APTO 11", "APTO 21", "APTO 32", "APTO 43", "APTO 54", "APTO 81", "APTO 102", "APTO 1203", "CASA 2",
        "CASA 3", "FUNDOS", "BLOCO B APTO 12", "BLOCO A APTO 204", "BLOCO C APTO 31", "SALA 5", "SALA 12",
        "SALA 1104", "LOJA 2", "GALPÃO 3", "CONJUNTO 42", "TORRE 2 APTO 73", "SOBRADO", "KM 2",
    };
    return list;
}

// Whole sentences with accents; in UTF-8 each accented letter here takes two bytes, so a text's
// byte length exceeds its character count, as CONCEIÇÃO elsewhere is 9 characters but 11 bytes. A
// character limit has to be checked with something like Documents::charCount or fit, not strlen.
const std::vector<const char *> &TextData::clientRemarks()
{
    static const std::vector<const char *> list = {
        "PREFERE CONTATO POR TELEFONE NO PERÍODO DA MANHÃ.",
        "CLIENTE INDICADO PELO PRODUTOR. RENOVAR SEMPRE COM ANTECEDÊNCIA.",
        "ENVIAR BOLETOS PELO CORREIO.",
        "POSSUI OUTROS SEGUROS COM A CONCORRÊNCIA; OFERECER RESIDENCIAL.",
        "NÃO LIGAR APÓS AS 18 HORAS.",
        "CLIENTE ANTIGO DA CORRETORA, ATENDIMENTO PREFERENCIAL.",
        "SINISTRO EM ANDAMENTO NA SEGURADORA; ACOMPANHAR.",
        "FALAR COM O CÔNJUGE QUANDO O CLIENTE NÃO ESTIVER.",
    };
    return list;
}

// Business activities for company names; like the other company lists it holds no weights, and
// each list can be indexed on its own.
const std::vector<const char *> &TextData::companyActivities()
{
    static const std::vector<const char *> list = {
        "TRANSPORTADORA", "PADARIA E CONFEITARIA", "AUTO PEÇAS", "COMERCIAL", "DISTRIBUIDORA", "CONSTRUTORA",
        "SUPERMERCADO", "FARMÁCIA", "RESTAURANTE", "OFICINA MECÂNICA", "CLÍNICA MÉDICA", "POSTO DE COMBUSTÍVEIS",
        "MATERIAIS DE CONSTRUÇÃO", "AGROPECUÁRIA", "METALÚRGICA", "LOJA DE CONVENIÊNCIA", "ESCOLA", "HOTEL",
        "LOCADORA DE VEÍCULOS", "TECNOLOGIA", "INDÚSTRIA DE CALÇADOS", "CONFECÇÕES", "IMOBILIÁRIA",
        "ACADEMIA", "LABORATÓRIO", "ÓTICA", "PAPELARIA", "MADEIREIRA", "VIDRAÇARIA", "TRANSPORTES",
        "ENGENHARIA", "ODONTOLOGIA", "PANIFICADORA", "AÇOUGUE", "LANCHONETE", "ELETRO", "USINA",
    };
    return list;
}

// Cores for company names; several, such as BOA VISTA and SÃO FRANCISCO, also appear among the
// districts, so the same words can show up in more than one column.
const std::vector<const char *> &TextData::companyCores()
{
    static const std::vector<const char *> list = {
        "SÃO JORGE", "SANTA LUZIA", "BOA VISTA", "RIO PARDO", "TRIGO DOURADO", "NOVA ERA", "PRIMAVERA",
        "BELA VISTA", "ESTRELA", "CENTRAL", "DO VALE", "PAULISTA", "MINEIRA", "ALIANÇA", "PROGRESSO", "UNIÃO",
        "SOL NASCENTE", "SANTA RITA", "SÃO FRANCISCO", "BOM JESUS", "NOSSA SENHORA APARECIDA", "HORIZONTE",
        "PLANALTO", "IPIRANGA", "MOGIANA", "ALTA MOGIANA", "TRÊS IRMÃOS", "FAMÍLIA", "REAL", "IMPERIAL",
        "PIONEIRA", "CRISTAL", "DIAMANTE", "OURO VERDE", "SERRA AZUL", "MONTE ALEGRE", "CANAÃ", "ÁGUA VIVA",
    };
    return list;
}

// Repeats act as weights: LTDA fills 5 of the 11 slots, so a uniform pick gives it about 45 % of
// the time, and LTDA ME, ME, EIRELI, S/A, LTDA EPP and EPP about 9 % each.
const std::vector<const char *> &TextData::companySuffixes()
{
    static const std::vector<const char *> list = {"LTDA", "LTDA", "LTDA", "LTDA", "LTDA", "LTDA ME", "ME",
                                                   "EIRELI", "S/A", "LTDA EPP", "EPP"};
    return list;
}

// Place and nature words for insurer names, unweighted; SÃO FRANCISCO, SANTA CRUZ and NOVA ALIANÇA
// also appear among company cores or districts, so those words can turn up in more than one kind
// of name.
const std::vector<const char *> &TextData::insurerCores()
{
    static const std::vector<const char *> list = {
        "PAMPA", "SERRA VERDE", "IPÊ AMARELO", "LITORAL NORTE", "ATLÂNTICO", "CRUZEIRO", "BANDEIRANTE",
        "PIONEIRA", "ALIANÇA", "CONFIANÇA", "HORIZONTE", "GUARDIÃ", "PROTETORA", "AMPARO", "SOLIDÁRIA",
        "PLANALTO CENTRAL", "VALE DO PARAÍBA", "MANTIQUEIRA", "ARAUCÁRIA", "JACARANDÁ", "SABIÁ", "TUCANO",
        "ESTRELA DO SUL", "CONTINENTAL", "NACIONAL", "BRASILEIRA", "PAULISTANA", "MERIDIONAL", "TROPICAL",
        "AMAZÔNIA", "PANTANAL", "CERRADO", "CAATINGA", "MATA ATLÂNTICA", "IGUAÇU", "TIETÊ", "SÃO FRANCISCO",
        "PARANAPANEMA", "CAPIBARIBE", "GUANABARA", "PRATA", "OURO PRETO", "DIAMANTINA", "CORCOVADO",
        "PÃO DE AÇÚCAR", "ITATIAIA", "SERRA DO MAR", "CANTAREIRA", "JEQUITIBÁ", "PEROBA", "CAMBUCI",
        "ANHANGUERA", "RAPOSO TAVARES", "MAUÁ", "RIO BRANCO", "TAMANDARÉ", "CABRAL", "VERA CRUZ",
        "SANTA CRUZ", "NOVA ALIANÇA", "PORTO SEGURO", "BOA ESPERANÇA", "SEMPRE VIVA", "BEM-TE-VI",
        "COLIBRI", "ALVORADA", "AURORA", "CONSTELAÇÃO", "CRUZEIRO DO SUL", "SETE QUEDAS", "FOZ", "ITAPUÃ",
        "ABROLHOS", "FERNANDO DE NORONHA", "LENÇÓIS", "CHAPADA", "VEREDAS", "SERTANEJA", "GAÚCHA", "CAPIXABA",
    };
    return list;
}

// Eight endings for insurer names with no repeats, so a uniform pick gives each of them an eighth.
const std::vector<const char *> &TextData::insurerSuffixes()
{
    static const std::vector<const char *> list = {
        "SEGUROS S.A.", "COMPANHIA DE SEGUROS", "SEGURADORA S.A.", "COMPANHIA DE SEGUROS GERAIS",
        "VIDA E PREVIDÊNCIA S.A.", "SEGUROS GERAIS S.A.", "AUTO E RESIDÊNCIA SEGUROS S.A.", "SAÚDE SEGURADORA S.A.",
    };
    return list;
}

// Twenty complete broker names, unlike company and insurer names, which come in parts; more than
// 20 broker registrations cannot each get a distinct name from this list alone.
const std::vector<const char *> &TextData::brokerNames()
{
    static const std::vector<const char *> list = {
        "SOLAR CORRETORA DE SEGUROS LTDA", "HORIZONTE CORRETAGEM DE SEGUROS LTDA", "PRIME ADMINISTRAÇÃO E CORRETAGEM DE SEGUROS",
        "VALE DO RIO PARDO CORRETORA DE SEGUROS", "MOGIANA CORRETORA DE SEGUROS LTDA", "ALIANÇA CORRETAGEM E ASSESSORIA LTDA",
        "PROTEGE CORRETORA DE SEGUROS LTDA", "CENTRAL DE SEGUROS CORRETAGEM LTDA", "GARANTIA TOTAL CORRETORA DE SEGUROS",
        "ESTRELA CORRETORA DE SEGUROS EIRELI", "BANDEIRANTES ASSESSORIA EM SEGUROS LTDA", "SEGURAR CORRETORA DE SEGUROS LTDA",
        "AMPARO CORRETAGEM DE SEGUROS LTDA ME", "CONFIANÇA CORRETORA DE SEGUROS LTDA", "NOVA ERA CORRETORA DE SEGUROS",
        "PLANALTO CORRETAGEM DE SEGUROS LTDA", "SUL MINAS CORRETORA DE SEGUROS LTDA", "TRIÂNGULO CORRETORA DE SEGUROS",
        "LITORAL CORRETORA DE SEGUROS LTDA", "CAPITAL CORRETAGEM DE SEGUROS S/S LTDA",
    };
    return list;
}

// The first eight lines cover the eight kinds, so that even a handful of lines serves every kind.
const std::vector<TextData::Line> &TextData::lines()
{
    // Each row is a display name and a kind, and the kind must be spelled exactly as in kinds(),
    // because insuredGoods compares that text byte for byte; kinds are written without accents
    // even where the display names carry them. The list holds 40 rows.
    static const std::vector<Line> list = {
        {"AUTOMÓVEL", "VEICULOS"}, {"RESIDENCIAL", "PREDIAL"}, {"VIDA INDIVIDUAL", "VIDA"},
        {"SAÚDE INDIVIDUAL", "SAUDE"}, {"RESPONSABILIDADE CIVIL", "DIVERSOS"}, {"RCO - ÔNIBUS", "RCO"},
        {"FRANQUIA EMPRESARIAL", "FRANQUIA"}, {"AERONÁUTICO", "AERONAVE"},
        {"MOTOCICLETA", "VEICULOS"}, {"CAMINHÃO", "VEICULOS"}, {"FROTA", "VEICULOS"}, {"TÁXI", "VEICULOS"},
        {"UTILITÁRIO", "VEICULOS"}, {"CONDOMÍNIO", "PREDIAL"}, {"EMPRESARIAL", "PREDIAL"},
        {"INCÊNDIO", "PREDIAL"}, {"VIDA EM GRUPO", "VIDA"}, {"ACIDENTES PESSOAIS", "VIDA"},
        {"PRESTAMISTA", "VIDA"}, {"SAÚDE EMPRESARIAL", "SAUDE"}, {"ODONTOLÓGICO", "SAUDE"},
        {"RCO - VANS", "RCO"}, {"LUCROS CESSANTES", "FRANQUIA"}, {"CASCO AERONÁUTICO", "AERONAVE"},
        {"TRANSPORTES", "DIVERSOS"}, {"EQUIPAMENTOS", "DIVERSOS"}, {"RISCOS DE ENGENHARIA", "DIVERSOS"},
        {"GARANTIA", "DIVERSOS"}, {"AGRÍCOLA", "DIVERSOS"}, {"PENHOR RURAL", "DIVERSOS"},
        {"NÁUTICO", "DIVERSOS"}, {"CELULAR E PORTÁTEIS", "DIVERSOS"}, {"VIAGEM", "DIVERSOS"},
        {"BICICLETA", "DIVERSOS"}, {"RC PROFISSIONAL", "DIVERSOS"}, {"RISCOS CIBERNÉTICOS", "DIVERSOS"},
        {"FIANÇA LOCATÍCIA", "DIVERSOS"}, {"CARGA", "DIVERSOS"}, {"ROUBO", "DIVERSOS"}, {"PET", "DIVERSOS"},
    };
    return list;
}

// Twelve unweighted usage names; entries with hyphens or brackets, such as AUTO-ESCOLA, are stored
// exactly as they read.
const std::vector<const char *> &TextData::usages()
{
    static const std::vector<const char *> list = {
        "PARTICULAR", "COMERCIAL", "TÁXI", "LOCADORA", "APLICATIVO", "ESCOLAR", "AUTO-ESCOLA",
        "TRANSPORTE DE CARGA", "REPRESENTANTE COMERCIAL", "FRETAMENTO", "AGRÍCOLA", "INSTRUÇÃO (AERONAVE)",
    };
    return list;
}

// Coverage names for all kinds mixed together; nothing here ties a coverage to a kind. INCÊNDIO,
// RAIO E EXPLOSÃO has commas inside the name but is still one entry.
const std::vector<const char *> &TextData::coverages()
{
    static const std::vector<const char *> list = {
        "INCÊNDIO, RAIO E EXPLOSÃO", "ROUBO E FURTO QUALIFICADO", "DANOS ELÉTRICOS", "RESPONSABILIDADE CIVIL",
        "MORTE ACIDENTAL", "INVALIDEZ POR ACIDENTE", "VENDAVAL E GRANIZO", "QUEBRA DE VIDROS",
        "PERDA DE ALUGUEL", "DESMORONAMENTO", "IMPACTO DE VEÍCULOS", "ALAGAMENTO", "TUMULTOS",
        "DESPESAS MÉDICAS E HOSPITALARES", "MORTE NATURAL", "INVALIDEZ POR DOENÇA", "DIÁRIA POR INCAPACIDADE",
        "AUXÍLIO FUNERAL", "DOENÇAS GRAVES", "CONSULTAS E EXAMES", "INTERNAÇÃO HOSPITALAR",
        "TRATAMENTO ODONTOLÓGICO", "LUCROS CESSANTES", "EQUIPAMENTOS ELETRÔNICOS", "RC EMPREGADOR",
        "RC OPERAÇÕES", "DANOS MATERIAIS A TERCEIROS", "DANOS CORPORAIS A PASSAGEIROS", "CASCO",
        "RETA - RESP. DO EXPLORADOR", "ASSISTÊNCIA 24 HORAS", "ANÚNCIOS LUMINOSOS", "FIDELIDADE DE EMPREGADOS",
        "TRANSPORTE DE VALORES", "MERCADORIAS EM TRÂNSITO", "QUEBRA DE MÁQUINAS", "DERRAME DE SPRINKLERS",
        "ROUBO DE BENS DE HÓSPEDES", "DANOS MORAIS", "PERDA DE RENDA",
    };
    return list;
}

// The eight kinds in the order kindWeights follows; the two lists are matched by index, so
// reordering or extending one without the other moves weights onto different kinds.
const std::vector<const char *> &TextData::kinds()
{
    static const std::vector<const char *> list = {"VEICULOS", "SAUDE", "PREDIAL", "FRANQUIA",
                                                   "DIVERSOS", "RCO", "VIDA", "AERONAVE"};
    return list;
}

// The weights add up to 1000, so each reads as thousandths: VEICULOS 600 is 60 %, AERONAVE 5 is
// 0.5 %. Handed to WeightedPick the running totals are 600, 670, 780, 810, 880, 920, 995 and 1000,
// and a draw of 650 lands on index 1, SAUDE.
const std::vector<std::uint32_t> &TextData::kindWeights()
{
    static const std::vector<std::uint32_t> list = {600, 70, 110, 30, 70, 40, 75, 5};
    return list;
}

// Each row gives a make, a model, an integer weight, a text that is empty for most models and
// names a fuel for the others, and two small integers, of which the first is 0 in the motorcycle
// rows. Weights are relative, so the first row's 90 counts for eighteen times a row weighted 5.
const std::vector<TextData::Vehicle> &TextData::vehicles()
{
    static const std::vector<Vehicle> list = {
        {"VOLKSWAGEN", "GOL 1.0 MPI TOTAL FLEX 4P", 90, "", 4, 5}, {"VOLKSWAGEN", "POLO 1.0 TSI HIGHLINE", 40, "", 4, 5},
        {"VOLKSWAGEN", "T-CROSS 1.4 TSI HIGHLINE", 35, "", 4, 5}, {"VOLKSWAGEN", "SAVEIRO 1.6 CABINE DUPLA", 30, "", 2, 2},
        {"VOLKSWAGEN", "VIRTUS 1.6 MSI", 20, "", 4, 5}, {"VOLKSWAGEN", "FOX 1.6 CONNECT", 25, "", 4, 5},
        {"VOLKSWAGEN", "UP! 1.0 TSI MOVE", 15, "", 4, 5}, {"VOLKSWAGEN", "AMAROK 3.0 V6 HIGHLINE", 10, "DIESEL", 4, 5},
        {"FIAT", "UNO 1.0 WAY FIRE FLEX", 70, "", 4, 5}, {"FIAT", "PALIO 1.0 ATTRACTIVE", 50, "", 4, 5},
        {"FIAT", "STRADA 1.4 FREEDOM CABINE DUPLA", 60, "", 2, 5}, {"FIAT", "MOBI 1.0 LIKE", 30, "", 4, 5},
        {"FIAT", "ARGO 1.3 DRIVE", 35, "", 4, 5}, {"FIAT", "TORO 2.0 FREEDOM 4X4 DIESEL", 25, "DIESEL", 4, 5},
        {"FIAT", "SIENA 1.4 EL", 20, "", 4, 5}, {"CHEVROLET", "ONIX 1.0 LT", 80, "", 4, 5},
        {"CHEVROLET", "PRISMA 1.4 LTZ", 35, "", 4, 5}, {"CHEVROLET", "CELTA 1.0 LT", 35, "", 4, 5},
        {"CHEVROLET", "S10 2.8 LTZ 4X4 CD", 25, "DIESEL", 4, 5}, {"CHEVROLET", "TRACKER 1.2 TURBO PREMIER", 30, "", 4, 5},
        {"CHEVROLET", "CRUZE 1.4 TURBO LTZ", 15, "", 4, 5}, {"CHEVROLET", "SPIN 1.8 LTZ 7 LUGARES", 15, "", 4, 7},
        {"CHEVROLET", "CORSA 1.0 CLASSIC", 25, "", 4, 5}, {"FORD", "KA 1.0 SE", 45, "", 4, 5},
        {"FORD", "FIESTA 1.6 SE", 25, "", 4, 5}, {"FORD", "ECOSPORT 1.5 FREESTYLE", 25, "", 4, 5},
        {"FORD", "RANGER 3.2 XLT 4X4 CD", 20, "DIESEL", 4, 5}, {"FORD", "FOCUS 2.0 TITANIUM", 10, "", 4, 5},
        {"HYUNDAI", "HB20 1.0 COMFORT", 60, "", 4, 5}, {"HYUNDAI", "CRETA 1.6 ACTION", 30, "", 4, 5},
        {"HYUNDAI", "TUCSON 1.6 GLS TURBO", 10, "GASOLINA", 4, 5}, {"TOYOTA", "COROLLA 2.0 XEI", 45, "", 4, 5},
        {"TOYOTA", "HILUX 2.8 SRV 4X4 CD", 30, "DIESEL", 4, 5}, {"TOYOTA", "ETIOS 1.5 X PLUS", 20, "", 4, 5},
        {"TOYOTA", "YARIS 1.5 XL", 15, "", 4, 5}, {"TOYOTA", "SW4 2.8 SRX DIESEL", 10, "DIESEL", 4, 7},
        {"HONDA", "CIVIC 2.0 EXL", 30, "", 4, 5}, {"HONDA", "FIT 1.5 EX", 20, "", 4, 5},
        {"HONDA", "HR-V 1.8 EXL", 25, "", 4, 5}, {"HONDA", "CITY 1.5 EXL", 15, "", 4, 5},
        {"RENAULT", "SANDERO 1.0 EXPRESSION", 35, "", 4, 5}, {"RENAULT", "LOGAN 1.6 ZEN", 20, "", 4, 5},
        {"RENAULT", "DUSTER 1.6 DYNAMIQUE", 20, "", 4, 5}, {"RENAULT", "KWID 1.0 ZEN", 25, "", 4, 5},
        {"NISSAN", "KICKS 1.6 SV", 25, "", 4, 5}, {"NISSAN", "VERSA 1.6 SV", 15, "", 4, 5},
        {"NISSAN", "MARCH 1.0 S", 10, "", 4, 5}, {"NISSAN", "FRONTIER 2.3 LE 4X4", 8, "DIESEL", 4, 5},
        {"JEEP", "RENEGADE 1.8 LONGITUDE", 30, "", 4, 5}, {"JEEP", "COMPASS 2.0 LIMITED DIESEL", 25, "DIESEL", 4, 5},
        {"MITSUBISHI", "L200 TRITON 2.4 HPE", 12, "DIESEL", 4, 5}, {"MITSUBISHI", "PAJERO SPORT 2.4", 6, "DIESEL", 4, 7},
        {"PEUGEOT", "208 1.6 GRIFFE", 15, "", 4, 5}, {"PEUGEOT", "2008 1.6 ALLURE", 10, "", 4, 5},
        {"CITROËN", "C3 1.6 TENDANCE", 12, "", 4, 5}, {"HONDA", "CG 160 FAN (MOTOCICLETA)", 40, "GASOLINA", 0, 2},
        {"YAMAHA", "FAZER 250 (MOTOCICLETA)", 15, "GASOLINA", 0, 2}, {"HONDA", "BIZ 125 (MOTONETA)", 15, "GASOLINA", 0, 2},
        {"MERCEDES-BENZ", "ACCELO 1016 (CAMINHÃO)", 8, "DIESEL", 2, 3}, {"VOLVO", "FH 540 6X4 (CAVALO MECÂNICO)", 6, "DIESEL", 2, 2},
        {"SCANIA", "R 450 A6X2 (CAVALO MECÂNICO)", 6, "DIESEL", 2, 2}, {"IVECO", "DAILY 35-150 FURGÃO", 5, "DIESEL", 4, 3},
        {"MERCEDES-BENZ", "SPRINTER 415 VAN", 5, "DIESEL", 4, 16}, {"VOLKSWAGEN", "KOMBI 1.4 STANDARD", 5, "", 3, 9},
    };
    return list;
}

// Ten unweighted accessory names; nothing in this list limits how many one vehicle can get.
const std::vector<const char *> &TextData::accessories()
{
    static const std::vector<const char *> list = {"SOM AUTOMOTIVO", "KIT GÁS", "RODAS DE LIGA LEVE", "INSULFILM",
                                                   "ENGATE", "CAPOTA MARÍTIMA", "PROTETOR DE CAÇAMBA", "RASTREADOR",
                                                   "CENTRAL MULTIMÍDIA", "BAGAGEIRO"};
    return list;
}

// Each row gives a category (AVIÃO, HELICÓPTERO or JATO), a model, a four-digit number, a 1 or 2,
// and a last small integer that can be 0.
const std::vector<TextData::Aircraft> &TextData::aircraft()
{
    static const std::vector<Aircraft> list = {
        {"AVIÃO", "CESSNA 172 SKYHAWK", 1111, 1, 3}, {"AVIÃO", "EMBRAER EMB-810 SENECA", 2073, 1, 5},
        {"AVIÃO", "PIPER PA-34 SENECA V", 2155, 1, 5}, {"AVIÃO", "BEECHCRAFT KING AIR C90", 4581, 2, 7},
        {"AVIÃO", "EMBRAER EMB-202 IPANEMA", 1800, 1, 0}, {"HELICÓPTERO", "ROBINSON R44 RAVEN II", 1134, 1, 3},
        {"HELICÓPTERO", "AIRBUS H125 ESQUILO", 2250, 1, 5}, {"HELICÓPTERO", "BELL 206 JETRANGER", 1451, 1, 4},
        {"JATO", "EMBRAER PHENOM 100", 4750, 2, 6}, {"JATO", "CESSNA CITATION CJ3", 6291, 2, 8},
    };
    return list;
}

// Returns example goods for a kind spelled as in kinds(). VEICULOS, like any unknown or misspelt
// kind, has no entry and gets the shared empty list, so a caller that picks an index into the
// result has to check for empty first.
const std::vector<const char *> &TextData::insuredGoods(std::string_view especie)
{
    static const std::map<std::string, std::vector<const char *>, std::less<>> table = {
        {"SAUDE", {"PLANO DE SAÚDE INDIVIDUAL", "PLANO DE SAÚDE FAMILIAR", "PLANO DE SAÚDE EMPRESARIAL",
                   "PLANO ODONTOLÓGICO"}},
        {"PREDIAL", {"RESIDÊNCIA HABITUAL", "APARTAMENTO", "CASA DE VERANEIO", "LOJA COMERCIAL",
                     "GALPÃO INDUSTRIAL", "ESCRITÓRIO", "CONDOMÍNIO RESIDENCIAL", "SALA COMERCIAL"}},
        {"FRANQUIA", {"UNIDADE FRANQUEADA - ALIMENTAÇÃO", "UNIDADE FRANQUEADA - VESTUÁRIO",
                      "UNIDADE FRANQUEADA - SERVIÇOS", "QUIOSQUE EM SHOPPING"}},
        {"DIVERSOS", {"EQUIPAMENTOS ELETRÔNICOS", "MÁQUINAS AGRÍCOLAS", "EMBARCAÇÃO DE RECREIO",
                      "MERCADORIAS EM ESTOQUE", "OBRA EM ANDAMENTO", "TELEFONE CELULAR", "BICICLETA",
                      "RESPONSABILIDADE CIVIL PROFISSIONAL", "CARGA EM TRÂNSITO"}},
        {"RCO", {"ÔNIBUS RODOVIÁRIO", "MICRO-ÔNIBUS", "VAN DE PASSAGEIROS", "ÔNIBUS URBANO"}},
        {"VIDA", {"VIDA INDIVIDUAL", "VIDA EM GRUPO", "ACIDENTES PESSOAIS", "PRESTAMISTA"}},
        {"AERONAVE", {"AERONAVE DE USO PARTICULAR", "AERONAVE DE TÁXI AÉREO", "AERONAVE AGRÍCOLA",
                      "AERONAVE DE INSTRUÇÃO"}},
    };
    // Static, so the miss path returns a reference that stays valid after the call.
    static const std::vector<const char *> none;
    const auto it = table.find(especie);
    return it == table.end() ? none : it->second;
}

// Seven producer titles, with masculine and feminine forms listed as separate entries; nothing
// here matches a title to a person's gender.
const std::vector<const char *> &TextData::producerTitles()
{
    static const std::vector<const char *> list = {"PRODUTOR", "PRODUTORA", "CORRETOR DE SEGUROS", "VENDEDOR",
                                                   "VENDEDORA", "AGENTE DE SEGUROS", "CONSULTOR DE SEGUROS"};
    return list;
}

// Twelve titles for employees outside the producer list; unweighted, so a uniform pick gives each
// one a twelfth.
const std::vector<const char *> &TextData::staffTitles()
{
    static const std::vector<const char *> list = {"SECRETÁRIA", "ASSISTENTE ADMINISTRATIVO", "GERENTE",
                                                   "RECEPCIONISTA", "AUXILIAR DE ESCRITÓRIO", "VISTORIADOR",
                                                   "ANALISTA DE SINISTROS", "ANALISTA FINANCEIRO", "MOTORISTA",
                                                   "AUXILIAR DE LIMPEZA", "EMISSOR DE APÓLICES", "COBRANÇA"};
    return list;
}
