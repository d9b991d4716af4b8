// The frame of an endless mode for world two: a camera and colours, but no course yet. The pages cannot run on it.
//
// Settings: gameColorsDatabase, gameCamera.
#pragma once

#include "modes/PartialGameMode.h"

namespace Tervallo::GameMode::Endless {

// A forward declaration is enough for the handle; the methods that use the camera are defined in
// the source file, which includes the full type.
class GameCameraModeEndless;

class GameModeWorld2Endless final : public PartialGameMode {
public:
    void Declare(Settings& in_settings) override;

    [[nodiscard]] bool IsInitialized() const override { return m_isInitialized; }
    [[nodiscard]] EnumGameMode GameModeID() const override { return EnumGameMode::World2Endless; }
    [[nodiscard]] EnumGameWorld GameWorldID() const override { return EnumGameWorld::World2; }
    [[nodiscard]] int EnvironmentID() const override;
    [[nodiscard]] Game::Skins::GameColorsDatabase* GameColorsDatabase() const override { return m_gameColorsDatabase; }
    [[nodiscard]] Engine::Camera& Camera() const override;
    // The base class gives no answer to this one, so it is given here: no bonus word, rather than
    // an error.
    [[nodiscard]] std::optional<Game::WordCollectorInfo> GetWordCollectorInfo() const override { return std::nullopt; }
    // Only logs; it does not end a race.
    void OnUserClickQuitGameModeButton() override { LogStep(" OnUserClickQuitGameModeButton ()"); }

private:
    void OnInitialize() override;
    void OnLoadGameMode() override;
    void OnUnloadGameMode() override;
    // The logged name differs from the method's, which matters when searching the log.
    void OnStartRace() override { LogStep(" OnStartGameMode ()"); }

    void CreateStartSection() {}
    void DestroyStartSection() {}
    // Joins the mode's name and the step without a separator, hence the leading space in each
    // step.
    void LogStep(std::string_view in_step) const;

    bool m_isInitialized = false;
    // Null until Declare has run; EnvironmentID needs it set.
    Game::Skins::GameColorsDatabase* m_gameColorsDatabase = nullptr;
    Handle<GameCameraModeEndless> m_gameCamera;
};

} // namespace Tervallo::GameMode::Endless
