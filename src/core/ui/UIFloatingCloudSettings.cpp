/*
 * Holds the look, spread and sounds of a reward cloud, with setters that return the object so that
 * calls can be chained. The sprite and the sounds are kept as plain pointers and must outlive
 * these settings.
 */
#include "core/ui/UIFloatingCloudSettings.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

namespace Tervallo::Core::UI {

// Builds the node in the scene that is current at this moment, so a scene is needed first. Only
// this way of construction fills Sprite(); settings made from a ready prefab leave it null.
UIFloatingCloudSettings::UIFloatingCloudSettings(const std::string& in_name, const Engine::Sprite& in_sprite,
                                                 Color in_spriteColor, Vec2 in_size)
    : m_name(in_name), m_prefab(&Scene::Current().CreateNode(in_name)), m_sprite(&in_sprite) {
    m_prefab->Add<RectTransform>().SetSizeDelta(in_size);
    auto& image = m_prefab->Add<Image>();
    image.SetSprite(&in_sprite);
    image.SetColor(in_spriteColor);
}

UIFloatingCloudSettings& UIFloatingCloudSettings::SetAudio(const Sound* in_appearAudioClip,
                                                           const Sound* in_collectAudioClip) {
    m_appearAudioClip = in_appearAudioClip;
    m_collectAudioClip = in_collectAudioClip;
    return *this;
}

UIFloatingCloudSettings& UIFloatingCloudSettings::SetRadius(float in_cloudRadius) {
    m_cloudRadius = in_cloudRadius;
    return *this;
}

} // namespace Tervallo::Core::UI
