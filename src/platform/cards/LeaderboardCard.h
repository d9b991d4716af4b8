// The local leaderboard: the best score that the one profile has reported.
#pragma once

#include "platform/cards/Card.h"

#include <optional>

namespace Tervallo::Platform {

class LeaderboardCard final : public Card {
public:
    void Declare(Settings& in_settings) override;

    void Show(std::optional<std::int64_t> in_bestScore);

private:
    Handle<Label> m_scoreText;
    Handle<Node> m_withScore;
    Handle<Node> m_withoutScore;
};

} // namespace Tervallo::Platform
