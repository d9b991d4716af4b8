// Moving light on the Graphic on the same node.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Component.h"

namespace Tervallo::inline Engine {

/// A bright band that crosses the graphic as `progress` runs from 0 to 1.
/// Settings: width (a share of the graphic), angle (of its path; 0 runs to the right), color.
/// Animatable: progress.
class GraphicEffect final : public Component, public Animatable {
public:
    void Declare(Settings& settings) override;
    [[nodiscard]] Setter FindProperty(std::string_view name) override;

    [[nodiscard]] bool IsShining() const { return IsLive() && progress > 0 && progress < 1; }
    [[nodiscard]] Color GetColor() const { return m_color; }
    /// Dotted with (x, y, 1) of a point of the graphic: 0 in the middle of the band, and -1 and 1 at its edges.
    [[nodiscard]] Vec3 Band(Rect graphic) const;

    float progress = 0;

private:
    float m_width = 0.3F;
    float m_angle = -20;
    Color m_color{1, 1, 1, 0.7F};
};

/// Runs the GraphicEffect on its node over and over while enabled. Settings: duration, delay (before the first), pause.
class EffectTweener final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float deltaTime) override;

    float m_duration = 1;
    float m_delay = 0;
    float m_pause = 0;
    Handle<GraphicEffect> m_effect;
    float m_time = 0; ///< Into the current run; negative before it.
};

} // namespace Tervallo::inline Engine
