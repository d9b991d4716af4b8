/*
 * Starts a Runtime on demand and feeds it scenes written as JSON in the tests. Spawn and RunFrames
 * go through GetRuntime, so the first of them fixes the options and types in use; content has to
 * be written before that.
 */
#include "support/SceneTest.h"

#include "app/Components.h"
#include "engine/base/BuildInfo.h"
#include "platform/LocalPlatform.h"

#include <cmath>

namespace Tervallo::Testing {

SceneTest::SceneTest() : types(App::AllComponents()) {
    options.contentFolder = BuildInfo::CONTENT_FOLDER;
    options.saveFolder = saveFolder.Path();
}

Runtime& SceneTest::GetRuntime() {
    if (!m_runtime) {
        m_runtime = std::make_unique<Runtime>(options, types);
        Platform::InstallLocalPlatform(*m_runtime);
    }
    return *m_runtime;
}

void SceneTest::WriteContent(std::string_view name, std::string_view json) {
    WriteContentFile(std::string(name) + ".json", json);
}

void SceneTest::WriteContentFile(std::string_view file, std::string_view text) {
    // The exchange returns the folder used so far, so the shipped settings are copied at the first
    // write alone. They go in before the test's own file, which can therefore replace them.
    if (std::exchange(options.contentFolder, m_contentFolder.Path()) == BuildInfo::CONTENT_FOLDER) {
        m_contentFolder.Write("settings.json",
                              Files::Read(std::string(BuildInfo::CONTENT_FOLDER) + "/settings.json").value());
    }
    m_contentFolder.Write(std::string(file), text);
}

Node& SceneTest::Spawn(std::string_view json) {
    // Comes first because it starts the runtime, whose content library the next line asks for.
    Scene& scene = GetRuntime().GetScene();
    return scene.Adopt(Service<ContentLibrary>().Build("Test", Json::Parse(json, "test")));
}

std::string SceneTest::LoadError(std::string_view json) {
    try {
        Spawn(json);
        return {};
    } catch (const JsonError& error) {
        return error.what();
    }
}

void SceneTest::RunFrames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) {
        GetRuntime().Frame(seconds);
    }
}

void SceneTest::RunSeconds(float seconds) {
    // Rounded, as a division that ends just below a whole number would otherwise lose a frame:
    // half a second is 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

Node& NodeAt(Node& root, std::string_view path) {
    Node* node = &root;
    for (const std::string_view name : Split(path, '/')) {
        node = node->FindChild(name);
        if (!node) {
            throw std::runtime_error("there is no node " + std::string(path));
        }
    }
    return *node;
}

} // namespace Tervallo::Testing
