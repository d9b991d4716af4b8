// The coin balance, kept up to date while its page is open.
//
// Settings: amountText.
#pragma once

#include "core/events/RouterSubscription.h"
#include "core/ui/IPageEventsHandler.h"
#include "core/ui/UIScaleAnimation.h"

namespace Tervallo::inline Engine {
class Label;
}

namespace Tervallo::Game::UI {

class UICoinsDisplayPanel final : public Component, public Core::UI::IPageEventsHandler {
public:
    void Declare(Settings& in_settings) override;

    void OnPageInit() override;
    void OnPageOpen() override;
    void OnPageClose() override;

    void Redraw();
    /// Pops the widget, to draw the eye to the balance.
    void PlayAnimationScale();

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnCurrencyCoinBalanceChanged() { Redraw(); }

    Handle<Label> m_amountText;
    bool m_isInitialized = false;
    Core::UI::UIScaleAnimation m_scaleAnimation;
    Core::RouterSubscriptionList m_eventSubscriptions;
};

} // namespace Tervallo::Game::UI
