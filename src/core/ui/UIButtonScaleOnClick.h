// Makes the Button on its node swell, or shrink, while it is pressed.
//
// Settings: normalScale, pressedScale.
#pragma once

#include "engine/widgets/Button.h"

class UIButtonScaleOnClick final : public Tervallo::Component, public Tervallo::PointerListener {
public:
    void Declare(Tervallo::Settings& in_settings) override;

    void OnPointerDown(const Tervallo::PointerEvent& in_event) override;
    void OnPointerUp(const Tervallo::PointerEvent& in_event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void ScaleIfInteractable(Tervallo::Vec3 in_scale) const;

    Tervallo::Vec3 m_normalScale{1};
    Tervallo::Vec3 m_pressedScale{1.1F};
    Tervallo::Handle<Tervallo::Button> m_button;
};
