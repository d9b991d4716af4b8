// A setting that names an action of some component, "Path/To/Node:ActionName", to be run later.
#pragma once

#include "engine/base/Callback.h"

namespace Tervallo::inline Engine {

class Action {
public:
    /// Does nothing when no action was named.
    void operator()() const {
        if (m_target) {
            (*m_target)();
        }
    }

private:
    friend class TreeBuilder;

    // Shared, because the target is filled in only after the whole file has been read.
    std::shared_ptr<Callback<>> m_target;
};

} // namespace Tervallo::inline Engine
