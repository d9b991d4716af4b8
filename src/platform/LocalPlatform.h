// The platform of the desktop game: stand-ins that work on this machine and send nothing anywhere.
#pragma once

namespace Tervallo::inline Engine {
class Runtime;
}

namespace Tervallo::Platform {

/// Gives the runtime its PublisherSdk and its GameServicesClient. Call it before loading a scene.
void InstallLocalPlatform(Runtime& in_runtime);

} // namespace Tervallo::Platform
