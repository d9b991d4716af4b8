// A smooth function through authored keys. Before its first key and after its last it stays level.
//
// In content: [[time, value], [time, value, slope], [time, value, slopeIn, slopeOut], ...]. A key without a slope
// gets one that never overshoots its neighbours, so two bare keys make a straight line.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Tervallo::inline Engine {

class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slopeIn{};
        std::optional<float> slopeOut{};
    };

    Curve() = default;
    /// Throws std::invalid_argument unless the keys' times rise.
    explicit Curve(std::vector<Key> keys);

    /// An empty curve is 0 everywhere.
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] bool IsEmpty() const { return m_keys.empty(); }
    [[nodiscard]] float EndTime() const { return IsEmpty() ? 0 : m_keys.back().time; }
    [[nodiscard]] std::span<const Key> Keys() const { return m_keys; }

private:
    [[nodiscard]] float AutomaticSlope(std::size_t index) const;

    std::vector<Key> m_keys;
};

} // namespace Tervallo::inline Engine
