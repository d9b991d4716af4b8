#include "app/WindowedGame.h"

#include "core/save/CoreSave.h"
#include "engine/storage/Preferences.h"
#include "support/SceneTest.h"

namespace Tervallo::Testing {
namespace {

/// Stands for every part of the game whose pause code would touch the sound or the window.
class PauseProbe final : public Component {
public:
    static inline int s_pauses = 0;

private:
    void OnPause(bool /*isPaused*/) override { ++s_pauses; }
};

class WindowedGameTest : public SceneTest {
protected:
    WindowedGameTest() { types.Add<PauseProbe>(); }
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
        PauseProbe::s_pauses = 0;
        if (hasSaveStore) {
            Core::CoreSave::Instance()->SaveInt("coins", 70);
        }
        // Where the bonus word keeps its letters, outside the save store.
        Service<Preferences>().SetString("letters", hasSaveStore ? "EG" : "E");

        App::WindowedGame::WriteProgress();
        EXPECT_EQ(PauseProbe::s_pauses, 0);
        ASSERT_FALSE(saveFolder.Read("preferences.json").empty()) << "nothing was written";
        EXPECT_EQ(OnDisk()["letters"].AsText(), hasSaveStore ? "EG" : "E");
        EXPECT_EQ(OnDisk().Find("coins") != nullptr, hasSaveStore);
    }
}

} // namespace
} // namespace Tervallo::Testing
