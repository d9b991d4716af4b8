/*
 * Registers the core systems for saving and tweening, together with the initializer that starts
 * the systems in its authored list.
 */
#include "app/Components.h"
#include "core/CoreSystemsInitializer.h"
#include "core/save/CoreSave.h"
#include "core/tween/CoreTween.h"

namespace Tervallo::App {

void AddCoreComponents(ComponentTypes& types) {
    types.Add<Core::CoreSystemsInitializer, Core::CoreSave, Core::Tween::CoreTween>();
}

} // namespace Tervallo::App
