// The game as the player gets it: in a window, with sound, on the real clock and with a new course at every start.
#pragma once

#include "app/Application.h"
#include "engine/render/Window.h"

namespace Tervallo::App {

class WindowedGame {
public:
    /// Without a save folder it takes the player's own. Throws, with one line for the player, when it cannot start.
    explicit WindowedGame(const Application::Options& in_options);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    /// False once the game has been asked to quit.
    [[nodiscard]] bool IsRunning() { return !m_game.GetScene().IsQuitRequested(); }
    /// Waits until the frame is due, runs it and shows it. While the game is paused it waits for the player instead,
    /// and draws only when the window has lost its picture. Returns whether it showed one.
    bool ShowNextFrame();

    /// What a lost display leaves time for: the save store's changed values and whatever else waits in the
    /// preferences, such as the bonus word's letters, go to the disk in one step. Nothing else of a pause runs: the
    /// X library calls this from inside its fatal path, where the sound and the window are not to be touched.
    static void WriteProgress();

private:
    Window m_window;
    Application m_game;
};

} // namespace Tervallo::App
