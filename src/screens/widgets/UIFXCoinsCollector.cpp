/*
 * Drives one shared particle burst through static calls. Play places and starts the emitter, a
 * countdown lets the particles spread, and then each frame pulls them towards the target until
 * none is alive and Stop calls back. The first instance created is the one Play uses, so it must
 * exist before Play is called. Frame updates are enabled only during a flight.
 */
#include "screens/widgets/UIFXCoinsCollector.h"

#include "engine/content/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "screens/common/PageRequests.h"

#include <utility>

namespace Tervallo::Game::UI {
namespace {

constexpr float ARRIVAL_DISTANCE_SQUARED = 0.02F;

} // namespace

void UIFXCoinsCollector::Declare(Settings& in_settings) {
    in_settings.Optional("moveSpeed", m_moveSpeed);
    in_settings.Optional("attractorActivationDelay", m_attractorActivationDelay);
    in_settings.Required("targetPoint", m_targetPoint);
    in_settings.Required("particleSystem", m_particleSystem);
    in_settings.Offer("Test", {this, &UIFXCoinsCollector::Test});
}

void UIFXCoinsCollector::OnCreate() {
    if (s_instance) {
        GetNode().Destroy();
    } else {
        s_instance = this;
    }
    SetRunning(false);
}

void UIFXCoinsCollector::Play(Vec3 in_fromPosition, Callback<> in_onEndCallback) {
    UIFXCoinsCollector& effect = *s_instance;
    if (effect.m_isRunning) {
        return;
    }
    Node& emitter = effect.m_particleSystem->GetNode();
    // Only x and y follow the caller; the emitter keeps its own z, and so its depth.
    emitter.SetPosition({in_fromPosition.x, in_fromPosition.y, emitter.Position().z});
    effect.m_onEndCallback = std::move(in_onEndCallback);
    effect.m_particleSystem->Play();
    effect.m_timer = effect.m_attractorActivationDelay;
    effect.SetRunning(true);
}

void UIFXCoinsCollector::PlayReward(Vec3 in_fromPosition, Callback<> in_onEndCallback) {
    PlayClickSound();
    PlaySound(Audio::EnumAudioEvent::UIUnlockItem);
    Play(in_fromPosition, std::move(in_onEndCallback));
}

void UIFXCoinsCollector::Stop() {
    if (!m_isRunning) {
        return;
    }
    // The running flag is cleared and the callback moved out before it is called. A callback can
    // therefore start the next flight without being turned away or having its new callback wiped.
    SetRunning(false);
    m_particleSystem->Stop();
    std::exchange(m_onEndCallback, {})();
}

void UIFXCoinsCollector::Test() {
    Play(GetNode().Position(), {});
}

void UIFXCoinsCollector::OnFrame(float in_deltaTime) {
    if (m_timer > 0) {
        m_timer -= in_deltaTime;
    } else if (m_particleSystem->IsAlive()) {
        AttractParticles(in_deltaTime);
    } else {
        Stop();
    }
}

void UIFXCoinsCollector::SetRunning(bool in_isRunning) {
    m_isRunning = in_isRunning;
    SetEnabled(in_isRunning);
}

void UIFXCoinsCollector::AttractParticles(float in_deltaTime) {
    const Vec3 target = m_targetPoint->Position();
    for (ParticleSystem::Particle& coin : m_particleSystem->Particles()) {
        // At speed 5, a frame of 0.02 seconds gives a share of 0.1: a coin 10 units away moves 1,
        // then 0.9, slowing as it nears.
        coin.position = Lerp(coin.position, target, m_moveSpeed * in_deltaTime);
        if (LengthSquared(target - coin.position) < ARRIVAL_DISTANCE_SQUARED) {
            // A negative lifetime ends the particle, so the system can run empty and OnFrame can
            // reach Stop.
            coin.remainingLifetime = -1;
            PlaySound(Audio::EnumAudioEvent::UIClaimWordBonusCoins);
        }
    }
}

} // namespace Tervallo::Game::UI
