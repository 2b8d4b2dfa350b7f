#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// A small, fast and fully reproducible random source (xoshiro256**, seeded through splitmix64), so that
// the same seed gives the same brokerage on every machine and library. Each table draws from its own
// stream, so changing how one table is generated does not change the others.
class Random
{
public:
    Random(std::uint64_t seed, std::uint64_t stream)
    {
        std::uint64_t x = seed * 0x9E3779B97F4A7C15ull ^ (stream + 0x632BE59BD9B4E019ull);
        for (auto &word : m_s)
            word = splitmix(x);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
        const std::uint64_t t = m_s[1] << 17;
        m_s[2] ^= m_s[0];
        m_s[3] ^= m_s[1];
        m_s[1] ^= m_s[2];
        m_s[0] ^= m_s[3];
        m_s[2] ^= t;
        m_s[3] = rotl(m_s[3], 45);
        return result;
    }

    // 0 <= value < n (n > 0).
    std::uint64_t below(std::uint64_t n) { return static_cast<std::uint64_t>((static_cast<unsigned __int128>(next()) * n) >> 64); }
    // lo <= value <= hi.
    long long between(long long lo, long long hi) { return lo + static_cast<long long>(below(static_cast<std::uint64_t>(hi - lo + 1))); }
    // 0 <= value < 1.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }
    // An amount in whole cents between lo and hi reais.
    double cents(double lo, double hi) { return static_cast<double>(between(static_cast<long long>(lo * 100), static_cast<long long>(hi * 100))) / 100.0; }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t splitmix(std::uint64_t &x)
    {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t m_s[4];
};

// Picks indexes with given integer weights (binary search over the running totals).
class WeightedPick
{
public:
    WeightedPick() = default;
    explicit WeightedPick(const std::vector<std::uint32_t> &weights)
    {
        std::uint64_t sum = 0;
        m_totals.reserve(weights.size());
        for (const std::uint32_t w : weights) {
            sum += w;
            m_totals.push_back(sum);
        }
    }
    // Weights falling as 1 / rank^exponent (a few big ones, a long tail), scaled to integers.
    static WeightedPick zipf(std::size_t n, double exponent);

    std::size_t pick(Random &r) const
    {
        const std::uint64_t x = r.below(m_totals.back());
        std::size_t lo = 0, hi = m_totals.size() - 1;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (m_totals[mid] > x)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }
    std::size_t size() const { return m_totals.size(); }

private:
    std::vector<std::uint64_t> m_totals;
};

inline WeightedPick WeightedPick::zipf(std::size_t n, double exponent)
{
    std::vector<std::uint32_t> weights;
    weights.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        weights.push_back(static_cast<std::uint32_t>(std::max(1.0, 1e6 / std::pow(static_cast<double>(i + 1), exponent))));
    return WeightedPick(weights);
}
