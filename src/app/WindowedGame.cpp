#include "app/WindowedGame.h"

#include "core/save/CoreSave.h"
#include "engine/base/Log.h"
#include "engine/content/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "platform/PublisherSdk.h"

#include <random>

namespace Tervallo::App {
namespace {

constexpr const char* NAME = "Tervallo";

std::string SaveFolder(const Application::Options& in_options) {
    return in_options.runtime.saveFolder.empty() ? Files::UserDataFolder(NAME) : in_options.runtime.saveFolder;
}

/// A second game on the same save refuses before its window opens: the window would take the focus from the first
/// game, and so pause it.
Window::Options WindowRefusingASecondGame(const Application::Options& in_options) {
    Preferences::RefuseIfInUse(SaveFolder(in_options));
    return {.title = NAME};
}

Application::Options ForPlayer(Application::Options in_options, const Window& in_window) {
    in_options.runtime.saveFolder = SaveFolder(in_options);
    in_options.runtime.seed = std::random_device()();
    in_options.runtime.screenSize = in_window.PixelSize();
    in_options.runtime.sound = SoundOutput::Device;
    return in_options;
}

} // namespace

WindowedGame::WindowedGame(const Application::Options& in_options)
    : m_window(WindowRefusingASecondGame(in_options)), m_game(ForPlayer(in_options, m_window)) {
    m_window.SetIcon(*ReadContent<const Sprite*>(Service<ContentLibrary>(), "icon"));
    m_window.SetOnDisplayLost([] {
        // While the player asks for their data to be deleted, the progress stays off the disk, this write included.
        if (Service<Platform::PublisherSdk>().IsDataDeletionRequested()) {
            Log::Error("The display has gone away. The game ends without saving its progress: data deletion is "
                       "requested (Settings, Privacy).");
        } else {
            Log::Error("The display has gone away. The game saves its progress and ends.");
        }
        WriteProgress();
    });
}

void WindowedGame::WriteProgress() {
    Core::CoreSave::SaveProgress();
}

WindowedGame::~WindowedGame() {
    m_window.SetOnDisplayLost(nullptr);
}

bool WindowedGame::ShowNextFrame() {
    const float seconds = m_window.WaitForFrame(Service<Screen>().targetFrameRate);
    m_window.PumpEvents(m_game.GetScene());
    if (!m_window.IsPaused()) {
        m_game.GetRuntime().Frame(seconds);
    }
    if (!m_window.NeedsPicture()) {
        return false;
    }
    m_game.GetRuntime().Draw(m_window.GetRenderer());
    m_window.Present();
    return true;
}

} // namespace Tervallo::App
