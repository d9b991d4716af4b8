#include "platform/LocalGameServicesClient.h"

#include "engine/Runtime.h"
#include "platform/GameSettings.h"
#include "platform/cards/LeaderboardCard.h"

#include <charconv>

namespace Tervallo::Platform {
namespace {

std::string BestScoreKey(std::string_view in_leaderboardID) {
    return "GameServices_Best_" + std::string(in_leaderboardID);
}

/// Kept as text, because a score may not fit the preferences' integers.
std::optional<std::int64_t> BestScore(std::string_view in_leaderboardID) {
    const std::string text = Service<Preferences>().GetString(BestScoreKey(in_leaderboardID));
    std::int64_t score = 0;
    const bool isKept = std::from_chars(text.data(), text.data() + text.size(), score).ec == std::errc{};
    return isKept ? std::optional(score) : std::nullopt;
}

} // namespace

void LocalGameServicesClient::SignIn(Callback<SignInStatus> in_onDone) {
    m_isSignedIn = GameSettings::Load().localSignIn;
    const SignInStatus status = m_isSignedIn ? SignInStatus::Success : SignInStatus::Failed;
    m_runtime.Defer([onDone = std::move(in_onDone), status] { onDone(status); });
}

void LocalGameServicesClient::ShowLeaderboard(std::string_view in_leaderboardID) {
    ShowCard<LeaderboardCard>(BestScore(in_leaderboardID));
}

void LocalGameServicesClient::ReportScore(std::int64_t in_score, std::string_view in_leaderboardID,
                                          Callback<bool> in_onDone) {
    const std::optional<std::int64_t> best = BestScore(in_leaderboardID);
    if (m_isSignedIn && (!best || in_score > *best)) {
        // Not flushed: it reaches the disk with the next save (a pause, a claimed word, the next race's end, the quit).
        // The game's own best was written at the race end, before the game-over page reported it, so a kill before
        // that next save loses this copy alone, until the next report brings the best along again.
        Service<Preferences>().SetString(BestScoreKey(in_leaderboardID), std::to_string(in_score));
    }
    m_runtime.Defer([onDone = std::move(in_onDone), isAccepted = m_isSignedIn] { onDone(isAccepted); });
}

} // namespace Tervallo::Platform
