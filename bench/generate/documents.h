#pragma once
#include "random.h"
#include <cstdint>
#include <string>
#include <string_view>

// Documents, postal codes, telephones and vehicle marks in the shapes the windows store.
namespace Documents {

// A CPF with valid check digits from its first nine digits: ddd.ddd.ddd-dd.
std::string cpf(std::uint32_t base9);
// A CNPJ with valid check digits from its 8-digit root and 4-digit branch: dd.ddd.ddd/dddd-dd.
std::string cnpj(std::uint32_t root8, int branch);
// An identity card number: dd.ddd.ddd-c (c a digit or X).
std::string rg(std::uint32_t base8);
// A state registration ddd.ddd.ddd.ddd.
std::string stateRegistration(std::uint64_t base12);
// A postal code dd.ddd-ddd from an 8-digit number.
std::string cep(int number8);
// A telephone (dd)dddd-dddd; mobile numbers start with 9.
std::string phone(Random &r, int areaCode, bool mobile);
// A licence plate: ABC-1234 before 2018, the Mercosul form ABC1D23 after.
std::string plate(Random &r, int year);
// A 17-character chassis number.
std::string chassis(Random &r, std::string_view prefix);

// Distinct values for distinct indexes below `modulus` (a power of ten), spread over the whole range so
// that consecutive rows get unrelated documents.
std::uint64_t spread(std::uint64_t index, std::uint64_t modulus, std::uint64_t seed);

// UTF-8 text cut to at most `maxChars` characters.
std::string fit(std::string_view text, std::size_t maxChars);
std::size_t charCount(std::string_view text);
// Lower case without accents, for e-mail addresses.
std::string asciiLower(std::string_view text);

}
