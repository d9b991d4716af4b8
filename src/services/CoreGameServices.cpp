/*
 * Keeps a signed-in flag that follows the platform client's latest answer, and lets it decide
 * whether scores are sent and the leaderboard opens. The automatic, repeated and manual sign-ins
 * all end in ProcessAuthenticationCallback, the one place that sets the flag. Until the first
 * answer arrives the player counts as signed out.
 */
#include "services/CoreGameServices.h"

#include "core/SceneInstance.h"
#include "engine/base/Log.h"
#include "engine/content/Settings.h"
#include "services/GPGSIds.h"
#include "services/GameServicesDatabase.h"

#include <algorithm>

namespace Tervallo::Core {
namespace {

Platform::GameServicesClient& Client() {
    return Service<Platform::GameServicesClient>();
}

} // namespace

Handle<CoreGameServices> CoreGameServices::s_instance;

Handle<CoreGameServices> CoreGameServices::Instance() {
    return FindInstance(s_instance);
}

void CoreGameServices::Declare(Settings& in_settings) {
    in_settings.Required("gameServicesDatabase", m_gameServicesDatabase);
}

void CoreGameServices::Initialize() {
    // The exchange sets the flag and returns its old value, so a second Initialize does not start
    // another sign-in.
    if (!std::exchange(m_isActivated, true)) {
        AuthenticateGooglePlay();
    }
}

void CoreGameServices::TryLogIn() {
    Instance()->AuthenticateGooglePlay();
}

bool CoreGameServices::IsLoggedIn() {
    return Instance()->m_isLoggedIn;
}

void CoreGameServices::ShowLeaderboadsUI() {
    if (IsLoggedIn()) {
        Client().ShowLeaderboard(GPGSIds::leaderboard_score);
    } else {
        // A successful sign-in only sets the flag; the leaderboard does not open by itself and has
        // to be asked for again.
        Client().SignInManually({Instance().Get(), &CoreGameServices::ProcessAuthenticationCallback});
    }
}

void CoreGameServices::ReportScore(std::int64_t in_score, std::string_view in_leaderboardName) {
    if (!IsLoggedIn()) {
        // The score is dropped, not kept for after a sign-in.
        return;
    }
    const std::vector<Leaderboard>& leaderboards = Instance()->m_gameServicesDatabase->Leaderboards;
    const auto leaderboard = std::ranges::find(leaderboards, in_leaderboardName, &Leaderboard::Name);
    // The end test must come first, since the iterator cannot be read there. An entry without a
    // Google identifier is treated like a missing one, because that identifier is what the client
    // is given.
    if (leaderboard == leaderboards.end() || leaderboard->GoogleID.empty()) {
        Log::Warning("[CoreGameServices] Cannot find leaderboard name : {}", in_leaderboardName);
        return;
    }
    // The lambda captures nothing, so a late answer does not depend on this object.
    Client().ReportScore(in_score, leaderboard->GoogleID, [](bool in_isAccepted) {
        if (in_isAccepted) {
            Log::Info("[CoreGameServices] GooglePlay Games ReportScore Success");
        } else {
            Log::Info("[CoreGameServices] GooglePlay Games ReportScore Failed");
        }
    });
}

void CoreGameServices::AuthenticateGooglePlay() {
    Client().SignIn({this, &CoreGameServices::ProcessAuthenticationCallback});
}

void CoreGameServices::ProcessAuthenticationCallback(Platform::SignInStatus in_signInStatus) {
    // Any other status clears the flag, even after an earlier success.
    m_isLoggedIn = in_signInStatus == Platform::SignInStatus::Success;
    if (m_isLoggedIn) {
        Log::Info("[CoreGameServices] Google Play Games Authentication success");
    } else {
        Log::Warning("[CoreGameServices] Google Play Games Authentication failed");
    }
}

} // namespace Tervallo::Core
