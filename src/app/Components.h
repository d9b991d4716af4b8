// Every component class that content may name, layer by layer.
#pragma once

#include "engine/content/ComponentTypes.h"

namespace Tervallo::App {

// Builds a new table on each call. Application passes it to the constructor of its Runtime.
[[nodiscard]] ComponentTypes AllComponents();

// Each of these adds one layer's types to the table it is given, and has a source file of its own
// under components. A new one must also be called from AllComponents.
void AddPhysicsComponents(ComponentTypes& types);
void AddRenderComponents(ComponentTypes& types);
void AddWidgetComponents(ComponentTypes& types);
void AddAudioComponents(ComponentTypes& types);
void AddPlatformComponents(ComponentTypes& types);
void AddCoreComponents(ComponentTypes& types);
void AddUIComponents(ComponentTypes& types);
void AddServiceComponents(ComponentTypes& types);
void AddGameComponents(ComponentTypes& types);
void AddCourseComponents(ComponentTypes& types);
void AddVehicleComponents(ComponentTypes& types);
void AddModeComponents(ComponentTypes& types);
void AddScreenComponents(ComponentTypes& types);
void AddStoreComponents(ComponentTypes& types);

} // namespace Tervallo::App
