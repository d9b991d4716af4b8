/*
 * Turns marked-up text into a flat list of letters, each with the colour in force where it stands.
 * ParseMarkup eats the text from the front: LeadingTag cuts off a possible tag, ColorOf tries to
 * read a colour from it, and whatever is neither goes through as plain text.
 */
#include "engine/widgets/Markup.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace Tervallo::inline Engine {
namespace {

constexpr std::string_view BREAK = "<br>";
constexpr std::string_view COLOR_START = "<color=";
constexpr std::string_view COLOR_END = "</color>";

/// From the front of the text up to its first '>', or nothing when no tag starts there.
std::string_view LeadingTag(std::string_view text) {
    // A '<' with no '>' within these 17 characters starts no tag, so a stray one does not set off
    // a search through the whole text.
    constexpr std::size_t LONGEST_TAG = std::string_view("<color=#RRGGBBAA>").size();
    const std::size_t close = text.substr(0, LONGEST_TAG).find('>');
    return text.starts_with('<') && close != std::string_view::npos ? text.substr(0, close + 1) : std::string_view();
}

std::optional<Color> ColorOf(std::string_view tag) {
    if (!tag.starts_with(COLOR_START)) {
        return std::nullopt;
    }
    return Color::Parse(tag.substr(COLOR_START.size(), tag.size() - COLOR_START.size() - 1));
}

} // namespace

std::vector<MarkedLetter> ParseMarkup(std::string_view text) {
    std::vector<MarkedLetter> letters;
    // A stack whose bottom entry, no colour, stands for the label's own and is never popped.
    std::vector<std::optional<Color>> colors(1);
    while (!text.empty()) {
        std::string_view taken = LeadingTag(text);
        if (taken == BREAK) {
            letters.push_back({U'\n', std::nullopt});
        } else if (taken == COLOR_END) {
            // At least the bottom entry stays, so a "</color>" with nothing open has no effect and
            // back() remains valid.
            colors.resize(std::max<std::size_t>(colors.size() - 1, 1));
        } else if (const std::optional<Color> color = ColorOf(taken)) {
            colors.push_back(color);
        } else {
            // The search starts at 1 because a '<' at the front has just failed as a tag and must
            // be taken as text; otherwise nothing would be removed and the loop would never end.
            taken = text.substr(0, text.find('<', 1));
            for (const char32_t letter : DecodeUtf8(taken)) {
                letters.push_back({letter, colors.back()});
            }
        }
        text.remove_prefix(taken.size());
    }
    return letters;
}

} // namespace Tervallo::inline Engine
