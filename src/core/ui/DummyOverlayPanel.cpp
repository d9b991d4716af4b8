/*
 * Builds a black, stretched image on a canvas of its own and fades its alpha. Create must hand
 * over the canvas before Init, which hangs the image on the canvas's node.
 */
#include "core/ui/DummyOverlayPanel.h"

#include "core/tween/TweenCases.h"
#include "core/tween/TweenExtensions.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/RectTransform.h"

namespace Tervallo::Core::UI {
namespace {

constexpr int SORTING_ORDER = 999;

Node& CreateStretchedChild(std::string in_name, Node& in_parent) {
    Node& node = Scene::Current().CreateNode(std::move(in_name), &in_parent);
    node.Add<RectTransform>().SetAnchors(Vec2(0), Vec2(1));
    return node;
}

} // namespace

DummyOverlayPanel& DummyOverlayPanel::Create(Node& in_uiRoot) {
    Node& node = CreateStretchedChild("[TEMP OVERLAY]", in_uiRoot);
    node.SetLayer("UI");
    auto& canvas = node.Add<Canvas>();
    canvas.SetSortingOrder(SORTING_ORDER);
    node.Add<Raycaster>();
    auto& panel = node.Add<DummyOverlayPanel>();
    panel.SetCanvas(canvas);
    return panel;
}

void DummyOverlayPanel::Init() {
    // A second Init keeps the image and just makes it transparent again.
    if (!m_image) {
        m_image = &CreateStretchedChild("Overlay Image", m_canvas->GetNode()).Add<Image>();
    }
    m_image->SetColor(BLACK.WithAlpha(0));
    m_image->SetPointerTarget(true);
}

void DummyOverlayPanel::Clear() {
    KillActive(m_fadeTweenCase);
    // The panel is a component of this same node, so it goes too, and nothing may use its members
    // afterwards.
    m_canvas->GetNode().DestroyNow();
}

void DummyOverlayPanel::FadeTo(float alpha, float duration, const SimpleCallback& onCompleted) {
    // Two fades must not pull at one alpha. The new one starts from the alpha reached so far: a
    // Hide that interrupts a Show at 0.4 fades from 0.4 to 0.
    KillActive(m_fadeTweenCase);
    m_fadeTweenCase = Tween::DOFade(*m_image, alpha, duration, 0, true).OnComplete(onCompleted);
}

} // namespace Tervallo::Core::UI
