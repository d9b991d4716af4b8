// Anchors each page's container to the part of the screen that notches and system bars leave free.
// Rectangles are pixels from the lower-left corner. Nothing refreshes on its own.
//
// Settings: conformX, conformY (false spans the whole screen that way).
#pragma once

#include "engine/base/Handle.h"
#include "engine/input/Screen.h"

namespace Tervallo::inline Engine {
class RectTransform;
class Settings;
}

namespace Tervallo::Core::UI {

class UIPage;

class SafeAreaSystem final : public Tracked {
public:
    void Declare(Settings& in_settings);

    /// Becomes the fitter that the static operations use, unless there is one. Without one they do nothing.
    void Init();
    static void RegisterPage(const UIPage* in_UIPage);
    static void Refresh(bool in_forceRefresh);

    bool ConformX = true;
    bool ConformY = true;

private:
    void ApplySafeArea(Rect in_screenSafeArea);

    static Handle<SafeAreaSystem> s_instance;

    std::vector<Handle<RectTransform>> m_registeredTransforms;
    Rect m_lastSafeArea;
    Vec2i m_lastScreenSize;
    ScreenOrientation m_lastOrientation = ScreenOrientation::AutoRotation;
};

} // namespace Tervallo::Core::UI
