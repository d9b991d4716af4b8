// A spinning coin. The car collects it by touch; after the race it is a ghost that can no longer be had.
#pragma once

#include "course/LevelObject.h"
#include "engine/physics/ContactListener.h"
#include "game/GameReports.h"

namespace Tervallo::Game::Level {

class LevelObjectCoinFactory;

class LevelObjectCoin final : public LevelObject, public ContactListener {
public:
    using CoinCollectInfo = Game::CoinCollectInfo;

    /// Degrees a second.
    static constexpr float CONST_ROTATION_SPEED = 120;

    void Declare(Settings& settings) override;

    [[nodiscard]] EnumSpawnLevelObjectType LevelObjectType() const override { return EnumSpawnLevelObjectType::Coin; }
    [[nodiscard]] bool IsSpawned() const { return m_isSpawned; }
    [[nodiscard]] bool IsCollected() const { return m_isCollected; }
    [[nodiscard]] int CurrencyValue() const { return m_currencyValue; }

    void OnInitialize(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factoryParent) override;
    /// A coin stands upright, however its marker is turned.
    void OnSpawnAtPoint(const Node& in_point) override;
    void Activate() override { SetSpawned(true); }
    void Deactivate() override { SetSpawned(false); }
    void OnEndRace() override;

    void OnTriggerEnter(Collider& in_other) override;

private:
    void OnCreate() override { Deactivate(); }
    void OnFrame(float in_deltaTime) override;
    void SetSpawned(bool in_isSpawned);

    TagList m_triggeringTagsList;
    Handle<Node> m_coinNormal;
    Handle<Node> m_coinGhost;
    int m_currencyValue = 1;
    Handle<Node> m_rotationPivot;
    bool m_isSpawned = false;
    bool m_isCollected = false;
    bool m_isActive = false;
    Handle<GameMode::AbstractGameMode> m_gameMode;
    Handle<LevelObjectCoinFactory> m_factoryParent;
};

} // namespace Tervallo::Game::Level
