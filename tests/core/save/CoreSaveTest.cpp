/*
 * Drives the encrypted key-value store through whole game sessions and compares what it returns
 * with what lies in preferences.json. The fixture starts a game that holds the store; quitting
 * writes changed values to disk, so Restart shows what a later session reads back. A stored text
 * is Base64 over a 16-byte vector followed by AES ciphertext, and the helpers build and take apart
 * that form without the store. Damaged texts go in through the Preferences service, because the
 * store would encrypt whatever it was given.
 */
#include "core/save/CoreSave.h"

#include "engine/storage/Crypto.h"
#include "platform/GameSettings.h"
#include "support/SceneTest.h"

#include <fmt/format.h>

#include <clocale>
#include <locale>

namespace Tervallo::Testing {
namespace {

using Core::CoreSave;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

struct Progress : Core::SavedRecord {
    // Not 0, so that a field missing from the stored JSON can be told from one read as zero.
    int m_coins = 7;
    int m_best = 0;
    std::vector<int> m_skins;

    // Hands out the addresses of its own members, so values are read and written in place and the
    // list is valid only while the record lives. The names become the JSON keys, in this order.
    std::vector<Core::SavedField> Fields() override {
        return {{"m_coins", &m_coins}, {"m_best", &m_best}, {"m_skins", &m_skins}};
    }
};

/// Writes a thousand and a half as "1.000,5", as much of Europe does.
struct EuropeanNumbers : std::numpunct<char> {
    [[nodiscard]] char do_decimal_point() const override { return ','; }
    [[nodiscard]] char do_thousands_sep() const override { return '.'; }
    // The character with code 3, not the digit: groups of three, so that -1234567 would come out
    // as "-1.234.567".
    [[nodiscard]] std::string do_grouping() const override { return "\3"; }
};

/// The player's locale for as long as it lives: C++'s, and C's as well where the machine has such a locale.
class EuropeanLocale {
public:
    // The call returns the locale it replaces, which m_cpp keeps for the destructor, and the new
    // locale owns the facet. A locale with a facet of its own has no name for the C library to
    // follow, so C's is set separately.
    EuropeanLocale() : m_cpp(std::locale::global(std::locale(std::locale::classic(), new EuropeanNumbers))) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            // Returns null and changes nothing where the machine lacks the locale.
            if (std::setlocale(LC_ALL, name)) {
                break;
            }
        }
    }
    ~EuropeanLocale() {
        std::locale::global(m_cpp);
        // Comes last, since restoring a named C++ locale sets C's as well.
        std::setlocale(LC_ALL, "C");
    }
    EuropeanLocale(const EuropeanLocale&) = delete;
    EuropeanLocale& operator=(const EuropeanLocale&) = delete;

private:
    std::locale m_cpp;
};

