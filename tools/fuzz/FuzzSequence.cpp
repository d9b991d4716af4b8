// The input is a chain of sections, as typed into the authoring scene.
#include "fuzz/Fuzzing.h"
#include "modes/authoring/Editor_GameMode.h"

namespace Tervallo::Fuzzing {

void TryInput(std::string_view in_text) {
    // Never quit: by the end of the process, the libraries that it would need for that have shut down.
    static App::Application& s_game = *new App::Application({.runtime = FreshOptions(), .isAuthoring = true});
    static Creator::Editor_GameMode& s_mode = *s_game.GetScene().Find<Creator::Editor_GameMode>();

    s_mode.BuildLevelSectionsSequenceFromCsv(std::string(in_text));
    s_game.GetRuntime().Frame(Clock::STEP);
    const std::string placed = s_mode.PlacedSequence();
    s_mode.BuildLevelSectionsSequenceFromCsv(placed);
    Require(s_mode.PlacedSequence() == placed, "a placed chain can be placed again from its text");
}

} // namespace Tervallo::Fuzzing
