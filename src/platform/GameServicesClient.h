// The player's profile and the leaderboards. Components reach it through Service<GameServicesClient>().
// Every callback comes exactly once, on the main thread.
#pragma once

#include "engine/base/Callback.h"

#include <string_view>

namespace Tervallo::Platform {

enum class SignInStatus { Success, Failed };

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;

    /// Signs in without asking the player anything.
    virtual void SignIn(Callback<SignInStatus> in_onDone) = 0;
    /// Signs in because the player asked for it.
    virtual void SignInManually(Callback<SignInStatus> in_onDone) = 0;

    virtual void ShowLeaderboard(std::string_view in_leaderboardID) = 0;
    /// Reports whether the score was accepted.
    virtual void ReportScore(std::int64_t in_score, std::string_view in_leaderboardID, Callback<bool> in_onDone) = 0;
};

} // namespace Tervallo::Platform
