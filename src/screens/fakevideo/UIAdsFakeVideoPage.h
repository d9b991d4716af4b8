// A pretend advert for development: it names its kind, and its buttons end it with success or failure.
//
// Settings: messageText, buttonCloseWithSuccess, buttonCloseWithFailure.
#pragma once

#include "core/ui/UIPage.h"
#include "engine/base/Callback.h"

namespace Tervallo::inline Engine {
class Button;
class Label;
}

namespace Tervallo::Game::UI {

class UIAdsFakeVideoPage final : public Core::UI::UIPage {
public:
    enum class AdsType { Interstitial, RewardAds };

    void Declare(Settings& in_settings) override;

    [[nodiscard]] static Handle<UIAdsFakeVideoPage> Instance() { return s_instance; }
    [[nodiscard]] Core::UI::EnumUIPageName UIPageName() const override {
        return Core::UI::EnumUIPageName::AdsFakeVideo;
    }

    /// The callback runs once, when a button closes the page.
    void SetAdsTypeAndCallback(AdsType in_adsType, Callback<bool> in_callback);

    void OnButtonCloseWithSuccess() { Close(true); }
    void OnButtonCloseWithFailure() { Close(false); }

private:
    void OnInit() override;
    void OnPlayShowAnimation() override {}
    void OnPlayHideAnimation() override {}

    void Describe(std::string_view in_message, bool in_canFail);
    void Close(bool in_isSuccess);

    static inline Handle<UIAdsFakeVideoPage> s_instance;

    Handle<Label> m_messageText;
    Handle<Button> m_buttonCloseWithSuccess;
    Handle<Button> m_buttonCloseWithFailure;
    Callback<bool> m_callback;
};

} // namespace Tervallo::Game::UI
