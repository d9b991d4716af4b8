/*
 * Sets the node's local scale outright on press and release, with no tween, and only while the
 * Button is interactable. OnCreate has to find the Button before a pointer event arrives, since
 * both handlers ask it first.
 */
#include "core/ui/UIButtonScaleOnClick.h"

#include "engine/content/Settings.h"

using namespace Tervallo;

void UIButtonScaleOnClick::Declare(Settings& in_settings) {
    in_settings.OptionalUniform("normalScale", m_normalScale);
    in_settings.OptionalUniform("pressedScale", m_pressedScale);
}

void UIButtonScaleOnClick::OnPointerDown(const PointerEvent& /*in_event*/) {
    ScaleIfInteractable(m_pressedScale);
}

void UIButtonScaleOnClick::OnPointerUp(const PointerEvent& /*in_event*/) {
    ScaleIfInteractable(m_normalScale);
}

void UIButtonScaleOnClick::OnCreate() {
    m_button = &GetNode().Require<Button>();
}

void UIButtonScaleOnClick::OnStart() {
    GetNode().SetLocalScale(m_normalScale);
}

void UIButtonScaleOnClick::ScaleIfInteractable(Vec3 in_scale) const {
    if (m_button->IsInteractable()) {
        GetNode().SetLocalScale(in_scale);
    }
}
