// What the game needs from its publisher: analytics, adverts, the privacy form and the support contact.
// Components reach it through Service<PublisherSdk>(). Every callback comes exactly once, on the main thread.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

namespace Tervallo::Platform {

class PublisherSdk {
public:
    /// Texts and integers by key, in the order given.
    using EventRecord = Json::Object;

    virtual ~PublisherSdk() = default;

    virtual void SendProgressionStart(int in_level, EventRecord in_record) = 0;
    virtual void SendProgressionComplete(int in_level, EventRecord in_record) = 0;
    virtual void SendCustomEvent(int in_level, std::string_view in_name, EventRecord in_record) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Reports whether an advert was shown.
    virtual void ShowInterstitial(std::string_view in_placement, Callback<bool> in_onClosed) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    /// Reports whether the reward is due.
    virtual void ShowRewardedVideo(std::string_view in_placement, Callback<bool> in_onClosed) = 0;
    virtual void ShowAdvertTestSuite() = 0;

    [[nodiscard]] virtual bool CountryHasPrivacyPolicy() const = 0;
    virtual void ShowPrivacyMenu() = 0;
    /// Asked before each save of the progress, which waits while the player asks for their data to be deleted.
    [[nodiscard]] virtual bool IsDataDeletionRequested() = 0;
    virtual void ContactSupport() = 0;

    /// The height that the banner now takes from the screen, in pixels.
    Signal<float> bannerHeightChanged;
};

} // namespace Tervallo::Platform
