/*
 * Formats Brazilian documents, postcodes, phones, vehicle plates and chassis numbers, computing
 * the mod-11 check digits itself, plus helpers for UTF-8 length and truncation, ASCII identifiers
 * and spreading sequential indexes over a range. The numbered documents depend only on their
 * arguments; phone, plate and chassis draw from the Random they are given.
 */
#include "documents.h"
#include <cstdio>
#include <numeric>

namespace {

// Weights start at firstWeight, fall by one to 2, then wrap to 9; a remainder of 0 or 1 gives 0,
// otherwise 11 minus it, so a sum of 105 leaves 6 and gives 5.
int mod11Digit(const int *digits, int count, int firstWeight)
{
    int sum = 0;
    int weight = firstWeight;
    for (int i = 0; i < count; ++i) {
        sum += digits[i] * weight;
        weight = weight == 2 ? 9 : weight - 1;
    }
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

}

std::string Documents::cpf(std::uint32_t base9)
{
    int d[11];
    // Only the low nine decimal digits of base9 are used, zero-padded.
    for (int i = 8; i >= 0; --i) {
        d[i] = static_cast<int>(base9 % 10);
        base9 /= 10;
    }
    // CPF weights run 10..2 and 11..2 without wrapping; mod11Digit wraps at 2 only after 9 digits.
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += d[i] * (10 - i);
    d[9] = (sum % 11) < 2 ? 0 : 11 - sum % 11;
    sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += d[i] * (11 - i);
    d[10] = (sum % 11) < 2 ? 0 : 11 - sum % 11;
    char text[15];
    std::snprintf(text, sizeof text, "%d%d%d.%d%d%d.%d%d%d-%d%d", d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7],
                  d[8], d[9], d[10]);
    return text;
}

std::string Documents::cnpj(std::uint32_t root8, int branch)
{
    int d[14];
    for (int i = 7; i >= 0; --i) {
        d[i] = static_cast<int>(root8 % 10);
        root8 /= 10;
    }
    // Only the low four digits of branch are used.
    for (int i = 11; i >= 8; --i) {
        d[i] = branch % 10;
        branch /= 10;
    }
    // Weights 5..2,9..2 and 6..2,9..2.
    d[12] = mod11Digit(d, 12, 5);
    d[13] = mod11Digit(d, 13, 6);
    char text[19];
    std::snprintf(text, sizeof text, "%d%d.%d%d%d.%d%d%d/%d%d%d%d-%d%d", d[0], d[1], d[2], d[3], d[4], d[5], d[6],
                  d[7], d[8], d[9], d[10], d[11], d[12], d[13]);
    return text;
}

std::string Documents::rg(std::uint32_t base8)
{
    int d[8];
    int sum = 0;
    for (int i = 7; i >= 0; --i) {
        d[i] = static_cast<int>(base8 % 10);
        base8 /= 10;
    }
    for (int i = 0; i < 8; ++i)
        sum += d[i] * (i + 2);
    // A remainder of 1 gives 10, written X; a remainder of 0 gives 11, written 0.
    const int check = 11 - sum % 11;
    const char last = check == 10 ? 'X' : char('0' + (check == 11 ? 0 : check));
    char text[13];
    std::snprintf(text, sizeof text, "%d%d.%d%d%d.%d%d%d-%c", d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], last);
    return text;
}

std::string Documents::stateRegistration(std::uint64_t base12)
{
    char digits[13];
    std::snprintf(digits, sizeof digits, "%012llu", static_cast<unsigned long long>(base12 % 1000000000000ull));
    std::string out;
    for (int i = 0; i < 12; ++i) {
        if (i > 0 && i % 3 == 0)
            out += '.';
        out += digits[i];
    }
    return out;
}

std::string Documents::cep(int number8)
{
    char text[16];
    // For example 12345678 gives 12.345-678.
    std::snprintf(text, sizeof text, "%02d.%03d-%03d", number8 / 1000000, number8 / 1000 % 1000, number8 % 1000);
    return text;
}

