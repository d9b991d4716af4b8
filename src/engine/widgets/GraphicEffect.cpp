/*
 * Places a band of light across a graphic according to `progress`, which EffectTweener moves on
 * each frame. The tweener's clock starts below zero for the delay and then wraps round after each
 * run and pause.
 */
#include "engine/widgets/GraphicEffect.h"

#include "engine/content/Settings.h"

#include <cmath>

namespace Tervallo::inline Engine {

void GraphicEffect::Declare(Settings& settings) {
    settings.Optional("width", m_width);
    settings.Optional("angle", m_angle);
    settings.Optional("color", m_color);
    settings.Check(m_width > 0, "width", "must be positive");
}

Animatable::Setter GraphicEffect::FindProperty(std::string_view name) {
    if (name == "progress") {
        return [this](Vec4 value) { progress = value.x; };
    }
    return {};
}

Vec3 GraphicEffect::Band(Rect graphic) const {
    const Vec2 direction = RotationAbout(AXIS_Z, m_angle) * AXIS_X;
    const float extent = glm::dot(glm::abs(direction), graphic.size);
    // At angle 0, a graphic 100 wide with width 0.3 has a half width of 15, and the middle travels
    // from 65 left of the centre to 65 right of it.
    const float halfWidth = extent * m_width / 2;
    // The band starts and ends wholly outside the graphic.
    const float middle = glm::dot(direction, graphic.Center()) + (progress - 0.5F) * (extent + 2 * halfWidth);
    return Vec3(direction, -middle) / halfWidth;
}

void EffectTweener::Declare(Settings& settings) {
    settings.Optional("duration", m_duration);
    settings.Optional("delay", m_delay);
    settings.OptionalNotNegative("pause", m_pause);
    settings.Check(m_duration > 0, "duration", "must be positive");
}

void EffectTweener::OnLoaded() {
    m_effect = &GetNode().Require<GraphicEffect>();
}

void EffectTweener::OnEnable() {
    m_time = -m_delay;
}

void EffectTweener::OnDisable() {
    if (m_effect) {
        // Otherwise the band would stand still halfway across.
        m_effect->progress = 0;
    }
}

void EffectTweener::OnFrame(float deltaTime) {
    m_time += deltaTime;
    if (m_time > 0) {
        // Only positive time wraps, so the delay is not repeated. In the pause, progress is held
        // at 1, where IsShining is false.
        m_time = std::fmod(m_time, m_duration + m_pause);
    }
    m_effect->progress = std::clamp(m_time / m_duration, 0.0F, 1.0F);
}

} // namespace Tervallo::inline Engine
