#include "engine/render/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace Tervallo::inline Engine {
namespace {

/// A frame within this share of its proper length counts as exact: the scheduler's error would show as judder.
constexpr double WAKE_UP_TOLERANCE = 0.12;
constexpr int MOST_LATENESS = 45;

} // namespace

double FramePacer::NextDue(double now, int framesPerSecond) {
    m_period = 1.0 / std::max(framesPerSecond, 1);
    // Lost time is not made up for with a burst of short frames.
    m_due = m_due ? std::max(*m_due + m_period, now) : now;
    return *m_due;
}

float FramePacer::BeginFrame(double now) {
    const double elapsed = m_lastBegin ? now - *m_lastBegin : m_period;
    m_lastBegin = now;
    const bool isLate = elapsed > m_period * (1 + WAKE_UP_TOLERANCE);
    m_lateness = std::clamp(m_lateness + (isLate ? 1 : -1), 0, MOST_LATENESS);
    return static_cast<float>(std::abs(elapsed - m_period) < m_period * WAKE_UP_TOLERANCE ? m_period : elapsed);
}

bool FramePacer::IsFallingBehind() const {
    return m_lateness == MOST_LATENESS;
}

} // namespace Tervallo::inline Engine
