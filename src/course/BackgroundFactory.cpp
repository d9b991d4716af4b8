/*
 * Makes an endless backdrop from a fixed set of pieces by moving the rearmost one ahead of the
 * player. Initialize must come first, as InitSectionPositions asks the game mode which set to use.
 * From then on the list runs from rearmost to foremost, and the late update relies on that order.
 */
#include "course/BackgroundFactory.h"

#include "core/CoreExtensions.h"
#include "engine/content/Settings.h"
#include "game/AbstractGameMode.h"

#include <algorithm>

namespace Tervallo::Game::Level {
namespace {

constexpr float PIECE_SPACING = 100;
/// How near the player may come to the foremost piece before another is put ahead of it.
constexpr float LOOK_AHEAD = 100;

} // namespace

void BackgroundFactory::Declare(Settings& settings) {
    settings.Optional("useRandomSequence", m_useRandomSequence);
    settings.Optional("startSpawnPosition", m_startSpawnPosition);
    settings.Optional("backgroundSectionsEnvironment1", m_backgroundSectionsEnvironment1);
    settings.Optional("backgroundSections", m_backgroundSections);
}

void BackgroundFactory::Initialize(GameMode::AbstractGameMode& in_gameMode) {
    m_gameMode = &in_gameMode;
}

void BackgroundFactory::InitSectionPositions() {
    const bool isFirstScheme = m_gameMode->EnvironmentID() == 0;
    // A copy of the handles, so shuffling and rotating leave the configured lists as they were.
    m_activeSections = isFirstScheme ? m_backgroundSectionsEnvironment1 : m_backgroundSections;
    for (const Handle<Node>& piece : isFirstScheme ? m_backgroundSections : m_backgroundSectionsEnvironment1) {
        piece->SetActive(false);
    }
    // Shuffled before the pieces are placed, so that list order and order along x agree.
    if (m_useRandomSequence) {
        Core::Shuffle(m_activeSections);
    }

    Vec3 position = m_startSpawnPosition;
    for (const Handle<Node>& piece : m_activeSections) {
        piece->SetActive(true);
        piece->SetLocalPosition(position);
        position.x += PIECE_SPACING;
    }
}

void BackgroundFactory::OnManagedLateUpdate(Vec3 in_playerPosition) {
    if (m_activeSections.empty()) {
        return;
    }
    const Vec3 foremost = m_activeSections.back()->Position();
    // With pieces at x 0, 100, 200 and 300, passing 200 sends the first to 400. The rotation then
    // makes it the last entry, and the piece at 100 is next to move. One call moves at most one
    // piece.
    if (in_playerPosition.x > foremost.x - LOOK_AHEAD) {
        m_activeSections.front()->SetPosition(foremost + AXIS_X * PIECE_SPACING);
        std::rotate(m_activeSections.begin(), m_activeSections.begin() + 1, m_activeSections.end());
    }
}

void BackgroundFactory::RelocateToOrigin(Vec3 in_shiftOffset) {
    for (const Handle<Node>& piece : m_activeSections) {
        // Each piece shifts by the same offset, so the spacing and the order stay intact.
        piece->Translate(in_shiftOffset);
    }
}

} // namespace Tervallo::Game::Level
