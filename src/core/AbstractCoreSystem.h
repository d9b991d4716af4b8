// A system that the rest of the game relies on from its first frame. CoreSystemsInitializer starts it.
#pragma once

#include "engine/scene/Component.h"

namespace Tervallo::Core {

class AbstractCoreSystem : public Component {
public:
    /// Runs before any gameplay component is created, and possibly before this one's own OnCreate.
    virtual void Initialize() = 0;
};

} // namespace Tervallo::Core
