// Content that the game could read, but only by guessing, stops the start with its file, place and cause.
#include "engine/storage/Files.h"
#include "support/DriverTest.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    // One number for a place would be read as the same number on every axis.
    Slip{"scenery/starts.json", R"("position": [7, -0.06, 10.4])", R"("position": 16)",
         "starts.json:7: Mesh, position: expected [x, y] or [x, y, z]"},
    // The picture library would draw these as far as they go, without a word.
    Slip{"ui/icons/coin.svg", "</svg>", "", "ui/icons/coin.svg, line 1: <svg> is never closed"},
    Slip{"ui/icons/coin.svg", "M50 28C60", "M50 28X60", R"(ui/icons/coin.svg, line 12: the path data does not parse from "X60)"},
    Slip{"ui/icons/coin.svg", R"(width="100")", R"(width="10000")", "ui/icons/coin.svg, a side of 10000 is larger than 8192"}));
// clang-format on

/// An amount that tuning may set to anything above zero, below zero instead.
struct NegativeAmount {
    const char* file;
    const char* key;
    /// Where the key goes, in front of this text, when the file leaves it to its default; null where the file must
    /// hold it.
    const char* defaultPlace;
    const char* message;
};

void PrintTo(const NegativeAmount& amount, std::ostream* stream) {
    *stream << amount.file << ": " << amount.key;
}

class NegativeAmountTest : public DriverTest, public ::testing::WithParamInterface<NegativeAmount> {};

TEST_P(NegativeAmountTest, StopsTheStart) {
    const NegativeAmount& amount = GetParam();
    const std::string path = ContentCopy() + "/" + amount.file;
    std::string text = Files::Read(path).value();
    const std::string key = fmt::format(R"("{}": )", amount.key);
    // The first that is above zero, whatever it is.
    std::size_t place = text.find(key);
    while (place != std::string::npos && !(std::strtod(text.c_str() + place + key.size(), nullptr) > 0)) {
        place = text.find(key, place + 1);
    }
    if (place != std::string::npos) {
        text.insert(place + key.size(), "-");
    } else {
        ASSERT_NE(amount.defaultPlace, nullptr) << amount.file << " holds no " << key << "above zero";
        const std::size_t defaultPlace = text.find(amount.defaultPlace);
        ASSERT_NE(defaultPlace, std::string::npos) << amount.file << " holds no " << amount.defaultPlace;
        text.insert(defaultPlace, key + "-1, ");
    }
    std::ofstream(path) << text;
    EXPECT_THAT([&] { GetDriver(); }, ::testing::ThrowsMessage<JsonError>(::testing::HasSubstr(amount.message)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Amounts, NegativeAmountTest, ::testing::Values(
    // Buying the first skin that costs something would pay the player.
    NegativeAmount{"databases/cars.json", "price", nullptr, "cars.json:28: GameCarsDatabase, price: must not be negative"},
    NegativeAmount{"databases/eggs.json", "price", nullptr, "eggs.json:15: ParcelSkinsDatabase, price: must not be negative"},
    // Claiming the word, watching a video or picking up a coin would take coins away.
    NegativeAmount{"scenes/game.json", "rewardedCoins", nullptr, "rewardedCoins: must not be negative"},
    NegativeAmount{"scenes/game.json", "coinsAmountForRewardedVideoAds", R"("gameModes")",
                   "coinsAmountForRewardedVideoAds: must not be negative"},
    NegativeAmount{"course/objects.json", "currencyValue", R"("triggeringTagsList")", "currencyValue: must not be negative"},
    // A tween that runs backwards never ends: the cell would stay squashed, the side button would never hide.
    NegativeAmount{"store/tab.json", "bounceDuration", nullptr, R"(tab.json:8: UISkinsStoreTab on "CarsTab", bounceDuration: must not be negative)"},
    NegativeAmount{"ui/pages/main-menu.json", "showHideDuration", R"("rect": "Container/Store")",
                   R"(main-menu.json:13: UIMainMenuPage on "MainMenu", showHideDuration: must not be negative)"}));
// clang-format on

/// What stands where a content file should be.
enum class Stand { Pipe, Folder, Device };

struct NotAFile {
    const char* file;
    Stand stand;
    const char* place;
    const char* cause;
};

void PrintTo(const NotAFile& notAFile, std::ostream* stream) {
    *stream << notAFile.file << " as " << notAFile.cause;
}

class ContentThatIsNotAFileTest : public DriverTest, public ::testing::WithParamInterface<NotAFile> {};

// A pipe would hold the start up until something wrote to it, and a device could fill the memory.
TEST_P(ContentThatIsNotAFileTest, StopsTheStartUnread) {
    const NotAFile& notAFile = GetParam();
    const std::string path = ContentCopy() + "/" + notAFile.file;
    std::filesystem::remove(path);
    switch (notAFile.stand) {
    case Stand::Pipe:
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        break;
    case Stand::Folder:
        std::filesystem::create_directory(path);
        break;
    case Stand::Device:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    }
    // Should the pipe be opened to wait for a writer, this one comes along, every time, and ends the wait.
    std::jthread writer([&](const std::stop_token& stop) {
        while (notAFile.stand == Stand::Pipe && !stop.stop_requested()) {
            if (const int pipe = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) {
                EXPECT_EQ(::write(pipe, "{}", 2), 2);
                ::close(pipe);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    EXPECT_THAT([&] { GetDriver(); }, ::testing::ThrowsMessage<JsonError>(::testing::AllOf(
                                          ::testing::HasSubstr(notAFile.place), ::testing::HasSubstr(notAFile.file),
                                          ::testing::HasSubstr(notAFile.cause))));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stands, ContentThatIsNotAFileTest, ::testing::Values(
    NotAFile{"databases/eggs.json", Stand::Pipe, "scenes/game.json:9: ", "eggs.json is a pipe, not a regular file"},
    NotAFile{"ui/icons/coin.svg", Stand::Pipe, "ui/kit.json:163: ", "coin.svg is a pipe, not a regular file"},
    NotAFile{"ui/icons/coin.svg", Stand::Folder, "ui/kit.json:163: ", "coin.svg is a folder, not a regular file"},
    NotAFile{"databases/eggs.json", Stand::Device, "scenes/game.json:9: ", "eggs.json is a device, not a regular file"}));
// clang-format on

} // namespace
} // namespace Tervallo::Testing
