// The saved progress is the players' own: a save that an earlier version wrote reads whole, and goes back as it came.
// The fixture saves/preferences.json was made by saves/make-preferences with the openssl command, not by the game.
#include "core/save/CoreSave.h"
#include "game/GameSystem.h"
#include "game/skins/GameCarsDatabase.h"
#include "game/skins/ParcelSkinsDatabase.h"
#include "modes/WordCollectorSystem.h"
#include "support/DriverTest.h"

#include <fmt/format.h>

namespace Tervallo::Testing {
namespace {

using Game::GameSystem;
using testing::UnorderedElementsAreArray;

// Written out rather than built from the databases' files, so that a changed identifier there
// shows up here as lost skins.
constexpr std::string_view CARS = "Game_Cars_Database_6f1c2d7e-3b58-4a09-9e41-c7d20a85b3f6";
constexpr std::string_view EGGS = "Parcel_Skins_Save_b84e09a3-52d1-47c6-8f3a-1e69d4c07b25";

/// What the fixture's encrypted values were made from.
const std::map<std::string_view, std::string_view> ENCRYPTED = {
    {"SAVE_ENDLESS_WORLD_1", R"({"m_playedGamesTotal":42,"m_currencyCoins":1234,"m_bestScore":17})"},
    {CARS, R"({"m_selectedSkinHash":768772896,"m_unlockedSkinsHashes":[410816238,768772896]})"},
    {EGGS, R"({"m_selectedSkinHash":-831349987,"m_unlockedSkinsHashes":[1245414626,-127675118,-831349987]})"},
    {"KEY_IS_AUDIO_OFF", "1"},
};

// The bytes go through unsigned char so that those above 0x7f come out as two plain digits:
// "a\xff" gives "61ff".
std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

class SavedFormatsTest : public DriverTest {
protected:
    // The save has to lie in the folder before anything starts the game. The cipher arguments are
    // kept for both directions; -K takes the key itself in hex, so openssl derives nothing from a
    // password and adds no salt.
    SavedFormatsTest() {
        saveFolder.Write("preferences.json", Fixture().Dump(2));
        const Json settings = Json::Parse(Files::Read(options.runtime.contentFolder + "/settings.json").value());
        m_aes = fmt::format("-aes-256-cbc -K {}", Hex(settings["saveKey"].AsText()));
    }

    static Json Fixture() {
        return Json::Parse(Files::Read(std::string(TERVALLO_TEST_SAVES) + "/preferences.json").value());
    }
    Json OnDisk() const { return Json::Parse(saveFolder.Read("preferences.json")); }

    // Input and output go through files, since encrypted bytes may hold zeros and line ends. Both
    // files are overwritten by the next call, which is why the result is returned as a string;
    // nested calls work because the inner one has finished before the outer one writes.
    std::string OpenSsl(const std::string& arguments, std::string_view input) const {
        m_scratch.Write("in", input);
        const std::string command = fmt::format("openssl {0} -in {1}/in -out {1}/out", arguments, m_scratch.Path());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return m_scratch.Read("out");
    }
    /// As the fixture was made, by the openssl command.
    std::string Encrypted(std::string_view plain) const {
        // Sixteen characters, the block size of AES. The vector is stored in front of the
        // encrypted bytes, and base64 covers both.
        const std::string iv = "a vector for two";
        return OpenSsl("base64 -A", iv + OpenSsl(fmt::format("enc {} -iv {}", m_aes, Hex(iv)), plain));
    }
    std::string Decrypted(std::string_view stored) const {
        // The reverse of Encrypted: the first 16 bytes are the vector, the rest the encrypted
        // text. A stored "1" is padded to one block, so it takes 16 + 16 = 32 bytes, or 44
        // characters of base64.
        const std::string bytes = OpenSsl("base64 -d -A", stored);
        return OpenSsl(fmt::format("enc -d {} -iv {}", m_aes, Hex(bytes.substr(0, 16))), bytes.substr(16));
    }

    /// Starts the game, unless it runs, and looks at everything that the fixture holds.
    void ExpectTheFixturesProgress() {
        // This comes first because it starts the game that the GameSystem calls below ask.
        const Json state = State();
        EXPECT_EQ(state["games"].AsInt(), 42);
        EXPECT_EQ(state["coins"].AsInt(), 1234);
        EXPECT_EQ(state["best"].AsInt(), 17);
        EXPECT_TRUE(GameSystem::IsAudioOff());

        EXPECT_EQ(GameSystem::SelectedCarSkin().GUID, "car-champion");
        EXPECT_THAT(Owned(GameSystem::ActiveCarsDatabase().Skins()),
                    UnorderedElementsAreArray({"car-tomato", "car-lime", "car-champion"}));
        EXPECT_EQ(GameSystem::SelectedParcelSkin().GUID, "egg-toadstool");
        EXPECT_THAT(Owned(GameSystem::ActiveParcelSkinsDatabase().Skins()),
                    UnorderedElementsAreArray({"egg-farm", "egg-starlight", "egg-toadstool"}));

        const std::optional<Game::WordCollectorInfo> word = GameSystem::ActiveGameMode().GetWordCollectorInfo();
        ASSERT_TRUE(word.has_value());
        EXPECT_EQ(word->Word, "BONUS");
        EXPECT_EQ(word->CollectedCharacters, "BON");
        const auto collector = Scene::Current().Find<Game::WordCollectorSystem>();
        ASSERT_TRUE(collector);
        EXPECT_EQ(collector->CollectedWordsTotal(), 7);
    }

