// The stand-in for the publisher's SDK. Events go to analytics.jsonl in the save folder, and the player's request for
// the deletion of their data to publisher.json beside it, out of reach of the game's own deletion of its preferences;
// the rewarded video and the forms are cards in the scene; there is neither a banner nor an interstitial.
#pragma once

#include "platform/AnalyticsLog.h"
#include "platform/PublisherSdk.h"

namespace Tervallo::inline Engine {
class Preferences;
class Runtime;
} // namespace Tervallo::inline Engine

namespace Tervallo::Platform {

class LocalPublisherSdk final : public PublisherSdk {
public:
    explicit LocalPublisherSdk(Runtime& in_runtime);

    void SendProgressionStart(int in_level, EventRecord in_record) override;
    void SendProgressionComplete(int in_level, EventRecord in_record) override;
    void SendCustomEvent(int in_level, std::string_view in_name, EventRecord in_record) override;

    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial(std::string_view in_placement, Callback<bool> in_onClosed) override;
    [[nodiscard]] bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(std::string_view in_placement, Callback<bool> in_onClosed) override;
    void ShowAdvertTestSuite() override;

    [[nodiscard]] bool CountryHasPrivacyPolicy() const override { return true; }
    void ShowPrivacyMenu() override;
    /// An answer that could not be written earlier is tried again here, since the save store asks before each save.
    [[nodiscard]] bool IsDataDeletionRequested() override;
    void ContactSupport() override;

private:
    void ReportNothingShown(Callback<bool> in_onClosed);
    void SetDataDeletionRequested(bool in_isRequested);
    [[nodiscard]] std::optional<bool> ReadDataDeletionRequest() const;
    /// Writes the answer in its file. A failure is logged, and leaves the answer unwritten for the next save to try.
    void KeepDataDeletionRequest();
    [[nodiscard]] std::string RequestPath() const;

    Runtime& m_runtime;
    Preferences& m_preferences;
    AnalyticsLog m_analytics;
    bool m_isDataDeletionRequested = false;
    /// The answer is not yet in its file, which may hold another or none.
    bool m_isUnwritten = false;
};

} // namespace Tervallo::Platform
