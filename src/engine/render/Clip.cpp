/*
 * Turns the keys of a clip's settings into curves. Each key is read as a time with one to four
 * numbers, its short form is widened to four parts, and each part then gets a curve of its own
 * over the same times. Evaluate puts the four parts together again for one moment.
 */
#include "engine/render/Clip.h"

#include "engine/content/Settings.h"

#include <algorithm>

namespace Tervallo::inline Engine {
namespace {

struct ClipKey {
    float time = 0;
    Vec4 value;
    int numbersGiven = 0;

    /// Short forms mean what they mean for a node.
    [[nodiscard]] Vec4 ValueFor(std::string_view property) const {
        // A lone 90 becomes (0, 0, 90, 0) for a rotation, a turn about z, but (90, 90, 90, 90) for
        // other properties.
        if (numbersGiven == 1) {
            return property == "rotation" ? Vec4(0, 0, value.x, 0) : Vec4(value.x);
        }
        // A flat scale must keep its depth: [2, 3] becomes (2, 3, 1, 0), since a z of 0 would
        // squash the node.
        return numbersGiven == 2 && property == "scale" ? Vec4(value.x, value.y, 1, 0) : value;
    }
};

void Read(const Setting& setting, ClipKey& key) {
    setting.Expect(setting.Elements().size() == 2, "expected [time, value]");
    Read(setting.Inner(setting.Elements()[0]), key.time);
    const Setting value = setting.Inner(setting.Elements()[1]);
    // A bare number is viewed as a list of one, so both forms go through the same loop.
    const std::span numbers = value.Value().IsArray() ? std::span(value.Elements()) : std::span(&value.Value(), 1);
    setting.Expect(!numbers.empty() && numbers.size() <= 4, "a value has one to four numbers");
    for (const Json& number : numbers) {
        Read(setting.Inner(number), key.value[key.numbersGiven++]);
    }
}

} // namespace

void Clip::Track::Declare(Settings& settings) {
    std::vector<ClipKey> keys;
    settings.Optional("node", node);
    settings.Required("property", property);
    settings.Required("keys", keys);
    settings.Check(!keys.empty(), "keys", "needs at least one");
    // One number is every part at once: right for a scale or an alpha, but (16, 16, 16) is hardly a place.
    const bool isPlace = property == "position" || property == "anchoredPosition";
    settings.Check(!isPlace || std::ranges::none_of(keys, [](const ClipKey& key) { return key.numbersGiven == 1; }),
                   "keys", "a place is [x, y] or [x, y, z]");
    // Looks for a neighbour that is not later than the one before, so equal times such as 0.2, 0.2
    // fail too.
    settings.Check(std::ranges::adjacent_find(keys, std::greater_equal(), &ClipKey::time) == keys.end(), "keys",
                   "their times must rise");
    for (int part = 0; part < std::ssize(curves); ++part) {
        std::vector<Curve::Key> curveKeys;
        for (const ClipKey& key : keys) {
            curveKeys.push_back({key.time, key.ValueFor(property)[part]});
        }
        curves[part] = Curve(std::move(curveKeys));
    }
}

Vec4 Clip::Track::Evaluate(float time) const {
    return {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time), curves[3].Evaluate(time)};
}

void Clip::Declare(Settings& settings) {
    settings.Optional("name", m_name);
    settings.Optional("loop", m_isLooping);
    settings.Required("tracks", m_tracks);
    for (const Track& track : m_tracks) {
        // The first curve speaks for all four, because they share their key times.
        m_length = std::max(m_length, track.curves[0].EndTime());
    }
    // ClipPlayer wraps the time with fmod, which has no valid result for a length of 0.
    settings.Check(!m_isLooping || m_length > 0, "loop", "needs a clip that takes some time");
}

} // namespace Tervallo::inline Engine
