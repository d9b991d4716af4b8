/*
 * Checks that Base64 text decodes to the bytes it was made from, and that text in any of the
 * listed other forms throws instead of being read leniently.
 */
#include "engine/storage/Crypto.h"

#include <gtest/gtest.h>

namespace Tervallo::Testing {
namespace {

using namespace std::string_literals;

TEST(CryptoTest, Base64ReadsBackEveryLengthAsItWasWritten) {
    std::string bytes;
    // The lengths pass through each remainder of 3 many times, so texts with no, one and two "="
    // all occur.
    for (int length = 0; length <= 49; ++length) {
        const std::string text = Crypto::EncodeBase64(bytes);
        EXPECT_EQ(text.size() % 4, 0U);
        EXPECT_EQ(Crypto::DecodeBase64(text), bytes) << text;
        bytes += static_cast<char>(length * 37 + 200);
    }
    EXPECT_EQ(Crypto::DecodeBase64("+/8="), "\xFB\xFF");
}

TEST(CryptoTest, Base64OfAnyOtherFormIsMalformed) {
    const std::string_view written = "c2l4dGVlbiBieXRlcyBvZiBzYXZlZCBwcm9ncmVzcyE=";
    ASSERT_EQ(Crypto::DecodeBase64(written), "sixteen bytes of saved progress!");
    // The last case needs the s suffix: without it, the text would end at the NUL and be the valid
    // "QUFB".
    const std::string cases[] = {
        std::string(written.substr(0, written.size() - 1)), // The "=" left out.
        std::string(written.substr(0, 20)) + "\n" + std::string(written.substr(20)),
        std::string(written) + "\n",
        " " + std::string(written),
        "QU\nB",
        "QU B",
        "QUFB=QU=",
        "QUFBQ===",
        "A===",
        "QUFB-_8=",
        "QUFB\0QU="s,
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(std::ignore = Crypto::DecodeBase64(text), std::runtime_error) << text;
    }
}

} // namespace
} // namespace Tervallo::Testing
