/*
 * Fills three labels from a single reading of the bonus word's progress, so the marked-up word,
 * the headline and the count agree with each other. Progress made while the page stays open does
 * not show until it opens again.
 */
#include "screens/widgets/UIWordCollectorBanner.h"

#include "engine/base/Text.h"
#include "engine/content/Settings.h"
#include "engine/widgets/Label.h"
#include "screens/common/PageRequests.h"
#include "screens/common/WordMarkup.h"

#include <fmt/core.h>

namespace Tervallo::Game::UI {
namespace {

// The size of UTF-8 text is in bytes, so it is decoded first: "É" takes two bytes but counts as
// one letter.
std::size_t CountLetters(std::string_view in_text) {
    return DecodeUtf8(in_text).size();
}

} // namespace

void UIWordCollectorBanner::Declare(Settings& in_settings) {
    in_settings.Optional("messageInfo", m_messageInfo);
    in_settings.Required("wordToCollectText", m_wordToCollectText);
    in_settings.Required("messageInfoTopText", m_messageInfoTopText);
    in_settings.Required("messageInfoBottom", m_messageInfoBottom);
}

void UIWordCollectorBanner::OnPageOpen() {
    const WordCollectorInfo word = BonusWordProgress();
    const std::string count = fmt::format("{}/{}", CountLetters(word.CollectedCharacters), CountLetters(word.Word));

    m_wordToCollectText->SetText(WordMarkup(word));
    m_messageInfoTopText->SetText(Headline(word));
    // With 3 letters of 7 collected this reads "3/7"; once none remain it is blank, and the
    // headline alone reports completion.
    m_messageInfoBottom->SetText(word.RemainingCharacters.empty() ? "" : ColorMarkup(count, word.ActiveColor));
}

std::string UIWordCollectorBanner::Headline(const WordCollectorInfo& in_word) const {
    const std::string color = in_word.ActiveColor.ToHex();
    // Only the last missing letter brings up the reward; with two or more missing, the
    // configurable message is used.
    switch (CountLetters(in_word.RemainingCharacters)) {
    case 0:
        return fmt::format("<color=#{}>COMPLETED !</color>", color);
    case 1:
        return fmt::format("<color=#{}>ONE LETTER LEFT FOR {} BONUS COINS.</color>", color, in_word.RewardedCoins);
    default:
        return ColorMarkup(m_messageInfo, in_word.ActiveColor);
    }
}

} // namespace Tervallo::Game::UI
