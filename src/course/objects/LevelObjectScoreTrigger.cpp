/*
 * A gate waits for a listed tag to enter its trigger, then turns its arrow and reports its number
 * to the game mode, once for each placement. Touches come from its own node or through the
 * forwarders below it, and end in the same handler. Reset clears the passage and the text, while
 * Activate and Deactivate decide whether touches count.
 */
#include "course/objects/LevelObjectScoreTrigger.h"

#include "engine/content/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Label.h"
#include "game/AbstractGameMode.h"

namespace Tervallo::Game::Level {
namespace {

constexpr float PASSED_ARROW_DEGREES = 90;

} // namespace

void LevelObjectScoreTrigger::Declare(Settings& settings) {
    settings.Optional("triggeringTagsList", m_triggeringTagsList);
    settings.Required("scoreTriggerBoxCollider", m_scoreTriggerBoxCollider);
    settings.Required("scoreText", m_scoreText);
    settings.Required("arrowRotationPivotPoint", m_arrowRotationPivotPoint);
}

// Call this after the gate is placed, since OnSpawnAtPoint resets the text and would wipe out the
// number shown.
void LevelObjectScoreTrigger::SetScoreNumber(int in_scoreNumber) {
    m_scoreNumber = in_scoreNumber;
    m_scoreText->SetText(std::to_string(in_scoreNumber));
}

void LevelObjectScoreTrigger::OnInitialize(GameMode::AbstractGameMode& in_gameMode,
                                           LevelObjectFactory& /*in_factoryParent*/) {
    m_gameMode = &in_gameMode;
    // Links each forwarder below this node to the gate, so that their areas count as its own.
    for (const Handle<CollisionForwarder>& forwarder : GetNode().GetDownwards<CollisionForwarder>()) {
        forwarder->SetParent({*this, *this});
    }
    m_isActive = false;
    Reset();
}

void LevelObjectScoreTrigger::OnSpawnAtPoint(const Node& in_point) {
    GetNode().SetPose(in_point.Position(), in_point.Rotation());
    // Reset switches the collider off, so it has to come before Activate, which switches it on.
    Reset();
    Activate();
}

void LevelObjectScoreTrigger::OnDespawn() {
    Deactivate();
    Reset();
}

void LevelObjectScoreTrigger::Activate() {
    m_isActive = true;
    m_scoreTriggerBoxCollider->SetEnabled(true);
}

void LevelObjectScoreTrigger::Deactivate() {
    m_isActive = false;
    m_scoreTriggerBoxCollider->SetEnabled(false);
}

// The collider is off while the origin moves. Neither this nor the step after it changes
// m_isActive or m_isTriggered, so a passed gate stays passed.
void LevelObjectScoreTrigger::OnOriginPreRelocate() {
    m_scoreTriggerBoxCollider->SetEnabled(false);
}

void LevelObjectScoreTrigger::OnOriginPostRelocate() {
    m_scoreTriggerBoxCollider->SetEnabled(true);
}

// m_scoreNumber keeps its old value here; only the text goes blank.
void LevelObjectScoreTrigger::Reset() {
    m_isTriggered = false;
    m_scoreTriggerBoxCollider->SetEnabled(false);
    m_scoreText->SetText("XXX");
    SetArrowOff();
}

void LevelObjectScoreTrigger::SetArrowOff() {
    m_arrowRotationPivotPoint->SetRotation(Quat{});
}

void LevelObjectScoreTrigger::SetArrowOn() {
    m_arrowRotationPivotPoint->SetRotation(RotationAbout(AXIS_Z, PASSED_ARROW_DEGREES));
}

void LevelObjectScoreTrigger::OnTriggerEnter(Collider& in_other) {
    if (!m_isActive || m_isTriggered || !HasListedTag(in_other, m_triggeringTagsList)) {
        return;
    }
    // Set before the report, so that a second collider of the same car finds the gate already
    // passed.
    m_isTriggered = true;
    SetArrowOn();
    m_gameMode->OnScoreTriggered(ScoreTriggerInfo{m_scoreNumber});
}

} // namespace Tervallo::Game::Level
