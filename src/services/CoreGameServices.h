// Signs the player in at start-up, opens the leaderboard and reports scores. Failures are logged, never shown.
#pragma once

#include "core/AbstractCoreSystem.h"
#include "platform/GameServicesClient.h"

namespace Tervallo::Core {

class GameServicesDatabase;

class CoreGameServices final : public AbstractCoreSystem {
public:
    enum class GameServicesStatus {
        NotLoggedIn,
        Success,
        AchievementSubmitFailed,
        AchievementAlreadySubmitted,
        ScoreSubmitFailed,
    };

    [[nodiscard]] static Handle<CoreGameServices> Instance();

    void Declare(Settings& in_settings) override;
    void Initialize() override;

    static void TryLogIn();
    [[nodiscard]] static bool IsLoggedIn();
    /// While the player is signed out, it asks them to sign in instead.
    static void ShowLeaderboadsUI();
    /// The name is one of the game-services database, such as "World1Endless". Does nothing while signed out.
    static void ReportScore(std::int64_t in_score, std::string_view in_leaderboardName);

private:
    void AuthenticateGooglePlay();
    void ProcessAuthenticationCallback(Platform::SignInStatus in_signInStatus);

    static Handle<CoreGameServices> s_instance;

    const GameServicesDatabase* m_gameServicesDatabase = nullptr;
    bool m_isActivated = false;
    bool m_isLoggedIn = false;
};

} // namespace Tervallo::Core
