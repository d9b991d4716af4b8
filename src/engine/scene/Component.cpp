/*
 * Turns a component's flags into its callbacks. Create and Destroy take effect once, while
 * RefreshLiveness compares the flags with the state last reported and calls OnEnable or OnDisable
 * on a change. Routines are handed to the current Scene.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Tervallo::inline Engine {

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    RefreshLiveness();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Scene::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    if (routine != RoutineId::None) {
        Scene::Current().StopRoutines(*this, routine);
    }
}

void Component::StopAllRoutines() {
    Scene::Current().StopRoutines(*this);
}

void Component::Create() {
    if (!m_isCreated && !m_isDestroyed) {
        m_isCreated = true;
        // Keeps a SetEnabled call inside OnCreate from bringing OnEnable forward; Node calls
        // RefreshLiveness once Create has returned.
        m_isBeingCreated = true;
        RunLoggingErrors([this] { OnCreate(); });
        m_isBeingCreated = false;
    }
}

void Component::RefreshLiveness() {
    const bool isLive = m_isCreated && !m_isBeingCreated && !m_isDestroyed && m_isEnabled && m_node->IsActive();
    if (isLive == m_isLive) {
        return;
    }
    m_isLive = isLive;
    if (isLive) {
        Scene::Current().List(*this);
    }
    RunLoggingErrors([&] { isLive ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    if (std::exchange(m_isDestroyed, true) || !m_isCreated) {
        return;
    }
    // With m_isDestroyed already set, a live component gets OnDisable here, before OnDestroy.
    RefreshLiveness();
    RunLoggingErrors([this] { OnDestroy(); });
    StopAllRoutines();
}

} // namespace Tervallo::inline Engine
