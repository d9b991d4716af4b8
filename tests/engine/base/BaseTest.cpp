/*
 * Covers the base layer's promises at their edges: handles and signals whose objects die, a
 * callback that clears itself while it runs, and JSON, number and UTF-8 text that is malformed or
 * barely fits.
 */
#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <gmock/gmock.h>

namespace Tervallo::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Derives from Tracked so that handles and signals can notice its end.
struct Receiver final : Tracked {
    void Hear(int number) { heard.push_back(number); }
    std::vector<int> heard;
};

TEST(Handle, StaysEmptyWhenItsSlotIsTakenAgain) {
    auto first = std::make_unique<Receiver>();
    const Handle<Receiver> handle = first.get();
    EXPECT_EQ(handle.Get(), first.get());

    // The order matters: the first receiver is gone before the second is made, so the second can
    // take over the freed slot. The old handle must then be empty, not lead to the newcomer.
    first.reset();
    const Receiver second;
    EXPECT_FALSE(handle);
    EXPECT_THAT([&] { handle->Hear(1); }, ThrowsMessage<std::logic_error>(HasSubstr("Receiver")));
}

TEST(Callback, KeepsItsCapturesWhenClearedWhileItRuns) {
    Callback<> callback;
    std::string seen;
    // A hundred characters are more than common strings hold in place, so the text lives on the
    // heap and reading it after a premature release would show.
    callback = [&, text = std::string(100, 'x')] {
        callback = nullptr;
        seen = text;
    };
    callback();
    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_FALSE(callback);
}

TEST(Signal, SkipsReceiversThatDisconnectedOrDiedEvenDuringTheCall) {
    Signal<int> signal;
    Receiver killer;
    Receiver leaver;
    auto victim = std::make_unique<Receiver>();
    // Connected before the victim, so the victim dies during the call but ahead of its own turn.
    signal.Connect(&killer, [&](int) { victim.reset(); });
    signal.Connect(victim.get(), [](int) { FAIL() << "called after its receiver was destroyed"; });
    signal.Connect(&leaver, &Receiver::Hear);

    signal(1);
    signal.Disconnect(&leaver);
    signal(2);
    EXPECT_EQ(leaver.heard, std::vector{1});
}

TEST(Json, KeepsOrderAndKindsThroughAParseAndADump) {
    // The big number is 2 to the power of 53, plus 1, which a double cannot hold; it comes back
    // unchanged only if it never passes through one.
    const std::string text = R"({"b":[1,-2.5,true,null],"a":{"text":"é\n"},"big":9007199254740993})";
    const Json value = Json::Parse(text);
    EXPECT_EQ(value.Dump(), text);
    EXPECT_FALSE(value["big"].IsInt());
    // Each member is written as it stands, without a look-up by its key, which made a large save cost the square of
    // its size.
    const std::string repeated = R"({"a":1,"b":2,"a":3})";
    EXPECT_EQ(Json::Parse(repeated).Dump(), repeated);
}

TEST(Json, RefusesBadTextAndNamesTheLine) {
    for (const std::string& text : {std::string("{\n\"a\": 1,,\n}"), "\n" + std::string(100000, '['),
                                    std::string("\n\"\xFF\""), std::string("\n1e999"), std::string("{}\nx")}) {
        EXPECT_THAT([&] { (void)Json::Parse(text, "file"); }, ThrowsMessage<JsonError>(HasSubstr("file:2: ")));
    }
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    // Blanks around a number are accepted, but not within it. The smallest int is accepted, and
    // 2147483648, one more than the largest, is not.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" +12\t", 12}, {"-2147483648", INT32_MIN}, {"2147483648", {}}, {"+-1", {}}, {"1 2", {}}, {"1.0", {}},
        {"", {}}};
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ParseInt(text), number) << text;
    }
}

TEST(Text, Utf8SurvivesARoundTripAndMalformedBytesAreReplaced) {
    EXPECT_EQ(DecodeUtf8("aé€🥚"), U"aé€🥚");
    EXPECT_EQ(EncodeUtf8(U"aé€🥚"), "aé€🥚");
    // In turn an overlong zero, a surrogate, a sequence cut short and a stray continuation byte.
    // Each becomes a single replacement character, and the bars between them survive.
    EXPECT_EQ(DecodeUtf8("\xC0\x80|\xED\xA0\x80|\xE2\x82|\x80"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

} // namespace
} // namespace Tervallo::Testing
