/*
 * Registers the engine's widgets in three groups: the canvas and layout types, the types that
 * draw, and the controls that the player operates.
 */
#include "app/Components.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ControlName.h"
#include "engine/widgets/GraphicEffect.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Shadow.h"

namespace Tervallo::App {

void AddWidgetComponents(ComponentTypes& types) {
    // Raycaster here and EffectTweener below have no include under their own names; they arrive
    // through the other widget headers.
    types.Add<Canvas, CanvasGroup, Raycaster, RectTransform, GridLayout>();
    types.Add<Image, Label, SceneView, Shadow, GraphicEffect, EffectTweener>();
    types.Add<Button, ControlName, InputField, ScrollView>();
}

} // namespace Tervallo::App
