#include "vehicle/GameFXCarLanding.h"

#include "engine/content/Settings.h"
#include "engine/render/ParticleSystem.h"

namespace Tervallo::Game::FX {
namespace {

constexpr int SMALL_BURST = 12;
constexpr int LARGE_BURST = 22;

} // namespace

void GameFXCarLanding::Declare(Settings& in_settings) {
    in_settings.Optional("fxParticleSystem", m_fxParticleSystem);
}

void GameFXCarLanding::Show(Vec3 in_spawnPosition) {
    if (!m_fxParticleSystem) {
        return;
    }
    GetNode().SetPosition(in_spawnPosition);
    ++m_counter;
    m_fxParticleSystem->SetPlaybackTime(0);
    // One landing in three is larger, so that a run of them does not look stamped out.
    m_fxParticleSystem->Emit(m_counter % 3 == 2 ? LARGE_BURST : SMALL_BURST);
}

void GameFXCarLanding::OnOriginRelocate(Vec3 in_shiftOffset) {
    if (m_fxParticleSystem) {
        m_fxParticleSystem->TranslateParticles(in_shiftOffset);
    }
}

} // namespace Tervallo::Game::FX
