// How pages ask for adverts. It keeps the banner hidden, and carries the developer's switch that turns adverts off.
// A failure is never logged: it reaches the caller's callback as false.
#pragma once

#include "core/AbstractCoreSystem.h"
#include "engine/base/Callback.h"

#include <string_view>

namespace Tervallo::Core {

class CoreAds final : public AbstractCoreSystem {
public:
    [[nodiscard]] static Handle<CoreAds> Instance() { return s_instance; }

    void Declare(Settings& in_settings) override;
    void Initialize() override;

    /// The game has no room for a banner, so even this one asks for it to be hidden.
    static void ShowBanner();
    static void HideBanner();
    [[nodiscard]] static float GetBannerHeight();
    void OnBannerHeighChange(float in_bannerHeight);
    /// Shows the placeholder, to see how the pages would make room for a banner.
    void ShowDummyBanner();

    static void EnableAds();
    static void DisableAds();

    /// With adverts off, it calls back with false before it returns.
    static void ShowInterstitial(std::string_view in_placementName, Callback<bool> in_onInterstitialClosed);
    [[nodiscard]] static bool IsRewardedVideoAvailable();
    /// With no video to show, it calls back with false before it returns.
    static void ShowRewardedVideo(std::string_view in_placement, Callback<bool> in_callback);

private:
    void OnStart() override;

    static Handle<CoreAds> s_instance;

    float m_bannerAdsHeight = 0;
    Handle<Node> m_bannerAdsDummy;
    bool m_debugDoNotShowAds = false;
};

} // namespace Tervallo::Core
