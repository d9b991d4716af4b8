// A seeded random source that gives the same numbers with every compiler and standard library.
#pragma once

#include <cstdint>

namespace Tervallo::inline Engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// In [0, 1], both ends included.
    [[nodiscard]] float Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

    /// In [least, most], both ends included.
    [[nodiscard]] float Range(float least, float most) {
        const float value = Value();
        return value < 1 ? least + (most - least) * value : most;
    }

    /// In [least, limit); `least` when that range is empty.
    [[nodiscard]] int Range(int least, int limit) {
        if (limit <= least) {
            return least;
        }
        const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - least);
        return static_cast<int>(least + static_cast<std::int64_t>(Next() * count >> 32));
    }

private:
    /// SplitMix64.
    std::uint32_t Next() {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
    }

    std::uint64_t m_state;
};

} // namespace Tervallo::inline Engine
