/*
 * Tracks the active bonus word by an index into the list and the letters collected so far, and
 * mirrors both, with the number of claimed words, in the preferences. Initialize has to come
 * first, since it builds the key prefix that loading and writing share. A collected letter is
 * appended and written at once; claiming the word clears the letters, moves the index on and asks
 * the save store to write.
 */
#include "modes/WordCollectorSystem.h"

#include "core/events/EventRouter.h"
#include "core/save/CoreSave.h"
#include "engine/content/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/AbstractGameMode.h"
#include "game/GameEvents.h"
#include "modes/Saturating.h"

namespace Tervallo::Game {
namespace {

using Audio::EnumAudioEvent;
using Core::EventRouter;

constexpr const char* SAVE_KEY_ACTIVE_WORD_INDEX = "WordCollector_Active_Word_Index";
// The spelling is part of the stored key: with another one, letters already saved would not be
// found.
constexpr const char* SAVE_KEY_COLLECTED_CHARACTERS = "WordCollector_Collected_Chararacters";
constexpr const char* SAVE_KEY_WORD_COLLECTED_TOTAL = "WordCollector_Collected_Words_Total";

} // namespace

void WordCollectorSystem::WordData::Declare(Settings& in_settings) {
    in_settings.Optional("word", Word);
    in_settings.OptionalNotNegative("rewardedCoins", RewardedCoins);
}

void WordCollectorSystem::Declare(Settings& in_settings) {
    in_settings.Optional("characterActiveColor", m_characterActiveColor);
    in_settings.Optional("characterInactiveColor", m_characterInactiveColor);
    in_settings.Optional("wordToCollectList", m_wordToCollectList);
}

void WordCollectorSystem::Initialize(const GameMode::AbstractGameMode& in_gameModeParent) {
    // Sets the flag and tests its old value in one step, so a second call cannot replace collected
    // letters with stored ones.
    if (std::exchange(m_isInitialized, true)) {
        return;
    }
    // Must be set before LoadProgress, which reads with it. The mode's name in the prefix keeps
    // the progress of different modes apart.
    m_keyPrefix = "GameMode_" + std::string(EnumName(in_gameModeParent.GameModeID())) + "_";
    LoadProgress();
}

const WordCollectorSystem::WordData* WordCollectorSystem::ActiveWordData() const {
    // A negative index becomes a huge unsigned number, so the one comparison below rejects it
    // along with an index past the end. The pointer returned goes into the list and is valid only
    // while the list is unchanged.
    const auto index = static_cast<std::size_t>(m_activeWordIndex);
    return index < m_wordToCollectList.size() ? &m_wordToCollectList[index] : nullptr;
}

// Decoded so that sizes and positions count characters rather than bytes, also for letters outside
// ASCII. Empty without an active word.
std::u32string WordCollectorSystem::ActiveLetters() const {
    return DecodeUtf8(GetActiveWord().value_or(""));
}

std::optional<std::string> WordCollectorSystem::GetActiveWord() const {
    const WordData* word = ActiveWordData();
    return word ? std::optional(word->Word) : std::nullopt;
}

int WordCollectorSystem::GetActiveWordRewardedCoins() const {
    const WordData* word = ActiveWordData();
    return word ? word->RewardedCoins : 0;
}

WordCollectorInfo WordCollectorSystem::GetWordCollectorInfo() const {
    // The start of the remainder is capped at the word's length, because substr throws beyond it
    // and surplus letters can make the collection longer. For BONUS with two letters collected,
    // NUS remains.
    const std::u32string letters = ActiveLetters();
    return {
        .CollectedCharacters = ActiveWordData() ? EncodeUtf8(m_collectedCharacters) : "",
        .RemainingCharacters = EncodeUtf8(letters.substr(std::min(m_collectedCharacters.size(), letters.size()))),
        .Word = EncodeUtf8(letters),
        .ActiveColor = m_characterActiveColor,
        .InactiveColor = m_characterInactiveColor,
        .RewardedCoins = GetActiveWordRewardedCoins(),
    };
}

bool WordCollectorSystem::GetCharToCollect(char32_t& out_char) const {
    const std::u32string letters = ActiveLetters();
    // The number of collected letters serves as the position of the next one: after two letters of
    // BONUS, position 2 offers N.
    const bool isAnyLeft = m_collectedCharacters.size() < letters.size();
    out_char = isAnyLeft ? letters[m_collectedCharacters.size()] : 0;
    return isAnyLeft;
}

void WordCollectorSystem::OnWordCharacterCollected(const WordCharacterInfo& in_wordCharacterInfo) {
    // Ignores letters that the word does not contain. Without an active word there are no letters
    // to find, so this also guards the use of ActiveWordData below.
    if (ActiveLetters().find(in_wordCharacterInfo.WordCharacter) == std::u32string::npos) {
        return;
    }
    m_collectedCharacters += in_wordCharacterInfo.WordCharacter;
    // Written before the events are routed, so the stored progress is up to date when handlers
    // run.
    WriteProgress();
    const bool isComplete = IsWordCompleted(ActiveWordData()->Word, m_collectedCharacters);
    EventRouter::Global().RouteEvent(EnumGameEvent::WordCharacterCollect);
    EventRouter::Global().RouteEvent(isComplete ? EnumAudioEvent::WordComplete : EnumAudioEvent::WordCharacterPickup);
}

bool WordCollectorSystem::IsWordCompleted(std::string_view in_word, std::u32string_view in_collectedChars) {
    const std::u32string letters = DecodeUtf8(in_word);
    // Compares counts per letter, so repeated letters must be collected as often as they occur.
    // For BALL, LLAB is complete, but BAL is not, with one L against two. An empty word counts as
    // complete.
    return std::ranges::all_of(letters, [&](char32_t in_letter) {
        return std::ranges::count(in_collectedChars, in_letter) >= std::ranges::count(letters, in_letter);
    });
}

void WordCollectorSystem::SelectNewWord() {
    m_collectedCharacters.clear();
    // After the last word the list starts again: with three words, index 2 becomes 3 and then 0.
    // An empty list skips the remainder, which would divide by zero.
    m_activeWordIndex = SaturatingAdd(m_activeWordIndex, 1);
    if (!m_wordToCollectList.empty()) {
        m_activeWordIndex %= static_cast<int>(m_wordToCollectList.size());
    }
    m_collectedWordsTotal = SaturatingAdd(m_collectedWordsTotal, 1);
    // The word and the coins that it paid reach the disk in one write, or not at all.
    WriteProgress();
    Core::CoreSave::SaveProgress();
}

// Written again: a deleted save has taken the progress out of the preferences, and the bonus word outlives it.
void WordCollectorSystem::OnQuit() {
    // Before Initialize there is no prefix, and the write would put default values under the bare
    // keys.
    if (m_isInitialized) {
        WriteProgress();
    }
}

// The save store writes last of all, and takes the progress along. Without one, the progress goes by itself.
void WordCollectorSystem::OnDestroy() {
    if (m_isInitialized && !Core::CoreSave::Instance()) {
        Service<Preferences>().Flush();
    }
}

void WordCollectorSystem::LoadProgress() {
    const Preferences& preferences = Service<Preferences>();
    m_activeWordIndex = preferences.GetInt(m_keyPrefix + SAVE_KEY_ACTIVE_WORD_INDEX);
    m_collectedCharacters = DecodeUtf8(preferences.GetString(m_keyPrefix + SAVE_KEY_COLLECTED_CHARACTERS));
    m_collectedWordsTotal = preferences.GetInt(m_keyPrefix + SAVE_KEY_WORD_COLLECTED_TOTAL);
    // The list may have been shortened since, and without a word no letter would ever appear again.
    if (!m_wordToCollectList.empty() && !ActiveWordData()) {
        // The letters belonged to the word that is gone, so they go too, while the count of
        // claimed words stays. A stored index of 4 in a list of three ends up here.
        m_activeWordIndex = 0;
        m_collectedCharacters.clear();
    }
}

void WordCollectorSystem::WriteProgress() {
    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(m_keyPrefix + SAVE_KEY_ACTIVE_WORD_INDEX, m_activeWordIndex);
    // Stored as UTF-8, which LoadProgress decodes again; the two must stay in step.
    preferences.SetString(m_keyPrefix + SAVE_KEY_COLLECTED_CHARACTERS, EncodeUtf8(m_collectedCharacters));
    preferences.SetInt(m_keyPrefix + SAVE_KEY_WORD_COLLECTED_TOTAL, m_collectedWordsTotal);
}

} // namespace Tervallo::Game
