// What the Overlay covers the screen with. An authored one is a component on a child of the UI root.
#pragma once

#include "core/Callbacks.h"

namespace Tervallo::Core::UI {

class IOverlayPanel {
public:
    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual void Show(float duration, const SimpleCallback& onCompleted) = 0;
    virtual void Hide(float duration, const SimpleCallback& onCompleted) = 0;
    virtual void SetState(bool state) = 0;
    virtual void SetLoadingState(bool state) = 0;

protected:
    ~IOverlayPanel() = default;
};

} // namespace Tervallo::Core::UI
