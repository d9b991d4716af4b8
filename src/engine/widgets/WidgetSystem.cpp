/*
 * Connects the screen canvases with input, drawing and the survey. Every question about the screen
 * goes through GatherScreen, which fits the canvases and refills one shared list, so the answer
 * matches the scene at that moment. Pointer events go to the router, which calls back into HitAt,
 * while keys and text go to the input field on the selected node.
 */
#include "engine/widgets/WidgetSystem.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/SceneView.h"
#include "engine/widgets/WidgetPainter.h"
#include "engine/widgets/WidgetSurvey.h"

namespace Tervallo::inline Engine {
namespace {

InputField* LiveFieldOn(const Handle<Node>& node) {
    InputField* field = node ? node->Get<InputField>() : nullptr;
    return field && field->IsLive() ? field : nullptr;
}

} // namespace

// The router keeps no list of its own: each time it asks what lies under a point, the widgets are
// gathered again, so it notices changes made by an earlier event.
WidgetSystem::WidgetSystem() : m_pointer([this](Vec2 point) { return HitAt(point); }) {}

// Defined here because the header only declares WidgetPainter, and the unique_ptr needs the whole
// type to delete it.
WidgetSystem::~WidgetSystem() = default;

std::map<std::string, Vec2i> WidgetSystem::ReachableControls() {
    return WidgetSurvey::ReachableControls(GatherScreen());
}

std::vector<std::string> WidgetSystem::VisibleLabels() {
    return WidgetSurvey::VisibleLabels(Service<RenderWorld>(), GatherScreen());
}

Node* WidgetSystem::Selection() const {
    return m_selection.Get();
}

void WidgetSystem::Select(Node* node) {
    // The old field loses the focus before the new one gains it. In this order, selecting the same
    // node again leaves it focused.
    for (const auto& [selected, isFocused] : {std::pair(Selection(), false), std::pair(node, true)}) {
        if (InputField* field = selected ? selected->Get<InputField>() : nullptr) {
            field->SetFocused(isFocused);
        }
    }
    m_selection = node;
}

void WidgetSystem::HandleInput(const Input& input) {
    FitCanvases();
    for (const InputEvent& event : input.Events()) {
        switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            // The selection changes before the router handles the press, so whatever the press
            // sets off finds the new one in place.
            Select(PointerRouter::ListeningNode(HitAt(event.position)));
            m_pointer.Press(event.position);
            break;
        case InputEvent::Kind::PointerMove:
            m_pointer.Move(event.position);
            break;
        case InputEvent::Kind::PointerUp:
            m_pointer.Release(event.position);
            break;
        case InputEvent::Kind::Wheel:
            m_pointer.TurnWheel(event.position, event.notches);
            break;
        case InputEvent::Kind::Key:
        case InputEvent::Kind::Text:
            // Looked up for each event, since a press earlier in the same batch may have moved the
            // selection, or the field may no longer be live.
            if (InputField* field = LiveFieldOn(m_selection)) {
                field->Edit(event);
            }
            break;
        }
    }
}

bool WidgetSystem::HidesCameras() {
    // The centres of two opposite corner pixels: on a screen of 800 by 600, (0.5, 0.5) and (799.5,
    // 599.5). Points on the very border could miss a view that fits exactly.
    const Vec2 lowest(0.5F);
    const Vec2 highest = Vec2(Service<Screen>().size) - lowest;
    return std::ranges::any_of(GatherScreen().Widgets(), [&](const Widget& widget) {
        const auto* view = dynamic_cast<const SceneView*>(widget.graphic);
        return view && view->IsSolid() && widget.ShownOpacity() == 1 && widget.Covers(lowest) && widget.Covers(highest);
    });
}

void WidgetSystem::Draw(Renderer& renderer) {
    Painter().PaintScreen(renderer, GatherScreen(), m_screenCanvases);
}

void WidgetSystem::LayOutGrids() const {
    for (const Canvas* canvas : m_screenCanvases) {
        for (const Handle<GridLayout>& grid : canvas->GetNode().GetDownwards<GridLayout>(true)) {
            grid->LayOut();
        }
    }
}

WidgetPainter& WidgetSystem::Painter() {
    if (!m_painter) {
        m_painter = std::make_unique<WidgetPainter>();
    }
    return *m_painter;
}

void WidgetSystem::FitCanvases() const {
    for (Canvas* canvas : m_screenCanvases) {
        canvas->FitToScreen();
    }
}

const WidgetList& WidgetSystem::GatherScreen() {
    // The window can be resized while the game is paused and no frame runs.
    FitCanvases();
    // Overwrites the list that earlier callers were given, so no reference to a widget may be kept
    // across a call.
    m_widgets.GatherScreen(m_screenCanvases);
    return m_widgets;
}

Node* WidgetSystem::HitAt(Vec2 point) {
    const Widget* hit = GatherScreen().HitAt(point);
    // Hands out the node rather than the widget, as the widget is lost at the next gathering.
    return hit ? &hit->rect->GetNode() : nullptr;
}

} // namespace Tervallo::inline Engine
