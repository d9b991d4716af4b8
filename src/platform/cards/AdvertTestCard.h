// For developers: asks the publisher's SDK for each kind of advert, and says what came of it.
// Actions: TryBanner, TryInterstitial, TryRewardedVideo.
#pragma once

#include "engine/base/Callback.h"
#include "platform/cards/Card.h"

namespace Tervallo::Platform {

class AdvertTestCard final : public Card {
public:
    void Declare(Settings& in_settings) override;

    void Show();

private:
    void TryBanner();
    void TryInterstitial();
    void TryRewardedVideo();
    [[nodiscard]] Callback<bool> Reporter(const char* in_whenTrue, const char* in_whenFalse);

    Handle<Label> m_resultText;
};

} // namespace Tervallo::Platform
