// Game time, in seconds. It moves only when told to, so that a test or the driver can run faster than life.
#pragma once

#include <algorithm>

namespace Tervallo::inline Engine {

class Clock {
public:
    /// The length of a physics step, in scaled time.
    static constexpr float STEP = 0.02F;
    /// A longer frame counts as this long: after a stall the game goes on where it was instead of leaping ahead.
    static constexpr float LONGEST_FRAME = 0.1F;

    /// Begins a frame, and returns how many physics steps fall into it.
    int Advance(float realSeconds) {
        m_unscaledDelta = std::clamp(realSeconds, 0.0F, LONGEST_FRAME);
        m_delta = m_unscaledDelta * m_timeScale;
        m_now += m_delta;
        m_unstepped += m_delta;
        const int steps = static_cast<int>(m_unstepped / STEP);
        m_unstepped -= static_cast<float>(steps) * STEP;
        return steps;
    }

    [[nodiscard]] float Delta() const { return m_delta; }
    [[nodiscard]] float UnscaledDelta() const { return m_unscaledDelta; }
    [[nodiscard]] float UnscaledStep() const { return m_timeScale > 0 ? STEP / m_timeScale : STEP; }
    /// Scaled time since the start.
    [[nodiscard]] double Now() const { return m_now; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    [[nodiscard]] float StepFraction() const { return m_unstepped / STEP; }

    [[nodiscard]] float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = std::max(scale, 0.0F); }

private:
    double m_now = 0;
    float m_delta = 0;
    float m_unscaledDelta = 0;
    float m_unstepped = 0;
    float m_timeScale = 1;
};

} // namespace Tervallo::inline Engine
