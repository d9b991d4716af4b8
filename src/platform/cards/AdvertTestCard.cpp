/*
 * Runs the advert calls of the publisher service from the card's actions, and writes each outcome
 * into one shared label. The interstitial and the video answer through a callback, so their text
 * comes after the call. The banner's is set at once, since ShowBanner reports nothing back.
 */
#include "platform/cards/AdvertTestCard.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Label.h"
#include "platform/PublisherSdk.h"

namespace Tervallo::Platform {
namespace {

constexpr std::string_view PLACEMENT = "TestSuite";

} // namespace

void AdvertTestCard::Declare(Settings& in_settings) {
    Card::Declare(in_settings);
    in_settings.Required("resultText", m_resultText);
    in_settings.Offer("TryBanner", {this, &AdvertTestCard::TryBanner});
    in_settings.Offer("TryInterstitial", {this, &AdvertTestCard::TryInterstitial});
    in_settings.Offer("TryRewardedVideo", {this, &AdvertTestCard::TryRewardedVideo});
}

void AdvertTestCard::Show() {
    // Replaces the result left from an earlier opening.
    m_resultText->SetText("Pick an advert to try");
    Open();
}

void AdvertTestCard::TryBanner() {
    Service<PublisherSdk>().ShowBanner();
    m_resultText->SetText("Banner: none to show");
}

void AdvertTestCard::TryInterstitial() {
    Service<PublisherSdk>().ShowInterstitial(PLACEMENT, Reporter("Interstitial: shown", "Interstitial: none to show"));
}

void AdvertTestCard::TryRewardedVideo() {
    Service<PublisherSdk>().ShowRewardedVideo(PLACEMENT, Reporter("Video: reward earned", "Video: no reward"));
}

// The lambda copies the two pointers, not the characters behind them. The texts must therefore
// outlive the advert, as string literals do.
Callback<bool> AdvertTestCard::Reporter(const char* in_whenTrue, const char* in_whenFalse) {
    return {this, [=, this](bool in_result) { m_resultText->SetText(in_result ? in_whenTrue : in_whenFalse); }};
}

} // namespace Tervallo::Platform
