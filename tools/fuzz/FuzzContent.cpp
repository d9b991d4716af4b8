// The input is a content file, which may name the shipped ones. Nothing in a file says what it describes, so it is
// tried as a node and as each kind of asset; and failing that, each of its members is.
#include "app/Components.h"
#include "course/LevelSectionsDatabase.h"
#include "engine/audio/Sound.h"
#include "engine/content/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Clip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/WidgetSystem.h"
#include "fuzz/Fuzzing.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/GameColorsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "platform/LocalPlatform.h"

namespace Tervallo::Fuzzing {
namespace {

// Run uses this count, and gives every frame the longest step that the clock has.
constexpr int FRAMES = 3;

void Use(const Asset& /*in_asset*/) {}

// TryAsset calls Use on a reference to its own type. Meshes and sounds find their own overload,
// and the other kinds, having none, land on the empty one for Asset.
void Use(const Mesh& in_mesh) {
    in_mesh.Build().OrientTriangles();
}

void Use(const Sound& in_sound) {
    // The margin above 1 leaves room for rounding. A sample that is not a number fails too, since
    // every comparison with it is false.
    Require(std::ranges::all_of(in_sound.Synthesize(), [](float in_sample) { return std::abs(in_sample) < 1.001F; }),
            "a sound stays within full scale");
}

template <class T>
bool TryAsset(const Json& in_description) {
    // Only a JsonError means that the description is not of this kind. Anything else that is
    // thrown goes through, and so becomes a finding.
    try {
        Use(*ReadContent<const T*>(Service<ContentLibrary>(), in_description));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

bool TryNode(Runtime& in_runtime, const Json& in_description) {
    std::unique_ptr<Node> tree;
    try {
        tree = Service<ContentLibrary>().Build("Input", in_description);
    } catch (const JsonError&) {
        return false;
    }
    // This stands outside the try, so a JsonError that comes from waking the tree is not taken for
    // a description of another kind.
    in_runtime.GetScene().Adopt(std::move(tree)).SetActive(true);
    return true;
}

bool TryAsAnything(Runtime& in_runtime, const Json& in_description) {
    // The first kind that can be read ends the chain, so a description is used as one kind at
    // most.
    return TryNode(in_runtime, in_description) || TryAsset<Mesh>(in_description) || TryAsset<Sound>(in_description) ||
           TryAsset<Material>(in_description) || TryAsset<Clip>(in_description) ||
           TryAsset<Game::Car::GameCarsDatabase>(in_description) ||
           TryAsset<Game::Skins::ParcelSkinsDatabase>(in_description) ||
           TryAsset<Game::Skins::GameColorsDatabase>(in_description) ||
           TryAsset<Game::Databases::LevelSectionsDatabase>(in_description);
}

void Run(Runtime& in_runtime) {
    for (int frame = 0; frame < FRAMES; ++frame) {
        in_runtime.Frame(Clock::LONGEST_FRAME);
    }
    // The answer is dropped: the call is made for the work that it does on whatever the input put
    // in the scene.
    std::ignore = Service<WidgetSystem>().ReachableControls();
    for (const MeshRenderer* renderer : Service<RenderWorld>().Meshes()) {
        if (const Mesh* mesh = renderer->GetMesh()) {
            std::ignore = mesh->Bounds();
        }
    }
}

} // namespace

void TryInput(std::string_view in_text) {
    Json document;
    try {
        // Parsing comes before the runtime is built, so text that is not JSON costs little.
        document = Json::Parse(in_text).AsObject();
    } catch (const JsonError&) {
        return;
    }
    Runtime runtime(FreshOptions(), App::AllComponents());
    Platform::InstallLocalPlatform(runtime);
    if (!TryAsAnything(runtime, document)) {
        // The results are ignored on purpose: one member that reads does not keep the rest from
        // being tried, and their nodes gather in the same scene.
        for (const Json::Member& member : document.AsObject()) {
            TryAsAnything(runtime, member.value);
        }
    }
    Run(runtime);
}

} // namespace Tervallo::Fuzzing
