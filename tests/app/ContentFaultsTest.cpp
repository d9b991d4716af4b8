// Content that the game could read, but only by guessing, stops the start with its file, place and cause.
#include "support/DriverTest.h"

namespace Tervallo::Testing {
namespace {

struct Slip {
    const char* file;
    const char* text;
    const char* replacement;
    const char* message;
};

void PrintTo(const Slip& slip, std::ostream* stream) {
    *stream << slip.file << ": " << slip.replacement;
}

class ContentFaultsTest : public DriverTest, public ::testing::WithParamInterface<Slip> {};

TEST_P(ContentFaultsTest, StopsTheStart) {
    const Slip& slip = GetParam();
    EditContent(slip.file, slip.text, slip.replacement);
    EXPECT_THAT([&] { GetDriver(); }, ::testing::ThrowsMessage<JsonError>(::testing::HasSubstr(slip.message)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Slips, ContentFaultsTest, ::testing::Values(
    // Buying the skin would pay the player.
    Slip{"databases/cars.json", R"("price": 60)", R"("price": -60)", "cars.json:28: GameCarsDatabase, price: must not be negative"},
    Slip{"databases/eggs.json", R"("price": 50)", R"("price": -50)", "eggs.json:15: ParcelSkinsDatabase, price: must not be negative"},
    // Claiming the word, watching a video or picking up a coin would take coins away.
    Slip{"scenes/game.json", R"("rewardedCoins": 100)", R"("rewardedCoins": -100)", "rewardedCoins: must not be negative"},
    Slip{"scenes/game.json", R"({"gameModes")", R"({"coinsAmountForRewardedVideoAds": -100, "gameModes")",
         "coinsAmountForRewardedVideoAds: must not be negative"},
    Slip{"course/objects.json", R"("LevelObjectCoin": {)", R"("LevelObjectCoin": {"currencyValue": -1, )",
         "currencyValue: must not be negative"},
    // One number for a place would be read as the same number on every axis.
    Slip{"scenery/starts.json", R"("position": [7, -0.06, 10.4])", R"("position": 16)",
         "starts.json:7: Mesh, position: expected [x, y] or [x, y, z]"},
    // The picture library would draw these as far as they go, without a word.
    Slip{"ui/icons/coin.svg", "</svg>", "", "ui/icons/coin.svg, line 1: <svg> is never closed"},
    Slip{"ui/icons/coin.svg", "M50 28C60", "M50 28X60", R"(ui/icons/coin.svg, line 12: the path data does not parse from "X60)"},
    Slip{"ui/icons/coin.svg", R"(width="100")", R"(width="10000")", "ui/icons/coin.svg, a side of 10000 is larger than 8192"}));
// clang-format on

} // namespace
} // namespace Tervallo::Testing
