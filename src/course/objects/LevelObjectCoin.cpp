/*
 * A pooled coin goes through SetSpawned whenever it is switched on or off, which puts all its
 * flags and both looks back to a known start. While live, a touch by a listed tag reports the
 * coin's value to the game mode and then hands the coin back to its factory. The end of the race
 * only swaps the look and stops collecting.
 */
#include "course/objects/LevelObjectCoin.h"

#include "course/objects/LevelObjectCoinFactory.h"
#include "game/AbstractGameMode.h"

namespace Tervallo::Game::Level {

void LevelObjectCoin::Declare(Settings& settings) {
    settings.Optional("triggeringTagsList", m_triggeringTagsList);
    settings.Required("coinNormal", m_coinNormal);
    settings.Required("coinGhost", m_coinGhost);
    settings.OptionalNotNegative("currencyValue", m_currencyValue);
    settings.Required("rotationPivot", m_rotationPivot);
}

void LevelObjectCoin::OnInitialize(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factoryParent) {
    m_gameMode = &in_gameMode;
    // The cast to a reference throws std::bad_cast if another kind of factory hands the coin out.
    m_factoryParent = &dynamic_cast<LevelObjectCoinFactory&>(in_factoryParent);
    Deactivate();
}

void LevelObjectCoin::OnSpawnAtPoint(const Node& in_point) {
    GetNode().SetPose(in_point.Position(), Quat{});
    Activate();
}

void LevelObjectCoin::SetSpawned(bool in_isSpawned) {
    m_isSpawned = in_isSpawned;
    m_isActive = in_isSpawned;
    m_isCollected = false;
    m_coinNormal->SetActive(in_isSpawned);
    m_coinGhost->SetActive(false);
    SetEnabled(in_isSpawned);
}

void LevelObjectCoin::OnEndRace() {
    m_coinNormal->SetActive(false);
    m_coinGhost->SetActive(true);
    // m_isSpawned stays true, so the ghost goes on turning in OnFrame.
    m_isActive = false;
}

void LevelObjectCoin::OnFrame(float in_deltaTime) {
    if (m_isSpawned) {
        m_rotationPivot->Rotate(AXIS_Y, CONST_ROTATION_SPEED * in_deltaTime);
    }
}

void LevelObjectCoin::OnTriggerEnter(Collider& in_other) {
    if (!m_isActive || m_isCollected || !HasListedTag(in_other, m_triggeringTagsList)) {
        return;
    }
    // Set before the calls below, so that a further touch during them cannot pay twice.
    m_isCollected = true;
    m_gameMode->OnCoinCollected(CoinCollectInfo{m_currencyValue, GetNode().Position()});
    m_factoryParent->ReturnToPool(*this);
}

} // namespace Tervallo::Game::Level
