/*
 * Reads a layer's lighting from settings and offers it to the RenderWorld for as long as the
 * component is enabled. GetLighting combines the stored colours with the direction of the node at
 * the time of the call.
 */
#include "engine/render/Light.h"

#include "engine/content/Settings.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {
namespace {

/// Hue, saturation and value: a real sky turns bluer, richer and a little darker away from the horizon.
constexpr Vec3 ZENITH_SHIFT{0.05F, 0.45F, -0.04F};

} // namespace

Color Lighting::ZenithAbove(Color horizon) const {
    // The clamp also stops the hue from wrapping round: (0.55, 0.7, 0.9) becomes (0.6, 1, 0.86).
    return zenith.value_or(Color::FromHsv(glm::clamp(horizon.ToHsv() + ZENITH_SHIFT, 0.0F, 1.0F)));
}

void Light::Declare(Settings& settings) {
    settings.Optional("color", m_lighting.sun);
    settings.Optional("skyColor", m_lighting.sky);
    settings.Optional("groundColor", m_lighting.ground);
    settings.Optional("waterTint", m_lighting.waterTint);
    settings.Optional("haze", m_lighting.haze);
    settings.Optional("zenithColor", m_lighting.zenith);
    settings.Check(!m_lighting.haze || m_lighting.haze->x < m_lighting.haze->y, "haze", "must end beyond its start");
}

Lighting Light::GetLighting() const {
    Lighting lighting = m_lighting;
    // Replaces the default direction, which therefore counts only where there is no Light.
    lighting.direction = GetNode().Rotation() * AXIS_Z;
    return lighting;
}

void Light::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void Light::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

} // namespace Tervallo::inline Engine