std::string Hex(std::string_view bytes) {
    // Unsigned bytes at two digits each, the form openssl takes for -K and -iv: 0x0A gives "0a",
    // and 0xE9 gives "e9" instead of a negative number.
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

class CoreSaveTest : public SceneTest {
protected:
    CoreSaveTest() { Start(); }

    void Start() { Spawn(R"({"CoreSave": {}})"); }
    void Restart() {
        Quit();
        Start();
    }
    static CoreSave& Store() { return *CoreSave::Instance(); }
    // Loads the settings at each call, so it follows a test that writes another saveKey.
    static std::string Key() { return Platform::GameSettings::Load().saveKey; }
    [[nodiscard]] Json OnDisk() const { return Json::Parse(saveFolder.Read("preferences.json")); }

    static std::string Encrypted(std::string_view text, const std::string& key = Key()) {
        // A fixed vector will do, because the reader takes it from the first 16 bytes of the text.
        const std::string iv(Crypto::AES_BLOCK_BYTES, 'v');
        return Crypto::EncodeBase64(iv + Crypto::EncryptAes(text, key, iv));
    }

    std::string OpenSsl(const std::string& arguments, std::string_view input) {
        scratch.Write("in", input);
        // Each call overwrites both files, but the output is returned as a string, so one call can
        // feed another.
        const std::string command = fmt::format("openssl enc {0} -in {1}/in -out {1}/out", arguments, scratch.Path());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return scratch.Read("out");
    }

    TemporaryFolder scratch;
};

TEST_F(CoreSaveTest, EveryKindOfValueSurvivesARestart) {
    const auto progress = std::make_shared<Progress>();
    Store().SaveObject("record", progress);
    progress->m_skins = {-5, 9}; // Changed after saving, but before writing.
    Store().SaveObject("nothing", nullptr);
    Store().SaveBool("bool", true);
    Store().SaveInt("int", -2147483647);
    Store().SaveFloat("float", 0.1F);
    // Ü takes two bytes in UTF-8, so the text fills one AES block exactly and the padding needs a
    // block of its own.
    Store().SaveString("text", "sixteen bytes Ü");
    // The same object, not a copy: the store holds the shared pointer, which is how the late
    // change to m_skins still reaches the disk.
    EXPECT_EQ(Store().GetObject<Progress>("record"), progress);
    EXPECT_THROW(std::ignore = Store().GetBool("int"), std::logic_error);

    Restart();
    const auto record = Store().GetObject<Progress>("record");
    ASSERT_TRUE(record);
    EXPECT_THAT(record->m_skins, ElementsAre(-5, 9));
    // A saved null is a value, and the default given here must not take its place.
    EXPECT_EQ(Store().GetObject("nothing", progress), nullptr);
    EXPECT_TRUE(Store().GetBool("bool"));
    EXPECT_EQ(Store().GetInt("int"), -2147483647);
    EXPECT_EQ(Store().GetFloat("float"), 0.1F);
    EXPECT_EQ(Store().GetString("text"), "sixteen bytes Ü");
}

TEST_F(CoreSaveTest, StoredTextsAgreeWithTheOpenSslCommandBothWays) {
    const auto aes = [&](std::string_view iv) { return fmt::format("-aes-256-cbc -K {} -iv {}", Hex(Key()), Hex(iv)); };
    const std::string iv = "sixteen byte IV!";
    // The inner call encrypts; the outer one turns vector and ciphertext into Base64 on a single
    // line. m_coins is left out and must keep its default of 7.
    Service<Preferences>().SetString("theirs",
                                     OpenSsl("-a -A", iv + OpenSsl(aes(iv), R"({"m_best":17,"m_skins":[3]})")));
    const auto progress = Store().GetObject<Progress>("theirs");
    ASSERT_TRUE(progress);

    Store().SaveObject("ours", progress);
    Store().SaveObject("again", progress);
    Store().Save();
    const std::string stored = OnDisk()["ours"].AsText();
    const std::string bytes = OpenSsl("-d -a -A", stored);
    EXPECT_EQ(OpenSsl("-d " + aes(bytes.substr(0, 16)), bytes.substr(16)),
              R"({"m_coins":7,"m_best":17,"m_skins":[3]})");
    // One record under two keys gives two texts, because each is encrypted with a vector of its
    // own.
    EXPECT_NE(OnDisk()["again"].AsText(), stored);
}

TEST_F(CoreSaveTest, NumbersAreWrittenAndReadTheSameInEveryLocale) {
    const auto plainText = [&](std::string_view key) {
        const std::string bytes = Crypto::DecodeBase64(OnDisk()[key].AsText());
        return Crypto::DecryptAes(bytes.substr(16), Key(), bytes.substr(0, 16));
    };
    {
        const EuropeanLocale locale;
        Store().SaveFloat("float", 1234.5F);
        Store().SaveInt("int", -1234567);
        // Spaces around the number and an exponent are accepted: this reads as 2500.
        Service<Preferences>().SetString("theirs", Encrypted(" 2.5e3 "));
        Store().Save();
        EXPECT_EQ(plainText("float"), "1234.5");
        EXPECT_EQ(plainText("int"), "-1234567");
        EXPECT_EQ(Store().GetFloat("theirs"), 2500);
        Restart();
        EXPECT_EQ(Store().GetFloat("float"), 1234.5F);
        EXPECT_EQ(Store().GetInt("int"), -1234567);
    }
    // The European locale has ended with its block, so this start reads that session's text in the
    // ordinary one.
    Restart();
    EXPECT_EQ(Store().GetFloat("float"), 1234.5F);
}

TEST_F(CoreSaveTest, TheKeyIsTheSaveKeySetting) {
    const std::string ours = "0123456789abcdefghijklmnopqrstuv";
    Quit();
    WriteContent("settings", fmt::format(R"({{"saveKey": "{}"}})", ours));
    Start();
    Store().SaveString("text", "egg");
    Store().Save();
    const std::string bytes = Crypto::DecodeBase64(OnDisk()["text"].AsText());
    EXPECT_EQ(Crypto::DecryptAes(bytes.substr(16), ours, bytes.substr(0, 16)), "egg");
    Restart();
    EXPECT_EQ(Store().GetString("text"), "egg");
}

TEST_F(CoreSaveTest, UnreadableValueGivesTheDefaultAndOneWarningAndStaysStored) {
    // The texts fail at successive steps: bad Base64, 5 bytes where the vector needs 16, a vector
    // with nothing behind it, 24 bytes that leave half a block, another key, and at last texts
    // that decrypt but are no int, such as 99999999999, which is above 2147483647.
    const std::string cases[] = {
        "",
        "not Base64!",
        Encrypted("1") + "-tail",
        Crypto::EncodeBase64("short"),
        Crypto::EncodeBase64("only the vector."),
        Crypto::EncodeBase64("the vector......and half"),
        Encrypted("1", std::string(32, 'k')),
        Encrypted("1.5"),
        Encrypted("99999999999"),
    };
    for (const std::string& stored : cases) {
        SCOPED_TRACE(stored);
        // Also drops the value remembered from the previous round, so the new text is really read.
        Store().DeleteKey("k");
        Service<Preferences>().SetString("k", stored);
        EXPECT_EQ(Store().GetInt("k", 42), 42);
        // The first default is remembered: asking with 43 still gives 42 and adds no warning.
        EXPECT_EQ(Store().GetInt("k", 43), 42);
        EXPECT_THAT(log.TakeWarnings(),
                    ElementsAre("Failed to decrypt or parse value for key: k. Returning default value."));
        Store().Save();
        EXPECT_EQ(OnDisk()["k"].AsText(), stored);
    }
}

TEST_F(CoreSaveTest, AValueThatCouldNotBeReadIsKeptBeforeItIsWrittenOver) {
    // coins is under another key, later holds a field that Progress lacks, and plain can be read
    // in full. Writing over either of the first two would lose data.
    const std::string file = Json(Json::Object{
                                      {"coins", Encrypted("5", std::string(32, 'k'))},
                                      {"later", Encrypted(R"({"m_coins":3,"m_future":[1]})")},
                                      {"plain", Encrypted(R"({"m_coins":3})")},
                                  })
                                 .Dump();
    Quit();
    saveFolder.Write("preferences.json", file);
    Start();
    EXPECT_EQ(Store().GetInt("coins", 0), 0);
    EXPECT_EQ(Store().GetObject<Progress>("later")->m_coins, 3);
    Store().SaveObject("plain", Store().GetObject<Progress>("plain"));
    Store().Save();
    // Discards the warnings from reading, so that the check below sees only the one about the
    // copy.
    log.TakeWarnings();
    EXPECT_EQ(saveFolder.Read("preferences.json.unreadable-1"), "");

    Store().SaveInt("coins", 10);
    Store().SaveObject("later", Store().GetObject<Progress>("later"));
    Store().Save();
    // Equal to the text from before the start, although Save has already run once in this session.
    EXPECT_EQ(saveFolder.Read("preferences.json.unreadable-1"), file);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(AllOf(HasSubstr("coins, later"), Not(HasSubstr("plain")), HasSubstr("unreadable-1"))));
    Restart();
    EXPECT_EQ(Store().GetInt("coins"), 10);
}

