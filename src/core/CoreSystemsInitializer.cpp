/*
 * Reads the list of core systems from content and initializes them one after another.
 */
#include "core/CoreSystemsInitializer.h"

#include "engine/content/Settings.h"

namespace Tervallo::Core {

void CoreSystemsInitializer::Declare(Settings& in_settings) {
    // Content may leave the list out; it then stays empty and nothing is started.
    in_settings.Optional("coreSystems", m_coreSystems);
}

void CoreSystemsInitializer::InitializeCoreSystems() {
    // List order is start order, so a system that relies on another must come after it.
    for (const Handle<AbstractCoreSystem>& system : m_coreSystems) {
        system->Initialize();
    }
}

} // namespace Tervallo::Core
