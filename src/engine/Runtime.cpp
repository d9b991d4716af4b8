#include "engine/Runtime.h"

#include "engine/base/Log.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/Renderer.h"

namespace Tervallo::inline Engine {

Runtime::Runtime(const Options& options, ComponentTypes types)
    : m_scene(options.seed), m_preferences(options.saveFolder, options.saveFolderCalls),
      m_network(options.isNetworkAssumedUp), m_content(options.contentFolder, std::move(types)),
      m_mixer(options.sound), m_screen{.size = options.screenSize} {
    m_scene.Provide(m_preferences);
    m_scene.Provide(m_network);
    m_scene.Provide(m_content);
    m_scene.Provide(m_mixer);
    m_scene.Provide(m_screen);
    m_scene.Provide(m_input);
    m_scene.Provide(m_physics);
    m_scene.Provide(m_renderWorld);
    m_scene.Provide(m_widgets);
}

Runtime::~Runtime() {
    // The components go first, while every system that they use is still there.
    m_scene.Shutdown();
}

Node& Runtime::Load(std::string_view sceneName) {
    return m_scene.Adopt(m_content.Build(std::string(sceneName), m_content.Document(sceneName)));
}

void Runtime::Frame(float realSeconds) {
    const int steps = m_scene.GetClock().Advance(realSeconds);
    for (const Callback<>& callback : std::exchange(m_deferred, {})) {
        RunLoggingErrors(callback);
    }
    m_scene.RunStartSteps();
    m_widgets.HandleInput(m_input);
    for (int step = 0; step < steps; ++step) {
        m_scene.RunPhysicsStepCallbacks();
        m_physics.Step();
    }
    m_physics.ShowPoses(m_scene.GetClock().StepFraction());
    m_scene.RunFrame();
    m_physics.ApplyChanges();
    m_mixer.Update(realSeconds);
    m_input.EndFrame();
}

void Runtime::Draw(Renderer& renderer) {
    if (m_widgets.HidesCameras()) {
        renderer.ClearScreen(m_screen.size);
    } else {
        renderer.DrawScreen(m_renderWorld, m_screen.size);
    }
    m_widgets.Draw(renderer);
    m_renderWorld.PrepareNextMesh();
    // Programs are made as a frame first needs them, which is mostly the first frame of each page and of the race.
    GpuProgram::ReleaseCompiler();
}

} // namespace Tervallo::inline Engine
