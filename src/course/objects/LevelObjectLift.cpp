/*
 * Moves the lift's top by its body and turns it at two height limits, for as long as the lift is
 * enabled.
 */
#include "course/objects/LevelObjectLift.h"

#include "engine/content/Settings.h"
#include "engine/physics/Body.h"

namespace Tervallo::Game::Level {

void LevelObjectLift::Declare(Settings& settings) {
    settings.Optional("moveSpeed", m_moveSpeed);
    settings.Required("liftTopTR", m_liftTopTR);
    settings.Required("liftTopRB", m_liftTopRB);
    settings.Optional("limitVertical", m_limitVertical);
}

void LevelObjectLift::OnInitialize(GameMode::AbstractGameMode& /*in_gameMode*/,
                                   LevelObjectFactory& /*in_factoryParent*/) {
    m_moveDir = 0;
    Deactivate();
}

void LevelObjectLift::Activate() {
    m_moveDir = 1;
    SetEnabled(true);
}

void LevelObjectLift::OnFrame(float in_deltaTime) {
    if (m_moveDir == 0) {
        return;
    }
    // At a speed of 5, a frame of 0.02 seconds moves the top by 0.1.
    m_liftTopRB->MoveTo(m_liftTopRB->Position() + Vec2(0, m_moveDir * m_moveSpeed * in_deltaTime));

    const float height = m_liftTopTR->LocalPosition().y;
    // Only the limit ahead is tested. With limits 0 and 4, a top at 4.1 turns down and is then
    // compared with 0, so the overshoot cannot turn it back.
    if (m_moveDir > 0 ? height > m_limitVertical.y : height < m_limitVertical.x) {
        m_moveDir = -m_moveDir;
    }
}

} // namespace Tervallo::Game::Level
