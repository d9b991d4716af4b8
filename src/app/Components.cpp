/*
 * Builds the table of component types that Application hands to its Runtime, by passing one
 * ComponentTypes through the Add function of each layer.
 */
#include "app/Components.h"

namespace Tervallo::App {

ComponentTypes AllComponents() {
    ComponentTypes types;
    AddPhysicsComponents(types);
    AddRenderComponents(types);
    AddWidgetComponents(types);
    AddAudioComponents(types);
    AddPlatformComponents(types);
    AddCoreComponents(types);
    AddUIComponents(types);
    AddServiceComponents(types);
    AddGameComponents(types);
    AddCourseComponents(types);
    AddVehicleComponents(types);
    AddModeComponents(types);
    AddScreenComponents(types);
    AddStoreComponents(types);
    // A layer that is not called above still compiles, but its types are absent from this table.
    return types;
}

} // namespace Tervallo::App
