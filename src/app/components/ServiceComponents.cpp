/*
 * Registers the systems for ads, game services and remote configuration, the last from a namespace
 * outside Core.
 */
#include "app/Components.h"
#include "services/CoreAds.h"
#include "services/CoreGameServices.h"
#include "services/CoreRemoteConfiguration.h"

namespace Tervallo::App {

void AddServiceComponents(ComponentTypes& types) {
    types.Add<Core::CoreAds, Core::CoreGameServices, RemoteConfiguration::CoreRemoteConfiguration>();
}

} // namespace Tervallo::App
