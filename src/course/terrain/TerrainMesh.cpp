/*
 * Builds the triangles of a piece from its line. Cut makes a cross-section at a corner, and
 * AddSheet joins the cuts into the body; the caps, the turf tongues, the stones and the shore are
 * then appended to the same mesh. The cuts of a piece must have equal vertex counts, because
 * JoinRows is given a single row length. Build moves the mesh out, so a Builder serves for one
 * call.
 */
#include "course/terrain/TerrainMesh.h"

#include "course/terrain/TerrainGeometry.h"
#include "course/terrain/TerrainShore.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Tervallo::Game::Level {
namespace {

using Vertex = MeshData::Vertex;
/// The outline of one cut across the piece: from the back of the surface, over the front edge, and down.
using CrossSection = std::vector<Vertex>;

constexpr float PI = std::numbers::pi_v<float>;
constexpr Vec3 TO_CAMERA = -AXIS_Z;
constexpr int BEVEL_STEPS = 3;

/// A brightness, and a place in the material's gradient: its top is the colour of the turf, its bottom the earth's.
struct Paint {
    float shade;
    float tone = 0;
};
constexpr Paint SURFACE{1, 1};
constexpr Paint SIDE{0.9F, 1};

constexpr float TURF_DEPTH = 0.7F;
constexpr float TURF_OVERHANG = 0.12F;
constexpr Paint TURF_EDGE{0.93F, 1};
constexpr Paint TURF_SHADOW{0.7F};
constexpr float SCALLOP_WIDTH = 1.25F;
constexpr float SCALLOP_DEPTH = 0.42F;
/// Over a bend the turf's edge is not straight, and a crack would open above the tongue.
constexpr float SCALLOP_OVERLAP = 0.1F;

struct Stratum {
    float depth; ///< Of its lower edge, below the surface.
    Paint paint;
    float waveLength;
};
constexpr std::array STRATA{Stratum{3.4F, {1}, 13},      Stratum{6.6F, {0.92F}, 19}, Stratum{10.6F, {0.85F}, 15},
                            Stratum{15.4F, {0.78F}, 23}, Stratum{21, {0.72F}, 17},   Stratum{28, {0.66F}, 26}};
constexpr float STRATUM_WAVE_HEIGHT = 0.4F;
constexpr Paint BEDROCK{0.6F};

constexpr float STONE_SPACING = 1.3F;
constexpr Vec2 STONE_DEPTHS{2.2F, 16};
constexpr Vec2 STONE_RADII{0.22F, 0.55F};
constexpr float STONE_FLATNESS = 0.68F;
constexpr std::array STONE_PAINTS{Paint{0.74F}, Paint{1, 0.14F}, Paint{0.96F}};

// A full oval takes 16 of these steps, its lower half 8.
constexpr float BLOB_STEP = PI / 8;

Vertex Painted(Vec3 in_position, Vec3 in_normal, Paint in_paint) {
    return {in_position, in_normal, {in_paint.shade, in_paint.shade, in_paint.shade, 1}, in_paint.tone};
}

class Builder {
public:
    explicit Builder(const TerrainGeometry& in_geometry)
        : m_geometry(in_geometry), m_form(in_geometry.GetForm()), m_surface(in_geometry.Surface()),
          m_front(m_form.ZOffsetFront()), m_back(m_front + m_form.SurfaceWidth()) {}

