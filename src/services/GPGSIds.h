// What the game services call the game's leaderboards and achievements. The local ones go by these very names.
#pragma once

#include <string_view>

namespace Tervallo::Core::GPGSIds {

// ShowLeaderboadsUI passes this identifier straight to the client. ReportScore does not use it: it
// takes its identifier from the game services database, so a change here affects which board opens
// but not where scores go.
inline constexpr std::string_view leaderboard_score = "leaderboard_score";
inline constexpr std::string_view leaderboard_score_level_2 = "leaderboard_score_level_2";
// The coin series has three steps: 100, 500 and 1000. The number is only part of the text, and
// nothing here checks a player's total against it.
inline constexpr std::string_view achievement_100_coins = "achievement_100_coins";
inline constexpr std::string_view achievement_500_coins = "achievement_500_coins";
inline constexpr std::string_view achievement_1000_coins = "achievement_1000_coins";
// The steps of the games series are uneven: 5, 100, then each thousand from 1000 to 5000, and last
// 10000.
inline constexpr std::string_view achievement_5_games = "achievement_5_games";
inline constexpr std::string_view achievement_100_games = "achievement_100_games";
inline constexpr std::string_view achievement_1000_games = "achievement_1000_games";
inline constexpr std::string_view achievement_2000_games = "achievement_2000_games";
inline constexpr std::string_view achievement_3000_games = "achievement_3000_games";
inline constexpr std::string_view achievement_4000_games = "achievement_4000_games";
inline constexpr std::string_view achievement_5000_games = "achievement_5000_games";
inline constexpr std::string_view achievement_10000_games = "achievement_10000_games";
// The points series runs from 10 to 50 in tens.
inline constexpr std::string_view achievement_10_points = "achievement_10_points";
inline constexpr std::string_view achievement_20_points = "achievement_20_points";
inline constexpr std::string_view achievement_30_points = "achievement_30_points";
inline constexpr std::string_view achievement_40_points = "achievement_40_points";
inline constexpr std::string_view achievement_50_points = "achievement_50_points";
// From here on the identifiers carry no amount, and some belong to level 2.
inline constexpr std::string_view achievement_all_cars = "achievement_all_cars";
inline constexpr std::string_view achievement_all_cars_in_level_2 = "achievement_all_cars_in_level_2";
inline constexpr std::string_view achievement_all_eggs = "achievement_all_eggs";
inline constexpr std::string_view achievement_all_rings_in_level_2 = "achievement_all_rings_in_level_2";
inline constexpr std::string_view achievement_level_2 = "achievement_level_2";

} // namespace Tervallo::Core::GPGSIds
