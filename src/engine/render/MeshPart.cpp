/*
 * Reads one part of a mesh from settings and later adds its triangles to a MeshData. Declare picks
 * the one shape that is given, checks its values and wraps them in a function, so that mistakes
 * surface on loading while the geometry waits until it is needed. AppendTo then calls that
 * function, applies colours, roughness and facets to the shape, and adds it once for each copy.
 * Since the function is kept, AppendTo can be called again.
 */
#include "engine/render/MeshPart.h"

#include "engine/content/Settings.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Outline.h"
#include "engine/render/Shapes.h"

#include <glm/ext/vector_int3_sized.hpp>

#include <algorithm>

namespace Tervallo::inline Engine {
namespace {

using ShapeMaker = std::function<MeshData()>;

constexpr int MOST_SEGMENTS = 128;
// The message in ReadLine names this number too.
constexpr int MOST_SMOOTHING = 3;

// `segments` is the default that suits the shape, and `least` the fewest that it can be built
// from.
int ReadSegments(Settings& settings, int segments, int least) {
    settings.Optional("segments", segments);
    settings.Check(segments >= least && segments <= MOST_SEGMENTS, "segments", "are too few or too many");
    return segments;
}

float ReadRadius(Settings& settings, std::string_view key) {
    float radius = 0;
    settings.Required(key, radius);
    settings.Check(radius > 0, key, "must be positive");
    return radius;
}

float ReadOptionalLength(Settings& settings, std::string_view key) {
    float length = 0;
    settings.OptionalNotNegative(key, length);
    return length;
}

template <class Vector>
std::vector<Vector> ReadLine(Settings& settings, std::string_view key, bool isClosed) {
    std::vector<Vector> line;
    int smoothing = 0;
    settings.Required(key, line);
    settings.Optional("smooth", smoothing);
    // Drops only repeats that follow each other; a line may still return to an earlier point.
    line.erase(std::unique(line.begin(), line.end()), line.end());
    // A closed line joins its ends by itself. The outline (0, 0), (2, 0), (1, 1), (0, 0) keeps
    // three points, which is just enough.
    if (isClosed && !line.empty() && line.front() == line.back()) {
        line.pop_back();
    }
    // Counts the points before smoothing, and after the repeats are gone.
    settings.Check(line.size() >= (isClosed ? 3 : 2), key, "has too few points");
    settings.Check(smoothing >= 0 && smoothing <= MOST_SMOOTHING, "smooth", "must lie between 0 and 3");
    return Outline::Smoothed(std::move(line), smoothing, isClosed);
}

ShapeMaker ReadBox(Settings& settings) {
    Vec3 size;
    // One number makes a cube.
    settings.OptionalUniform("box", size);
    settings.Check(std::min({size.x, size.y, size.z}) > 0, "box", "needs three positive sizes");
    const float rounding = ReadOptionalLength(settings, "round");
    // Small roundings make do with one step by default: 0.1 gets 1, and 0.2 gets 3.
    const int steps = ReadSegments(settings, rounding < 0.12F ? 1 : 3, 1);
    // Captures copies, as the function runs long after this one has returned.
    return [=] { return Shapes::Box(size, rounding, steps); };
}

ShapeMaker ReadSphere(Settings& settings) {
    const float radius = ReadRadius(settings, "sphere");
    const int segments = ReadSegments(settings, radius < 0.15F ? 10 : 16, 3);
    return [=] { return Shapes::Sphere(radius, segments); };
}

ShapeMaker ReadLathe(Settings& settings) {
    const auto profile = ReadLine<Vec2>(settings, "lathe", false);
    // Looks at the smoothed profile, since those are the points that get turned. A radius of 0 is
    // allowed, and puts the point on the axis.
    settings.Check(std::ranges::all_of(profile, [](Vec2 point) { return point.x >= 0; }), "lathe",
                   "has a negative radius");
    const int segments = ReadSegments(settings, 20, 3);
    return [=] { return Shapes::Lathe(profile, segments); };
}

ShapeMaker ReadExtrusion(Settings& settings) {
    const auto outline = ReadLine<Vec2>(settings, "extrude", true);
    // Comes before the area, which does not reveal a crossing: the loops of a lopsided figure
    // eight cancel only in part. Either direction round the outline is accepted, as only an area
    // of 0 is refused.
    settings.Check(!Outline::CrossesItself(outline), "extrude", "crosses itself");
    settings.Check(Outline::SignedArea(outline) != 0, "extrude", "has no area");
    const float depth = ReadOptionalLength(settings, "depth");
    const float rounding = ReadOptionalLength(settings, "round");
    const int steps = ReadSegments(settings, rounding < 0.12F ? 1 : 3, 1);
    return [=] { return Shapes::Extrusion(outline, depth, rounding, steps); };
}

ShapeMaker ReadTube(Settings& settings) {
    const auto path = ReadLine<Vec3>(settings, "tube", false);
    const float radius = ReadRadius(settings, "radius");
    const int segments = ReadSegments(settings, radius < 0.1F ? 6 : 10, 3);
    return [=] { return Shapes::Tube(path, radius, segments); };
}

ShapeMaker ReadInnerMesh(Settings& settings) {
    const Mesh* mesh = nullptr;
    settings.Required("mesh", mesh);
    // Keeps the pointer, so the other mesh must still exist when this runs. Build makes fresh
    // triangles and leaves that mesh's own summary and upload alone.
    return [=] { return mesh->Build(); };
}

ShapeMaker ReadShape(Settings& settings) {
    using Reader = std::pair<std::string_view, ShapeMaker (*)(Settings&)>;
    static constexpr std::array READERS{Reader{"box", ReadBox},     Reader{"sphere", ReadSphere},
                                        Reader{"lathe", ReadLathe}, Reader{"extrude", ReadExtrusion},
                                        Reader{"tube", ReadTube},   Reader{"mesh", ReadInnerMesh}};
    const auto isGiven = [&](const Reader& reader) { return settings.Has(reader.first); };
    // Guarantees that the search below finds a reader. A new shape needs an entry in READERS and a
    // place in this message.
    settings.Check(std::ranges::count_if(READERS, isGiven) == 1, "parts",
                   "each needs exactly one of box, sphere, lathe, extrude, tube and mesh");
    return std::ranges::find_if(READERS, isGiven)->second(settings);
}

/// Vertices that share a place move alike, so that no cracks open.
void Roughen(MeshData& shape, float amount) {
    for (MeshData::Vertex& vertex : shape.vertices) {
        // Cells are 1/64 wide, so tiny differences in position do not matter: 0.5 and 0.501 both
        // land in cell 32. The 64-bit integers leave room for the products below.
        const glm::i64vec3 cell = glm::round(vertex.position * 64.0F);
        // The seed comes from the place before it is moved: cell (32, 64, 0) gives 32 + 64 * 65521
        // = 4193376. Negative cells wrap round to large seeds, which does no harm.
        Random random(static_cast<std::uint64_t>(cell.x + (cell.y + cell.z * 65521) * 65521));
        // Braces fix the order of the three draws as x, y, z. The arguments of a plain call could
        // be evaluated in any order, and the shape might then differ between compilers.
        vertex.position +=
            Vec3{random.Range(-amount, amount), random.Range(-amount, amount), random.Range(-amount, amount)};
    }
}

} // namespace

// Lets a copy be written as a bare position such as [4, 0, 1]. Its other fields stay empty, and
// AppendTo fills them from the part.
static void Read(const Setting& setting, MeshPart::Copy& copy) {
    if (setting.Value().IsArray()) {
        Read(setting, copy.placement.position);
    } else {
        Read(setting, copy.placement);
    }
}

void MeshPart::Placement::Declare(Settings& settings) {
    settings.Optional("position", position);
    settings.Optional("rotation", rotation);
    settings.OptionalUniform("scale", scale);
    settings.Optional("color", color);
    // One flat axis is enough to fail, because MeshData::Append inverts the matrix. Negative
    // scales pass, and mirror the shape.
    settings.Check(!scale || scale->x * scale->y * scale->z != 0, "scale", "must not be 0");
}

void MeshPart::Declare(Settings& settings) {
    m_makeShape = ReadShape(settings);
    m_placement.Declare(settings);
    m_roughness = ReadOptionalLength(settings, "rough");
    settings.Optional("faceted", m_isFaceted);
    settings.Optional("topColor", m_topColor);
    settings.OptionalUniform("tone", m_tone);
    settings.Optional("copies", m_copies);
    // Clamping must change nothing: [0.2, 1.2] would become [0.2, 1], and is refused. This also
    // keeps out -1, which stands for BY_HEIGHT.
    settings.Check(!m_tone || glm::clamp(*m_tone, 0.0F, 1.0F) == *m_tone, "tone", "must lie between 0 and 1");
    if (m_copies.empty()) {
        // A copy that overrides nothing, so that AppendTo places the part once.
        m_copies.emplace_back();
    }
}

void MeshPart::AppendTo(MeshData& mesh) const {
    MeshData shape = m_makeShape();
    // The order matters. Shading measures the shape before its points are moved, and faceting
    // comes last because it takes normals from the final positions and splits the shared vertices.
    ShadeByHeight(shape);
    if (m_roughness > 0) {
        Roughen(shape, m_roughness);
    }
    if (m_isFaceted) {
        shape.Facet();
    }
    // A blend has used up the part's own colour already.
    const Color tint = m_topColor ? WHITE : m_placement.color.value_or(WHITE);
    for (const auto& [copy] : m_copies) {
        // Each property comes from the copy, else from the part, else from the default. A copy's
        // value replaces the part's and is not added to it: with the part at [0, 1, 0], a copy at
        // [4, 0, 1] lands at [4, 0, 1].
        const Mat4 matrix = ComposeMatrix(copy.position.value_or(m_placement.position.value_or(Vec3(0))),
                                          copy.rotation.value_or(m_placement.rotation.value_or(Quat())),
                                          copy.scale.value_or(m_placement.scale.value_or(Vec3(1))));
        // A copy's own colour still multiplies a blend towards topColor.
        mesh.Append(shape, matrix, copy.color.value_or(tint));
    }
}

// Works in the shape's own coordinates, before any copy is turned or scaled, so all copies share
// one blend. Without a topColor or a tone, the vertices keep what the shape gave them.
void MeshPart::ShadeByHeight(MeshData& shape) const {
    Box bounds;
    for (const MeshData::Vertex& vertex : shape.vertices) {
        bounds.Include(vertex.position);
    }
    const float height = bounds.most.y - bounds.least.y;
    for (MeshData::Vertex& vertex : shape.vertices) {
        // From y = -1 to 1, a vertex at 0 is halfway up, and a tone of [0.2, 0.6] gives it 0.4. A
        // flat shape counts as all top, which avoids dividing by 0.
        const float up = height > 0 ? (vertex.position.y - bounds.least.y) / height : 1;
        if (m_topColor) {
            vertex.color = vertex.color * Lerp(m_placement.color.value_or(WHITE), *m_topColor, up);
        }
        if (m_tone) {
            vertex.tone = Lerp(m_tone->x, m_tone->y, up);
        }
    }
}

} // namespace Tervallo::inline Engine
