// A small seeded generator (SplitMix64) that gives the same numbers with every compiler and library.
#pragma once

#include <cstdint>

namespace tindravel {

class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From 0 up to, but not including, 1.
    double next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    double between(double low, double high) { return low + next() * (high - low); }

    /// A whole number from 0 to count - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t _state;
};

} // namespace tindravel
