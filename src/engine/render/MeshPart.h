// One entry in a mesh's list of shapes, with its copies. Mesh.h describes the settings.
#pragma once

#include "engine/render/MeshData.h"

#include <functional>

namespace Tervallo::inline Engine {

class Settings;

class MeshPart {
public:
    /// Where a shape stands, and its colour. What a copy leaves out, it takes from the part.
    struct Placement {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        std::optional<Vec3> scale;
        std::optional<Color> color;

        void Declare(Settings& settings);
    };
    struct Copy {
        Placement placement;
    };

    void Declare(Settings& settings);
    void AppendTo(MeshData& mesh) const;

private:
    void ShadeByHeight(MeshData& shape) const;

    std::function<MeshData()> m_makeShape;
    Placement m_placement;
    std::vector<Copy> m_copies;
    std::optional<Color> m_topColor;
    std::optional<Vec2> m_tone;
    float m_roughness = 0;
    bool m_isFaceted = false;
};

} // namespace Tervallo::inline Engine
