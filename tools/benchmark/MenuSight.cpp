/*
 * Decides whether the main menu can be seen and used, from the live scene and not from pixels. The
 * page must be displayed, each label of the title must fit on the screen, the car's tracking point
 * must fall inside a camera's view, and the play control must be reachable. A missing widget,
 * canvas or car counts as not in sight.
 */
#include "benchmark/MenuSight.h"

#include "core/ui/UISystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetSystem.h"
#include "screens/menu/UIMainMenuTitle.h"
#include "vehicle/GameCarController.h"

#include <algorithm>

namespace Tervallo::Benchmark {
namespace {

/// The outermost, which places the canvases inside it on the screen.
const Canvas* RootCanvasAbove(const Node& in_node) {
    // Each canvas found higher up replaces the last, so the topmost one remains, or null when
    // there is none.
    const Canvas* root = nullptr;
    for (const Node* node = &in_node; node; node = node->Parent()) {
        if (const auto* canvas = node->Get<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

/// The label's box, as the widgets' survey reckons it, lies wholly on the screen.
bool IsWhollyOnScreen(const Label& in_label, Rect in_screen) {
    const Node& node = in_label.GetNode();
    const auto* rect = node.Get<RectTransform>();
    const Canvas* canvas = RootCanvasAbove(node);
    if (!rect || !canvas || in_label.PlainText().empty()) {
        return false;
    }
    const Rect local = rect->LocalRect();
    const Mat4& toWorld = node.WorldMatrix();
    const Vec2 center = node.ToWorld({local.Center(), 0});
    // Half the size of the upright box around the label, whatever its turn or scale. A label of
    // 100 by 20 reaches (50, 10) unturned, and (10, 50) after a quarter turn.
    const Vec2 reach = (glm::abs(Vec2(toWorld[0])) * local.size.x + glm::abs(Vec2(toWorld[1])) * local.size.y) / 2.0F;
    return in_screen.Contains(canvas->WorldToScreen(center - reach)) &&
           in_screen.Contains(canvas->WorldToScreen(center + reach));
}

bool IsTitleInSight(Rect in_screen) {
    // The widget sits on the best score, beside the words that it colours.
    const auto* title = Scene::Current().Find<Game::UI::UIMainMenuTitle>();
    if (!title || !title->GetNode().Parent()) {
        return false;
    }
    const auto labels = title->GetNode().Parent()->GetDownwards<Label>();
    // all_of is true for an empty list, so a title without labels has to be ruled out first.
    return !labels.empty() && std::ranges::all_of(labels, [&](const Handle<Label>& in_label) {
        return IsWhollyOnScreen(*in_label, in_screen);
    });
}

bool IsCarInView(Vec2 in_screenSize) {
    const auto* car = Scene::Current().Find<Game::Car::GameCarController>();
    if (!car) {
        return false;
    }
    const Node& point = car->TrackPositionPoint();
    return std::ranges::any_of(Service<RenderWorld>().Cameras(), [&](const Camera* in_camera) {
        // A point is inside the view when x, y and z all lie between -w and w. With w = 4, (3, -2,
        // 1) is in; with w = 2 it is out. A point behind the camera has a negative w in a
        // perspective view and fails without any division.
        const Vec4 clip = in_camera->ViewProjection(in_screenSize.x / in_screenSize.y) * Vec4(point.Position(), 1);
        return in_camera->IsOnScreen() && in_camera->GetNode().Layer() == point.Layer() &&
               std::max({std::abs(clip.x), std::abs(clip.y), std::abs(clip.z)}) <= clip.w;
    });
}

} // namespace

bool IsMenuInSight() {
    // At least 1 each way, so that the aspect ratio never divides by zero.
    const Vec2 size = glm::max(Service<Screen>().size, 1);
    const auto pages = Core::UI::UISystem::DisplayedPages();
    return std::ranges::find(pages, Core::UI::EnumUIPageName::MainMenu) != pages.end() &&
           IsTitleInSight({Vec2(0), size}) && IsCarInView(size) &&
           Service<WidgetSystem>().ReachableControls().contains("play");
}

} // namespace Tervallo::Benchmark
