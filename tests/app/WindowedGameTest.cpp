#include "app/WindowedGame.h"

#include "core/save/CoreSave.h"
#include "engine/render/DisplayLoss.h"
#include "engine/storage/Preferences.h"
#include "support/SceneTest.h"

#include <cstdlib>

namespace Tervallo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Stands for every part of the game whose pause code would touch the sound or the window.
class PauseProbe final : public Component {
public:
    // Static, so a test can read the count without holding the component; it carries over from one
    // round or case to the next unless it is reset.
    static inline int s_pauses = 0;

private:
    void OnPause(bool /*isPaused*/) override { ++s_pauses; }
};

class WindowedGameTest : public SceneTest {
protected:
    // The type has to be known before Spawn meets its name in the scene text.
    WindowedGameTest() { types.Add<PauseProbe>(); }
    // Quits here, while the members of the base fixture still exist.
    ~WindowedGameTest() override { Quit(); }

    [[nodiscard]] Json OnDisk() const { return Json::Parse(saveFolder.Read("preferences.json")); }
};

TEST_F(WindowedGameTest, ALostDisplayWritesTheProgressAndRunsNoPause) {
    for (const bool hasSaveStore : {false, true}) {
        SCOPED_TRACE(hasSaveStore ? "with a save store" : "without one");
        Quit();
        if (hasSaveStore) {
            GetRuntime().Load("scenes/core-systems");
        }
        Spawn(R"({"PauseProbe": {}})");
        // Reset after the spawn, so that only pauses caused by WriteProgress can count.
        PauseProbe::s_pauses = 0;
        if (hasSaveStore) {
            Core::CoreSave::Instance()->SaveInt("coins", 70);
        }
        // Where the bonus word keeps its letters, outside the save store.
        Service<Preferences>().SetString("letters", hasSaveStore ? "EG" : "E");

        App::WindowedGame::WriteProgress();
        EXPECT_EQ(PauseProbe::s_pauses, 0);
        ASSERT_FALSE(saveFolder.Read("preferences.json").empty()) << "nothing was written";
        // The two rounds store different letters, so a file left by the first round, which says E,
        // cannot pass for the work of the second.
        EXPECT_EQ(OnDisk()["letters"].AsText(), hasSaveStore ? "EG" : "E");
        // Coins go through the save store and must be on disk exactly when it was loaded; without
        // it the letters alone are written.
        EXPECT_EQ(OnDisk().Find("coins") != nullptr, hasSaveStore);
    }
}

/// The game as the player starts it, in a window that is kept in memory and with a sound device that plays to nowhere.
class PlayersGameTest : public ::testing::Test {
protected:
    PlayersGameTest() {
        // Set before any game is built, because SDL chooses its video driver when it starts. The
        // final 1 replaces a value that is already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        options.runtime.saveFolder = saveFolder.Path();
    }
    ~PlayersGameTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("ALSOFT_DRIVERS");
    }

    LogCapture log;
    TemporaryFolder saveFolder;
    App::Application::Options options;
};

TEST_F(PlayersGameTest, TheHookThatTheGameLeavesForALostDisplayWritesTheProgressUnlessDeletionIsRequested) {
    struct Case {
        const char* name;
        bool isDeletionRequested;
        const char* line;
    };
    for (const Case& test : {
             Case{"no request", false, "The display has gone away. The game saves its progress and ends."},
             Case{"a data-deletion request", true,
                  "The display has gone away. The game ends without saving its progress: data deletion is requested "
                  "(Settings, Privacy)."},
         }) {
        SCOPED_TRACE(test.name);
        // Each case has its own folder; otherwise the progress written by the first would be found
        // in the second, which expects none.
        const TemporaryFolder folder;
        options.runtime.saveFolder = folder.Path();
        // The request has to be on disk before the game is constructed on this folder.
        if (test.isDeletionRequested) {
            folder.Write("publisher.json", R"({"Publisher_Data_Deletion_Requested": 1})");
        }
        App::WindowedGame game(options);
        Scene::Current().CreateNode("Probe").Add<PauseProbe>();
        PauseProbe::s_pauses = 0;
        Core::CoreSave::Instance()->SaveInt("coins", 70);

        const std::function<void()> hook = DisplayLoss::Hook();
        ASSERT_TRUE(hook) << "the game leaves nothing to run";
        hook();
        EXPECT_EQ(PauseProbe::s_pauses, 0);
        if (test.isDeletionRequested) {
            EXPECT_EQ(folder.Read("preferences.json"), "") << "the progress was written during the request";
        } else {
            ASSERT_FALSE(folder.Read("preferences.json").empty()) << "nothing was written";
            EXPECT_NE(Json::Parse(folder.Read("preferences.json")).Find("coins"), nullptr);
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(test.line));
    }
}

TEST_F(PlayersGameTest, ASecondGameOnTheSameSaveRefusesBeforeItLooksForADisplay) {
    // Preferences alone are enough to occupy the folder, and they must stay alive until the second
    // game has been tried.
    const Preferences first(saveFolder.Path());
    // Were a window opened first, it would take the focus from the first game, and here it would find no display.
    setenv("SDL_VIDEODRIVER", "none", 1);
    EXPECT_THAT([&] { App::WindowedGame second(options); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Another game is already running")));
}

} // namespace
} // namespace Tervallo::Testing
