// Reports presses and releases on the pointer targets on its node and below.
#pragma once

#include "core/Callbacks.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerListener.h"

namespace Tervallo::Core::UI {

class UITouchDetector final : public Component, public PointerListener {
public:
    [[nodiscard]] bool IsHoldDown() const { return m_isHoldDown; }

    void OnPointerDown(const PointerEvent& in_event) override;
    void OnPointerUp(const PointerEvent& in_event) override;

    SimpleCallback OnTouchDownDetected;
    SimpleCallback OnTouchUpDetected;

private:
    bool m_isHoldDown = false;
};

} // namespace Tervallo::Core::UI
