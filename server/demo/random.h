// The demo's random numbers. The generator and every derived draw are written
// here, not taken from <random>, whose distributions differ between standard
// libraries: the same seed must give the same plant on every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace nuvra::server::demo {

class Random {
public:
    // Each stage draws from its own stream, so that a change in one stage
    // leaves the rows of the others as they were.
    Random(std::uint64_t seed, std::string_view stream);

    std::uint64_t next();
    // Whole number in [low, high].
    std::int64_t between(std::int64_t low, std::int64_t high);
    // Real number in [low, high), rounded to `decimals` places.
    double real(double low, double high, int decimals = 2);
    bool chance(double probability);
    std::size_t index(std::size_t size);

    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[index(items.size())];
    }

private:
    std::uint64_t m_state[4];
};

double roundTo(double value, int decimals);

}  // namespace nuvra::server::demo
