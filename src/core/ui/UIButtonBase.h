// Base of a button with click logic of its own. It sits beside a Button and a RectTransform.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"

namespace Tervallo::Core::UI {

class UIButtonBase : public Component {
public:
    [[nodiscard]] Engine::RectTransform& RectTransform() const { return *m_rectTransform; }
    void SetRectTransform(Engine::RectTransform& in_rectTransform) { m_rectTransform = &in_rectTransform; }
    [[nodiscard]] Engine::Button& Button() const { return *m_button; }
    void SetButton(Engine::Button& in_button) { m_button = &in_button; }
    [[nodiscard]] bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool in_isSelected) { m_isSelected = in_isSelected; }

    /// Runs once, at creation.
    virtual void Init() = 0;
    virtual void OnClick() = 0;
    virtual void Select() { m_isSelected = true; }
    virtual void Deselect() { m_isSelected = false; }

protected:
    void OnCreate() override;

private:
    Handle<Engine::RectTransform> m_rectTransform;
    Handle<Engine::Button> m_button;
    bool m_isSelected = false;
};

} // namespace Tervallo::Core::UI
