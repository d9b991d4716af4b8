#include "engine/render/Window.h"

#include "engine/base/Owned.h"
#include "engine/base/ProcessSignals.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/DisplayLoss.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Tervallo::inline Engine {
namespace {

/// The share of the desktop's height that the window may take, leaving room for its title bar.
constexpr float DESKTOP_SHARE = 0.92F;
constexpr Vec2i SMALLEST_SIZE{180, 240};
constexpr float ICON_SIDE = 128;
constexpr int CHANNELS = 4;

[[noreturn]] void ThrowSdlError(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

template <class T>
T* Checked(T* made, std::string_view problem) {
    if (!made) {
        ThrowSdlError(problem);
    }
    return made;
}

/// A Wayland desktop stretches an X11 window to its density, which blurs it. Without a session, Wayland's library
/// prints a complaint of its own.
const char* VisibleDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11,KMSDRM" : "x11,KMSDRM";
}

class Video {
public:
    explicit Video(bool isOffscreen) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
        // The click that brings the window back is a press of the pedal like any other.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back to drivers that show nothing. The player's SDL_VIDEODRIVER still comes first.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : VisibleDrivers(),
                                isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            const std::string cause = SDL_GetError();
            SDL_Quit();
            throw std::runtime_error(fmt::format("There is no display to open a window on ({})", cause));
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

Vec2i FitToDesktop(Vec2i size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return size;
    }
    const Vec2 room = Vec2(desktop.w, static_cast<float>(desktop.h) * DESKTOP_SHARE) / Vec2(size);
    return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0F}));
}

constexpr std::string_view NO_GL = "The game needs OpenGL ES 3.0, which this machine does not offer";

SDL_Window* OpenWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vec2i size = options.isOffscreen ? options.size : FitToDesktop(options.size);
    return Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   NO_GL);
}

/// The surface borrows the pixels.
Owned<SDL_Surface, SDL_FreeSurface> WrapPixels(std::vector<std::uint8_t>& pixels, Vec2i size) {
    return Owned<SDL_Surface, SDL_FreeSurface>(
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * CHANNELS,
                                                   SDL_PIXELFORMAT_RGBA32),
                "A picture cannot be made"));
}

/// Such a display holds frames back however little work they are. A rate of 0 is unknown, and 59 means 59.94.
bool IsDisplaySlowerThan(SDL_Window* window, int framesPerSecond) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return mode.refresh_rate > 0 && mode.refresh_rate < framesPerSecond - 1;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ForwardKey(SDL_KeyboardEvent key, Input& input) {
    if (key.keysym.sym == SDLK_BACKSPACE) {
        input.PressKey(Key::Backspace);
    } else if (key.keysym.sym == SDLK_SPACE && !key.repeat) {
        input.PressKey(Key::Space);
    }
}

