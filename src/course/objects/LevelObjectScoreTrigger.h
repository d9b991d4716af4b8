// A numbered gate. Passing it turns its arrow and makes its number the score of the race.
#pragma once

#include "course/LevelObject.h"
#include "course/objects/CollisionForwarder.h"
#include "game/GameReports.h"

namespace Tervallo::inline Engine {
class BoxCollider;
class Label;
}

namespace Tervallo::Game::Level {

// Listens in two ways, as a contact listener and as the parent of forwarders, but keeps one set of
// flags for both. Whichever area is entered first uses up the gate.
class LevelObjectScoreTrigger final : public LevelObject, public ContactListener, public ICollisionForwarder {
public:
    using ScoreTriggerInfo = Game::ScoreTriggerInfo;

    void Declare(Settings& settings) override;

    [[nodiscard]] EnumSpawnLevelObjectType LevelObjectType() const override {
        return EnumSpawnLevelObjectType::ScoreTrigger;
    }
    [[nodiscard]] int ScoreNumber() const { return m_scoreNumber; }
    void SetScoreNumber(int in_scoreNumber);

    void OnInitialize(GameMode::AbstractGameMode& in_gameMode, LevelObjectFactory& in_factoryParent) override;
    void OnSpawnAtPoint(const Node& in_point) override;
    // Leaves the gate inactive and reset while it is out of use.
    void OnDespawn() override;
    void Activate() override;
    void Deactivate() override;
    void OnOriginPreRelocate() override;
    void OnOriginPostRelocate() override;

    /// Not passed, without a number.
    void Reset();
    void SetArrowOff();
    void SetArrowOn();

    void OnTriggerEnter(Collider& in_other) override;
    // Which forwarder reported makes no difference, so it is not looked at.
    void OnChildTriggerEnter2D(CollisionForwarder& /*in_forwarder*/, Collider& in_other) override {
        OnTriggerEnter(in_other);
    }

private:
    TagList m_triggeringTagsList;
    // The one collider that the gate switches itself. Touches relayed from other areas are held
    // back by m_isActive.
    Handle<BoxCollider> m_scoreTriggerBoxCollider;
    Handle<Label> m_scoreText;
    Handle<Node> m_arrowRotationPivotPoint;
    // True from the first valid touch until the next Reset.
    bool m_isTriggered = false;
    // Kept apart from the collider's own switch, which also changes when the origin moves.
    bool m_isActive = false;
    int m_scoreNumber = 0;
    Handle<GameMode::AbstractGameMode> m_gameMode;
};

} // namespace Tervallo::Game::Level
