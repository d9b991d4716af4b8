/*
 * Checks what a Sprite accepts as an SVG picture and how it words a refusal. Picture wraps a body
 * in a root element, and the cases hand the text to a Sprite, which throws a std::runtime_error
 * with the cause or reports a size; path data is also put to PathDataFault directly. The last test
 * goes through the scene instead: it writes two picture files, spawns an Image that names one of
 * them, and reads the load error.
 */
#include "engine/render/Sprite.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/SvgCheck.h"
#include "engine/storage/Files.h"
#include "support/SceneTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace Tervallo::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Picture(std::string_view body, std::string_view size = R"(width="100" height="50")") {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" {}>\n{}\n</svg>\n", size, body);
}

TEST(SpriteTest, PathDataInEveryFormThatSvgAllowsParses) {
    for (const std::string_view data : {
             "",
             "M0 0L10 10z",
             "m 1,2 3,4 l-5-6 h7 v.5 H-1e2 V+3.5E-1 Z m0 0",
             "M0,0C1 2 3 4 5 6 7 8 9 10 11 12S1 2 3 4Q1 2 3 4T5 6",
             "M5 5A10 10 0 1 0 20 20a5 5 30 0,1 .5.5 a1 1 0 1110 10",
             "M1.5.5.5.5", // Four numbers: a second "." begins the next one.
             "\n  M 0 0\n  L 1 1\n",
         }) {
        EXPECT_EQ(PathDataFault(data), std::string_view::npos) << data;
    }
}

TEST(SpriteTest, PathDataStopsWhereItNoLongerParses) {
    // Each number is the offset, from 0, at which reading fails. In "M0 0 A1 1 0 2 0 5 5" the flag
    // 2 stands at 12; where the text runs out too early, as in "M0 0 L5", the offset is its
    // length, 7.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"L0 0", 0},                 // A path begins with a move.
        {"M0 0 L5", 7},              // Too few numbers.
        {"M0 0 X5 5", 5},            // No such command.
        {"M0 0 L5 5,", 10},          // A comma that promises more.
        {"M0 0 Z 5", 7},             // Closing takes no number.
        {"M0 0 A1 1 0 2 0 5 5", 12}, // A flag is 0 or 1.
        {"M0 0 L1e", 7},             // An exponent without digits.
        {"M0 0 L- 5", 6},
    };
    for (const auto& [data, fault] : cases) {
        EXPECT_EQ(PathDataFault(data), fault) << data;
    }
}