    MeshData Build() && {
        const bool isRibbon = m_geometry.GetFill().IsRibbon();
        std::vector<CrossSection> cuts;
        for (std::size_t corner = 0; corner < m_surface.size(); ++corner) {
            cuts.push_back(Cut(corner));
        }
        AddSheet(cuts);
        if (isRibbon || m_form.CreateLeftSurface()) {
            AddCap(0, 1);
        }
        if (isRibbon || m_form.CreateRightSurface()) {
            AddCap(m_surface.size() - 1, m_surface.size() - 2);
        }
        if (m_geometry.GetFill().isEarth) {
            AddScallops();
            AddStones();
        }
        if (const auto waterLevel = m_geometry.GetFill().waterLevel) {
            AppendShore(m_mesh, m_geometry, *waterLevel);
        }
        return std::move(m_mesh);
    }

private:
    [[nodiscard]] CrossSection Cut(std::size_t in_corner) const {
        const TerrainGeometry::Fill fill = m_geometry.GetFill();
        const Vec2 top = m_surface[in_corner];
        const Vec2 outward = m_geometry.Outward(in_corner);
        // Ground is cut straight down, so that its ends meet the next piece or a cliff whatever its slope.
        const Vec2 up = fill.IsRibbon() ? outward : Vec2(0, 1);
        // Outward is longer than 1 at a bend, so it is normalized for lighting but kept at full
        // length for offsets.
        const Vec3 normal(glm::normalize(outward), 0);

        CrossSection cut{Painted({top, m_back}, normal, SURFACE)};
        AppendBevel(cut, top, up, normal, SURFACE);
        if (fill.IsRibbon()) {
            CrossSection underside{Painted({top - up * fill.thickness, m_back}, -normal, SIDE)};
            AppendBevel(underside, top - up * fill.thickness, -up, -normal, SIDE);
            // The underside is built from back to front like the top, then added in reverse, so
            // the outline runs on from the front edge to the back.
            cut.insert(cut.end(), underside.rbegin(), underside.rend());
        } else if (fill.isEarth) {
            AppendEarth(cut, top);
        } else {
            cut.push_back(Painted({top.x, m_form.OffsetBottom(), m_front}, TO_CAMERA, SIDE));
        }
        // Starts from the lowest point reached so far and returns to the top. These places get
        // vertices of their own because the back needs a normal facing away from the camera.
        if (m_form.CreateBackSurface()) {
            cut.push_back(Painted({Vec2(cut.back().position), m_back}, -TO_CAMERA, SIDE));
            cut.push_back(Painted({top, m_back}, -TO_CAMERA, SIDE));
        }
        return cut;
    }

    /// Rounds the edge between a surface through `in_edge` and the front face.
    void AppendBevel(CrossSection& io_cut, Vec2 in_edge, Vec2 in_up, Vec3 in_normal, Paint in_paint) const {
        // Four vertices at 0, 30, 60 and 90 degrees trace a quarter of an oval. With the default
        // form they go from z -1.45 at the height of the edge to z -1.5 at 0.05 below it, while
        // the normal turns from the surface's to the camera's. For an underside in_up points down,
        // so the negative height moves the vertices up, again into the solid.
        for (int step = 0; step <= BEVEL_STEPS; ++step) {
            const float angle = PI / 2 * static_cast<float>(step) / BEVEL_STEPS;
            const Vec3 position(in_edge + in_up * m_form.BevelHeight() * (1 - std::cos(angle)),
                                m_front + m_form.BevelWidth() * (1 - std::sin(angle)));
            io_cut.push_back(Painted(position, in_normal * std::cos(angle) + TO_CAMERA * std::sin(angle), in_paint));
        }
    }

    // Heights are clamped to the bottom instead of being skipped, which keeps the vertex count the
    // same in each cut. With the top at 0 and the bottom at -20, the strata at 21 and 28 collapse
    // onto -20 as bands without height.
    void AppendEarth(CrossSection& io_cut, Vec2 in_top) const {
        const auto append = [&](float y, float z, Paint paint) {
            io_cut.push_back(Painted({in_top.x, std::max(y, m_form.OffsetBottom()), z}, TO_CAMERA, paint));
        };
        const float face = m_front + TURF_OVERHANG;
        append(in_top.y - TURF_DEPTH, m_front, TURF_EDGE);
        // Same height as the vertex before, but 0.12 further from the camera: this is the lower
        // side of the overhanging turf.
        append(in_top.y - TURF_DEPTH, face, TURF_SHADOW);
        for (std::size_t index = 0; index < STRATA.size(); ++index) {
            const float y = in_top.y - STRATA[index].depth + Wave(in_top.x, STRATA[index].waveLength);
            append(y, face, STRATA[index].paint);
            // A second vertex in the same place carries the next colour, so the strata meet at a
            // sharp line instead of blending.
            append(y, face, index + 1 < STRATA.size() ? STRATA[index + 1].paint : BEDROCK);
        }
        append(m_form.OffsetBottom(), face, BEDROCK);
    }

    /// Whole waves fit the piece, so that the strata run on unbroken into whichever section comes next.
    [[nodiscard]] float Wave(float in_x, float in_waveLength) const {
        // A length of 40 with a wave length of 13 gives 3.08, rounded to 3 waves, so the sine is
        // zero at both ends. A piece shorter than half a wave length gets 0 waves and flat strata.
        // The length cannot be zero here, since the corners of filled ground increase in x.
        const float waves = std::round(Length() / in_waveLength);
        return STRATUM_WAVE_HEIGHT * std::sin(2 * PI * waves * (in_x - m_surface.front().x) / Length());
    }