    // A template because cars and eggs have skin types of their own; it needs only IsUnlocked and
    // GUID. The result follows the order of the database, not of the save, so callers compare
    // without order.
    template <class Skin>
    static std::vector<std::string> Owned(const std::vector<Skin>& skins) {
        std::vector<std::string> owned;
        for (const Skin& skin : skins) {
            if (skin.IsUnlocked()) {
                owned.push_back(skin.GUID);
            }
        }
        return owned;
    }

private:
    TemporaryFolder m_scratch;
    std::string m_aes;
};

TEST_F(SavedFormatsTest, AnEarlierSaveReadsWholeAndIsWrittenBackAsItCame) {
    ExpectTheFixturesProgress();
    // Every value the game holds goes back through its own writer, not only those it changed.
    for (Core::CoreSave::Entry& entry : Core::CoreSave::Instance()->GetDataStore()) {
        entry.isDirty = true;
    }
    Quit();

    const Json fixture = Fixture();
    const Json written = OnDisk();
    std::vector<std::string> keys;
    // Encrypted values are compared by what they decrypt to, the others as they stand.
    for (const auto& [key, value] : fixture.AsObject()) {
        keys.push_back(key);
        if (const auto plain = ENCRYPTED.find(key); plain != ENCRYPTED.end()) {
            ASSERT_TRUE(written.Find(key)) << key;
            EXPECT_EQ(Decrypted(written[key].AsText()), plain->second) << key;
            // A new vector gives other bytes for the same text, so an equal value would only have
            // been passed through, without its writer.
            EXPECT_NE(written[key].AsText(), value.AsText()) << "not written anew: " << key;
            // Checks the table above against the fixture, so that a mistake in either is not
            // blamed on the game.
            EXPECT_EQ(Decrypted(value.AsText()), plain->second) << "the fixture: " << key;
        } else {
            // A lost key fails with the word "nothing" in the message.
            EXPECT_EQ(written.Find(key) ? written[key].Dump() : "nothing", value.Dump()) << key;
        }
    }
    std::vector<std::string> writtenKeys;
    for (const auto& member : written.AsObject()) {
        writtenKeys.push_back(member.key);
    }
    // Catches keys that the game added, which the loop over the fixture cannot see.
    EXPECT_THAT(writtenKeys, UnorderedElementsAreArray(keys));
    // Four encrypted values and three plain ones make seven, so a value added to the fixture has
    // to be accounted for here.
    EXPECT_EQ(ENCRYPTED.size() + 3, keys.size());

    // The game has quit, so this starts it again, now from the file that it wrote itself.
    ExpectTheFixturesProgress();
}

TEST_F(SavedFormatsTest, OnlyAStoredOneIsTrue) {
    Json::Object preferences = Fixture().AsObject();
    for (Json::Member& member : preferences) {
        if (member.key == "KEY_IS_AUDIO_OFF") {
            // Encrypted like a real value, so that it is the "2" that gets judged and not a
            // failure to decrypt. A check for anything but zero would take it as true.
            member.value = Encrypted("2");
        }
    }
    saveFolder.Write("preferences.json", Json(std::move(preferences)).Dump());
    // Starts the game, which reads the changed file.
    RunFrames(1);
    EXPECT_FALSE(GameSystem::IsAudioOff());
}

// Saves hold these hashes instead of the identifiers, so another result would lose players the
// skins that they own. The samples have 12, 13 and 36 characters, to cover short and long input.
TEST(IdentityHash, OfFullIdentifiersIsPinned) {
    // Worked out by saves/make-preferences. No skin's identifier is longer than 16 characters yet; a database's is.
    EXPECT_EQ(Game::Skins::IdentityHash("car-champion"), 768772896);
    // The hash is a signed 32-bit number, and saves hold negative ones as they are.
    EXPECT_EQ(Game::Skins::IdentityHash("egg-toadstool"), -831349987);
    EXPECT_EQ(Game::Skins::IdentityHash("6f1c2d7e-3b58-4a09-9e41-c7d20a85b3f6"), 2044255300);
}

} // namespace
} // namespace Tervallo::Testing
