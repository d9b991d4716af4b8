/*
 * Walks components through their life: a new tree is hooked under the root, List queues its
 * components for a start step and for the phases they have callbacks in, and RunFrame works
 * through those queues. Callbacks may create, stop or destroy things in the middle of a walk, so
 * new entries wait in a second list or are reached by index, and stopped ones are only marked.
 * Destroying a node runs its hooks and detaches it, but m_destroyed keeps its memory until the
 * deferred pass or Shutdown ends.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace Tervallo::inline Engine {
namespace {

// Leaves out the node itself: a root with one child that has two children of its own gives 1 + 2 =
// 3.
int CountBelow(const Node& node) {
    int count = 0;
    for (const auto& child : node.Children()) {
        count += 1 + CountBelow(*child);
    }
    return count;
}

} // namespace

Scene* Scene::s_current = nullptr;

Scene::Scene(std::uint64_t seed) : m_random(seed), m_root(std::make_unique<Node>("Scene")) {
    // Throwing here leaves s_current alone, and as the destructor of a half-built object does not
    // run, the running scene stays reachable.
    if (s_current) {
        throw std::logic_error("a game is running already");
    }
    s_current = this;
    m_root->m_isSceneRoot = true;
    m_root->m_isActive = true;
}

Scene::~Scene() {
    Shutdown();
    // Cleared after Shutdown, whose quit and destroy hooks may still call Current().
    s_current = nullptr;
}

Scene& Scene::Current() {
    if (!s_current) {
        throw std::logic_error("no game is running");
    }
    return *s_current;
}

void* Scene::FindService(const std::type_info& type) const {
    // The game is one executable, so a type has one address; comparing names would be too slow for every frame.
    for (const auto& [providedType, service] : m_services) {
        if (providedType == &type) {
            return service;
        }
    }
    throw std::logic_error("this game has no " + TypeName(type));
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    return Adopt(std::make_unique<Node>(std::move(name)), parent);
}

Node& Scene::Adopt(std::unique_ptr<Node> tree, Node* parent) {
    // Attached before anything is notified, so that code set off by the three calls below finds
    // the tree in its place.
    Node& node = (parent ? *parent : *m_root).Attach(std::move(tree));
    node.NotifyMoved();
    node.NotifyParentChanged();
    node.RefreshActivity();
    return node;
}

int Scene::NodeCount() const {
    return CountBelow(*m_root);
}

void Scene::List(Component& component) {
    const Listed listed{&component, component.ExecutionOrder()};
    if (!component.m_isStarted) {
        // A component listed twice before its start is queued twice; m_isStarted lets only the
        // first entry call OnStart.
        m_toStart.emplace_back(&component);
    }
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        // The flag is set only where there is a callback, and keeps a component that is switched
        // off and on again from being called twice per phase. RunPhase clears it when it drops the
        // entry.
        if (component.m_hasCallback[phase] && !std::exchange(component.m_isListed[phase], true)) {
            m_phases[phase].joining.push_back(listed);
        }
    }
}

void Scene::RunStartSteps() {
    // By index: a start step may bring more components to life, and they start in this same pass.
    for (std::size_t i = 0; i < m_toStart.size(); ++i) {
        Component* component = m_toStart[i].Get();
        // An entry that is not live is dropped unstarted, and the next List queues it again. The
        // flag is set before the call, so a failing OnStart is not repeated.
        if (component && component->m_isLive && !std::exchange(component->m_isStarted, true)) {
            RunLoggingErrors([component] { component->OnStart(); });
        }
    }
    m_toStart.clear();
}

void Scene::RunPhysicsStepCallbacks() {
    RunPhase(Component::PHYSICS_STEP, &Component::OnPhysicsStep, Clock::STEP);
}

void Scene::RunFrame() {
    RunPhase(Component::FRAME, &Component::OnFrame, m_clock.Delta());
    RunRoutines();
    RunPhase(Component::AFTER_FRAME, &Component::OnAfterFrame, m_clock.Delta());
    RunDeferredDestruction();
    for (RunningRoutine& running : m_routines) {
        running.isNew = false;
    }
}

void Scene::RunPhase(Component::Phase phase, void (Component::*callback)(float), float seconds) {
    // Before each phase, so OnStart precedes the first callback: a component made in OnFrame is
    // started in time for OnAfterFrame of the same frame.
    RunStartSteps();
    auto& [running, joining] = m_phases[phase];
    for (const Listed& listed : joining) {
        // upper_bound places a newcomer behind its equals: order 5 joining 0, 5, 9 goes between 5
        // and 9.
        running.insert(std::ranges::upper_bound(running, listed.order, {}, &Listed::order), listed);
    }
    joining.clear();

    // Components that come to life from here on wait in `joining`, so the list holds still while it is walked.
    auto kept = running.begin();
    for (const Listed& listed : running) {
        Component* component = listed.component.Get();
        if (!component) {
            continue;
        }
        if (component->m_isLive && component->m_isStarted) {
            RunLoggingErrors([&] { (component->*callback)(seconds); });
        }
        // Looked at after the callback, which may have switched the component off. Entries to keep
        // are moved forward over the dropped ones, and a live component that has not started yet
        // stays without being called.
        component->m_isListed[phase] = component->m_isLive && component->m_hasCallback[phase];
        if (component->m_isListed[phase]) {
            *kept++ = listed;
        }
    }
    running.erase(kept, running.end());
}

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    if (!owner.GetNode().IsActive()) {
        Log::Error("\"{}\" is switched off and cannot start a routine", owner.GetNode().Name());
        return RoutineId::None;
    }
    RunningRoutine& running =
        m_routines.emplace_back(RunningRoutine{RoutineId{++m_routinesStarted}, &owner, std::move(routine)});
    // The first stretch runs before the caller has the id. It may start further routines;
    // m_routines is a std::list, so `running` stays valid as it grows.
    AdvanceRoutine(running, 0);
    return running.id;
}

void Scene::StopRoutines(const Component& owner, RoutineId only) {
    // Only marked here: the routine may be the very one that is running.
    for (RunningRoutine& running : m_routines) {
        if (running.owner.Get() == &owner && (only == RoutineId::None || only == running.id)) {
            running.owner = nullptr;
        }
    }
}

void Scene::AdvanceRoutine(RunningRoutine& running, float deltaTime) {
    bool goesOn = false;
    RunLoggingErrors([&] { goesOn = running.routine.Advance(deltaTime); });
    // If Advance throws, goesOn is never assigned, so a failed routine ends like a finished one.
    if (!goesOn) {
        running.owner = nullptr;
    }
}

void Scene::RunRoutines() {
    for (RunningRoutine& running : m_routines) {
        if (running.owner && !running.isNew) {
            AdvanceRoutine(running, m_clock.Delta());
        }
    }
    // Erased only after the walk, since a routine cannot be freed while it is running.
    m_routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
}

template <class Function>
void Scene::TellEveryComponent(Function tell) {
    for (Component* component : m_root->CollectComponents(true)) {
        // Checked as each turn comes, because an earlier hook may have destroyed a component that
        // was already collected.
        if (component->m_isCreated && !component->m_isDestroyed) {
            RunLoggingErrors([&] { tell(*component); });
        }
    }
}

void Scene::SetPaused(bool isPaused) {
    TellEveryComponent([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Scene::RunDestroyHooks(const Node& node) {
    // Backwards, so that what is authored first, such as the core systems, is there to the last.
    const std::vector<Component*> components = node.CollectComponents(true);
    std::for_each(components.rbegin(), components.rend(), [](Component* component) { component->Destroy(); });
}

void Scene::DestroyNow(Node& node) {
    // A node condemned twice, or again by its own destroy hook, goes through this once.
    if (std::exchange(node.m_isDestroyed, true)) {
        return;
    }
    RunDestroyHooks(node);
    node.RetireAll();
    m_destroyed.push_back(node.Detach());
}

void Scene::RunDeferredDestruction() {
    // By index: a destroy hook may condemn more nodes.
    for (std::size_t i = 0; i < m_toDestroy.size(); ++i) {
        if (Node* node = m_toDestroy[i].Get()) {
            DestroyNow(*node);
        }
    }
    m_toDestroy.clear();
    // Freed after the last hook, as a node later in the queue may lie inside one already detached.
    m_destroyed.clear();
}

void Scene::Shutdown() {
    TellEveryComponent([](Component& component) { component.OnQuit(); });
    RunDestroyHooks(*m_root);
    m_root->RetireAll();
    // Unfinished routines go while the components they may refer to still exist.
    m_routines.clear();
    m_destroyed.clear();
    m_root->m_children.clear();
}

} // namespace Tervallo::inline Engine
