/*
 * Roughens the water's edge of a piece of ground by appending banks, boulders, ledges and bushes
 * to a mesh. A Builder makes the four shapes once at unit size, then stamps scaled copies of them
 * along the surface, wherever the road leaves enough room above. Every size, place and chance
 * comes from one Random, so an extra draw anywhere, or a change in the order of the steps, alters
 * all that is placed afterwards.
 */
#include "course/terrain/TerrainShore.h"

#include "course/terrain/TerrainGeometry.h"
#include "engine/math/Random.h"
#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>

namespace Tervallo::Game::Level {
namespace {

// Ranges are held as a Vec2 with the least value in x and the greatest in y, the way Pick reads
// them.
constexpr Vec2 BANK_RADII{2, 4.2F};
constexpr Vec2 BANK_HEIGHTS{0.5F, 1.7F};
/// Of a bank's radius: how far it reaches towards the camera.
constexpr float BANK_DEPTH = 0.55F;
/// Under a road lower than this a bank would look like part of it.
constexpr float BANK_HEADROOM = 4;
constexpr float BUSH_CHANCE = 0.45F;

constexpr Vec2 LEDGE_SPACINGS{12, 24};
constexpr Vec2 LEDGE_RADII{1.3F, 2.1F};
/// What a ledge keeps clear of the road above it and of the water below.
constexpr float LEDGE_CLEARANCE = 4;

constexpr float CLIFF_BOULDER_SPACING = 1.7F;

MeshData Toned(MeshData in_shape, float in_bottomTone, float in_topTone) {
    for (MeshData::Vertex& vertex : in_shape.vertices) {
        // Maps a normal pointing down to the bottom tone, one pointing up to the top tone and a
        // level one halfway: a boulder, toned 0 to 0.15, gets 0.075 on its sides.
        vertex.tone = Lerp(in_bottomTone, in_topTone, vertex.normal.y / 2 + 0.5F);
    }
    return in_shape;
}

/// Of radius 1 with its lawn at y = 0, on earth that rises through the given [radius, y] points.
MeshData Lawn(std::vector<Vec2> in_earth) {
    constexpr int SEGMENTS = 12;
    // The earth ends inside the turf: at radius 0.92 the turf's line is at about y = -0.15, above
    // this point, so no gap shows at the rim.
    in_earth.emplace_back(0.92F, -0.3F);
    MeshData lawn = Toned(Shapes::Lathe(in_earth, SEGMENTS), 0, 0);
    const MeshData turf = Shapes::Lathe(std::array<Vec2, 3>{{{1, -0.36F}, {0.88F, -0.04F}, {0, 0}}}, SEGMENTS);
    lawn.Append(Toned(turf, 1, 1), Mat4(), {0.9F, 0.9F, 0.9F});
    return lawn;
}

MeshData Boulder() {
    MeshData boulder = Shapes::Sphere(1, 5);
    boulder.Facet();
    return Toned(std::move(boulder), 0, 0.15F);
}

class Builder {
public:
    // The surface needs at least one point and must run from left to right, as its first and last
    // points become the limits.
    Builder(MeshData& io_mesh, const TerrainGeometry& in_geometry, float in_waterLevel)
        : m_mesh(io_mesh), m_geometry(in_geometry), m_form(in_geometry.GetForm()), m_waterLevel(in_waterLevel),
          m_left(in_geometry.Surface().front().x), m_right(in_geometry.Surface().back().x),
          m_random(in_geometry.Surface().size()) {}

    void Build() && {
        AddBanks();
        AddLedges();
        if (m_form.CreateLeftSurface()) {
            AddCliffFoot(m_left);
        }
        if (m_form.CreateRightSurface()) {
            AddCliffFoot(m_right);
        }
    }

private:
    // Each step is 1 to 2 radii, so neighbouring banks may overlap. Where a bank would stick out
    // past an end or come too near the road, a boulder is tried instead.
    void AddBanks() {
        for (float x = m_left + 1; x < m_right - 1;) {
            const float radius = Pick(BANK_RADII);
            const Vec3 top(x, m_waterLevel + Pick(BANK_HEIGHTS), m_form.ZOffsetFront());
            if (x - radius > m_left && x + radius < m_right && HasHeadroom(top, radius, BANK_HEADROOM)) {
                Place(m_bank, top, {radius, 1, radius * BANK_DEPTH});
                if (m_random.Value() < BUSH_CHANCE) {
                    // Smaller z is away from the wall, so the bush stands on the half of the bank
                    // that juts out: 0.55 out for a radius of 3.
                    AddBush(top + Vec3(0, 0, -radius * BANK_DEPTH / 3));
                }
            } else {
                AddBoulder(x, m_form.ZOffsetFront());
            }
            x += radius * Pick({1, 2});
        }
    }

