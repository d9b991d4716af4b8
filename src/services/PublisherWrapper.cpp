/*
 * Translates game events into calls on the publisher SDK and keeps their analytics names in one
 * place. Runs are sent as progression events, while collected words and unlocks are custom events,
 * all under the same level number. The advert, privacy and support functions pass straight
 * through, and no state is kept here.
 */
#include "services/PublisherWrapper.h"

#include "engine/scene/Scene.h"
#include "platform/PublisherSdk.h"

namespace Tervallo::PublisherWrapper {
namespace {

/// The course is endless, so every event belongs to the one level.
constexpr int ANALYTICS_LEVEL = 1;
// Keys used by more than one event are named here, so the same figure has the same key in each; a
// key used once is written at its event.
constexpr const char* KEY_CAR = "player_car_hash_id";
constexpr const char* KEY_PARCEL = "player_parcel_hash_id";
constexpr const char* KEY_COINS = "player_coins";

// Fetches the service at each call instead of holding on to a reference.
Platform::PublisherSdk& Sdk() {
    return Service<Platform::PublisherSdk>();
}

} // namespace

// All four arguments are plain ints, so the compiler cannot catch a swap. The games total comes
// first here, whereas SendEventLevelRunEnd begins with the car.
void SendEventLevelRunStart(int in_playedGamesTotal, int in_selectedCarHashID, int in_selectedParcelHashID,
                            int in_playerCoins) {
    Sdk().SendProgressionStart(ANALYTICS_LEVEL, {{KEY_CAR, in_selectedCarHashID},
                                                 {KEY_PARCEL, in_selectedParcelHashID},
                                                 {KEY_COINS, in_playerCoins},
                                                 {"player_played_games_total", in_playedGamesTotal}});
}

void SendEventLevelRunEnd(int in_selectedCarHashID, int in_selectedParcelHashID, int in_score, int in_bestScore,
                          int in_playerCoins) {
    // The car, parcel and coin keys match those of the start event, so the two can be compared.
    Sdk().SendProgressionComplete(ANALYTICS_LEVEL, {{KEY_CAR, in_selectedCarHashID},
                                                    {KEY_PARCEL, in_selectedParcelHashID},
                                                    {KEY_COINS, in_playerCoins},
                                                    {"player_score", in_score},
                                                    {"player_best_score", in_bestScore}});
}

void SendEventCollectWordBonus(std::string_view in_word, int in_playerCoins) {
    // The word is sent as text, beside a numeric coin count.
    Sdk().SendCustomEvent(ANALYTICS_LEVEL, "event_collect_bonus_word",
                          {{"collect_bonus_word", in_word}, {KEY_COINS, in_playerCoins}});
}

void SendEventUnlockCarSkin(int in_carHashID, int in_remainingCoins) {
    // The remaining coins go under the same key as the balance in the run events. The car has a
    // key of its own, apart from the one for the car selected in a run.
    Sdk().SendCustomEvent(ANALYTICS_LEVEL, "event_unlock_car",
                          {{"unlock_car_hash_id", in_carHashID}, {KEY_COINS, in_remainingCoins}});
}

void SendEventUnlockParcelSkin(int in_parcelHashID, int in_remainingCoins) {
    Sdk().SendCustomEvent(ANALYTICS_LEVEL, "event_unlock_parcel",
                          {{"unlock_parcel_hash_id", in_parcelHashID}, {KEY_COINS, in_remainingCoins}});
}

// CoreAds does not call this: both its banner methods go to HideBannerAds.
void ShowBannerAds() {
    Sdk().ShowBanner();
}

void HideBannerAds() {
    Sdk().HideBanner();
}

// The developer's switch is not consulted here; CoreAds checks it before forwarding, so a direct
// call bypasses it.
void ShowInterstitial(std::string_view in_placement, Callback<bool> in_onInterstitialClosed) {
    Sdk().ShowInterstitial(in_placement, std::move(in_onInterstitialClosed));
}

// Gives the SDK's answer alone, which CoreAds combines with its switch.
bool IsRewardedVideoAvailable() {
    return Sdk().IsRewardedVideoAvailable();
}

// CoreAds asks for availability first and answers false itself when there is no video.
void ShowRewardedVideo(std::string_view in_placement, Callback<bool> in_callback) {
    Sdk().ShowRewardedVideo(in_placement, std::move(in_callback));
}

bool CountryHasPrivacyPolicy() {
    return Sdk().CountryHasPrivacyPolicy();
}

void ShowPrivacyForm() {
    Sdk().ShowPrivacyMenu();
}

void ContactUs() {
    Sdk().ContactSupport();
}

} // namespace Tervallo::PublisherWrapper
