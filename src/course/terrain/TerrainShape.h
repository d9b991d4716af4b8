// The authored line of a piece of terrain, in the direction of driving. It is one of:
//
//     "heights": [[x, y], [x, y, slope], ...]       a smooth curve
//     "path": [[0, 0], {"heading": 10}, {"line": 5}, {"arc": 90, "radius": 7}, [20, 3]]
//
// A path starts at a point, heading right. A further point is a straight line to it; "line" goes straight on; "arc"
// turns by that many degrees, upwards when positive; "heading" turns on the spot, to that many degrees from level.
//
// With a "thickness" the piece is a free-standing ribbon; without, it is filled down to TerrainData's offsetBottom.
// "earth": true gives such a fill its turf, strata and stones, and a "waterLevel" its shore at that height.
#pragma once

#include "course/terrain/TerrainGeometry.h"
#include "engine/content/Asset.h"
#include "engine/math/Curve.h"

#include <list>
#include <optional>

namespace Tervallo::inline Engine {
class Setting;
}

namespace Tervallo::Game::Level {

class TerrainShape final : public Asset {
public:
    struct PathStep {
        std::optional<Vec2> point;
        std::optional<float> heading;
        float line = 0;
        float arc = 0;
        float radius = 0;
    };

    void Declare(Settings& settings) override;

    /// Made at the first call for each form. Throws std::invalid_argument for a piece that cannot be built.
    [[nodiscard]] TerrainGeometry& Geometry(const TerrainForm& in_form);

private:
    Curve m_heights;
    std::vector<PathStep> m_path;
    TerrainGeometry::Fill m_fill;
    std::list<TerrainGeometry> m_geometries;
};

void Read(const Setting& setting, TerrainShape::PathStep& step);

} // namespace Tervallo::Game::Level
