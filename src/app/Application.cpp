/*
 * Turns the options into a running game. The runtime is built first with the full component table,
 * then the platform is installed, a scene is loaded and adjusted, and its start steps run. A list
 * of sections has two uses: in a normal run it narrows the section database before the load, and
 * when authoring it becomes the chain placed in the loaded scene.
 */
#include "app/Application.h"

#include "app/Components.h"
#include "course/LevelSectionsDatabase.h"
#include "engine/base/CommandLine.h"
#include "engine/content/Settings.h"
#include "modes/authoring/Editor_GameMode.h"
#include "platform/LocalPlatform.h"

#include <fmt/format.h>

namespace Tervallo::App {
namespace {

constexpr std::string_view DEVELOPER_TAG = "DEVELOPER";

// Walks the tree depth first, starting with the node itself, and goes on below a match, so nested
// tagged nodes are switched on too. Nodes with other tags keep their state.
void RevealDeveloperControls(Node& in_node) {
    if (in_node.Tag() == DEVELOPER_TAG) {
        in_node.SetActive(true);
    }
    for (const auto& child : in_node.Children()) {
        RevealDeveloperControls(*child);
    }
}

void StreamOnly(const std::vector<int>& in_sections) {
    ReadContent<Game::Databases::LevelSectionsDatabase*>(Service<ContentLibrary>(), "databases/sections")
        ->KeepOnly(in_sections);
}

void PlaceSequence(Node& in_scene, const std::vector<int>& in_sections) {
    for (const auto& mode : in_scene.GetDownwards<Creator::Editor_GameMode>()) {
        // The builder takes its chain as text, so the ids 12, 7 and 12 arrive as "12,7,12", with
        // order and repeats kept.
        mode->BuildLevelSectionsSequenceFromCsv(fmt::format("{}", fmt::join(in_sections, ",")));
    }
}

} // namespace

void Application::Options::Declare(CommandLine& in_commandLine) {
    in_commandLine.Add({"--content", "DIR", "Read the scenes, models and sounds from this folder"},
                       runtime.contentFolder);
    in_commandLine.Add({.name = "--developer", .help = "Show the buttons that open the developer page and hide the UI"},
                       isDeveloper);
    in_commandLine.Add({.name = "--authoring", .help = "Open the scene for trying chains of sections"}, isAuthoring);
    in_commandLine.Add({"--sections", "ID,ID,...", "Race on these sections only; with --authoring, place this chain"},
                       sections);
}

Application::Application(const Options& in_options) : m_runtime(in_options.runtime, AllComponents()) {
    // Comes before the load, so that the platform is in place when the scene's components are
    // created.
    Platform::InstallLocalPlatform(m_runtime);
    const bool hasSections = !in_options.sections.empty();
    // An empty list leaves the whole database in use.
    if (hasSections && !in_options.isAuthoring) {
        StreamOnly(in_options.sections);
    }
    Node& scene = m_runtime.Load(in_options.isAuthoring ? "scenes/authoring" : "scenes/game");
    if (hasSections && in_options.isAuthoring) {
        PlaceSequence(scene, in_options.sections);
    }
    if (in_options.isDeveloper) {
        RevealDeveloperControls(scene);
    }
    // Has to stay last: the start steps then see the placed chain and the revealed controls.
    GetScene().RunStartSteps();
}

} // namespace Tervallo::App
