// The endless strip of scenery behind the course: a fixed set of pieces, side by side, whose hindmost is moved ahead
// as the car advances. The first colour scheme has a set of its own; all others share the second.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game::Level {

class BackgroundFactory final : public Component {
public:
    void Declare(Settings& settings) override;

    void Initialize(GameMode::AbstractGameMode& in_gameMode);
    /// Lays out the set of the mode's colour scheme, and hides the other.
    void InitSectionPositions();
    void OnLoadGameMode() { InitSectionPositions(); }
    void OnReloadGameMode() { InitSectionPositions(); }
    void OnUnloadGameMode() {}
    void OnStartRace() {}
    void OnEndRace() {}
    /// Moves at most one piece.
    void OnManagedLateUpdate(Vec3 in_playerPosition);
    void RelocateToOrigin(Vec3 in_shiftOffset);

private:
    bool m_useRandomSequence = true;
    Vec3 m_startSpawnPosition{-200, 0, 0};
    std::vector<Handle<Node>> m_backgroundSectionsEnvironment1;
    std::vector<Handle<Node>> m_backgroundSections;
    /// Hindmost first.
    std::vector<Handle<Node>> m_activeSections;
    Handle<GameMode::AbstractGameMode> m_gameMode;
};

} // namespace Tervallo::Game::Level
