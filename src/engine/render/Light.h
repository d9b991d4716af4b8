// The sun of its node's layer, shining along the node's +z, with the light that the sky and the ground throw back.
// Of several live ones in a layer, the one that was switched on last counts.
//
// Settings: color, skyColor, groundColor. Outdoors also haze, the distances [from, to] over which things fade into
// the camera's background colour. With it comes a sky, which deepens from that colour at the horizon to zenithColor
// (a richer shade of the background when left out). Water takes on waterTint, as far as that is opaque.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

/// The defaults light a layer that has no Light.
struct Lighting {
    Vec3 direction{0.36F, -0.74F, 0.57F};
    Color sun{0.40F, 0.38F, 0.34F};
    Color sky{0.72F, 0.74F, 0.78F};
    Color ground{0.56F, 0.53F, 0.56F};
    Color waterTint{1, 1, 1, 0};
    std::optional<Vec2> haze{};
    std::optional<Color> zenith{};

    [[nodiscard]] Color ZenithAbove(Color horizon) const;
};

class Light final : public Component {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] Lighting GetLighting() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Lighting m_lighting;
};

} // namespace Tervallo::inline Engine
