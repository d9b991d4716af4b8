// Triangles, described in content by a list of shapes that are merged into one draw:
//
//     {"parts": [
//         {"box": [3, 1, 2], "round": 0.1},
//         {"sphere": 0.5, "color": "#FFCC00", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 2, 1]},
//         {"lathe": [[0, 0], [0.5, 0.1], [0, 1]], "segments": 24},     [radius, y] from the bottom up, turned about y
//         {"extrude": [[0, 0], [2, 0], [1, 1]], "depth": 2, "round": 0.1},     an outline in xy, centred in z
//         {"tube": [[0, 0, 0], [1, 1, 0]], "radius": 0.05},
//         {"mesh": "models/tree", "copies": [[0, 0, 0], {"position": [4, 0, 1], "scale": 1.5}]}
//     ]}
//
// Any part may also have: segments (the strips around a round shape, or in a rounded edge), smooth (1 to 3: rounds off
// the corners of its line), faceted (shows its flat faces), rough (moves its points by up to this much, for rocks),
// topColor (the colour blends into this towards its top), tone (its place in the material's gradient, or [at its
// bottom, at its top]). A copy is a position, or overrides position, rotation, scale and color.
//
// The shapes are checked when they are loaded, and built when they are first needed.
#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Box.h"
#include "engine/render/MeshData.h"

#include <functional>
#include <memory>

namespace Tervallo::inline Engine {

class GpuMesh;

class Mesh final : public Asset {
public:
    Mesh();
    /// For geometry that code builds, such as terrain. `build` is called when the triangles are first needed.
    explicit Mesh(std::function<MeshData()> build);
    ~Mesh() override;

    void Declare(Settings& settings) override;

    /// The triangles, made anew.
    [[nodiscard]] MeshData Build() const { return m_build(); }

    [[nodiscard]] const Box& Bounds() const { return Prepare().bounds; }
    /// Some of its vertices are not opaque.
    [[nodiscard]] bool IsSeeThrough() const { return Prepare().isSeeThrough; }
    /// Builds it and hands it to the graphics card, unless that has been done. The first Draw would otherwise do it.
    void Upload() const;
    /// With the program in use, whose attributes are position, normal with tone, and colour.
    void Draw() const;

private:
    struct Summary {
        Box bounds;
        bool isSeeThrough = false;
    };

    const Summary& Prepare() const;

    std::function<MeshData()> m_build;
    mutable std::optional<Summary> m_summary;
    /// Held only until it has gone to the graphics card.
    mutable MeshData m_data;
    mutable std::unique_ptr<GpuMesh> m_gpuMesh;
};

} // namespace Tervallo::inline Engine
