/*
 * Turns the screen's safe area into anchors between 0 and 1 and sets them on each registered
 * container. Pages register their container once, and Refresh compares the screen with the values
 * last seen to skip needless work. The static operations go through the instance that Init
 * recorded.
 */
#include "core/ui/SafeAreaSystem.h"

#include "core/ui/UIPage.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tervallo::Core::UI {

Handle<SafeAreaSystem> SafeAreaSystem::s_instance;

void SafeAreaSystem::Declare(Settings& in_settings) {
    in_settings.Optional("conformX", ConformX);
    in_settings.Optional("conformY", ConformY);
}

void SafeAreaSystem::Init() {
    if (!s_instance) {
        s_instance = this;
    }
}

void SafeAreaSystem::RegisterPage(const UIPage* in_UIPage) {
    if (!s_instance || !in_UIPage || !in_UIPage->SafeAreaContainer()) {
        return;
    }
    std::vector<Handle<RectTransform>>& containers = s_instance->m_registeredTransforms;
    if (std::ranges::find(containers, in_UIPage->SafeAreaContainer()) == containers.end()) {
        containers.push_back(in_UIPage->SafeAreaContainer());
        // Forced, because the screen is usually unchanged and the new container would otherwise be
        // left without its anchors.
        Refresh(true);
    }
}

void SafeAreaSystem::Refresh(bool in_forceRefresh) {
    if (!s_instance) {
        return;
    }
    SafeAreaSystem& fitter = *s_instance;
    const Screen& screen = Service<Screen>();
    const bool isUnchanged = screen.SafeArea() == fitter.m_lastSafeArea && screen.size == fitter.m_lastScreenSize &&
                             screen.Orientation() == fitter.m_lastOrientation;
    if (in_forceRefresh || !isUnchanged) {
        fitter.m_lastScreenSize = screen.size;
        fitter.m_lastOrientation = screen.Orientation();
        fitter.ApplySafeArea(screen.SafeArea());
    }
}

void SafeAreaSystem::ApplySafeArea(Rect in_screenSafeArea) {
    // Recorded before the checks below, so an area that they turn down is not tried again until
    // the screen changes or a refresh is forced.
    m_lastSafeArea = in_screenSafeArea;
    // Guards the divisions below against a screen without a size.
    if (m_lastScreenSize.x < 1 || m_lastScreenSize.y < 1) {
        return;
    }
    const Vec2 low = in_screenSafeArea.position / Vec2(m_lastScreenSize);
    const Vec2 high = in_screenSafeArea.Max() / Vec2(m_lastScreenSize);
    // On a screen 2000 pixels high with a safe area from 100 to 1900, y runs from 0.05 to 0.95. An
    // axis that does not conform gets 0 to 1.
    const Vec2 anchorMin(ConformX ? low.x : 0, ConformY ? low.y : 0);
    const Vec2 anchorMax(ConformX ? high.x : 1, ConformY ? high.y : 1);
    // Written so that a value that is not a number fails too.
    if (!(anchorMin.x >= 0 && anchorMin.y >= 0 && anchorMax.x >= 0 && anchorMax.y >= 0)) {
        return;
    }
    // Containers that are gone are dropped first, since the loop uses each handle without testing
    // it.
    std::erase(m_registeredTransforms, Handle<RectTransform>());
    for (const Handle<RectTransform>& container : m_registeredTransforms) {
        container->SetAnchors(anchorMin, anchorMax);
    }
}

} // namespace Tervallo::Core::UI
