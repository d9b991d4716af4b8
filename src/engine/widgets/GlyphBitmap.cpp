#include "engine/widgets/GlyphBitmap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tervallo::inline Engine {
namespace {

constexpr float FULL = 255;

/// The bit of ink nearest to a pixel, of those that it has heard of so far.
struct NearestInk {
    static constexpr float UNKNOWN = std::numeric_limits<float>::max();

    Vec2 place{};
    float gap = UNKNOWN; ///< From the middle of that pixel on to the glyph's edge: less, the more of it is covered.
    float distance = UNKNOWN;

    void Consider(const NearestInk& neighbour, Vec2 here) {
        if (neighbour.gap == UNKNOWN) {
            return;
        }
        if (const float through = glm::distance(here, neighbour.place) + neighbour.gap; through < distance) {
            *this = {neighbour.place, neighbour.gap, through};
        }
    }
};

/// Each pixel learns from the neighbours that were visited before it. `step` is 1 from the top left, -1 back again.
void Sweep(std::vector<NearestInk>& field, Vec2i size, int step) {
    const Vec2i first = step > 0 ? Vec2i(1) : size - 2;
    for (int y = first.y; y > 0 && y < size.y - 1; y += step) {
        for (int x = first.x; x > 0 && x < size.x - 1; x += step) {
            const int index = y * size.x + x;
            if (field[index].distance > 0) {
                for (const int back : {1, size.x - 1, size.x, size.x + 1}) {
                    field[index].Consider(field[index - back * step], Vec2(x, y));
                }
            }
        }
    }
}

} // namespace

GlyphBitmap GlyphBitmap::Grown(float pixels) const {
    if (coverage.empty()) {
        return {};
    }
    const int margin = static_cast<int>(pixels) + 2;
    GlyphBitmap grown{corner - margin, size + 2 * margin, {}};
    std::vector<NearestInk> field(static_cast<std::size_t>(grown.size.x) * grown.size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (const std::uint8_t ink = coverage[y * size.x + x]; ink > 0) {
                const float gap = 0.5F - static_cast<float>(ink) / FULL;
                field[(y + margin) * grown.size.x + x + margin] = {Vec2(x + margin, y + margin), gap, gap};
            }
        }
    }
    Sweep(field, grown.size, 1);
    Sweep(field, grown.size, -1);

    grown.coverage.resize(field.size());
    std::ranges::transform(field, grown.coverage.begin(), [&](const NearestInk& nearest) {
        return static_cast<std::uint8_t>(std::clamp(pixels + 0.5F - nearest.distance, 0.0F, 1.0F) * FULL);
    });
    return grown;
}

} // namespace Tervallo::inline Engine