/// SDL counts points from the top; Input counts pixels from the bottom.
void ForwardInput(const SDL_Event& event, Input& input, Vec2i points, Vec2i pixels) {
    const auto toPixels = [&](int x, int y) {
        return (Vec2(x, points.y - 1 - y) + 0.5F) * Vec2(pixels) / Vec2(glm::max(points, 1));
    };
    if (event.type == SDL_MOUSEMOTION) {
        input.MovePointer(toPixels(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        input.PressPointer(toPixels(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        input.ReleasePointer();
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.TurnWheel(event.wheel.preciseY);
    } else if (event.type == SDL_KEYDOWN) {
        ForwardKey(event.key, input);
    } else if (event.type == SDL_TEXTINPUT) {
        input.TypeText(event.text.text);
    }
}

bool IsOnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}

} // namespace

struct Window::Platform {
    explicit Platform(const Options& options)
        : video(options.isOffscreen), signals(options.isOffscreen ? nullptr : std::make_unique<ProcessSignals>()),
          displayLoss(options.isOffscreen || !IsOnX11() ? nullptr : std::make_unique<DisplayLoss>()),
          window(OpenWindow(options)), context(Checked(SDL_GL_CreateContext(window.get()), NO_GL)),
          renderer(options.isMultisampled) {}

    Video video;
    std::unique_ptr<ProcessSignals> signals;
    /// Right after the display is open, since it may go away while the window and the context are being made.
    std::unique_ptr<DisplayLoss> displayLoss;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    Renderer renderer;
};

Window::Window(const Options& options) : m_platform(std::make_unique<Platform>(options)) {
    if (!options.isOffscreen) {
        SDL_SetWindowMinimumSize(m_platform->window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
        // Against tearing only. Where the driver refuses, the pacer keeps time all the same.
        SDL_GL_SetSwapInterval(1);
    }
}

Window::~Window() = default;

void Window::SetOnDisplayLost(std::function<void()> onDisplayLost) {
    DisplayLoss::SetHook(std::move(onDisplayLost));
}

void Window::SetIcon(const Sprite& icon) {
    Sprite::Pixels pixels = icon.Rasterize(ICON_SIDE / icon.Size().y);
    SDL_SetWindowIcon(m_platform->window.get(), WrapPixels(pixels.rgba, pixels.size).get());
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(m_platform->window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Renderer& Window::GetRenderer() {
    return m_platform->renderer;
}

void Window::PumpEvents(Scene& scene) {
    Vec2i points;
    SDL_GetWindowSize(m_platform->window.get(), &points.x, &points.y);
    const Vec2i pixels = PixelSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        const int change = event.type == SDL_WINDOWEVENT ? int{event.window.event} : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT) {
            scene.RequestQuit();
        } else if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) {
            SetPaused(scene, true);
        } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED || event.type == SDL_MOUSEBUTTONDOWN) {
            // Without a window manager the focus may never come back, but a click shows that the player has.
            SetPaused(scene, false);
        }
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) {
            m_isStale = true;
        }
        if (!m_isPaused) {
            ForwardInput(event, Service<Input>(), points, pixels);
        }
    }
    if (m_platform->signals && m_platform->signals->TakeQuitRequest()) {
        scene.RequestQuit();
    }
    Service<Screen>().size = PixelSize();
}

void Window::SetPaused(Scene& scene, bool isPaused) {
    if (std::exchange(m_isPaused, isPaused) != isPaused) {
        // The release would go to another window, and leave the pedal down.
        Service<Input>().ReleasePointer();
        scene.SetPaused(isPaused);
    }
}

float Window::WaitForFrame(int framesPerSecond) {
    if (m_isPaused) {
        // Until the player comes back nothing is drawn. A signal to quit may reach another of the process's threads
        // and leave this one asleep, so it looks round now and then.
        constexpr int MOST_MILLISECONDS_ASLEEP = 100;
        SDL_WaitEventTimeout(nullptr, MOST_MILLISECONDS_ASLEEP);
        // The pause is neither a long frame nor a late one.
        m_pacer = {};
        return 0;
    }
    const double now = SteadySeconds();
    const double due = m_pacer.NextDue(now, framesPerSecond);
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
    const float seconds = m_pacer.BeginFrame(SteadySeconds());
    if (m_pacer.IsFallingBehind() && !IsDisplaySlowerThan(m_platform->window.get(), framesPerSecond)) {
        GetRenderer().GiveUpMultisampling();
    }
    return seconds;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_platform->window.get());
    m_isStale = false;
}

std::vector<std::uint8_t> Window::ReadPixels() const {
    const Vec2i size = PixelSize();
    const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * CHANNELS;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * size.y));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (std::ptrdiff_t row = 0; row < size.y / 2; ++row) {
        const auto lower = pixels.begin() + row * stride;
        std::swap_ranges(lower, lower + stride, pixels.end() - (row + 1) * stride);
    }
    return pixels;
}

void Window::SaveScreenshot(const std::string& path) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    if (IMG_SavePNG(WrapPixels(pixels, PixelSize()).get(), path.c_str()) != 0) {
        ThrowSdlError("Cannot write " + path);
    }
}

} // namespace Tervallo::inline Engine

#ifdef __SANITIZE_ADDRESS__
// The leak check is for the game, not for what a window brings along. A graphics driver stays loaded, since unloading
// it would make its globals look lost, and the desktop's message bus keeps one block for good.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
