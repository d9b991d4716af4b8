/*
 * Finds the button's widgets when it is created, connects the click and puts it in the deselected
 * state before Init runs.
 */
#include "core/ui/UIButtonBase.h"

#include "engine/scene/Node.h"

namespace Tervallo::Core::UI {

void UIButtonBase::OnCreate() {
    m_rectTransform = &GetNode().Require<Engine::RectTransform>();
    m_button = &GetNode().Require<Engine::Button>();
    m_button->clicked.Connect(this, &UIButtonBase::OnClick);
    m_isSelected = false;
    Deselect();
    Init();
}

} // namespace Tervallo::Core::UI
