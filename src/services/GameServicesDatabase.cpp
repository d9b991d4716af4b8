/*
 * Binds the fields of the database asset to their setting names. Leaderboards and achievements
 * share one helper for their identifiers.
 */
#include "services/GameServicesDatabase.h"

#include "engine/content/Settings.h"

namespace Tervallo::Core {
namespace {

// A template, because the two structs share field names but no base type.
template <class Entry>
void DeclareIdentifiers(Settings& in_settings, Entry& in_entry) {
    // Only the name is required. An entry without a Google identifier still loads, and ReportScore
    // later turns it down with a warning.
    in_settings.Required("name", in_entry.Name);
    in_settings.Optional("appleID", in_entry.AppleID);
    in_settings.Optional("googleID", in_entry.GoogleID);
}

} // namespace

void Leaderboard::Declare(Settings& in_settings) {
    DeclareIdentifiers(in_settings, *this);
}

void Achievement::Declare(Settings& in_settings) {
    DeclareIdentifiers(in_settings, *this);
    in_settings.Optional("isComplete", IsComplete);
}

void GameServicesDatabase::Declare(Settings& in_settings) {
    in_settings.Optional("googleAppID", GoogleAppID);
    in_settings.Optional("leaderboards", Leaderboards);
    in_settings.Optional("achievements", Achievements);
}

} // namespace Tervallo::Core
