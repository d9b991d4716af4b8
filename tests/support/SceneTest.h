// The fixture for tests of components: a real Runtime with an empty scene, a save folder of its own and no window.
#pragma once

#include "engine/Runtime.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Tervallo::Testing {

class SceneTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0F / 60;

    SceneTest();

    /// Started at first use, with `options` and `types` as they are then.
    Runtime& GetRuntime();
    /// The normal quit. The next use starts a new game on the same save folder.
    void Quit() { m_runtime.reset(); }

    /// Writes a JSON file into a content folder of the test's own, which then replaces the shipped content.
    /// That folder starts with a copy of the shipped settings.
    void WriteContent(std::string_view name, std::string_view json);
    /// The same for a file of any kind, named with its extension, such as a picture.
    void WriteContentFile(std::string_view file, std::string_view text);
    /// Adds a node, described as in a content file, to the scene.
    Node& Spawn(std::string_view json);
    /// The message with which that description is refused; empty when it loads.
    std::string LoadError(std::string_view json);

    void RunFrames(int count, float seconds = FRAME);
    void RunSeconds(float seconds);

    LogCapture log;
    TemporaryFolder saveFolder;
    Runtime::Options options;
    /// All of the game's classes. A test adds its own.
    ComponentTypes types;

private:
    TemporaryFolder m_contentFolder;
    std::unique_ptr<Runtime> m_runtime;
};

/// The node at a path of names below `root`. Throws when there is none.
Node& NodeAt(Node& root, std::string_view path);

} // namespace Tervallo::Testing
