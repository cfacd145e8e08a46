// xoshiro256** seeded through splitmix64 from the seed and the name of the
// stream; both are small, fast and fully specified, which is what a
// reproducible demo needs.
#include "demo/random.h"

#include <cmath>

namespace nuvra::server::demo {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed, std::string_view stream) {
    // FNV-1a of the stream name keeps the streams of one seed apart.
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (char c : stream) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    std::uint64_t x = seed ^ h;
    for (std::uint64_t& s : m_state) {
        s = splitMix(x);
    }
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

std::size_t Random::index(std::size_t size) {
    // The modulo bias is below 1e-12 for the sizes the demo draws from.
    return static_cast<std::size_t>(next() % size);
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(index(static_cast<std::size_t>(high - low + 1)));
}

double Random::real(double low, double high, int decimals) {
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return roundTo(low + (high - low) * unit, decimals);
}

bool Random::chance(double probability) {
    return static_cast<double>(next() >> 11) * 0x1.0p-53 < probability;
}

double roundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace nuvra::server::demo
