// The game's way to the publisher's SDK: it builds the five analytics events, and passes the advert, privacy and
// contact calls on unchanged. Hashes are those of skins; coins are the balance after whatever the event reports.
#pragma once

#include "engine/base/Callback.h"

#include <string_view>

namespace Tervallo::PublisherWrapper {

void SendEventLevelRunStart(int in_playedGamesTotal, int in_selectedCarHashID, int in_selectedParcelHashID,
                            int in_playerCoins);
void SendEventLevelRunEnd(int in_selectedCarHashID, int in_selectedParcelHashID, int in_score, int in_bestScore,
                          int in_playerCoins);
void SendEventCollectWordBonus(std::string_view in_word, int in_playerCoins);
void SendEventUnlockCarSkin(int in_carHashID, int in_remainingCoins);
void SendEventUnlockParcelSkin(int in_parcelHashID, int in_remainingCoins);

void ShowBannerAds();
void HideBannerAds();
/// Calls back exactly once, whether or not an advert was shown.
void ShowInterstitial(std::string_view in_placement, Callback<bool> in_onInterstitialClosed);
[[nodiscard]] bool IsRewardedVideoAvailable();
/// Calls back exactly once: true when the reward is due.
void ShowRewardedVideo(std::string_view in_placement, Callback<bool> in_callback);

[[nodiscard]] bool CountryHasPrivacyPolicy();
void ShowPrivacyForm();
void ContactUs();

} // namespace Tervallo::PublisherWrapper
