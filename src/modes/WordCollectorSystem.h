// The bonus word: which word of the list is active, which of its letters have been collected, and how many words have
// been claimed. The progress goes straight to the preferences, unencrypted, as soon as it changes, and reaches the disk
// with the save store's next write: at the end of a race, a claim, a pause and the quit. So the letters of a race are
// never on the disk without its coins, nor the coins without them.
//
// Settings: wordToCollectList ([{word, rewardedCoins}]), characterActiveColor, characterInactiveColor.
#pragma once

#include "engine/scene/Component.h"
#include "game/GameReports.h"

namespace Tervallo::GameMode {
class AbstractGameMode;
}

namespace Tervallo::Game {

class WordCollectorSystem final : public Component {
public:
    using WordCollectorInfo = Game::WordCollectorInfo;

    struct WordData {
        std::string Word = "BONUS";
        int RewardedCoins = 200;

        void Declare(Settings& in_settings);
    };

    void Declare(Settings& in_settings) override;

    /// Loads that mode's progress. Later calls do nothing.
    void Initialize(const GameMode::AbstractGameMode& in_gameModeParent);

    [[nodiscard]] int CollectedWordsTotal() const { return m_collectedWordsTotal; }
    /// None when the list is empty.
    [[nodiscard]] std::optional<std::string> GetActiveWord() const;
    [[nodiscard]] int GetActiveWordRewardedCoins() const;
    [[nodiscard]] WordCollectorInfo GetWordCollectorInfo() const;

    /// Letters are offered in the word's order; false once it is complete.
    bool GetCharToCollect(char32_t& out_char) const;
    void OnWordCharacterCollected(const WordCharacterInfo& in_wordCharacterInfo);
    /// The order of the letters does not matter, and surplus ones do no harm.
    [[nodiscard]] static bool IsWordCompleted(std::string_view in_word, std::u32string_view in_collectedChars);
    /// The active word has been paid for.
    void SelectNewWord();

private:
    void OnQuit() override;
    void OnDestroy() override;

    [[nodiscard]] const WordData* ActiveWordData() const;
    [[nodiscard]] std::u32string ActiveLetters() const;
    void LoadProgress();
    void WriteProgress();

    Color m_characterActiveColor;
    Color m_characterInactiveColor;
    std::vector<WordData> m_wordToCollectList;

    int m_activeWordIndex = 0;
    std::u32string m_collectedCharacters;
    int m_collectedWordsTotal = 0;
    std::string m_keyPrefix;
    bool m_isInitialized = false;
};

} // namespace Tervallo::Game
