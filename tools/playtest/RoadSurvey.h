// What a driver sees of the road: its height at even steps along x, and what it is made of there.
#pragma once

#include <vector>

namespace Tervallo::Playtest {

class RoadSurvey {
public:
    static constexpr float SPACING = 0.5F;

    enum class Surface {
        Gap,
        Ground,
        Bridge,
        Plank,
        Lift,
        Bumper,
        Looping, ///< The road passes overhead here.
    };

    struct Spot {
        Surface surface = Surface::Gap;
        float height = 0;
        float angle = 0; ///< Radians; positive uphill.
        float friction = 0;
        bool isInLoopingSection = false;
    };

    /// Looks at the running scene between those two places.
    RoadSurvey(float in_fromX, float in_toX);

    [[nodiscard]] int Count() const { return static_cast<int>(m_spots.size()); }
    /// Beyond its ends the road is taken to go on as it was.
    [[nodiscard]] const Spot& operator[](int in_index) const;
    /// The nearest spot.
    [[nodiscard]] int IndexAt(float in_x) const;

private:
    void CloseCracks();
    void MarkLoopings();

    float m_fromX;
    std::vector<Spot> m_spots;
};

} // namespace Tervallo::Playtest
