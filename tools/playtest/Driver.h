// Plays the real game by script, without a display or a sound card, on a virtual clock. It reaches the game only as a
// player does, through the pointer and the keyboard. docs/playtest.md lists the commands.
#pragma once

#include "app/Application.h"
#include "playtest/Pilot.h"

namespace Tervallo::inline Engine {
class Window;
}
namespace Tervallo::GameMode::Endless {
class GameModeWorld1Endless;
}

namespace Tervallo::Playtest {

class Driver {
public:
    static constexpr float FRAME_SECONDS = 1.0F / 60;

    /// Throws when the game cannot start.
    explicit Driver(App::Application::Options in_options);
    /// The normal quit.
    ~Driver();

    /// Runs one command and gives its answer, which has the member "error" when the command was bad.
    Json Execute(std::string_view in_line);
    /// Lets the pilot, if it is on, work the pedal for the coming frame. For callers that run the frames themselves.
    void LetPilotDrive();
    /// One frame that has taken that long, in which the pilot drives if it is on.
    void RunFrame(float in_seconds);
    /// Draws the present frame, into memory.
    void Draw();
    /// False once the game has asked to quit.
    [[nodiscard]] bool IsRunning() { return !m_game.GetScene().IsQuitRequested(); }
    [[nodiscard]] App::Application& GetGame() { return m_game; }

private:
    void RunCommand(std::string_view in_command, std::string_view in_arguments);
    void RunFrames(int in_count);
    void Press(Vec2 in_point);
    void SwitchPilot(std::string_view in_arguments);
    void SetPedal(bool in_isDown);
    [[nodiscard]] Json TakeState();

    std::unique_ptr<Window> m_window; ///< Opened for the first picture. It outlives the game.
    int m_errorsBefore;
    App::Application m_game;
    Handle<GameMode::Endless::GameModeWorld1Endless> m_mode; ///< Empty when authoring.
    std::optional<Pilot> m_pilot;
    std::optional<Vec2> m_pedal;     ///< Where it is, while the pilot has it.
    bool m_isScriptPressing = false; ///< From the script's down to its up, whether the pilot is on or not.
    Json::Array m_sounds;
};

} // namespace Tervallo::Playtest
