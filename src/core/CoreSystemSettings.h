// Base for the settings record of a core system.
#pragma once

namespace Tervallo::Core::Systems {

struct CoreSystemSettings {
    bool IsVerbose = false;

protected:
    ~CoreSystemSettings() = default;
};

} // namespace Tervallo::Core::Systems
