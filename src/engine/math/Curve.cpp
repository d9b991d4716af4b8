/*
 * Evaluates a cubic Hermite curve through keys. The constructor checks the times and fills in each
 * missing slope, so Evaluate() can rely on rising times and on slopes being present.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace Tervallo::inline Engine {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Between keys that are any closer, the slope can overflow.
    constexpr float SHORTEST_SPAN = 1e-6F;
    const auto isTooSoon = [](float time, float nextTime) { return nextTime - time < SHORTEST_SPAN; };
    if (std::ranges::adjacent_find(m_keys, isTooSoon, &Key::time) != m_keys.end()) {
        throw std::invalid_argument("each key must come later than the one before");
    }
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        Key& key = m_keys[i];
        key.slopeIn = key.slopeIn.value_or(AutomaticSlope(i));
        // A single authored slope serves both sides of its key.
        key.slopeOut = key.slopeOut.value_or(*key.slopeIn);
    }
}

float Curve::AutomaticSlope(std::size_t index) const {
    if (m_keys.size() < 2) {
        return 0;
    }
    const auto slopeAfter = [this](std::size_t i) {
        return (m_keys[i + 1].value - m_keys[i].value) / (m_keys[i + 1].time - m_keys[i].time);
    };
    // An end key has only one neighbouring span, which counts as both, and the mean of two equal
    // slopes is that slope. Slopes of 1 and 3 give 1.5.
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, m_keys.size() - 2));
    // The harmonic mean keeps the curve monotonic between keys; peaks and plateaus are level.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (IsEmpty()) {
        return 0;
    }
    // Finds the first key later than `time`; a time exactly on a key makes that key `previous`,
    // with t = 0.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) {
        return next->value;
    }
    const Key& previous = *(next - 1);
    if (next == m_keys.end()) {
        return previous.value;
    }
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // The slopes' share vanishes at both keys, so the curve still passes through them. The factor
    // `span` converts slopes per unit of time into slopes per unit of t.
    const float bulge = t * rest * (*previous.slopeOut * rest - *next->slopeIn * t) * span;
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) + bulge;
}

} // namespace Tervallo::inline Engine