TEST_F(CoreSaveTest, DamagedRecordKeepsItsReadableFields) {
    auto& preferences = Service<Preferences>();
    // 1e30 does not fit an int, so m_coins stays 7; "x" is skipped and its neighbours kept;
    // m_future matches no field and is left out.
    preferences.SetString("partly", Encrypted(R"({"m_coins":1e30,"m_best":4,"m_skins":[1,"x",2],"m_future":true})"));
    preferences.SetString("list", Encrypted("[1]"));
    // A parser that recursed once for each bracket could run out of stack here; the read must end
    // in null instead.
    preferences.SetString("deep", Encrypted(std::string(100000, '[')));

    const auto partly = Store().GetObject<Progress>("partly");
    ASSERT_NE(partly, nullptr);
    EXPECT_EQ(partly->ToJson().Dump(), R"({"m_coins":7,"m_best":4,"m_skins":[1,2]})");
    EXPECT_EQ(Store().GetObject<Progress>("list"), nullptr);
    EXPECT_EQ(Store().GetObject<Progress>("deep"), nullptr);
}

TEST_F(CoreSaveTest, PauseWritesChangedValuesOnlyAlongWithOtherPreferences) {
    EXPECT_FALSE(Store().GetBool("only read"));
    Store().SaveInt("coins", 100);
    Service<Preferences>().SetInt("word", 1);
    GetRuntime().GetScene().SetPaused(false);
    EXPECT_EQ(saveFolder.Read("preferences.json"), "");

    GetRuntime().GetScene().SetPaused(true);
    const Json written = OnDisk();
    EXPECT_THAT(written.AsObject(), ElementsAre(Field(&Json::Member::key, "coins"), Field(&Json::Member::key, "word")));
    Store().Save();
    // Encrypting coins again would give another text, so equal dumps show that Save leaves
    // unchanged values alone.
    EXPECT_EQ(OnDisk().Dump(), written.Dump());
}

TEST_F(CoreSaveTest, KeyThatIsNot32AsciiCharactersStopsTheStart) {
    // The second is 32 bytes long, as the cipher's key must be, but one of its characters takes two of them.
    for (const std::string& key : std::vector<std::string>{"short", std::string(30, 'k') + "\u00e9"}) {
        SCOPED_TRACE(key);
        Quit();
        WriteContent("settings", fmt::format(R"({{"saveKey": "{}"}})", key));
        EXPECT_THAT(LoadError(R"({"CoreSave": {}})"), HasSubstr("must be 32 ASCII characters"));
    }
}

} // namespace
} // namespace Tervallo::Testing
