// The running scene: it owns the nodes, calls their components, and lends them the clock, the random source and
// the services that were handed in. One scene exists at a time.
#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"

#include <list>

namespace Tervallo::inline Engine {

class Scene {
public:
    explicit Scene(std::uint64_t seed);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Throws when no scene exists.
    [[nodiscard]] static Scene& Current();

    [[nodiscard]] Clock& GetClock() { return m_clock; }
    /// The source of the game's draws. The renderer's effects have a source of their own, so that no change to the look
    /// can change a seeded game. So do pieces that come out the same every time, such as a terrain's stones and its
    /// shore (banks, bushes, ledges and boulders), which draw from a source seeded by the number of points on its
    /// surface.
    [[nodiscard]] Random& GetRandom() { return m_random; }

    /// Makes `service` reachable through Service<T>(). It must outlive the components.
    template <class T>
    void Provide(T& service) {
        m_services.emplace_back(&typeid(T), &service);
    }
    /// Throws when nothing of that type was provided.
    [[nodiscard]] void* FindService(const std::type_info& type) const;

    Node& CreateNode(std::string name, Node* parent = nullptr);
    /// Takes in a finished tree, keeping its local pose, and runs its creation steps.
    Node& Adopt(std::unique_ptr<Node> tree, Node* parent = nullptr);

    /// The first component of that class on an active node, or null. It walks the whole scene.
    template <class T>
    [[nodiscard]] T* Find() const {
        const auto matches = FindAll<T>();
        return matches.empty() ? nullptr : matches.front().Get();
    }
    template <class T>
    [[nodiscard]] std::vector<Handle<T>> FindAll(bool includeInactive = false) const {
        return m_root->GetDownwards<T>(includeInactive);
    }
    [[nodiscard]] int NodeCount() const;

    /// Asks whoever runs the frames to end the game after this one.
    void RequestQuit() { m_isQuitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return m_isQuitRequested; }

    // The phases of a frame, for the Runtime.
    void RunStartSteps();
    void RunPhysicsStepCallbacks();
    /// Frame callbacks, waiting routines, after-frame callbacks, deferred destruction.
    void RunFrame();
    void SetPaused(bool isPaused);
    /// Quit hooks, then destroy hooks, and only then is anything freed.
    void Shutdown();

private:
    friend class Component;
    friend class Node;

    struct Listed {
        Handle<Component> component;
        int order;
    };
    struct PhaseList {
        std::vector<Listed> running;
        std::vector<Listed> joining;
    };
    struct RunningRoutine {
        RoutineId id;
        Handle<Component> owner; ///< Empty once stopped.
        Routine routine;
        bool isNew = true; ///< Started in this frame, in which it has had its turn.
    };

    void List(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*callback)(float), float seconds);
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner, RoutineId only = RoutineId::None);
    static void AdvanceRoutine(RunningRoutine& running, float deltaTime);
    void RunRoutines();
    template <class Function>
    void TellEveryComponent(Function tell);
    static void RunDestroyHooks(const Node& node);
    void DestroyNow(Node& node);
    void RunDeferredDestruction();

    static Scene* s_current;

    Clock m_clock;
    Random m_random;
    std::vector<std::pair<const std::type_info*, void*>> m_services;
    std::unique_ptr<Node> m_root;
    std::array<PhaseList, Component::PHASE_COUNT> m_phases;
    std::vector<Handle<Component>> m_toStart;
    std::vector<Component*> m_switching;
    std::list<RunningRoutine> m_routines;
    unsigned m_routinesStarted = 0;
    std::vector<Handle<Node>> m_toDestroy;
    std::vector<std::unique_ptr<Node>> m_destroyed;
    bool m_isQuitRequested = false;
};

/// A service of the current scene, such as Input, Screen or Preferences.
template <class T>
[[nodiscard]] T& Service() {
    return *static_cast<T*>(Scene::Current().FindService(typeid(T)));
}

[[nodiscard]] inline Clock& GameClock() {
    return Scene::Current().GetClock();
}

[[nodiscard]] inline Random& GameRandom() {
    return Scene::Current().GetRandom();
}

} // namespace Tervallo::inline Engine
