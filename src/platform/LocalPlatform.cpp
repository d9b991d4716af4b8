/*
 * Registers the two local services under their abstract interfaces, so that
 * Service<PublisherSdk>() yields the local one without callers naming its class.
 */
#include "platform/LocalPlatform.h"

#include "engine/Runtime.h"
#include "platform/LocalGameServicesClient.h"
#include "platform/LocalPublisherSdk.h"

namespace Tervallo::Platform {

void InstallLocalPlatform(Runtime& in_runtime) {
    in_runtime.AddService<PublisherSdk, LocalPublisherSdk>(in_runtime);
    in_runtime.AddService<GameServicesClient, LocalGameServicesClient>(in_runtime);
}

} // namespace Tervallo::Platform
