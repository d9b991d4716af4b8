// What the player earns in world one: the saved record, coins, score and bonus letters.
#include "core/events/EventRouter.h"
#include "core/save/CoreSave.h"
#include "course/LevelFactory.h"
#include "engine/scene/Scene.h"
#include "game/GameEvents.h"
#include "modes/GameModeWorld1Endless.h"
#include "modes/Saturating.h"
#include "modes/WordCollectorSystem.h"

namespace Tervallo::GameMode::Endless {

using Core::EventRouter;
using Game::EnumGameEvent;
using Game::SaturatingAdd;
using Game::Audio::EnumAudioEvent;

// Goes through SaturatingAdd because a plain increment at the highest int would overflow, which is
// undefined in C++.
void GameModeWorld1Endless::SavedData::IncrementPlayedGamesTotal() {
    m_playedGamesTotal = SaturatingAdd(m_playedGamesTotal, 1);
}

void GameModeWorld1Endless::SavedData::AddCurrencyCoins(int in_coinsAmount) {
    m_currencyCoins = SaturatingAdd(m_currencyCoins, in_coinsAmount);
}

void GameModeWorld1Endless::SavedData::SubstractCurrencyCoins(int in_coinsAmount) {
    // The amount is widened to 64 bits before it is negated, because the lowest int has no
    // positive counterpart in an int. A charge of 50 on a balance of 30 leaves -20.
    m_currencyCoins = SaturatingAdd(m_currencyCoins, -std::int64_t{in_coinsAmount});
}

// Without force an equal or lower score changes nothing; with it, a lower one replaces the record.
void GameModeWorld1Endless::SavedData::SetBestScore(int in_bestScore, bool in_force) {
    if (in_force || in_bestScore > m_bestScore) {
        m_bestScore = in_bestScore;
    }
}

// Pairs each name with the address of a member of this very object, so the list must not outlive
// the record. A new member has to be added here to be among the fields handed to the base.
std::vector<Core::SavedField> GameModeWorld1Endless::SavedData::Fields() {
    return {{"m_playedGamesTotal", &m_playedGamesTotal},
            {"m_currencyCoins", &m_currencyCoins},
            {"m_bestScore", &m_bestScore}};
}

void GameModeWorld1Endless::LoadData() {
    // When the store has nothing under the key, the record made with the mode stays, with all its
    // counts at zero, so m_savedObject is not left null.
    if (auto stored = Core::CoreSave::Instance()->GetObject<SavedData>(KEY_SAVED_OBJECT)) {
        m_savedObject = std::move(stored);
    }
}

void GameModeWorld1Endless::SaveData() const {
    Core::CoreSave::Instance()->SaveObject(KEY_SAVED_OBJECT, m_savedObject);
}

void GameModeWorld1Endless::AddCurrencyCoinsAmount(int in_amount) {
    m_savedObject->AddCurrencyCoins(in_amount);
    OnCoinBalanceChanged();
}

void GameModeWorld1Endless::SubstractCurrencyCoinsAmount(int in_amount) {
    m_savedObject->SubstractCurrencyCoins(in_amount);
    OnCoinBalanceChanged();
}

void GameModeWorld1Endless::SetCurrencyCoinsAmount(int in_amount) {
    m_savedObject->SetCurrencyCoins(in_amount);
    OnCoinBalanceChanged();
}

void GameModeWorld1Endless::OnCoinCollected(const std::optional<Game::CoinCollectInfo>& in_coinCollectInfo) {
    if (in_coinCollectInfo) {
        AddCurrencyCoinsAmount(in_coinCollectInfo->CurrencyValue);
    }
}

void GameModeWorld1Endless::OnCoinBalanceChanged() const {
    // Saved first, so that whoever handles the events finds a balance that has already been handed
    // to the store.
    SaveData();
    EventRouter::Global().RouteEvent(EnumGameEvent::CurrencyCoinBalanceChanged);
    EventRouter::Global().RouteEvent(EnumAudioEvent::CoinPickup);
}

void GameModeWorld1Endless::OnScoreTriggered(const std::optional<Game::ScoreTriggerInfo>& in_scoreTriggerInfo) {
    if (!in_scoreTriggerInfo) {
        return;
    }
    // The trigger carries the score itself, not an increment. With a best score of 12, a trigger
    // of 9 leaves 12 and one of 13 raises it. Both values are set before the events are routed, so
    // that handlers can read them.
    m_currentScore = in_scoreTriggerInfo->ScoreNumber;
    m_savedObject->SetBestScore(m_currentScore, false);
    SaveData();
    EventRouter::Global().RouteEvent(EnumGameEvent::OnUpdateUIScore, m_currentScore);
    EventRouter::Global().RouteEvent(EnumAudioEvent::ScoreTrigger);
}

bool GameModeWorld1Endless::CanSpawnWordCharacter() {
    const int sections = m_levelSectionFactory->LevelSectionSpawnedInThisRound();
    // Until the first word is claimed the fixed threshold applies. The comparison is strict: with
    // 2, letters may appear from the third section on.
    if (m_wordCollectorSystem->CollectedWordsTotal() == 0) {
        return sections > m_canSpawnedAfterSpawnedSectionsFTUE;
    }
    // Drawn once and kept, so that repeated questions within a round agree. With 4 and 6 the draw
    // gives 4 or 5, and the first letter may come at section 5 or 6.
    if (m_canSpawnedAfterSpawnedSectionCount <= 0) {
        m_canSpawnedAfterSpawnedSectionCount =
            GameRandom().Range(m_canSpawnedAfterSpawnedSectionsMin, m_canSpawnedAfterSpawnedSectionsMax);
    }
    return sections > m_canSpawnedAfterSpawnedSectionCount;
}

bool GameModeWorld1Endless::GetWordCharacter(char32_t& out_char) const {
    const bool hasLetter = m_wordCollectorSystem->GetCharToCollect(out_char);
    // The collector sets the character to zero when no letter is left; callers of the mode get a
    // space instead.
    if (!hasLetter) {
        out_char = U' ';
    }
    return hasLetter;
}

void GameModeWorld1Endless::OnWordCharacterCollected(const Game::WordCharacterInfo& in_wordLetterInfo) {
    m_wordCollectorSystem->OnWordCharacterCollected(in_wordLetterInfo);
}

std::optional<Game::WordCollectorInfo> GameModeWorld1Endless::GetWordCollectorInfo() const {
    return m_wordCollectorSystem->GetWordCollectorInfo();
}

void GameModeWorld1Endless::ValidateWordClaiming() {
    // Makes CanSpawnWordCharacter draw a new threshold for the next word. The reward is not added
    // here: it must be in the balance before SelectNewWord, which moves past the word and saves.
    m_canSpawnedAfterSpawnedSectionCount = NOT_DRAWN;
    m_wordCollectorSystem->SelectNewWord();
}

} // namespace Tervallo::GameMode::Endless
