/*
 * Passes the pages' requests on to the global event router or to the active game mode, and keeps
 * no state. The mode is looked up at each call, so no page holds on to an old one.
 */
#include "screens/common/PageRequests.h"

#include "core/events/EventRouter.h"
#include "game/GameSystem.h"

namespace Tervallo::Game::UI {

void PlaySound(Audio::EnumAudioEvent in_sound) {
    Core::EventRouter::Global().RouteEvent(in_sound);
}

void PlayClickSound() {
    PlaySound(Audio::EnumAudioEvent::UIButtonClick);
}

void CreditCoins(int in_amount) {
    GameSystem::ActiveGameMode().OnCoinCollected(CoinCollectInfo{.CurrencyValue = in_amount});
}

WordCollectorInfo BonusWordProgress() {
    return GameSystem::ActiveGameMode().GetWordCollectorInfo().value_or(WordCollectorInfo{});
}

} // namespace Tervallo::Game::UI