TEST(SpriteTest, APictureThatWouldDrawOtherwiseThanItSaysIsRefusedWithItsLineAndCause) {
    // The first three cases cut this text after the path element, inside the path data and inside
    // the root tag. Only the first cut falls between two tags, and there the message names the
    // element left open.
    const std::string whole = Picture(R"(<g fill="#FF0000"><path d="M0 0H10V10Z"/></g>)");
    const std::pair<std::string, const char*> cases[] = {
        {whole.substr(0, whole.find("</g>")), "line 2: <g> is never closed: the picture is cut short"},
        {whole.substr(0, whole.find("V10")), "line 2: the picture is cut short"},
        {whole.substr(0, whole.find("width")), "line 1: the picture is cut short"},
        {Picture("<path d=\"M0 0H10\n V10 K\"/>"), R"(line 3: the path data does not parse from "K")"},
        {Picture("<g>\n</svg>"), "line 3: this does not close <g> of line 2"},
        {Picture("<!-- a note"), "line 2: the picture is cut short"},
        {Picture("", R"(width="100" height="8193")"), "a side of 8193 is larger than 8192"},
        {Picture("", R"(viewBox="0 0 20000 10")"), "a side of 20000 is larger than 8192"},
        // The picture library would find another size in these, or none.
        {Picture("", R"(width="100" viewBox="0 0 10,,0 100")"), R"(the viewBox "0 0 10,,0 100" is not four numbers)"},
        {Picture("", R"(viewBox="0 0 30")"), "is not four numbers"},
        {Picture("", "aria-label=\"a > b\" width=\"7\" height=\"8\""), "line 1: a \">\" inside a value ends the tag"},
        {Picture("<g\n fill=\"#FF0000\" id=\"a>b\"/>"), "line 3: a \">\" inside a value"},
        {whole + "<svg width=\"1\" height=\"1\"/>", "line 4: more comes after the end of the picture"},
        {"<html></html>", "line 1: the picture is <html>, not <svg>"},
        {"", "line 1: there is no <svg> element"},
        // The picture library reads none of these, and an entity can stand for a text that fills the memory.
        {"<!DOCTYPE svg>\n" + whole, "line 1: a picture may not have a document type declaration"},
        {R"(<!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>)" + whole,
         "line 1: a picture may not have a document type declaration"},
        {Picture(R"(<g fill="&red;"/>)"), "line 2: undefined entity"},
    };
    for (const auto& [svg, message] : cases) {
        EXPECT_THAT([&] { Sprite{svg}; }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << svg;
    }
    // The accepted side of the limits: 8192 passes where 8193 was refused, a ">" inside a comment
    // ends nothing, and processing instructions and single quotes are allowed.
    EXPECT_EQ(Sprite(Picture("<?xml-stylesheet x?><!-- > --><path d='M0 0H1'/>", R"(width="8192" height="1")")).Size(),
              Vec2(8192, 1));
}

TEST(SpriteTest, TheSizeIsTheRootsAsTheMarkupReadsIt) {
    // A side that the root lacks is taken from the viewBox without keeping proportions: width 60
    // with a viewBox of 30 by 40 gives 60 by 40, not 60 by 80. The first two numbers of a viewBox
    // do not affect the size, and 3e1 reads as 30.
    const std::pair<std::string, Vec2> cases[] = {
        {Picture("", R"(width="100" height="50")"), {100, 50}},
        {Picture("", R"(viewBox="0 0 30 40")"), {30, 40}},
        {Picture("", "viewBox='0 0 30 40' width='60'"), {60, 40}},
        {Picture("", R"(viewBox="0,0,30,40")"), {30, 40}},
        {Picture("", "viewBox=' -5 , 0\n 3e1 40 '"), {30, 40}},
        // An escaped ">" in a value, or a size that another element names first, is no end of the root's attributes.
        {Picture("", R"(aria-label="a &gt; b" width="7" height="8")"), {7, 8}},
        {"<!-- <svg width=\"1\" height=\"1\"> -->\n" + Picture("", "\n  width=\"12\"\n  height=\"9\""), {12, 9}},
    };
    for (const auto& [svg, size] : cases) {
        EXPECT_EQ(Sprite(svg).Size(), size) << svg;
    }
}

TEST(SpriteTest, EveryShippedPicturePasses) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BuildInfo::CONTENT_FOLDER)) {
        if (entry.path().extension() == ".svg") {
            EXPECT_NO_THROW(Sprite{Files::Read(entry.path().string()).value()}) << entry.path();
            ++pictures;
        }
    }
    // Without this, a content folder that holds no pictures would let the test pass with nothing
    // checked.
    EXPECT_GT(pictures, 10);
}

class UntintedPictures : public SceneTest {};

TEST_F(UntintedPictures, AreOfThePicturesSizeAndNameNoneOfTheirOwn) {
    // This picture stays the same throughout, 100 by 50, and names under; only under.svg is
    // rewritten for each case.
    WriteContentFile("paint.svg", Picture("", R"(width="100" height="50" data-untinted-below="under")"));
    const std::pair<std::string, std::string> cases[] = {
        {Picture(""), ""},
        {Picture("", R"(width="50" height="100")"), "the untinted picture under is 50 by 100, not 100 by 50"},
        {Picture("", R"(width="100" height="50" data-untinted-above="paint")"),
         "the untinted picture under names untinted pictures of its own"},
    };
    for (const auto& [under, fault] : cases) {
        WriteContentFile("under.svg", under);
        const std::string error = LoadError(R"({"RectTransform": {}, "Image": {"sprite": "paint"}})");
        if (fault.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_THAT(error, HasSubstr("paint.svg, " + fault)) << under;
        }
        Quit();
    }
}

} // namespace
} // namespace Tervallo::Testing