    void AddLedges() {
        for (float x = m_left + Pick(LEDGE_SPACINGS) / 2; x < m_right - LEDGE_RADII.y; x += Pick(LEDGE_SPACINGS)) {
            const float radius = Pick(LEDGE_RADII);
            const float lowest = m_waterLevel + LEDGE_CLEARANCE;
            // With the water at 0 and the road at 10, the top lies from 4 to 6. With the road at 7
            // the range would be 4 to 3, and the test below turns down a height under 4.
            const Vec3 top(x, Pick({lowest, m_geometry.HeightAt(x) - LEDGE_CLEARANCE}), m_form.ZOffsetFront());
            // The top is already 4 below the road at its middle. Asking for 3 at the edges lets
            // the road drop by less than 1 within the radius.
            if (top.y >= lowest && HasHeadroom(top, radius, LEDGE_CLEARANCE - 1)) {
                Place(m_ledge, top, {radius, 1, radius * BANK_DEPTH});
                AddBush(top - AXIS_Z * (radius * BANK_DEPTH / 3), 0.6F);
            }
        }
    }

    void AddCliffFoot(float in_x) {
        for (float z = 0; z < m_form.SurfaceWidth(); z += CLIFF_BOULDER_SPACING) {
            AddBoulder(in_x, m_form.ZOffsetFront() + z);
        }
    }

    void AddBoulder(float in_x, float in_z) {
        const float radius = Pick({0.6F, 1.2F});
        const Vec3 center(in_x, m_waterLevel, in_z);
        // The centre is at the water level, so a boulder of radius 1.2 rises 1.2 above it and
        // needs the road more than 2.4 above.
        if (HasHeadroom(center, 0, 2 * radius)) {
            m_mesh.Append(m_boulder, ComposeMatrix(center, RotationAbout(AXIS_Y, Pick({0, 360})), Vec3(radius)), WHITE);
        }
    }

    void AddBush(Vec3 in_foot, float in_size = 0.85F) {
        const float side = m_random.Value() < 0.5F ? -1.0F : 1.0F;
        Place(m_bush, in_foot + Vec3(0, 0.5F, 0) * in_size, Vec3(in_size));
        Place(m_bush, in_foot + Vec3(side, 0.3F, -0.3F) * in_size, Vec3(0.65F * in_size));
    }

    [[nodiscard]] bool HasHeadroom(Vec3 in_place, float in_radius, float in_headroom) const {
        // Clamped, since an edge may lie beyond the ends of the surface.
        const auto roadAt = [&](float x) { return m_geometry.HeightAt(std::clamp(x, m_left, m_right)); };
        return std::min(roadAt(in_place.x - in_radius), roadAt(in_place.x + in_radius)) > in_place.y + in_headroom;
    }

    void Place(const MeshData& in_shape, Vec3 in_position, Vec3 in_scale) {
        m_mesh.Append(in_shape, ComposeMatrix(in_position, {}, in_scale), WHITE);
    }

    [[nodiscard]] float Pick(Vec2 in_range) { return m_random.Range(in_range.x, in_range.y); }

    MeshData& m_mesh;
    const TerrainGeometry& m_geometry;
    const TerrainForm& m_form;
    float m_waterLevel;
    float m_left;
    float m_right;
    Random m_random;
    // The height is not scaled, so the earth reaches down 1.7, just enough for the highest bank to
    // meet the water.
    MeshData m_bank = Lawn({Vec2(1.08F, -BANK_HEIGHTS.y)});
    MeshData m_ledge = Lawn({{0, -1.4F}, {0.65F, -1}});
    MeshData m_boulder = Boulder();
    MeshData m_bush = Toned(Shapes::Sphere(1, 8), 0.55F, 1);
};

} // namespace

void AppendShore(MeshData& io_mesh, const TerrainGeometry& in_geometry, float in_waterLevel) {
    Builder(io_mesh, in_geometry, in_waterLevel).Build();
}

} // namespace Tervallo::Game::Level
