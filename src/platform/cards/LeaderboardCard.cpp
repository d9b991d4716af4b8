/*
 * Fills in the score and switches on one of two nodes, by whether there is a score at all, before
 * the card opens.
 */
#include "platform/cards/LeaderboardCard.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Label.h"

namespace Tervallo::Platform {

void LeaderboardCard::Declare(Settings& in_settings) {
    Card::Declare(in_settings);
    in_settings.Required("scoreText", m_scoreText);
    in_settings.Required("withScore", m_withScore);
    in_settings.Required("withoutScore", m_withoutScore);
}

void LeaderboardCard::Show(std::optional<std::int64_t> in_bestScore) {
    m_scoreText->SetText(std::to_string(in_bestScore.value_or(0)));
    // Presence decides, not the number: a kept score of 0 still shows the node for a score.
    m_withScore->SetActive(in_bestScore.has_value());
    m_withoutScore->SetActive(!in_bestScore);
    Open();
}

} // namespace Tervallo::Platform
