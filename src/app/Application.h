// A running game, from its options to its normal quit. The window, the driver and the tests all start this one.
#pragma once

#include "engine/Runtime.h"
#include "engine/base/BuildInfo.h"

namespace Tervallo::inline Engine {
class CommandLine;
}

namespace Tervallo::App {

class Application {
public:
    struct Options {
        Runtime::Options runtime{.contentFolder = BuildInfo::CONTENT_FOLDER, .saveFolder = {}};
        bool isDeveloper = false;
        bool isAuthoring = false;
        /// The only sections that are streamed; when authoring, the chain that is placed.
        std::vector<int> sections{};

        /// The options that the game and the driver share. The save folder is not among them.
        void Declare(CommandLine& in_commandLine);
    };

    /// Loads the scene and runs its start steps. Throws, with one line for the player, when the game cannot start.
    explicit Application(const Options& in_options);

    [[nodiscard]] Runtime& GetRuntime() { return m_runtime; }
    [[nodiscard]] Scene& GetScene() { return m_runtime.GetScene(); }

private:
    Runtime m_runtime;
};

} // namespace Tervallo::App
