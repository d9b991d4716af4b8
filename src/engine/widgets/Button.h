// Reports clicks on the pointer targets on its node and below.
//
// Settings: interactable, onClick (an Action).
#pragma once

#include "engine/base/Callback.h"
#include "engine/content/Action.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerListener.h"

namespace Tervallo::inline Engine {

class Button final : public Component, public PointerListener {
public:
    void Declare(Settings& settings) override;

    [[nodiscard]] bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable) { m_isInteractable = isInteractable; }
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> clicked;

private:
    bool m_isInteractable = true;
    Action m_onClick;
};

} // namespace Tervallo::inline Engine
