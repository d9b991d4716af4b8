#include "engine/scene/Routine.h"

namespace Tervallo::inline Engine {

Routine::~Routine() {
    if (m_coroutine) {
        m_coroutine.destroy();
    }
}

bool Routine::Advance(float deltaTime) {
    promise_type& promise = m_coroutine.promise();
    promise.secondsToWait -= deltaTime;
    if (promise.secondsToWait > 0) {
        return true;
    }
    // An awaited routine starts, and its caller goes on after it, without losing a frame.
    while (!promise.awaited || !promise.awaited->Advance(deltaTime)) {
        promise.awaited.reset();
        m_coroutine.resume();
        if (!promise.awaited) {
            return !m_coroutine.done();
        }
    }
    return true;
}

} // namespace Tervallo::inline Engine
