// The game's window and its OpenGL ES 3.0 context. It must outlive the Runtime, whose assets hold GPU objects.
//
//     while (!scene.IsQuitRequested()) {
//         const float seconds = window.WaitForFrame(screen.targetFrameRate);
//         window.PumpEvents(scene);
//         if (!window.IsPaused()) { runtime.Frame(seconds); }
//         if (window.NeedsPicture()) {
//             runtime.Draw(window.GetRenderer());
//             window.Present();
//         }
//     }
#pragma once

#include "engine/math/Math.h"
#include "engine/render/FramePacer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tervallo::inline Engine {

class Renderer;
class Scene;
class Sprite;

class Window {
public:
    struct Options {
        std::string title{};
        /// A visible window is made smaller where the display is; on a high-density display it has more pixels.
        Vec2i size{540, 960};
        /// Draws into memory: no display is needed, no events arrive, and signals are left alone.
        bool isOffscreen = false;
        /// Left empty, the Renderer chooses.
        std::optional<bool> isMultisampled{};
    };

    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const Options& options);
    ~Window();

    void SetIcon(const Sprite& icon);
    [[nodiscard]] Vec2i PixelSize() const;
    [[nodiscard]] Renderer& GetRenderer();

    /// Hands what has happened to the scene: the pointer and the keys to its Input, the size to its Screen, lost focus
    /// as a pause, and the close button, SIGTERM, SIGINT, SIGHUP (a closed terminal) and SIGQUIT as a request to quit.
    void PumpEvents(Scene& scene);
    /// Where the connection to the display breaks, the process ends without a return to the game. This is called first,
    /// on the main thread, to write the progress and nothing more (see DisplayLoss). Not for an offscreen window.
    void SetOnDisplayLost(std::function<void()> onDisplayLost);
    /// Minimised or without the focus.
    [[nodiscard]] bool IsPaused() const { return m_isPaused; }

    /// Sleeps until the next frame is due, and returns the seconds since the last one. Where the machine cannot keep
    /// that rate, it has the renderer give up multisampling. While paused, it sleeps until something happens instead,
    /// and returns 0.
    float WaitForFrame(int framesPerSecond);
    /// Whether a picture must be drawn and shown: always, unless paused. Then only the window's being uncovered or
    /// resized calls for one, since nothing moves.
    [[nodiscard]] bool NeedsPicture() const { return !m_isPaused || m_isStale; }
    /// Shows what has been drawn.
    void Present();
    /// What has been drawn and not yet presented: four bytes a pixel, from the top row down.
    [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;
    /// Writes the same as a PNG file. Throws std::runtime_error when that fails.
    void SaveScreenshot(const std::string& path) const;

private:
    struct Platform;

    void SetPaused(Scene& scene, bool isPaused);

    std::unique_ptr<Platform> m_platform;
    FramePacer m_pacer;
    bool m_isPaused = false;
    /// What the window shows has been damaged or has the wrong size. Cleared by Present.
    bool m_isStale = false;
};

} // namespace Tervallo::inline Engine
