// Keeps frames at a steady rate, whether the display's refresh holds them back, runs faster, or never waits at all.
// Times are seconds on any steady clock.
#pragma once

#include <optional>

namespace Tervallo::inline Engine {

class FramePacer {
public:
    /// When the next frame is due; `now` when it is late already.
    [[nodiscard]] double NextDue(double now, int framesPerSecond);
    /// Notes that the frame begins, and returns how much time it stands for.
    [[nodiscard]] float BeginFrame(double now);

    /// Most frames have been late for a good while. A stall or a few slow frames do not count.
    [[nodiscard]] bool IsFallingBehind() const;

private:
    double m_period = 0;
    /// Late frames less punctual ones, never below 0.
    int m_lateness = 0;
    std::optional<double> m_due;
    std::optional<double> m_lastBegin;
};

} // namespace Tervallo::inline Engine
