// A piece of terrain as it is built: the line that is driven on, the outline that collides, and the mesh. All
// instances of a template share one. Everything is in the space of the piece's node.
#pragma once

#include "course/terrain/TerrainForm.h"
#include "engine/math/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tervallo::inline Engine {
class Mesh;
}

namespace Tervallo::Game::Level {

class TerrainGeometry {
public:
    /// What lies under the surface.
    struct Fill {
        float thickness = 0;
        bool isEarth = false;
        std::optional<float> waterLevel{};

        [[nodiscard]] bool IsRibbon() const { return thickness > 0; }
    };

    /// Throws std::invalid_argument for a piece that cannot be built.
    TerrainGeometry(std::vector<Vec2> in_surface, Fill in_fill, const TerrainForm& in_form);
    ~TerrainGeometry();

    [[nodiscard]] const TerrainForm& GetForm() const { return m_form; }
    [[nodiscard]] Fill GetFill() const { return m_fill; }
    /// The corners of the line that is driven on, in the direction of driving.
    [[nodiscard]] const std::vector<Vec2>& Surface() const { return m_surface; }
    /// Away from the solid side at a corner. It is lengthened at a bend, so that an offset keeps its distance from both
    /// edges.
    [[nodiscard]] Vec2 Outward(std::size_t in_corner) const;
    /// Of filled ground, whose surface never turns back.
    [[nodiscard]] float HeightAt(float in_x) const;
    /// The surface with its cliffs or, for a ribbon, the closed loop around it.
    [[nodiscard]] std::vector<Vec2> Outline() const;
    [[nodiscard]] const Mesh& GetMesh() const { return *m_mesh; }

private:
    [[nodiscard]] Vec2 Underside(std::size_t in_corner) const;
    void CheckEdge(std::size_t in_corner) const;

    std::vector<Vec2> m_surface;
    Fill m_fill;
    TerrainForm m_form;
    std::unique_ptr<Mesh> m_mesh;
};

} // namespace Tervallo::Game::Level
