// One running game: the scene, and the systems that its components use. It needs no window, so tests and the driver
// run the very same frames as the player does.
#pragma once

#include "engine/audio/Mixer.h"
#include "engine/base/Callback.h"
#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/net/Network.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/WidgetSystem.h"

namespace Tervallo::inline Engine {

class Renderer;

class Runtime {
public:
    struct Options {
        std::string contentFolder;
        std::string saveFolder;
        /// What the save folder is used through. Tests make its calls fail.
        Files::SystemCalls saveFolderCalls = Files::SystemCalls::Real();
        std::uint64_t seed = 1;
        Vec2i screenSize{540, 960};
        SoundOutput sound = SoundOutput::Silent;
        /// Counts the network as reachable without asking the operating system.
        bool isNetworkAssumedUp = false;
    };

    /// Components reach each system below through Service<T>(). Throws when another game has the save folder.
    Runtime(const Options& options, ComponentTypes types);
    /// The normal quit.
    ~Runtime();

    /// Makes a system of a higher layer and provides it as its `Interface`. It outlives the components.
    template <class Interface, std::derived_from<Interface> System, class... Args>
    void AddService(Args&&... args) {
        const auto system = std::make_shared<System>(std::forward<Args>(args)...);
        m_addedServices.push_back(system);
        m_scene.Provide<Interface>(*system);
    }

    /// Runs the callback at the beginning of the next frame. For services, which have no frame callback.
    void Defer(Callback<> callback) { m_deferred.push_back(std::move(callback)); }

    /// Adds the scene file of that name. Throws JsonError on faulty content, before any of it has been created.
    Node& Load(std::string_view sceneName);

    /// Input, physics steps, frame callbacks, waiting routines, after-frame callbacks, deferred destruction.
    void Frame(float realSeconds);
    /// Draws the present state at the size of the Screen. It changes nothing in the game.
    void Draw(Renderer& renderer);

    [[nodiscard]] Scene& GetScene() { return m_scene; }

private:
    Scene m_scene;
    Preferences m_preferences;
    Network m_network;
    ContentLibrary m_content;
    Mixer m_mixer;
    Screen m_screen;
    Input m_input;
    PhysicsWorld m_physics;
    RenderWorld m_renderWorld;
    WidgetSystem m_widgets;
    std::vector<std::shared_ptr<void>> m_addedServices;
    std::vector<Callback<>> m_deferred;
};

} // namespace Tervallo::inline Engine
