// The Overlay's panel when none is authored: plain black, fading in unscaled time. It sits on its canvas's node, so
// that the scene owns it.
#pragma once

#include "core/tween/TweenCase.h"
#include "core/ui/IOverlayPanel.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace Tervallo::Core::UI {

class DummyOverlayPanel final : public Component, public IOverlayPanel {
public:
    /// Builds a canvas over all pages, with a panel on it.
    static DummyOverlayPanel& Create(Node& in_uiRoot);

    void SetCanvas(Canvas& canvas) { m_canvas = &canvas; }

    void Init() override;
    void Clear() override;
    void Show(float duration, const SimpleCallback& onCompleted) override { FadeTo(1, duration, onCompleted); }
    void Hide(float duration, const SimpleCallback& onCompleted) override { FadeTo(0, duration, onCompleted); }
    void SetState(bool state) override { m_canvas->SetEnabled(state); }
    void SetLoadingState(bool /*state*/) override {}

private:
    void FadeTo(float alpha, float duration, const SimpleCallback& onCompleted);

    Handle<Canvas> m_canvas;
    Handle<Image> m_image;
    Tween::TweenHandle m_fadeTweenCase;
};

} // namespace Tervallo::Core::UI
