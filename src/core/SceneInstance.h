// For singletons that find their component in the scene on first use.
#pragma once

#include "engine/scene/Scene.h"

namespace Tervallo::Core {

/// Fills an empty slot with the scene's first active T, if there is one, and returns the slot.
template <class T>
const Handle<T>& FindInstance(Handle<T>& in_slot) {
    if (!in_slot) {
        in_slot = Scene::Current().Find<T>();
    }
    return in_slot;
}

} // namespace Tervallo::Core
