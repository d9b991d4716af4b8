/*
 * Plays a looked-up body clip while enabled and turns the wheel axles a little each frame.
 */
#include "screens/store/CarSkinPreviewAnimation.h"

#include "engine/content/Settings.h"
#include "engine/render/ClipPlayer.h"

namespace Tervallo::Game::SkinsStore {

void CarSkinPreviewAnimation::Declare(Settings& in_settings) {
    in_settings.Optional("carBodyAnimation", m_carBodyAnimation);
    in_settings.Optional("wheelRotateSpeed", m_wheelRotateSpeed);
    in_settings.Optional("carWheelAxles", m_carWheelAxles);
}

void CarSkinPreviewAnimation::OnEnable() {
    // The clip player is an optional setting, so a car without one only turns its wheels.
    if (m_carBodyAnimation) {
        m_carBodyAnimation->Play("StoreItemPreviewCarAnimation");
    }
}

void CarSkinPreviewAnimation::OnDisable() {
    if (m_carBodyAnimation) {
        m_carBodyAnimation->Stop();
    }
}

void CarSkinPreviewAnimation::OnFrame(float in_deltaTime) {
    for (const Handle<Node>& axle : m_carWheelAxles) {
        // Scaled by frame time to keep the speed even: -300 degrees a second over 0.02 seconds is
        // a turn of -6 degrees.
        axle->Rotate({0, 0, 1}, m_wheelRotateSpeed * in_deltaTime);
    }
}

} // namespace Tervallo::Game::SkinsStore
