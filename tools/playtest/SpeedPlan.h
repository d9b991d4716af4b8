// The speeds at which a careful driver wants to pass each spot of a surveyed road: slow enough to keep the wheels down
// over crests, right for each jump, flat out through a looping, and changing early enough for a car without a brake.
#pragma once

#include "playtest/RoadSurvey.h"

#include <limits>
#include <optional>

namespace Tervallo::Playtest {

class SpeedPlan {
public:
    struct Range {
        float least = 0;
        float most = std::numeric_limits<float>::max();
    };

    explicit SpeedPlan(RoadSurvey in_road);

    [[nodiscard]] const RoadSurvey& Road() const { return m_road; }
    [[nodiscard]] Range At(float in_x) const { return m_ranges[m_road.IndexAt(in_x)]; }

private:
    struct Landing {
        int spot;
        float risk; ///< From the speed into the road, and from the time that the wind has had to lift the egg.
    };

    [[nodiscard]] Range RangeForSurface(int in_spot) const;
    [[nodiscard]] float MostForBend(int in_spot) const;
    [[nodiscard]] bool IsLip(int in_spot) const;
    [[nodiscard]] std::optional<Landing> Fly(int in_lip, float in_speed) const;
    [[nodiscard]] float BestJumpSpeed(int in_lip) const;
    /// Returns the spot where the car is back on the road.
    int PlanJump(int in_lip);
    void PrepareEarly();

    RoadSurvey m_road;
    std::vector<Range> m_ranges;
    std::vector<bool> m_isFlown;
};

} // namespace Tervallo::Playtest