    void AddCap(std::size_t in_corner, std::size_t in_neighbour) {
        const Vec2 onwards = m_surface[in_corner] - m_surface[in_neighbour];
        // Points away from the neighbour, out of the piece. The end of filled ground is a vertical
        // cut, so its slope is left out of the normal.
        const Vec3 normal = glm::normalize(Vec3(onwards.x, m_geometry.GetFill().IsRibbon() ? onwards.y : 0, 0));
        CrossSection cut = Cut(in_corner);
        // The cap has its own copy of the end cut with one normal throughout, so the light breaks
        // at the edge instead of being smoothed around it.
        for (Vertex& vertex : cut) {
            vertex.normal = normal;
        }
        CrossSection behind = cut;
        for (Vertex& vertex : behind) {
            vertex.position.z = m_back;
        }
        AddSheet({cut, behind});
    }

    /// The turf hangs over the earth in round tongues.
    void AddScallops() {
        // The tongues share the length exactly: 10 units give 8 tongues with a half width of
        // 0.625. A piece shorter than SCALLOP_WIDTH still gets one.
        const int count = std::max(1, static_cast<int>(Length() / SCALLOP_WIDTH));
        const float halfWidth = Length() / static_cast<float>(2 * count);
        for (int index = 0; index < count; ++index) {
            const float x = m_surface.front().x + halfWidth * static_cast<float>(2 * index + 1);
            const float depth = SCALLOP_DEPTH * (index % 2 == 0 ? 1 : STONE_FLATNESS);
            // An even tongue starts at depth 0.6 and reaches 0.6 + 0.52 = 1.12, which is 0.42
            // below the turf. Depth grows downwards, so a sweep of PI draws the lower half.
            AddBlob({x, TURF_DEPTH - SCALLOP_OVERLAP}, {halfWidth, depth + SCALLOP_OVERLAP}, TURF_EDGE, PI);
        }
    }

    void AddStones() {
        // Seeded by the corner count and not by the time, so building the same piece again places
        // the same stones.
        Random random(m_surface.size());
        const float margin = 2 * STONE_RADII.y;
        for (float x = m_surface.front().x + margin; x < m_surface.back().x - margin; x += STONE_SPACING) {
            const float depth = random.Range(STONE_DEPTHS.x, STONE_DEPTHS.y);
            const float radius = random.Range(STONE_RADII.x, STONE_RADII.y);
            const Paint paint = STONE_PAINTS[random.Range(0, static_cast<int>(STONE_PAINTS.size()))];
            // The three draws above come before this test, so a stone that is left out does not
            // change those after it. With the ground at 0 and the bottom at -10, stones from a
            // depth of 8.9 on are left out.
            if (m_geometry.HeightAt(x) - depth - margin > m_form.OffsetBottom()) {
                AddBlob({x, depth}, {radius, radius * STONE_FLATNESS}, paint, 2 * PI);
            }
        }
    }

    /// An oval, or its lower half, on the front face. It leans with the ground: its place is an x and a depth.
    void AddBlob(Vec2 in_place, Vec2 in_radii, Paint in_paint, float in_sweep) {
        const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
        // The extra half step keeps rounding from losing the last corner. A sweep of PI gives 9
        // vertices; a full turn gives 17, the last on top of the first.
        for (std::uint32_t corner = 0; static_cast<float>(corner) * BLOB_STEP < in_sweep + BLOB_STEP / 2; ++corner) {
            const float angle = static_cast<float>(corner) * BLOB_STEP;
            const Vec2 place = in_place + Vec2(std::cos(angle), std::sin(angle)) * in_radii;
            m_mesh.vertices.push_back(
                Painted({place.x, m_geometry.HeightAt(place.x) - place.y, m_front}, TO_CAMERA, in_paint));
            // The triangles fan out from the first vertex, so they start with the third.
            if (corner >= 2) {
                m_mesh.indices.insert(m_mesh.indices.end(), {first, first + corner - 1, first + corner});
            }
        }
    }

    void AddSheet(const std::vector<CrossSection>& in_rows) {
        // Taken before the rows are added, because the mesh may already hold other sheets and
        // JoinRows must start at this one.
        const std::size_t first = m_mesh.vertices.size();
        for (const CrossSection& row : in_rows) {
            m_mesh.vertices.insert(m_mesh.vertices.end(), row.begin(), row.end());
        }
        m_mesh.JoinRows(first, in_rows.front().size());
    }

    [[nodiscard]] float Length() const { return m_surface.back().x - m_surface.front().x; }

    const TerrainGeometry& m_geometry;
    const TerrainForm& m_form;
    const std::vector<Vec2>& m_surface;
    // m_back is computed from m_front, and members are initialized in the order of declaration, so
    // m_front must stay above it.
    float m_front;
    float m_back;
    MeshData m_mesh;
};

} // namespace

MeshData BuildTerrainMesh(const TerrainGeometry& in_geometry) {
    return Builder(in_geometry).Build();
}

} // namespace Tervallo::Game::Level
