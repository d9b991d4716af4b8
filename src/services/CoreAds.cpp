/*
 * Stands between the game and PublisherWrapper, where the developer's switch can stop a request
 * before it is forwarded. Initialize registers the instance that the static methods work on, and
 * OnStart then connects the banner height signal. ShowBanner and HideBanner tolerate a missing
 * instance, but the height, the switch and the interstitial calls need Initialize to have run.
 */
#include "services/CoreAds.h"

#include "core/ui/SafeAreaSystem.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "platform/PublisherSdk.h"
#include "services/PublisherWrapper.h"

namespace Tervallo::Core {
namespace {

constexpr float DUMMY_BANNER_HEIGHT = 150;

} // namespace

Handle<CoreAds> CoreAds::s_instance;

void CoreAds::Declare(Settings& in_settings) {
    in_settings.Optional("bannerAdsDummy", m_bannerAdsDummy);
    in_settings.Optional("debugDoNotShowAds", m_debugDoNotShowAds);
}

void CoreAds::Initialize() {
    // The first instance stays registered; a later one does not replace it.
    if (!s_instance) {
        s_instance = this;
    }
}

void CoreAds::ShowBanner() {
    if (s_instance && !s_instance->m_debugDoNotShowAds) {
        PublisherWrapper::HideBannerAds();
    }
}

void CoreAds::HideBanner() {
    if (s_instance) {
        PublisherWrapper::HideBannerAds();
    }
}

float CoreAds::GetBannerHeight() {
    return s_instance->m_bannerAdsHeight;
}

void CoreAds::OnBannerHeighChange(float in_bannerHeight) {
    // A repeated height is ignored, so the safe area is recomputed only on a real change.
    if (in_bannerHeight != m_bannerAdsHeight) {
        m_bannerAdsHeight = in_bannerHeight;
        UI::SafeAreaSystem::Refresh(true);
    }
}

void CoreAds::ShowDummyBanner() {
    if (m_bannerAdsDummy) {
        m_bannerAdsDummy->SetActive(true);
        // Takes the same path as a height reported by the SDK, so the safe area is refreshed just
        // as for a real banner.
        OnBannerHeighChange(DUMMY_BANNER_HEIGHT);
    }
}

void CoreAds::EnableAds() {
    // The switch has to be cleared first, because ShowBanner does nothing while it is set.
    s_instance->m_debugDoNotShowAds = false;
    ShowBanner();
}

void CoreAds::DisableAds() {
    s_instance->m_debugDoNotShowAds = true;
    HideBanner();
}

void CoreAds::ShowInterstitial(std::string_view in_placementName, Callback<bool> in_onInterstitialClosed) {
    if (s_instance->m_debugDoNotShowAds) {
        in_onInterstitialClosed(false);
    } else {
        PublisherWrapper::ShowInterstitial(in_placementName, std::move(in_onInterstitialClosed));
    }
}

bool CoreAds::IsRewardedVideoAvailable() {
    return !s_instance->m_debugDoNotShowAds && PublisherWrapper::IsRewardedVideoAvailable();
}

void CoreAds::ShowRewardedVideo(std::string_view in_placement, Callback<bool> in_callback) {
    if (PublisherWrapper::IsRewardedVideoAvailable()) {
        PublisherWrapper::ShowRewardedVideo(in_placement, std::move(in_callback));
    } else {
        in_callback(false);
    }
}

void CoreAds::OnStart() {
    // Connected before the banner request, so a height change that the request causes is not
    // missed.
    Service<Platform::PublisherSdk>().bannerHeightChanged.Connect(this, &CoreAds::OnBannerHeighChange);
    ShowBanner();
}

} // namespace Tervallo::Core
