// A careful driver. It looks at the car and at the course ahead, and all that it can do is press and release the pedal.
#pragma once

#include <memory>

namespace Tervallo::inline Engine {
class Scene;
}

namespace Tervallo::Playtest {

class Pilot {
public:
    /// Each press and release arrives `in_lagSeconds` of real time after it was decided, as a human's would.
    explicit Pilot(float in_lagSeconds = 0);
    ~Pilot();

    /// Whether the pedal is down in the coming frame. Ask once before every frame of a race; a new car is noticed.
    [[nodiscard]] bool IsPedalDown(Scene& in_scene);

private:
    struct Mind;
    std::unique_ptr<Mind> m_mind;
};

} // namespace Tervallo::Playtest