std::string Documents::phone(Random &r, int areaCode, bool mobile)
{
    const int first = mobile ? static_cast<int>(r.between(9100, 9999)) : static_cast<int>(r.between(2000, 5999));
    char text[16];
    std::snprintf(text, sizeof text, "(%02d)%04d-%04d", areaCode, first, static_cast<int>(r.between(0, 9999)));
    return text;
}

std::string Documents::plate(Random &r, int year)
{
    std::string out;
    for (int i = 0; i < 3; ++i)
        out += char('A' + r.below(26));
    // Before 2018: three letters, a dash and four digits; from 2018: three letters, a digit, a
    // letter from A to J and two digits.
    if (year < 2018) {
        out += '-';
        for (int i = 0; i < 4; ++i)
            out += char('0' + r.below(10));
    } else {
        out += char('0' + r.below(10));
        out += char('A' + r.below(10));
        out += char('0' + r.below(10));
        out += char('0' + r.below(10));
    }
    return out;
}

std::string Documents::chassis(Random &r, std::string_view prefix)
{
    // 33 symbols without I, O and Q; a prefix of 17 or more characters comes back unchanged.
    static constexpr char alphabet[] = "0123456789ABCDEFGHJKLMNPRSTUVWXYZ";
    std::string out(prefix);
    while (out.size() < 17)
        out += alphabet[r.below(sizeof alphabet - 1)];
    return out;
}

std::uint64_t Documents::spread(std::uint64_t index, std::uint64_t modulus, std::uint64_t seed)
{
    // Two affine permutations with the digits reversed between them: each step maps [0, modulus) onto
    // itself one to one, and the reversal hides the constant step between consecutive indexes.
    int digits = 0;
    // For modulus 1000, digits is 3, so a value such as 123 reverses to 321 within the range.
    for (std::uint64_t m = modulus; m > 1; m /= 10)
        ++digits;
    auto affine = [modulus](std::uint64_t x, std::uint64_t salt) {
        // Raised until coprime with modulus, which makes the map one to one on [0, modulus); the
        // 128-bit product keeps it exact for any 64-bit operands.
        std::uint64_t multiplier = modulus / 1000 * 618 + 1 + (salt % 9973) * 2;
        while (std::gcd(multiplier, modulus) != 1)
            ++multiplier;
        const std::uint64_t offset = (salt * 0x9E3779B97F4A7C15ull) % modulus;
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>(x) * multiplier + offset) % modulus);
    };
    std::uint64_t x = affine(index % modulus, seed);
    std::uint64_t reversed = 0;
    for (int i = 0; i < digits; ++i) {
        reversed = reversed * 10 + x % 10;
        x /= 10;
    }
    return affine(reversed, seed ^ 0x2545F4914F6CDD1Dull);
}

std::size_t Documents::charCount(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string Documents::fit(std::string_view text, std::size_t maxChars)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Cuts before the lead byte of code point maxChars + 1, so no sequence is split; with
            // maxChars 2, a word whose second letter takes two bytes keeps three bytes.
            if (n == maxChars)
                return std::string(text.substr(0, i));
            ++n;
        }
    }
    return std::string(text);
}

std::string Documents::asciiLower(std::string_view text)
{
    // The accented capitals of the word lists, two bytes each in UTF-8 (C3 xx).
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The pair becomes the unaccented lowercase letter whose range holds the second byte;
        // pairs outside these ranges are dropped whole.
        if (c == 0xC3 && i + 1 < text.size()) {
            const unsigned char n = static_cast<unsigned char>(text[++i]);
            char base = '?';
            if (n >= 0x80 && n <= 0x85) base = 'a';
            else if (n == 0x87) base = 'c';
            else if (n >= 0x88 && n <= 0x8B) base = 'e';
            else if (n >= 0x8C && n <= 0x8F) base = 'i';
            else if (n >= 0x92 && n <= 0x96) base = 'o';
            else if (n >= 0x99 && n <= 0x9C) base = 'u';
            if (base != '?')
                out += base;
        } else if (c >= 'A' && c <= 'Z') {
            out += char(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_') {
            out += char(c);
        } else if (c == ' ') {
            // Spaces become dots; any other byte, including parts of longer UTF-8 sequences, is
            // dropped.
            out += '.';
        }
    }
    return out;
}
