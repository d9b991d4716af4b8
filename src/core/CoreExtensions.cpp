/*
 * Defines the shared helpers that change a graphic or node in place and return the same object, so
 * that calls can be chained.
 */
#include "core/CoreExtensions.h"

#include "engine/widgets/Graphic.h"

namespace Tervallo::Core::inline CoreExtensions {

Graphic& SetAlpha(Graphic& graphic, float a) {
    // Color is replaced as a whole, so the current one is read first to keep its other channels.
    graphic.SetColor(graphic.GetColor().WithAlpha(a));
    return graphic;
}

Node& ResetLocal(Node& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat());
    transform.SetLocalScale(Vec3(1));
    return transform;
}

} // namespace Tervallo::Core::inline CoreExtensions
