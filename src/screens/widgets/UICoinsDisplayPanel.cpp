/*
 * Copies the coin balance of the active game mode into a label. The label is written once when the
 * page opens, then on each balance event until the page closes. Between pages the text may be
 * stale, which is why opening subscribes and redraws together.
 */
#include "screens/widgets/UICoinsDisplayPanel.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Label.h"
#include "game/GameEvents.h"
#include "game/GameSystem.h"

namespace Tervallo::Game::UI {
namespace {

// The greatest balance written in digits: 999999 appears in full, while 1000000 and above appear
// as "+1M".
constexpr int LARGEST_SHOWN_BALANCE = 999'999;
constexpr float POP_SCALE = 1.1F;
constexpr float POP_DURATION = 0.5F;

} // namespace

void UICoinsDisplayPanel::Declare(Settings& in_settings) {
    in_settings.Required("amountText", m_amountText);
}

void UICoinsDisplayPanel::OnPageInit() {
    // A repeated init keeps the first animation object instead of replacing it.
    if (!m_isInitialized) {
        m_isInitialized = true;
        m_scaleAnimation = Core::UI::UIScaleAnimation(GetNode());
    }
}

void UICoinsDisplayPanel::OnPageOpen() {
    SubscribeEvents();
    Redraw();
}

void UICoinsDisplayPanel::OnPageClose() {
    UnsubscribeEvents();
}

void UICoinsDisplayPanel::Redraw() {
    const int balance = GameSystem::ActiveGameMode().GetCurrencyCoinsAmount();
    m_amountText->SetText(balance > LARGEST_SHOWN_BALANCE ? "+1M" : std::to_string(balance));
}

void UICoinsDisplayPanel::PlayAnimationScale() {
    m_scaleAnimation.Show(POP_SCALE, POP_DURATION);
}

void UICoinsDisplayPanel::SubscribeEvents() {
    m_eventSubscriptions.SubscribeIfEmpty({Core::On<&UICoinsDisplayPanel::OnCurrencyCoinBalanceChanged>(
        this, EnumGameEvent::CurrencyCoinBalanceChanged)});
}

void UICoinsDisplayPanel::UnsubscribeEvents() {
    m_eventSubscriptions.DisposeAll();
}

} // namespace Tervallo::Game::UI
