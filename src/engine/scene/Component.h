// A behaviour on a node. Its life:
//
//   Declare, OnLoaded   when it is built from content; also for a template's prototype, which goes no further
//   OnCreate            once, when its node first becomes active; enabled or not
//   OnEnable/OnDisable  whenever it begins or ceases to be both enabled and on an active node
//   OnStart             once, before its first frame callback
//   OnDestroy           if it was created
//
// Nothing here should touch the scene before OnCreate. An error thrown from a callback is logged; the frame goes on.
#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Routine.h"

#include <array>

namespace Tervallo::inline Engine {

class Node;
class Settings;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    [[nodiscard]] Node& GetNode() const { return *m_node; }

    [[nodiscard]] bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Created, enabled and on an active node: between OnEnable and OnDisable.
    [[nodiscard]] bool IsLive() const { return m_isLive; }

    /// Runs the routine up to its first wait. It ends early when the node is switched off or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();

    /// Names the settings that content may give, and the actions that buttons may bind to.
    virtual void Declare(Settings& /*settings*/) {}

protected:
    /// Lower orders are created first and run first within a frame.
    [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

    /// Every setting of the file has been read. An error thrown here is reported as a fault of the content.
    virtual void OnLoaded() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// These reach every created component, live or not.
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    /// These reach every component of the node and of the nodes below it, created or not.
    virtual void OnMoved() {}
    virtual void OnParentChanged() {}

private:
    friend class Node;
    friend class Scene;
    friend class TreeBuilder;

    enum Phase { PHYSICS_STEP, FRAME, AFTER_FRAME, PHASE_COUNT };

    // Called while live, with scaled seconds. These defaults take the component off the phase's list, so that one
    // which does not override a callback costs nothing from then on.
    virtual void OnPhysicsStep(float /*step*/) { m_hasCallback[PHYSICS_STEP] = false; }
    virtual void OnFrame(float /*deltaTime*/) { m_hasCallback[FRAME] = false; }
    virtual void OnAfterFrame(float /*deltaTime*/) { m_hasCallback[AFTER_FRAME] = false; }

    void Create();
    void RefreshLiveness();
    void Destroy();

    Node* m_node = nullptr;
    std::array<bool, PHASE_COUNT> m_hasCallback{true, true, true};
    std::array<bool, PHASE_COUNT> m_isListed{};
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isBeingCreated = false;
    bool m_isLive = false;
    bool m_isStarted = false;
    bool m_isDestroyed = false;
};

} // namespace Tervallo::inline Engine
