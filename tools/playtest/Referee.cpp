/*
 * Checks the rules of the game by comparing each frame with the one before. Inspect takes fresh
 * facts through Look, judges the pages by the new facts alone, and the coins by the difference
 * between the two. It must therefore run after every frame, or several changes would blend into
 * one. The first broken rule throws, and the checks after it are skipped.
 */
#include "playtest/Referee.h"

#include "core/ui/UISystem.h"
#include "game/GameSystem.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "modes/GameModeWorld1Endless.h"
#include "modes/Saturating.h"
#include "platform/cards/VideoCard.h"

namespace Tervallo::Playtest {
namespace {

using GameMode::Endless::GameModeWorld1Endless;
using State = GameModeWorld1Endless::EnumState;

void Rule(bool in_holds, const char* in_otherwise) {
    if (!in_holds) {
        throw std::runtime_error(in_otherwise);
    }
}

// The sum rises by a skin's price when it is unlocked, which is how InspectCoins learns what was
// spent.
template <class SkinData>
int WorthOfOwned(const std::vector<SkinData>& in_skins) {
    int worth = 0;
    for (const SkinData& skin : in_skins) {
        worth += skin.IsUnlocked() ? skin.StoreItemCost() : 0;
    }
    return worth;
}

} // namespace

// Look reads m_mode and m_video, so both must stay declared before m_last. A scene without the
// mode makes at() throw.
Referee::Referee(Scene& in_scene)
    : m_mode(in_scene.FindAll<GameModeWorld1Endless>().at(0)), m_video(Platform::FindCard<Platform::VideoCard>()),
      m_last(Look()) {}

void Referee::Inspect() {
    const Facts before = std::exchange(m_last, Look());
    m_tally.races += m_last.isRacing && !before.isRacing ? 1 : 0;
    InspectPages();
    // That page hands out coins for nothing, and answers a mistyped score with an error.
    if (!IsShown(Page::Developer) && before.pages != std::vector{Page::Developer}) {
        // The frame after the developer page is skipped as well, since its difference still
        // reaches back to what was done there.
        Rule(m_last.errors == before.errors, "an error was logged");
        InspectCoins(before);
    }
}

bool Referee::IsShown(Page in_page) const {
    return std::ranges::find(m_last.pages, in_page) != m_last.pages.end();
}

Referee::Facts Referee::Look() const {
    return {
        .pages = Core::UI::UISystem::DisplayedPages(),
        .isRacing = m_mode->CurrentState() == State::Running,
        .isVideoPlaying = m_video->IsOpen(),
        .errors = Log::ErrorCount(),
        .coins = m_mode->GetCurrencyCoinsAmount(),
        .worthOfOwnedSkins =
            WorthOfOwned(m_mode->CarsDatabase().Skins()) + WorthOfOwned(m_mode->ParcelSkinsDatabase().Skins()),
        .word = m_mode->GetWordCollectorInfo().value(),
    };
}

void Referee::InspectPages() const {
    const auto wholeScreens = {Page::MainMenu, Page::Race, Page::RaceEnd, Page::SkinsStore, Page::Developer};
    // Pages that are not in the list, such as the settings or a message box, may lie on top and
    // are not counted.
    Rule(std::ranges::count_if(wholeScreens, [this](Page in_page) { return IsShown(in_page); }) == 1,
         "not exactly one of the pages that fill the screen is up");
    Rule(!m_last.isRacing || m_last.pages == std::vector{Page::Race}, "a race runs behind another page");
    // These rules have the form "A or not B", to be read as "if B, then A": with the menu or the
    // store up, the mode must be ready to play.
    Rule(m_mode->CurrentState() == State::ReadyToPlay || !(IsShown(Page::MainMenu) || IsShown(Page::SkinsStore)),
         "the menu or the store is up, but no car waits on the start line");
    Rule(IsShown(Page::SkinsStore) || IsShown(Page::Developer) ||
             !(IsShown(Page::RewardCoins) || m_last.isVideoPlaying),
         "a video or its reward is up without the store");
    Rule(m_last.isRacing || GameClock().TimeScale() == 1, "the race's pace has outlasted it");
}

void Referee::InspectCoins(const Facts& in_before) {
    // The word changes when it is claimed, so whether it was complete and what it pays are read
    // from the facts before.
    const bool isWordClaimed = m_last.word.Word != in_before.word.Word;
    const int spent = m_last.worthOfOwnedSkins - in_before.worthOfOwnedSkins;
    Rule(!isWordClaimed || in_before.word.RemainingCharacters.empty(), "an unfinished word was claimed");
    Rule(spent == 0 || in_before.coins >= spent, "a skin was sold on credit");
    m_tally.wordsPaid += isWordClaimed ? 1 : 0;
    m_tally.purchases += spent > 0 ? 1 : 0;

    // With 1000 coins, a claimed word worth 50 and a skin sold for 300, 750 are expected.
    int expected = Game::SaturatingAdd(in_before.coins, (isWordClaimed ? in_before.word.RewardedCoins : 0) - spent);
    // The reward is expected in the frame in which its page has gone, not when it opens.
    if (m_isVideoRewardDue && !IsShown(Page::RewardCoins)) {
        expected = Game::SaturatingAdd(expected, Game::GameSystem::CoinsAmountForRewardedVideoAds());
        ++m_tally.videosPaid;
    }
    Rule(m_isVideoRewardDue || !IsShown(Page::RewardCoins) || in_before.isVideoPlaying, "a reward without a video");
    // Set only now, because the checks above need to know whether the page was up at the previous
    // inspection.
    m_isVideoRewardDue = IsShown(Page::RewardCoins);

    // Coins picked up in a race are not counted here, so more than expected is allowed then, but
    // never less. Both frames matter, as the last coin may come in the very frame that ends the
    // race.
    const bool mayHavePickedUp = in_before.isRacing || m_last.isRacing;
    Rule(m_last.coins >= expected, "coins were lost, or a reward was not paid");
    Rule(m_last.coins == expected || mayHavePickedUp, "coins came from nowhere, or a reward was paid twice");
}

} // namespace Tervallo::Playtest
