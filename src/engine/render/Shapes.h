// The solids that models are made of, in white. No line may hold the same point twice in a row.
#pragma once

#include "engine/render/MeshData.h"

#include <span>

namespace Tervallo::inline Engine::Shapes {

/// Around the origin. `steps` is the number of strips in a rounded edge.
[[nodiscard]] MeshData Box(Vec3 size, float rounding, int steps);
/// Around the origin. `segments` is the number of strips all the way round.
[[nodiscard]] MeshData Sphere(float radius, int segments);
/// Turns [radius, y] points about the y axis.
[[nodiscard]] MeshData Lathe(std::span<const Vec2> profile, int segments);
/// Gives depth, centred in z, to an outline that does not cross itself. Without depth it is one face, towards -z.
[[nodiscard]] MeshData Extrusion(std::vector<Vec2> outline, float depth, float rounding, int steps);
/// A rod with round ends, bent along the points.
[[nodiscard]] MeshData Tube(std::span<const Vec3> path, float radius, int segments);

} // namespace Tervallo::inline Engine::Shapes
