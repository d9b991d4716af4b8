// Describes a cloud of floating rewards: what floats, how far it spreads (in canvas units), and how it sounds.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace Tervallo::inline Engine {
class Sound;
class Sprite;
}

namespace Tervallo::Core::UI {

class UIFloatingCloudSettings {
public:
    static constexpr float DEFAULT_RADIUS = 200;

    UIFloatingCloudSettings(std::string in_name, Node& in_prefab) : m_name(std::move(in_name)), m_prefab(&in_prefab) {}
    /// These two build the floating thing themselves, outside any canvas, where it is not drawn.
    UIFloatingCloudSettings(const std::string& in_name, const Engine::Sprite& in_sprite, Color in_spriteColor,
                            Vec2 in_size);
    UIFloatingCloudSettings(const std::string& in_name, const Engine::Sprite& in_sprite, Vec2 in_size)
        : UIFloatingCloudSettings(in_name, in_sprite, WHITE, in_size) {}

    UIFloatingCloudSettings& SetAudio(const Sound* in_appearAudioClip, const Sound* in_collectAudioClip);
    UIFloatingCloudSettings& SetRadius(float in_cloudRadius);

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] float CloudRadius() const { return m_cloudRadius; }
    [[nodiscard]] Handle<Node> Prefab() const { return m_prefab; }
    [[nodiscard]] const Engine::Sprite* Sprite() const { return m_sprite; }
    [[nodiscard]] const Sound* AppearAudioClip() const { return m_appearAudioClip; }
    [[nodiscard]] const Sound* CollectAudioClip() const { return m_collectAudioClip; }

private:
    std::string m_name;
    float m_cloudRadius = DEFAULT_RADIUS;
    Handle<Node> m_prefab;
    const Engine::Sprite* m_sprite = nullptr;
    const Sound* m_appearAudioClip = nullptr;
    const Sound* m_collectAudioClip = nullptr;
};

} // namespace Tervallo::Core::UI
