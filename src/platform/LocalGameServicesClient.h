// The stand-in for the game services: one local profile, whose best score on each leaderboard is kept with the
// preferences. Like the real thing it answers later, on the next frame.
#pragma once

#include "platform/GameServicesClient.h"

namespace Tervallo::inline Engine {
class Runtime;
}

namespace Tervallo::Platform {

class LocalGameServicesClient final : public GameServicesClient {
public:
    explicit LocalGameServicesClient(Runtime& in_runtime) : m_runtime(in_runtime) {}

    void SignIn(Callback<SignInStatus> in_onDone) override;
    void SignInManually(Callback<SignInStatus> in_onDone) override { SignIn(std::move(in_onDone)); }

    void ShowLeaderboard(std::string_view in_leaderboardID) override;
    void ReportScore(std::int64_t in_score, std::string_view in_leaderboardID, Callback<bool> in_onDone) override;

private:
    Runtime& m_runtime;
    bool m_isSignedIn = false;
};

} // namespace Tervallo::Platform
