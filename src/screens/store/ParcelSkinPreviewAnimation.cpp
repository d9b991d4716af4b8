/*
 * Turns one pivot about its y axis each frame.
 */
#include "screens/store/ParcelSkinPreviewAnimation.h"

#include "engine/content/Settings.h"

namespace Tervallo::Game::SkinsStore {

void ParcelSkinPreviewAnimation::Declare(Settings& in_settings) {
    in_settings.Optional("rotateSpeed", m_rotateSpeed);
    in_settings.Required("parcelRotationPivot", m_parcelRotationPivot);
}

void ParcelSkinPreviewAnimation::OnFrame(float in_deltaTime) {
    // At the default 50 degrees a second, a frame of 0.02 seconds turns it by 1 degree.
    m_parcelRotationPivot->Rotate({0, 1, 0}, m_rotateSpeed * in_deltaTime);
}

} // namespace Tervallo::Game::SkinsStore
