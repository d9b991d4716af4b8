/*
 * Turns raw text into numbers, code points and readable type names, and code points back into
 * UTF-8. The number parsers share one template that trims first, and the decoder takes one
 * character at a time off the front of a shrinking view. Trim and Split return views into the
 * caller's text, which must outlive them.
 */
#include "engine/base/Text.h"

#include "engine/base/Owned.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cxxabi.h>

namespace Tervallo::inline Engine {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts no leading plus, so it is removed here. "+-5" keeps its plus and is
    // refused, where dropping it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Reaching the end matters as much as the error code: "12px" parses 12 without an error but
    // stops at the p.
    return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

// The text must not be empty. At least one byte is taken on every path, which is what ends the
// loop in DecodeUtf8.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, two for 110xxxxx.
    // Exactly one marks a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT_CHARACTER;
    }
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text and starts the next character, so E2 41 decodes
        // to U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT_CHARACTER;
        }
        character = character << 6 | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms: C0 80 yields 0, which is below the 0x80 that two bytes must reach.
    return character >= SMALLEST_OF_LENGTH[length] && IsScalarValue(character) ? character : REPLACEMENT_CHARACTER;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Blank pieces survive: "a//b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters.push_back(TakeCharacter(text));
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LEAD_MARKS{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t given : text) {
        const char32_t character = IsScalarValue(given) ? given : REPLACEMENT_CHARACTER;
        // For U+20AC this is 1 + 1 + 0 = 2 trailing bytes: the lead is E0 | 2 = E2, followed by 82
        // and AC.
        const int trailing = int{character >= 0x80} + int{character >= 0x800} + int{character >= 0x10000};
        bytes.push_back(static_cast<char>(LEAD_MARKS[trailing] | character >> (6 * trailing)));
        for (int i = trailing - 1; i >= 0; --i) {
            bytes.push_back(static_cast<char>(0x80 | (character >> (6 * i) & 0x3F)));
        }
    }
    return bytes;
}

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name serves instead.
    const Owned<char, std::free> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments must go before the last colon is sought, or "A::Handle<B::Node>" would
    // end up as "Node>" and not "Handle". ComponentTypes registers classes under this name, so
    // classes that differ only in namespace collide.
    name = name.substr(0, name.find_first_of("<*"));
    return name.substr(name.find_last_of(':') + 1);
}

} // namespace Tervallo::inline Engine
